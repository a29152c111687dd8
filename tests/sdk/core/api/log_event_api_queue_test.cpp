#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/net/fake_http_transport.hpp"
#include "engine/net/http_service.hpp"
#include "sdk/core/api/api_manager.hpp"
#include "sdk/core/api/log_event_api.hpp"
#include "sdk/core/config/game_keys.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Myapi::LogEventApi;
using Myapi::ObjectLog;

constexpr const char* kBase = "https://events.test";
constexpr std::int64_t kHourMs = 3'600'000;

class LogEventApiQueueTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fake = &engine().service<engine::HttpService>()->useTransport<engine::FakeHttpTransport>();
    Myapi::ApiManager::CreateInScene(scene());
    rodove::sdk::GameHelper::CreateInScene(scene()).countryCode = "vn";
    rodove::sdk::GameKeys::kUrlLog.set(kBase);
    step();
  }

  std::filesystem::path queueFile() const { return dataPath() / "log.dat"; }
  void writeQueue(const std::vector<std::string>& lines) {
    std::ofstream out(queueFile());
    for (const auto& line : lines) out << line << '\n';
  }
  static std::int64_t now() { return rodove::sdk::GameHelper::CurrentTimeMilisReal(); }
  static std::string entry(std::int64_t logId, int tryCount, const std::string& body) {
    return ObjectLog{logId, std::string(kBase) + "/logLevel?gameid=0", body, tryCount, 0}.toData();
  }
  std::vector<std::string> requestedBodies() const {
    std::vector<std::string> out;
    for (const auto& r : fake->requests()) out.push_back(r.body);
    return out;
  }

  engine::FakeHttpTransport* fake = nullptr;
};

TEST_F(LogEventApiQueueTest, TheDropRuleTakesOnlyEntriesTriedOftenAndOlderThan72Hours) {
  struct Case {
    const char* name;
    std::int64_t ageMs;
    int tryCount;
    bool kept;
  };
  const Case cases[] = {
      {"tried 3 times, a week old", 7 * 24 * kHourMs, 3, true},
      {"tried 9 times, an hour old", kHourMs, 9, true},
      {"tried 4 times, 72 hours old", 72 * kHourMs, 4, true},
      {"tried 4 times, a little older than 72 hours", 72 * kHourMs + 1, 4, false},
      {"tried 9 times, a week old", 7 * 24 * kHourMs, 9, false},
  };
  std::vector<std::string> lines;
  for (const Case& c : cases) lines.push_back(entry(now() - c.ageMs, c.tryCount, c.name));
  writeQueue(lines);
  const auto& queue = LogEventApi::Instance().listQueueLog;
  std::size_t at = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool found = at < queue.size() && queue[at].jsonData == c.name;
    EXPECT_EQ(found, c.kept);
    if (found) ++at;
  }
  EXPECT_EQ(at, queue.size());
}

TEST_F(LogEventApiQueueTest, AWeekOldEntryTriedThreeTimesIsDroppedAtTheLaunchAfterItsNextReplay) {
  writeQueue({entry(now() - 7 * 24 * kHourMs, 3, "{}")});
  fake->answer(kBase, 200, R"({"status":0})");
  LogEventApi::Instance().pushMemLog();
  stepFrames(2);
  ASSERT_EQ(LogEventApi::Instance().listQueueLog.size(), 1u);
  EXPECT_EQ(LogEventApi::Instance().listQueueLog[0].tryCount, 4);
  restartEngine();
  EXPECT_TRUE(LogEventApi::Instance().listQueueLog.empty());
}

TEST_F(LogEventApiQueueTest, LinesWithoutFourPartsOrWithBadNumbersAreSkipped) {
  writeQueue({"1;s;0;s;https://events.test/login", "x;s;0;s;https://events.test/login;s;{}",
              "1;s;y;s;https://events.test/login;s;{}", entry(now(), 1, R"({"a":"b;s;c"})")});
  const auto& queue = LogEventApi::Instance().listQueueLog;
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0].jsonData, R"({"a":"b;s;c"})");
  EXPECT_EQ(queue[0].tryCount, 1);
}

TEST_F(LogEventApiQueueTest, EntriesToAnAddressTheRuleRefusesAreDroppedWhenTheQueueIsRead) {
  struct Case {
    const char* url;
    bool kept;
  };
  const Case cases[] = {
      {"https://events.test/logLevel?gameid=0", true},
      {"http://127.0.0.1:8080/logLevel?gameid=0", true},
      {"http://events.test/logLevel?gameid=0", false},
      {"ftp://events.test/logLevel?gameid=0", false},
      {"https://user@events.test/logLevel?gameid=0", false},
  };
  std::vector<std::string> lines;
  for (const Case& c : cases) lines.push_back(ObjectLog{now(), c.url, c.url, 0, 0}.toData());
  writeQueue(lines);
  engine::Log::clear();
  const auto& queue = LogEventApi::Instance().listQueueLog;
  std::size_t at = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const bool found = at < queue.size() && queue[at].url == c.url;
    EXPECT_EQ(found, c.kept);
    if (found) ++at;
  }
  EXPECT_EQ(at, queue.size());
  EXPECT_TRUE(engine::Log::contains(
      "mysdk: LogEventApi queue: 3 events to an address not accepted are dropped"));
}

TEST_F(LogEventApiQueueTest, OnlyOneReplayIsInFlightAndItRemovesTheEntryItSent) {
  writeQueue({entry(now(), 0, "first"), entry(now(), 0, "second")});
  fake->answer(kBase, 200, R"({"status":1})");
  fake->answer(std::string(kBase) + "/logLevel", 200, R"({"status":1})");
  fake->hold(std::string(kBase) + "/logLevel");
  LogEventApi& api = LogEventApi::Instance();
  api.pushMemLog();
  // A taken new event asks for a replay while the head's is still unanswered.
  api.logLogin();
  step();
  step();
  api.pushMemLog();
  EXPECT_EQ(requestedBodies(),
            (std::vector<std::string>{"first", "%7B%22country%22%3A%22vn%22%7D"}));
  fake->release();
  step();
  step();
  fake->release();
  stepFrames(2);
  EXPECT_EQ(requestedBodies(),
            (std::vector<std::string>{"first", "%7B%22country%22%3A%22vn%22%7D", "second"}));
  EXPECT_TRUE(api.listQueueLog.empty());
}

TEST_F(LogEventApiQueueTest, AnAnswerHoldingStatus1AnywhereCountsAsTaken) {
  struct Case {
    const char* answer;
    bool taken;
  };
  const Case cases[] = {{R"({"status":1})", true},
                        {R"({"message":"ok","status":10})", true},
                        {R"({"status": 1})", false},
                        {"", false}};
  std::size_t queued = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    fake->answer(kBase, 200, c.answer);
    LogEventApi::Instance().logLogin();
    stepFrames(2);
    if (!c.taken) ++queued;
    EXPECT_EQ(LogEventApi::Instance().listQueueLog.size(), queued);
  }
}

TEST_F(LogEventApiQueueTest, WhileTheServerRefusesTheQueueKeepsTheNewestEntries) {
  fake->answer(kBase, 503);
  LogEventApi& api = LogEventApi::Instance();
  api.maxQueued = 3;
  for (int i = 0; i < 5; ++i) {
    api.LogEvent(Myapi::MyEventLog::logDie, std::to_string(i));
    step();
    step();
  }
  ASSERT_EQ(api.listQueueLog.size(), 3u);
  EXPECT_EQ(api.listQueueLog.front().jsonData, "2");
  EXPECT_EQ(api.listQueueLog.back().jsonData, "4");
  restartEngine();
  EXPECT_EQ(LogEventApi::Instance().listQueueLog.size(), 3u);
}

TEST_F(LogEventApiQueueTest, WithoutTheManagerAnEventIsWrittenToTheQueueAtOnce) {
  scene().destroy(Myapi::ApiManager::Instance()->gameObject());
  step();
  ASSERT_EQ(Myapi::ApiManager::Instance(), nullptr);
  LogEventApi::Instance().LogEvent(Myapi::MyEventLog::logDie, R"({"n":2})");
  ASSERT_EQ(LogEventApi::Instance().listQueueLog.size(), 1u);
  restartEngine();
  ASSERT_EQ(LogEventApi::Instance().listQueueLog.size(), 1u);
  EXPECT_EQ(LogEventApi::Instance().listQueueLog[0].jsonData, R"({"n":2})");
}

TEST_F(LogEventApiQueueTest, AnEventUnansweredAtQuitIsKeptInTheQueueFile) {
  fake->hold(kBase);
  LogEventApi::Instance().LogEvent(Myapi::MyEventLog::logDie, R"({"n":1})");
  step();
  EXPECT_EQ(LogEventApi::Instance().postsInFlight(), 1);
  restartEngine();
  const auto& queue = LogEventApi::Instance().listQueueLog;
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0].jsonData, R"({"n":1})");
  EXPECT_EQ(queue[0].tryCount, 0);
}

}  // namespace
