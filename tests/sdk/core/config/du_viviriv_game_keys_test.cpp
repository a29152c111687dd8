#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/ads/fakes/fake_ad_canvas_hooks.hpp"
#include "tests/sdk/core/config/remote_config_fixture.hpp"

namespace {

using rodove::sdk::DUViviriv;
using rodove::sdk::PrefsBase;

class GameKeysTest : public testing_support::RemoteConfigTest {};

// Every numeric game key: the remote name, the stored name.
struct NumberKey {
  const char* remote;
  const char* stored;
};
constexpr NumberKey kNumberKeys[] = {
    {"cf_ver_os_show_idfa", "cf_ver_os_show_idfa"},
    {"cf_ver_game_show_idfa", "cf_ver_game_show_idfa"},
    {"cf_count_open_checkcon", "cf_count_open_checkcon"},
    {"cf_lv_checkcon", "cf_lv_checkcon"},
    {"cf_trathai_xadu", "cf_trathai_xadu"},
    {"cf_adcanvas_CMP", "cf_adcanvas_CMP"},
    {"cf_adcanvas_enable", "cf_adcanvas_enable"},
    {"cf_adcanvas_alshow", "cf_adcanvas_alshow"},
    {"cf_adcanvas_click", "cf_adcanvas_click"},
    {"cf_adaudio_enable", "cf_adaudio_enable"},
    {"cf_adaudio_CMP", "cf_adaudio_CMP"},
    {"cf_adaudio_deltatime", "cf_adaudio_deltatime"},
    {"cf_adaudio_cofull", "cf_adaudio_cofull"},
    {"cf_flag_mylog", "mem_flag_log"},
    {"is_unload_when_lowmem", "is_unload_when_lowmem"},
    {"cf_per_post_adva", "mem_va_of_ad_postfir"},
    {"time_splash_scr", "time_splash_scr"},
    {"cf_show_first_open", "cf_show_first_open"},
    {"cf_game_mode", "cf_game_mode"},
    {"cf_type_game_lose", "cf_type_game_lose"},
    {"showAdAfterLevel", "bt_show_after_level"},
    {"showAdBeforeLevel", "bt_show_before_level"},
};

TEST_F(GameKeysTest, EachNumberGoesToItsStoredKeyAndAnEmptyOrAbsentOneLeavesItAlone) {
  struct Case {
    const char* name;
    std::optional<int> remote;  // nothing: absent
    bool empty;
  };
  // The store is kept from case to case (each is the next run), so nothing stored comes first.
  // Each key gets a value of its own (the case's plus its place), so a key read into another's
  // stored name shows.
  for (const Case& c : {Case{"absent", std::nullopt, false}, Case{"empty", std::nullopt, true},
                        Case{"good", 7, false}, Case{"negative", -300, false},
                        Case{"32-bit edge", 2147483647 - 100, false}}) {
    SCOPED_TRACE(c.name);
    restart();
    Values values;
    int place = 0;
    for (const NumberKey& key : kNumberKeys) {
      if (c.empty) values[key.remote] = "";
      if (c.remote) values[key.remote] = std::to_string(*c.remote + place);
      ++place;
    }
    ASSERT_TRUE(parse(values));
    place = 0;
    for (const NumberKey& key : kNumberKeys) {
      SCOPED_TRACE(key.remote);
      EXPECT_EQ(storedInt(key.stored),
                c.remote ? std::optional<int>(*c.remote + place) : std::nullopt);
      ++place;
    }
    EXPECT_EQ(configRaised, 1);
  }
}

TEST_F(GameKeysTest, AMalformedOrOutOfRangeNumberEndsTheParseBeforeTheLaterKeys) {
  for (const char* bad :
       {"abc", "7.5", "12x", "4294967296", "-2147483649", "99999999999999999999"}) {
    SCOPED_TRACE(bad);
    restart();
    engine::Log::clear();
    // "cf_lv_checkcon" comes before the splash seconds and the in-game keys.
    ASSERT_TRUE(parse({{"cf_lv_checkcon", bad},
                       {"cf_count_open_checkcon", "3"},
                       {"time_splash_scr", "9"},
                       {"showAdAfterLevel", "1"}}));
    EXPECT_EQ(engine::Log::count("mysdk: ex="), 1u);
    EXPECT_EQ(configRaised, 0);
    EXPECT_EQ(storedInt("cf_count_open_checkcon"), 3);
    EXPECT_EQ(storedInt("cf_lv_checkcon"), std::nullopt);
    EXPECT_EQ(storedInt("time_splash_scr"), std::nullopt);
    EXPECT_EQ(storedInt("bt_show_after_level"), std::nullopt);
  }
}

TEST_F(GameKeysTest, TextsAreStoredAsTheyAre) {
  ASSERT_TRUE(parse({{"LvShowRate", ",3,9,"}, {"cf_bncl_placement", "menu:1;ingame:0"}}));
  EXPECT_EQ(storedText("mem_lv_showrate"), ",3,9,");
  EXPECT_EQ(storedText("cf_bncl_placement"), "menu:1;ingame:0");
}

TEST_F(GameKeysTest, TheCollapsePlacementsReachTheFacadeWhenOneExists) {
  for (bool facade : {true, false}) {
    SCOPED_TRACE(facade);
    restart();
    if (!facade) dropFakeFacade();
    std::vector<std::string> calls;
    ASSERT_TRUE(parse({{"cf_bncl_placement", "menu:1"}}));
    EXPECT_EQ(storedText("cf_bncl_placement"), "menu:1");
    if (facade) {
      EXPECT_EQ(ads().calls, std::vector<std::string>{"parserConfigCollapse menu:1"});
    }
    EXPECT_EQ(configRaised, 1);
  }
}

TEST_F(GameKeysTest, TheTrackingGateTakesARemoteValueOnlyWhileItIsOpen) {
  struct Case {
    std::optional<int> before;
    int after;
  };
  // An absent gate counts as 2 here, so the first value is taken.
  for (const Case& c : {Case{std::nullopt, 5}, Case{2, 5}, Case{1, 5}, Case{0, 0}, Case{-1, -1}}) {
    SCOPED_TRACE(c.before ? *c.before : 99);
    restart();
    if (c.before) PrefsBase::Instance().setInt("lv_show_request_idfa", *c.before);
    ASSERT_TRUE(parse({{"level_show_request_IDFA_iOS", "5"}}));
    EXPECT_EQ(storedInt("lv_show_request_idfa"), c.after);
  }
}

TEST_F(GameKeysTest, TheRevenuePercentAppliesAtOnce) {
  DUViviriv::perPostAdVa = 100;
  ASSERT_TRUE(parse({{"cf_per_post_adva", "70"}}));
  EXPECT_EQ(DUViviriv::perPostAdVa, 70);
  EXPECT_EQ(storedInt("mem_va_of_ad_postfir"), 70);
}

TEST_F(GameKeysTest, TheEventLogUrlIsTakenOnlyWhenTheRuleAcceptsIt) {
  struct Case {
    const char* url;
    bool taken;
  };
  for (const Case& c :
       {Case{"https://log.example.com/api/", true}, Case{"http://127.0.0.1:8080/log/", true},
        Case{"http://log.example.com/api/", false}, Case{"https:///api", false},
        Case{"not a url", false}}) {
    SCOPED_TRACE(c.url);
    restart();
    PrefsBase::Instance().setString("mem_url_log", "https://old.example.com/");
    engine::Log::clear();
    ASSERT_TRUE(parse({{"cf_url_mylog", c.url}, {"cf_flag_mylog", "0"}}));
    EXPECT_EQ(storedText("mem_url_log"), c.taken ? c.url : "https://old.example.com/");
    EXPECT_EQ(engine::Log::count("cf_url_mylog refused"), c.taken ? 0u : 1u);
    EXPECT_EQ(storedInt("mem_flag_log"), 0);
    EXPECT_EQ(configRaised, 1);
  }
}

TEST_F(GameKeysTest, BillboardKeysApplyOnlyWhileTheBillboardHelperExists) {
  const Values values = {
      {"adcanvas_df_v1_android",
       R"({"6x5": [{"img": "a.png", "link": "target-one"}, {"img": "b.png", "link": "no"}]})"},
      {"adcanvas_cf_list_show_and", "1,1,0"},
      {"adcanvas_cf_listvideo_and", "1,0"}};
  // Without the helper first: the store is kept from run to run.
  for (bool helper : {false, true}) {
    SCOPED_TRACE(helper);
    restart();
    std::optional<ads_fakes::FakeAdCanvasHooks> billboards;
    if (helper) billboards.emplace();
    ASSERT_TRUE(parse(values));
    if (helper) {
      EXPECT_EQ(storedText("adcanvas_v1_6x5"), "a.png;target-one#b.png");
      EXPECT_EQ(storedText("cf_list_adcanvas"), "1,1,0");
      EXPECT_EQ(storedText("cf_adcanvas_video"), "1,0");
      // The video key rebuilds the video pattern, never the provider rotation.
      EXPECT_EQ(billboards->calls,
                (std::vector<std::string>{"configDefault", "initListAdcanvas 1,1,0",
                                          "initListVideo 1,0"}));
    } else {
      EXPECT_EQ(storedText("adcanvas_v1_6x5"), std::nullopt);
      EXPECT_EQ(storedText("cf_list_adcanvas"), std::nullopt);
      EXPECT_EQ(storedText("cf_adcanvas_video"), std::nullopt);
    }
    EXPECT_EQ(configRaised, 1);
  }
}

TEST_F(GameKeysTest, TheDefaultBillboardImagesAreReadAgainEvenWithoutTheirList) {
  ads_fakes::FakeAdCanvasHooks billboards;
  ASSERT_TRUE(parse({{"adcanvas_df_v1_android", R"({"other": 1})"}}));
  EXPECT_EQ(storedText("adcanvas_v1_6x5"), std::nullopt);
  EXPECT_EQ(billboards.calls, std::vector<std::string>{"configDefault"});
}

}  // namespace
