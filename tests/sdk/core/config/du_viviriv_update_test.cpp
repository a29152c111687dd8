#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/date_time.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "sdk/core/ui/update_game_controller.hpp"
#include "tests/sdk/core/config/remote_config_fixture.hpp"

namespace {

using rodove::sdk::DUViviriv;
using rodove::sdk::GameHelper;
using rodove::sdk::PrefsBase;
using rodove::sdk::SDKManager;
using rodove::sdk::UpdateGameController;

constexpr std::int64_t kMinuteMs = 60000;

// A fetched update object reaches the update popup of the start-up object, as in the game.
class UpdateCheckTest : public testing_support::SdkRemoteConfigTest {
 protected:
  // Serves the update object and runs the hub through its first frame and its parse.
  bool fetch(const std::string& update) { return parse({{"cf_game_update_android", update}}); }

  static UpdateGameController* popup() {
    return SDKManager::Instance()->updateGameController.get();
  }
  // The status of the popup on screen, or nothing when none shows.
  static std::optional<int> shown() {
    UpdateGameController* p = popup();
    if (!p || !p->gameObject().activeInHierarchy()) return std::nullopt;
    return p->statusUpdate;
  }
  static void closePopup() {
    if (UpdateGameController* p = popup()) p->onclickClose();
  }
  static int nowMinutes() {
    return static_cast<int>(GameHelper::CurrentTimeMilisReal() / kMinuteMs);
  }
};

std::string update(int status, int version, const std::string& extra = "") {
  return "{\"status\": " + std::to_string(status) + ", \"version\": " + std::to_string(version) +
         ", \"gameid\": \"com.zelko.dunvale2\"" + extra + "}";
}

TEST_F(UpdateCheckTest, TheRemoteVersionIsTheLastOneThatMustUpdate) {
  struct Case {
    int version;
    int status;
    std::optional<int> shows;
  };
  // This build is version 10: a remote 10 still asks it to update.
  for (const Case& c :
       {Case{9, 0, std::nullopt}, Case{9, 1, std::nullopt}, Case{9, 2, std::nullopt},
        Case{10, 0, std::nullopt}, Case{10, 1, 1}, Case{10, 2, 2}, Case{11, 0, std::nullopt},
        Case{11, 1, 1}, Case{11, 2, 2}}) {
    SCOPED_TRACE(std::to_string(c.version) + " status " + std::to_string(c.status));
    nextRun();
    // Nothing left armed by the case before, for the hub's first-frame check.
    PrefsBase::Instance().setInt("update_status", 0);
    PrefsBase::Instance().setInt("update_ver_show", 0);
    ASSERT_TRUE(fetch(update(c.status, c.version)));
    EXPECT_EQ(shown(), c.shows);
    if (c.shows) {
      EXPECT_EQ(popup()->btClose->activeSelf(), c.status == 1);
    }
    EXPECT_EQ(configRaised, 1);
  }
}

TEST_F(UpdateCheckTest, TheRemoteValuesAreStoredUnderTheirKeys) {
  ASSERT_TRUE(fetch(R"({"status": 0, "version": 12, "day": 3, "gameid": "com.zelko.next",
                        "title": "Next", "des": "Better", "link": "https://example.com/next"})"));
  EXPECT_EQ(storedInt("update_status"), 0);
  EXPECT_EQ(storedInt("update_ver"), 12);
  EXPECT_EQ(storedInt("update_day_cf"), 3);
  EXPECT_EQ(PrefsBase::Instance().getString("update_gameid", ""), "com.zelko.next");
  EXPECT_EQ(PrefsBase::Instance().getString("update_title", ""), "Next");
  EXPECT_EQ(PrefsBase::Instance().getString("update_des", ""), "Better");
  EXPECT_EQ(PrefsBase::Instance().getString("update_link", ""), "https://example.com/next");

  // Absent members take their defaults: no wait, this application, empty texts.
  nextRun();
  ASSERT_TRUE(fetch(R"({"status": 0, "version": 12})"));
  EXPECT_EQ(storedInt("update_day_cf"), 0);
  EXPECT_EQ(PrefsBase::Instance().getString("update_gameid", ""), "com.zelko.dunvale");
  EXPECT_EQ(PrefsBase::Instance().getString("update_link", "x"), "");
}

TEST_F(UpdateCheckTest, AnOptionalUpdateShowsOnceThenWaitsThirtyHours) {
  ASSERT_TRUE(fetch(update(1, 10)));
  ASSERT_EQ(shown(), 1);
  EXPECT_EQ(storedInt("update_status"), 0);
  EXPECT_EQ(storedInt("update_ver_show"), 10);
  EXPECT_EQ(storedInt("update_memtime_show"), nowMinutes());
  closePopup();

  // The next fetch re-arms it, but within 1800 minutes nothing shows.
  clock().advance(1800 * kMinuteMs);
  nextRun();
  ASSERT_TRUE(fetch(update(1, 10)));
  EXPECT_EQ(shown(), std::nullopt);
  EXPECT_EQ(storedInt("update_status"), 1);

  // Past them, the re-armed update shows at the next check: the next launch's first frame.
  clock().advance(2 * kMinuteMs);
  nextRun();
  serve(std::nullopt);
  createHub();
  step();
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(storedInt("update_status"), 0);
}

TEST_F(UpdateCheckTest, AForcedUpdateShowsAtEveryCheckAndStoresNothing) {
  ASSERT_TRUE(fetch(update(2, 10)));
  ASSERT_EQ(shown(), 2);
  closePopup();
  // The next launch shows it on the hub's first frame, before any fetch.
  nextRun();
  serve(std::nullopt);
  createHub();
  step();
  EXPECT_EQ(shown(), 2);
  EXPECT_EQ(storedInt("update_status"), 2);
  EXPECT_EQ(storedInt("update_ver_show"), std::nullopt);
}

TEST_F(UpdateCheckTest, TheFirstCheckStartsTheDayCountWithYearsOf365Days) {
  // 2026-03-01 12:00 (the clock's offset is 0): day 60 of 2026.
  constexpr std::int64_t kMarchFirstNoonMs = kStartUtcMs + (59LL * 24 + 12) * 60 * kMinuteMs;
  clock().set(kMarchFirstNoonMs);
  nextRun();
  ASSERT_TRUE(fetch(update(2, 10, ", \"day\": 1")));
  EXPECT_EQ(storedInt("update_day_install"), 2026 * 365 + 60);
  EXPECT_EQ(shown(), std::nullopt);

  clock().advance(24 * 60 * kMinuteMs);
  nextRun();
  ASSERT_TRUE(fetch(update(2, 10, ", \"day\": 1")));
  EXPECT_EQ(storedInt("update_day_install"), 2026 * 365 + 60);
  EXPECT_EQ(shown(), 2);
}

TEST_F(UpdateCheckTest, AShowNeedsAGameIdOfFourCharactersOrALinkOfEleven) {
  struct Case {
    const char* gameid;
    const char* link;
    bool shows;
  };
  for (const Case& c : {Case{"abc", "", false}, Case{"abc", "0123456789", false},
                        Case{"abc", "https://x.y", true}, Case{"abcd", "", true}}) {
    SCOPED_TRACE(std::string(c.gameid) + " " + c.link);
    nextRun();
    ASSERT_TRUE(fetch(std::string(R"({"status": 2, "version": 10, "gameid": ")") + c.gameid +
                      R"(", "link": ")" + c.link + "\"}"));
    EXPECT_EQ(shown().has_value(), c.shows);
  }
}

TEST_F(UpdateCheckTest, ABrokenUpdateObjectSkipsTheRestOfTheParse) {
  for (const char* broken : {R"({"version": 10})", R"({"status": 2})",
                             R"({"status": "two", "version": 10})", R"([1, 2])", "not json"}) {
    SCOPED_TRACE(broken);
    nextRun();
    engine::Log::clear();
    ASSERT_TRUE(parse({{"cf_game_update_android", broken}, {"cf_lv_checkcon", "7"}}));
    EXPECT_EQ(engine::Log::count("mysdk: ex="), 1u);
    EXPECT_EQ(storedInt("cf_lv_checkcon"), std::nullopt);
    EXPECT_EQ(configRaised, 0);
    EXPECT_EQ(shown(), std::nullopt);
  }
}

}  // namespace
