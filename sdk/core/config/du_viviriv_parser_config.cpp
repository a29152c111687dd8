// The parse driver of remote configuration: the ad sections in their order, the facade's
// region configuration, the game-key parsers, then CBGetconfig.
#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_helper_hooks.hpp"
#include "sdk/core/config/fir_parser_other_config.hpp"
#include "sdk/core/config/remote_ads_sections.hpp"
#include "sdk/core/config/remote_country.hpp"
#include "sdk/core/config/remote_json.hpp"
#include "sdk/core/du_viviriv.hpp"

namespace rodove::sdk {
namespace {

using MyJson::JsonMap;

// The ads record of the facade; a missing facade ends the parse.
AdsHelperHooks& facade() {
  AdsHelperHooks* current = AdsHelperHooks::current();
  if (!current) throw std::runtime_error("the ads facade does not exist");
  return *current;
}

// Calls `apply(member, name)` for each member of the per-country section under `remoteKey`
// that applies to the country, in the order of the text; true when one did.
template <class Apply>
bool forEachApplying(const char* remoteKey, const std::string& country, Apply apply) {
  const auto section = RemoteJson::section(remoteKey);
  if (!section) return false;
  bool applied = false;
  for (const auto& [name, value] : section->asMap()) {
    if (!RemoteJson::applies(name, country)) continue;
    const std::string memberName(name);
    apply(RemoteJson::toObject(value, name), memberName);
    applied = true;
  }
  return applied;
}

}  // namespace

void DUViviriv::parserConfig() {
  try {
    engine::logInfo("mysdk: parserConfig0");
    isFetchConfig = 1;
    parseSections();
    parserPromo();
    parserUpdateGame();
    parserMoregame();
    parserCfGame();
    FIRParserOtherConfig::parserInGameConfig();
    CBGetconfig.raise();
    engine::logInfo("mysdk: parserConfig1");
  } catch (const std::exception& e) {
    engine::logError(std::string("mysdk: ex=") + e.what());
  }
}

void DUViviriv::reparseCountrySections() {
  try {
    parseSections();
  } catch (const std::exception& e) {
    engine::logError(std::string("mysdk: ex=") + e.what());
  }
}

void DUViviriv::parseSections() {
  const std::string country = RemoteCountry::code();
  // A member other than "default" makes the record that of the device's country.
  auto selectRecord = [&](const std::string& name) -> ObjectAdsCf& {
    ObjectAdsCf& cf = facade().currConfig;
    if (name != "default") cf.countrycode = country;
    return cf;
  };
  bool adsChanged = false;
  adsChanged |= forEachApplying("ads_region_android", country, [&](const JsonMap& m, auto& name) {
    ObjectAdsCf& cf = selectRecord(name);
    engine::logInfo("mysdk: parserConfig ads country=" + name);
    RemoteAdsSections::applyAdsMember(m, cf, facade(), name == "default");
  });
  adsChanged |= forEachApplying("ads_region2_android", country, [&](const JsonMap& m, auto& name) {
    ObjectAdsCf& cf = selectRecord(name);
    engine::logInfo("mysdk: parserfull2 country=" + name);
    RemoteAdsSections::applyFull2Member(m, cf);
  });
  if (const auto ids = RemoteJson::section("admob_defaultid_android")) {
    adsChanged |= RemoteAdsSections::applyDefaultIds(ids->asMap());
  }
  forEachApplying("admob_floor_cpm_new_android", country, [&](const JsonMap& m, auto& name) {
    ObjectAdsCf& cf = selectRecord(name);
    engine::logInfo("mysdk: parserConfig ecpm floor country=" + name);
    RemoteAdsSections::applyAdmobFloorMember(m, cf);
  });
  forEachApplying("mytarget_floor_cpm_android", country, [&](const JsonMap& m, auto& name) {
    ObjectAdsCf& cf = selectRecord(name);
    engine::logInfo("mysdk: parserConfig mytarget ecpm floor country=" + name);
    RemoteAdsSections::applyMyTargetFloorMember(m, cf);
  });
  forEachApplying("yandex_floor_cpm_android", country, [&](const JsonMap& m, auto& name) {
    ObjectAdsCf& cf = selectRecord(name);
    engine::logInfo("mysdk: parserConfig yandex ecpm floor country=" + name);
    RemoteAdsSections::applyYandexFloorMember(m, cf);
  });
  if (adsChanged) {
    if (AdsHelperHooks* ads = AdsHelperHooks::current()) ads->configWithRegion(true);
  }
}

}  // namespace rodove::sdk
