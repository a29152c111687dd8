#include "sdk/core/api/log_event_api.hpp"

#include <functional>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "sdk/core/config/game_keys.hpp"
#include "sdk/core/game_res.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "tests/support/event_log_engine_test.hpp"

namespace {

using Myapi::AdsTypeLog;
using Myapi::LogEventApi;
using Myapi::MyEventLog;
using rodove::sdk::LevelPassStatus;
using rodove::sdk::TypeDif;

class LogEventApiThreadTest : public testing_support::EventLogEngineTest {
 protected:
  static LogEventApi& api() { return LogEventApi::Instance(); }

  static std::string query(const std::string& country) {
    return fmt::format("gameid=0&deviceid={}&version=10&platform=ANDROID&country={}&createTime={}",
                       kAdsId, country, rodove::sdk::GameHelper::CurrentTimeMilisReal() / 1000);
  }
};

TEST_F(LogEventApiThreadTest, EveryKindPostsItsUrlAndBodyExactly) {
  struct Case {
    const char* kind;
    std::function<void()> send;
    const char* body;
  };
  const int level = rodove::sdk::GameRes::LevelCommon();
  const Case cases[] = {
      {"login", [] { api().logLogin(); }, R"({"country":"vn"})"},
      {"logLevel",
       [] { api().logLevel(4, "campaign", TypeDif::Normal, LevelPassStatus::Win, 73, "result"); },
       R"({"level":4,"mode":"campaign","levelDifficulty":"Normal","duration":"73",)"
       R"("passLevelStatus":"Win","where":"result"})"},
      {"logResource",
       [] { api().logResource(2, "sink", "gold", 1, "gold", -50, 120, 70, "buy_skin"); },
       R"({"level":2,"flowType":"sink","itemType":"gold","itemId":1,"currency":"gold",)"
       R"("amount":-50,"valueBefore":120,"valueAfter":70,"dictionaryDetail":"buy_skin"})"},
      {"logSessionMode", [] { api().logSessionMode(3, "boss", 100, 160, 60); },
       R"({"level":3,"mode":"boss","startTime":100,"endTime":160,"duration":60})"},
      {"logAd", [] { api().LogAds(AdsTypeLog::Reward, "mistery_card"); }, nullptr},
      {"AdsMaxConversionData",
       [] { api().LogEvent(MyEventLog::AdsMaxConversionData, R"({"media_source ":"organic"})"); },
       R"({"media_source ":"organic"})"},
  };
  const std::string adBody =
      fmt::format(R"({{"level":{},"typeAd":"Reward","where":"mistery_card","count":1}})", level);
  std::size_t seen = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string expectedQuery = query(kCountry);
    c.send();
    settle();
    const auto found = events();
    ASSERT_EQ(found.size(), ++seen);
    EXPECT_EQ(found.back()["kind"], c.kind);
    EXPECT_EQ(found.back()["query"], expectedQuery);
    EXPECT_EQ(found.back()["body"], c.body ? c.body : adBody);
  }
  EXPECT_TRUE(api().listQueueLog.empty());
}

TEST_F(LogEventApiThreadTest, OutsideTextsCannotChangeTheQueryOrTheBody) {
  rodove::sdk::GameHelper::Instance()->countryCode = "vn&gameid=9";
  const std::string where = "menu\",\"count\":99,\"x\":\"\n";
  const std::string expectedQuery = query("vn%26gameid%3D9");
  api().LogAds(AdsTypeLog::Interstitial, where);
  settle();
  const auto found = events();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]["query"], expectedQuery);
  const auto body = nlohmann::json::parse(found[0]["body"].get<std::string>());
  EXPECT_EQ(body["where"], where);
  EXPECT_EQ(body["count"], 1);
}

TEST_F(LogEventApiThreadTest, AnAnswerWithoutStatus1OrAnHttpErrorQueuesTheEvent) {
  struct Case {
    const char* name;
    event_log_server::Settings settings;
    bool queued;
  };
  const Case cases[] = {
      {"status 1", {}, false},
      {"status 0", {.mode = event_log_server::AnswerMode::StatusZero}, true},
      {"http 500", {.mode = event_log_server::AnswerMode::HttpError}, true},
  };
  std::size_t queued = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->setSettings(c.settings);
    api().logLogin();
    settle();
    if (c.queued) ++queued;
    EXPECT_EQ(api().listQueueLog.size(), queued);
    EXPECT_EQ(queueLines().size(), queued);
  }
}

TEST_F(LogEventApiThreadTest, AnEventLaterTakenIsReplayedOnceFromTheQueue) {
  server->setSettings({.mode = event_log_server::AnswerMode::StatusZero});
  api().logLevel(1, "campaign", TypeDif::Easy, LevelPassStatus::Play, 0, "play");
  settle();
  ASSERT_EQ(api().listQueueLog.size(), 1u);
  EXPECT_EQ(server->taken(), 0);

  server->setSettings({});
  api().logLogin();
  settle();
  const auto found = events();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]["kind"], "login");
  EXPECT_EQ(found[1]["kind"], "logLevel");
  EXPECT_TRUE(api().listQueueLog.empty());
  EXPECT_TRUE(queueLines().empty());
}

TEST_F(LogEventApiThreadTest, ADeclinedEventIsLoggedWithoutTheDevicesIds) {
  server->setSettings({.mode = event_log_server::AnswerMode::StatusZero});
  engine::Log::clear();
  api().logLogin();
  settle();
  EXPECT_TRUE(engine::Log::contains("mysdk: LogEventApi not taken, queued: "));
  EXPECT_TRUE(engine::Log::contains("deviceid=5d0f****"));
  EXPECT_FALSE(engine::Log::contains(kAdsId));
}

TEST_F(LogEventApiThreadTest, WithTheSwitchOffNothingIsSentOrQueued) {
  rodove::sdk::GameKeys::kFlagLog.set(0);
  server->setSettings({.mode = event_log_server::AnswerMode::StatusZero});
  api().logLogin();
  api().LogAds(AdsTypeLog::Interstitial, "play_game");
  EXPECT_EQ(api().postsInFlight(), 0);
  stepFrames(3);
  EXPECT_EQ(server->arrived(), 0);
  EXPECT_FALSE(std::filesystem::exists(queueFile()));
}

TEST_F(LogEventApiThreadTest, AnAdShowCounts1Then2) {
  api().LogAds(AdsTypeLog::Interstitial, "play_game");
  api().LogAds(AdsTypeLog::Reward, "buy_skin");
  settle();
  const auto found = events();
  ASSERT_EQ(found.size(), 2u);
  std::multiset<int> counts;
  for (const auto& e : found) {
    counts.insert(nlohmann::json::parse(e["body"].get<std::string>())["count"].get<int>());
  }
  EXPECT_EQ(counts, (std::multiset<int>{1, 2}));
}

TEST_F(LogEventApiThreadTest, ABaseUrlTheRuleRefusesIsNeverPosted) {
  rodove::sdk::GameKeys::kUrlLog.set("http://example.com:" + std::to_string(server->port()));
  api().logLogin();
  EXPECT_EQ(api().postsInFlight(), 0);
  stepFrames(3);
  EXPECT_EQ(server->arrived(), 0);
  EXPECT_TRUE(api().listQueueLog.empty());
}

TEST_F(LogEventApiThreadTest,
       ABodyWithTheSeparatorAQuoteAndALineBreakIsReplayedIntactAfterARestart) {
  const std::string where = "a;s;b\"c\nd";
  const std::string raw = "{\"note\":\"x;s;y\n\",\n\"n\":1}";
  server->setSettings({.mode = event_log_server::AnswerMode::HttpError});
  api().logLevel(5, "campaign", TypeDif::Hard, LevelPassStatus::Lose, 12, where);
  api().LogEvent(MyEventLog::logDie, raw);
  settle();
  ASSERT_EQ(queueLines().size(), 2u);

  restartGame();
  server->setSettings({});
  ASSERT_EQ(api().listQueueLog.size(), 2u);
  api().pushMemLog();
  settle();
  const auto found = events();
  ASSERT_EQ(found.size(), 2u);
  // The two first posts were in flight together, so either may have been queued first.
  const bool levelFirst = found[0]["kind"] == "logLevel";
  const auto level = nlohmann::json::parse(found[levelFirst ? 0 : 1]["body"].get<std::string>());
  EXPECT_EQ(level["where"], where);
  EXPECT_EQ(level["passLevelStatus"], "Lose");
  const auto die = nlohmann::json::parse(found[levelFirst ? 1 : 0]["body"].get<std::string>());
  EXPECT_EQ(die["note"], "x;s;y\n");
  EXPECT_EQ(die["n"], 1);
  EXPECT_TRUE(queueLines().empty());
}

TEST_F(LogEventApiThreadTest, RefusingHalfOf200EventsThenHealthyDeliversEachExactlyOnce) {
  constexpr int kEvents = 200;
  server->setSettings({.refuseShare = 0.5});
  for (int i = 0; i < kEvents; ++i) {
    api().logResource(1, "source", "gold", 1, "gold", i, 0, i, "event " + std::to_string(i));
    if (i % 10 == 9) settle();
  }
  settle();
  EXPECT_GT(api().listQueueLog.size(), 0u);
  server->setSettings({});
  api().pushMemLog();
  settle();
  EXPECT_TRUE(api().listQueueLog.empty());
  std::multiset<int> amounts;
  for (const auto& e : events()) {
    amounts.insert(nlohmann::json::parse(e["body"].get<std::string>())["amount"].get<int>());
  }
  ASSERT_EQ(amounts.size(), static_cast<std::size_t>(kEvents));
  for (int i = 0; i < kEvents; ++i) EXPECT_EQ(amounts.count(i), 1u) << i;
}

}  // namespace
