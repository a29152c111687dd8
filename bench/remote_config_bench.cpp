// The remote-configuration parse over a configuration of realistic size: 200 keys, of which
// the ad sections (per-country ads and second-interstitial members, default ids, the three
// floor sections) make about 50 KB. Goal: parsed and applied in under 5 ms.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>

#include <fmt/format.h>

#include "platform/firebase/stand_in_settings.hpp"
#include "sdk/ads/ads_helper_hooks.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "support/headless_engine.hpp"

namespace {

// The facade side the parse writes to; its region configuration is the mediation's cost,
// not the parse's, so it does nothing here.
class BenchFacade final : public rodove::sdk::AdsHelperHooks {
 public:
  BenchFacade() { registerAsCurrent(); }
  void onBannerLoadOk(int) override {}
  void onBannerLoadFail(int) override {}
  void hideOtherBanner(int) override {}
  void showBanner(rodove::sdk::AD_BANNER_POS, rodove::sdk::App_Open_ad_Orien, int, float) override {
  }
  void hideBannerCollapse() override {}
  int getCfCollapsePlacement(const std::string&, int dfValue) override { return dfValue; }
  void parserConfigCollapse(const std::string&) override {}
  void onAdsInitSuc() override {}
  void configWithRegion(bool) override {}
  void loadFull4ThisTurn(bool, int, bool, rodove::sdk::AdCallBack) override {}
  void loadGift4ThisTurn(int, rodove::sdk::AdCallBack) override {}
};

std::map<std::string, std::string> makeConfig() {
  std::mt19937 random(7);
  // Gives 0 to n - 1; n must be above zero because it is the divisor.
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  static const char* kCodes[] = {"vn", "th", "id", "us", "gb", "de", "fr", "br", "in", "jp",
                                 "kr", "ru", "mx", "es", "it", "ph", "my", "tr", "pl", "ca"};
  // Member 0 is "default"; the others join one to three codes with commas, such as "vn,th". Codes
  // are drawn independently, so one can occur twice in a name.
  auto memberName = [&](int i) {
    if (i == 0) return std::string("default");
    std::string name;
    for (int k = 0, n = 1 + pick(3); k < n; ++k)
      name += (k ? "," : "") + std::string(kCodes[pick(20)]);
    return name;
  };
  // Gives five comma-separated entries ending in 0.00, 0.40, 0.80, 1.20 and 1.60. The padded ids
  // make every entry 43 characters long, so a list is always 5 * 43 + 4 = 219 characters, whatever
  // is drawn.
  auto floors = [&] {
    std::string list;
    for (int i = 0; i < 5; ++i) {
      list += fmt::format("{}ca-app-pub-{:016d}/{:010d};{:.2f}", i ? "," : "",
                          random() % 10000000000000000ULL, random() % 1000000000U, 0.4 * i);
    }
    return list;
  };

  std::map<std::string, std::string> values;
  std::string ads = "{";
  std::string full2 = "{";
  std::string admobFloor = "{";
  std::string mytarget = "{";
  std::string yandex = "{";
  for (int c = 0; c < 16; ++c) {
    // The name is drawn once per round and used in all five sections, so a group of countries has
    // a member in each of them.
    const std::string name = memberName(c);
    const char* comma = c ? "," : "";
    // In these format strings a doubled brace stands for one literal brace and a single pair is a
    // placeholder. The arguments must keep the placeholders' order: here the separator, the name,
    // then numbers from 5 to 24, 10 to 49, 1 to 5 and 20 to 59.
    ads += fmt::format(
        R"({}"{}": {{"maskAdsStatus": 15, "bnReload": {}, "bnChangeCl": 30, "bnAutoReload": 20,
          "bnclAutoReload": 25, "bnclTypeAutoReload": 1, "fullTotalOfday": {},
          "fullLevelStart": {}, "fullSessionStart": 2, "fullTimeStart": 30,
          "defaultFullNumover": 2, "fullShowPlaying": 0, "fullExcluseRun": "3,8",
          "fullDeltatime": "{}", "loadMaxLow": 1, "giftTotalOfday": 50, "giftDeltatime": 10,
          "Sdk_version_show_banner": 23, "interval_showfull": "1,10,2;10,50,3;50,200,4",
          "step_show_banner": "cir:0,3,0#re:3", "step_show_native": "0,10",
          "step_show_full": "cir:0,3,0,10#re:3,0", "step_show_gift": "cir:3,0#re:0",
          "special_con": {{"type": 0, "data": [{{"start": 1, "end": 5, "delta": 60}},
                                                {{"start": 5, "end": 20, "delta": 40}}]}},
          "cf_open_ad_typen": 2, "cf_open_ad_showat": 3, "cf_open_ad_show_firstopen": 1,
          "cf_open_ad_deltime": 30, "cf_open_ad_level_show": 2, "cf_open_ad_wait_first": 5,
          "cf_type_myopenad": 0, "cf_lv_ktro": 3,
          "is_log_admob_va2af": 1, "is_log_admob_va2af_me": 1, "ad_va_divide": 1000000000}})",
        comma, name, 5 + pick(20), 10 + pick(40), 1 + pick(5), 20 + pick(40));
    full2 += fmt::format(
        R"({}"{}": {{"full2LevelStart": {}, "full2Deltatime": 30, "full2Numover": 3,
          "step_show_full2": "0,3,10"}})",
        comma, name, pick(10));
    // Seven lists of 219 characters over 16 members come to 24,528 bytes, so this section carries
    // much of the ad text.
    admobFloor += fmt::format(
        R"({}"{}": {{"cf_banner": {{"list": "{}", "list1": "{}", "idx_high_priority": 1}},
          "cf_banner_collapse": {{"list": "{}"}}, "cf_banner_rect": {{"list": "{}"}},
          "cf_native": {{"list": "{}"}},
          "cf_full": {{"list": "{}", "idx_high_priority": 0}},
          "cf_gift": {{"list": "{}", "idx_high_priority": 0}}}})",
        comma, name, floors(), floors(), floors(), floors(), floors(), floors(), floors());
    mytarget += fmt::format(R"({}"{}": {{"cf_banner": "1,2", "cf_full": "3,4", "cf_gift": "5"}})",
                            comma, name);
    yandex += fmt::format(R"({}"{}": {{"cf_banner": "R-1", "cf_full": "R-2", "cf_gift": "R-3"}})",
                          comma, name);
  }
  values["ads_region_android"] = ads + "}";
  values["ads_region2_android"] = full2 + "}";
  values["admob_floor_cpm_new_android"] = admobFloor + "}";
  values["mytarget_floor_cpm_android"] = mytarget + "}";
  values["yandex_floor_cpm_android"] = yandex + "}";
  values["admob_defaultid_android"] = fmt::format(
      R"({{"admob": {{"cf_banner": "{}", "cf_full": "{}", "cf_full_img": "{}", "cf_gift": "{}",
          "cf_open": "{}"}}, "applovin": {{"cf_banner": "b", "cf_full": "f", "cf_gift": "g"}},
          "iron": {{"cf_banner": "b", "cf_full": "f", "cf_gift": "g", "cf_open": "o"}}}})",
      floors(), floors(), floors(), floors(), floors());
  // The loop stops on the map's size, not on i: six ad sections are already in, so it adds
  // cf_game_key_0 to cf_game_key_193. Another section would mean one plain key fewer, with the
  // total still 200.
  for (int i = 0; values.size() < 200; ++i) {
    values[fmt::format("cf_game_key_{}", i)] = std::to_string(pick(1000));
  }
  return values;
}

// Adds up the values of all keys without the filler prefix; the length of the keys themselves is
// not counted. rfind with position 0 can match only at the start, so it works as a prefix test.
// The prefix must stay the same as in makeConfig, or filler would count as ad text.
std::size_t adSectionBytes(const std::map<std::string, std::string>& values) {
  std::size_t bytes = 0;
  for (const auto& [key, value] : values) {
    if (key.rfind("cf_game_key_", 0) != 0) bytes += value.size();
  }
  return bytes;
}

void BM_ParserConfig(benchmark::State& state) {
  bench_support::HeadlessEngine host;
  rodove::sdk::MainThreadDispatcher::CreateInScene(host.scene());
  BenchFacade facade;
  const auto values = makeConfig();
  auto settings = platform::firebase::StandInSettings::current();
  settings.remoteValues = values;
  platform::firebase::StandInSettings::set(settings);
  // No platform facade, so no country: every member applies, the most work a parse can have.
  auto& hub = host.scene().create("DUViviriv").add<rodove::sdk::DUViviriv>();
  for (int i = 0; i < 10000 && rodove::sdk::DUViviriv::isFetchConfig != 1; ++i) {
    host.engine().step(1.0 / 60.0);
  }
  if (rodove::sdk::DUViviriv::isFetchConfig != 1) {
    state.SkipWithError("the configuration never arrived");
    return;
  }
  for (auto _ : state) {
    hub.parserConfig();
    benchmark::DoNotOptimize(facade.currConfig.fullTotalOfday);
  }
  state.counters["keys"] = static_cast<double>(values.size());
  state.counters["ad_KB"] = static_cast<double>(adSectionBytes(values)) / 1024.0;
}
BENCHMARK(BM_ParserConfig)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
