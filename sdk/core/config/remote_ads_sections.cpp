#include "sdk/core/config/remote_ads_sections.hpp"

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_base.hpp"
#include "sdk/ads/ads_helper_hooks.hpp"
#include "sdk/ads/networks/admob_legacy/ads_admob.hpp"
#include "sdk/ads/object_ads_cf.hpp"
#include "sdk/core/analytics/analytics_keys.hpp"
#include "sdk/core/config/config_keys.hpp"
#include "sdk/core/config/default_id_adapters.hpp"
#include "sdk/core/config/remote_json.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/sdk_manager.hpp"

namespace rodove::sdk {
namespace {

using MyJson::JsonMap;
using MyJson::JsonValue;

// Everything a rule may write to while one member is applied. It holds references, so it must not
// outlive the call that builds it.
struct AdsMember {
  ObjectAdsCf& cf;
  AdsHelperHooks& facade;
  bool isDefault;
};

using Apply = std::function<void(AdsMember&, const JsonValue&, std::string_view key)>;
struct Rule {
  const char* key;
  Apply apply;
};

// Field setters of the common kinds.
Apply intField(int ObjectAdsCf::*field) {
  // Captures which field to set, not a record, so one static table serves whichever record a call
  // passes in.
  return [field](AdsMember& m, const JsonValue& v, std::string_view key) {
    m.cf.*field = RemoteJson::toInt(v, key);
  };
}
// Remote seconds held as milliseconds.
Apply millisField(int ObjectAdsCf::*field) {
  return [field](AdsMember& m, const JsonValue& v, std::string_view key) {
    // A remote 30 is held as 30000. Keys that use intField, such as "bnReload", keep the number as
    // sent.
    m.cf.*field = ObjectAdsCf::secondsToMillis(RemoteJson::toInt(v, key));
  };
}
// A text field, then its parser over the same text.
Apply textField(std::string ObjectAdsCf::*field, void (ObjectAdsCf::*parse)(std::string_view)) {
  // The parser receives a view of the stored string, so the field must be assigned first, and a
  // parser must not change that field while it still reads the view.
  return [field, parse](AdsMember& m, const JsonValue& v, std::string_view key) {
    m.cf.*field = RemoteJson::toText(v, key);
    (m.cf.*parse)(m.cf.*field);
  };
}
// The revenue keys count in the "default" member only.
Apply defaultOnly(std::function<void(int)> apply) {
  return [apply = std::move(apply)](AdsMember& m, const JsonValue& v, std::string_view key) {
    // In a country member the key is skipped before conversion, so even a malformed value has no
    // effect there.
    if (m.isDefault) apply(RemoteJson::toInt(v, key));
  };
}

// Rules run in table order, whatever the order of the keys in the JSON. The table is built on the
// first call and reused, so a rule must not capture anything that belongs to one call.
const std::vector<Rule>& adsRules() {
  static const std::vector<Rule> rules{
      {"maskAdsStatus", intField(&ObjectAdsCf::maskAdsStatus)},
      {"bnReload", intField(&ObjectAdsCf::timeReloadBanner)},
      {"bnChangeCl", intField(&ObjectAdsCf::timeChangeCl2Banner)},
      {"bnAutoReload", intField(&ObjectAdsCf::timeAutoReloadBanner)},
      {"bnclAutoReload", intField(&ObjectAdsCf::timeAutoReloadBannerCl)},
      {"bnclTypeAutoReload", intField(&ObjectAdsCf::typeAutoReloadBannerCl)},
      {"fullTotalOfday", intField(&ObjectAdsCf::fullTotalOfday)},
      {"fullLevelStart", intField(&ObjectAdsCf::fullLevelStart)},
      {"fullSessionStart", intField(&ObjectAdsCf::fullSessionStart)},
      {"fullTimeStart", millisField(&ObjectAdsCf::fullTimeStart)},
      {"defaultFullNumover", intField(&ObjectAdsCf::fullDefaultNumover)},
      {"fullShowPlaying", intField(&ObjectAdsCf::fullShowPlaying)},
      {"fullExcluseRun",
       textField(&ObjectAdsCf::excluseFullrunning, &ObjectAdsCf::parSerExcluseFull)},
      {"fullDeltatime", millisField(&ObjectAdsCf::fullDeltatime)},
      {"loadMaxLow", intField(&ObjectAdsCf::isLoadMaxLow)},
      {"giftTotalOfday", intField(&ObjectAdsCf::giftTotalOfday)},
      {"giftDeltatime", millisField(&ObjectAdsCf::giftDeltatime)},
      {"Sdk_version_show_banner", intField(&ObjectAdsCf::verShowBanner)},
      {"interval_showfull",
       textField(&ObjectAdsCf::intervalnumoverfull, &ObjectAdsCf::parserIntervalnumoverfull)},
      {"step_show_banner", textField(&ObjectAdsCf::stepShowBanner, &ObjectAdsCf::parSerStepBN)},
      {"step_show_native",
       [](AdsMember& m, const JsonValue& v, std::string_view key) {
         // Unlike the other step keys, the text goes straight to its parser and is not stored
         // here.
         m.cf.parSerStepNative(RemoteJson::toText(v, key));
       }},
      {"step_show_full", textField(&ObjectAdsCf::stepShowFull, &ObjectAdsCf::parSerStepFull)},
      {"step_show_gift", textField(&ObjectAdsCf::stepShowGift, &ObjectAdsCf::parSerStepGift)},
      {"special_con",
       [](AdsMember& m, const JsonValue& v, std::string_view key) {
         // The result is dropped: this call is only the check that the value is an object, made
         // before the parser gets it.
         RemoteJson::toObject(v, key);
         m.cf.parSerSpecial(v);
       }},
      {"cf_open_ad_typen", intField(&ObjectAdsCf::OpenAdShowtype)},
      {"cf_open_ad_showat", intField(&ObjectAdsCf::OpenAdShowat)},
      {"cf_open_ad_show_firstopen", intField(&ObjectAdsCf::OpenAdIsShowFirstOpen)},
      {"cf_open_ad_deltime", intField(&ObjectAdsCf::OpenAdDelTimeOpen)},
      {"cf_open_ad_level_show", intField(&ObjectAdsCf::OpenadLvshow)},
      {"cf_open_ad_wait_first", intField(&ObjectAdsCf::OpenAdTimeWaitShowFirst)},
      {"cf_type_myopenad", intField(&ObjectAdsCf::typeMyopenAd)},
      {"cf_lv_ktro",
       [](AdsMember&, const JsonValue& v, std::string_view key) {
         ConfigKeys::kLvKtro.set(RemoteJson::toInt(v, key));
       }},
      {"cf_logic_iron",
       [](AdsMember& m, const JsonValue& v, std::string_view key) {
         // Without the start-up object the source is not ironSource: both switches go to 0
         // and the parse goes on.
         const SDKManager* manager = SDKManager::Instance();
         // A remote 1 gives 1 for an install from ironsource_int and 0 for one from Facebook_Ads.
         // In the second case the remote value is not even converted.
         const int value = manager && manager->mediaType == MediaSourceType::ironsource_int
                               ? RemoteJson::toInt(v, key)
                               : 0;
         // The stored switch and the facade's copy are written together so that they agree.
         ConfigKeys::kLogicIron.set(value);
         m.facade.statusLogicIron = value;
       }},
      {"is_log_admob_va2af", defaultOnly([](int value) {
         // Sets both the flag in memory and its stored copy; changing one alone would let them
         // differ.
         DUViviriv::isLogAdmobRevenueAppsFlyer = value;
         AnalyticsKeys::kLogAdmobRevenueToAttribution.set(value);
       })},
      {"is_log_admob_va2af_me", defaultOnly([](int value) {
         DUViviriv::isLogAdmobRevenueAppsFlyerinMe = value;
         AnalyticsKeys::kLogGoogleRevenueOfIronToAttribution.set(value);
       })},
      {"ad_va_divide", defaultOnly([](int value) {
         AnalyticsKeys::kAdmobDivide.set(value);
         DUViviriv::AdmobRevenewDivide = value;
       })},
  };
  return rules;
}

// "list", then "#" and "list1", "list2", ... up to the first gap.
std::string floorLadder(const JsonMap& floor, std::string_view key) {
  // With "list" = "a", "list1" = "b" and "list3" = "c" the result is "a#b", as the missing "list2"
  // ends the loop. Without "list" the same entries give "#b", and with neither "list" nor "list1"
  // the result is empty.
  std::string ladder;
  if (const JsonValue* first = floor.find("list")) ladder = RemoteJson::toText(*first, key);
  for (int i = 1;; ++i) {
    const JsonValue* next = floor.find("list" + std::to_string(i));
    if (!next) break;
    ladder += '#';
    ladder += RemoteJson::toText(*next, key);
  }
  return ladder;
}

// The member's object under `name`, or null when it is absent.
const JsonMap* objectMember(const JsonMap& member, const char* name) {
  const JsonValue* value = member.find(name);
  return value ? &RemoteJson::toObject(*value, name) : nullptr;
}

// Stores the text without running a parser on it. An absent name keeps the old text.
void applyText(const JsonMap& member, const char* name, std::string& target) {
  if (const JsonValue* value = member.find(name)) target = RemoteJson::toText(*value, name);
}

// An absent index keeps the one already in the record, even when the lists beside it are replaced.
void applyHighPriority(const JsonMap& floor, int& target) {
  if (const JsonValue* value = floor.find("idx_high_priority")) {
    target = RemoteJson::toInt(*value, "idx_high_priority");
  }
}

}  // namespace

// Walks the rules rather than the member, so keys without a rule are ignored. The isDefault flag
// matters only to the defaultOnly rules, and the facade only to "cf_logic_iron".
void RemoteAdsSections::applyAdsMember(const JsonMap& member, ObjectAdsCf& cf,
                                       AdsHelperHooks& facade, bool isDefault) {
  AdsMember target{cf, facade, isDefault};
  for (const Rule& rule : adsRules()) {
    if (const JsonValue* value = member.find(rule.key)) rule.apply(target, *value, rule.key);
  }
}

// The four keys are independent, so a member may carry just some of them. The delay arrives in
// seconds and is held in milliseconds, as for the first full ad.
void RemoteAdsSections::applyFull2Member(const JsonMap& member, ObjectAdsCf& cf) {
  if (const JsonValue* v = member.find("full2LevelStart")) {
    cf.full2LevelStart = RemoteJson::toInt(*v, "full2LevelStart");
  }
  if (const JsonValue* v = member.find("full2Deltatime")) {
    cf.full2Deltatime = ObjectAdsCf::secondsToMillis(RemoteJson::toInt(*v, "full2Deltatime"));
  }
  if (const JsonValue* v = member.find("full2Numover")) {
    cf.full2Numover = RemoteJson::toInt(*v, "full2Numover");
  }
  if (const JsonValue* v = member.find("step_show_full2")) {
    cf.stepShowFull2 = RemoteJson::toText(*v, "step_show_full2");
    cf.parSerStepFull2(cf.stepShowFull2);
  }
}

// The three banner kinds join their numbered lists into a ladder, while native, full and gift read
// "list" alone and ignore "list1" and beyond.
void RemoteAdsSections::applyAdmobFloorMember(const JsonMap& member, ObjectAdsCf& cf) {
  if (const JsonMap* banner = objectMember(member, "cf_banner")) {
    // A "cf_banner" object without lists clears the ladder, whereas a "cf_full" object without
    // "list" keeps its old text.
    cf.stepFloorGrECPMBanner = floorLadder(*banner, "cf_banner");
    applyHighPriority(*banner, cf.idxHighPriorityBanner);
  }
  if (const JsonMap* collapse = objectMember(member, "cf_banner_collapse")) {
    cf.stepFloorGrECPMBannerCollapse = floorLadder(*collapse, "cf_banner_collapse");
  }
  if (const JsonMap* rect = objectMember(member, "cf_banner_rect")) {
    cf.stepFloorGrECPMBannerRect = floorLadder(*rect, "cf_banner_rect");
  }
  if (const JsonMap* native = objectMember(member, "cf_native")) {
    // This target is a static of AdsAdmob, not a field of the record, so it is shared whichever
    // record is passed.
    applyText(*native, "list", AdsAdmob::stepFloorECPMNative);
  }
  if (const JsonMap* full = objectMember(member, "cf_full")) {
    applyText(*full, "list", cf.stepFloorECPMFull);
    applyHighPriority(*full, cf.idxHighPriorityFull);
  }
  if (const JsonMap* gift = objectMember(member, "cf_gift")) {
    applyText(*gift, "list", cf.stepFloorECPMGift);
    applyHighPriority(*gift, cf.idxHighPriorityGift);
  }
}

// This section is flat: "cf_banner" holds the text itself, where the AdMob section has an object
// with lists under that name.
void RemoteAdsSections::applyMyTargetFloorMember(const JsonMap& member, ObjectAdsCf& cf) {
  applyText(member, "cf_banner", cf.mytargetStepFloorECPMBanner);
  applyText(member, "cf_full", cf.mytargetStepFloorECPMFull);
  applyText(member, "cf_gift", cf.mytargetStepFloorECPMGift);
}

// Has the same flat shape and keys as the MyTarget section but its own fields, so neither
// overwrites the other.
void RemoteAdsSections::applyYandexFloorMember(const JsonMap& member, ObjectAdsCf& cf) {
  applyText(member, "cf_banner", cf.yandexStepFloorECPMBanner);
  applyText(member, "cf_full", cf.yandexStepFloorECPMFull);
  applyText(member, "cf_gift", cf.yandexStepFloorECPMGift);
}

// Returns true when the section names at least one known network, even if its object is empty or
// no adapter took an id. The parse driver then has the facade configure itself again.
bool RemoteAdsSections::applyDefaultIds(const JsonMap& section) {
  struct Network {
    const char* name;
    AdsBase* adapter;
    const PrefsKey<std::string>& openId;
    // Where this is false, a "cf_full_img" key falls through to the "cf_full" test and sets the
    // adapter's full id.
    bool hasFullImage;
  };
  // The adapters are looked up anew for each call and may be null.
  const std::array<Network, 3> networks{{
      {"admob", DefaultIdAdapters::admob(), ConfigKeys::kDefaultOpenIdAdmob, true},
      {"applovin", DefaultIdAdapters::max(), ConfigKeys::kDefaultOpenIdMax, false},
      {"iron", DefaultIdAdapters::iron(), ConfigKeys::kDefaultOpenIdIron, false},
  }};
  bool handled = false;
  for (const Network& network : networks) {
    const JsonValue* ids = section.find(network.name);
    if (!ids) continue;
    for (const auto& [key, value] : RemoteJson::toObject(*ids, network.name)) {
      // Conversion comes before the key is matched, so the value of an unrecognised key is
      // converted too.
      const std::string id = RemoteJson::toText(value, key);
      // The first rule whose text the key contains applies: "cf_full_img" before "cf_full".
      auto toAdapter = [&](void (AdsBase::*set)(const std::string&)) {
        // Without an adapter the id is dropped, and the log line names the network and key but not
        // the id.
        if (network.adapter) {
          (network.adapter->*set)(id);
        } else {
          engine::logDebug(std::string("mysdk: parserConfig no ") + network.name +
                           " adapter for the default id " + std::string(key));
        }
      };
      // Keys match by substring, so "cf_gift_2" counts as a gift id. If two keys of a network
      // match the same rule, both are applied in turn and the later one is set last.
      if (key.find("cf_banner") != std::string_view::npos) {
        toAdapter(&AdsBase::setBannerId);
      } else if (key.find("cf_open") != std::string_view::npos) {
        // Open ids go to preferences, so they are kept even when the adapter is missing.
        network.openId.set(id);
      } else if (network.hasFullImage && key.find("cf_full_img") != std::string_view::npos) {
        ConfigKeys::kDefaultFullImageId.set(id);
      } else if (key.find("cf_full") != std::string_view::npos) {
        toAdapter(&AdsBase::setFullId);
      } else if (key.find("cf_gift") != std::string_view::npos) {
        toAdapter(&AdsBase::setGiftId);
      }
    }
    handled = true;
  }
  return handled;
}

}  // namespace rodove::sdk
