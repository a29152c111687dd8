#include <latch>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/message_bus.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/game_ads_helper_bridge.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Answers = std::vector<std::pair<int, std::string>>;

// The consent messages of the native side and the answer they raise to the listeners.
class GameAdsHelperBridgeConsentTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AdsProcessCB::CreateInScene(scene());
    GameAdsHelperBridge::CreateInScene(scene());
  }

  // A listener that writes down what it hears into `into`.
  static engine::EventToken listen(Answers& into) {
    return GameAdsHelperBridge::CBRequestGDPR().subscribe(
        [&into](int state, std::string detail) { into.emplace_back(state, std::move(detail)); });
  }
  static void send(const char* method, const std::string& text) {
    engine::MessageBus::send(GameAdsHelperBridge::kObjectName, method, text);
  }
  static int shownCmp() { return rodove::sdk::PrefsBase::Instance().getInt("mem_show_CMP", 0); }
};

TEST_F(GameAdsHelperBridgeConsentTest, EachMessageRaisesItsStateAndOnlyTheShownDialogIsRemembered) {
  struct Case {
    const char* message;
    int state;
    bool remembersShown;
  };
  const Case cases[] = {
      {"AndroidCBOnShowCMP", 0, true},
      {"iOSCBOnShowCMP", 0, true},
      {"AndroidCBCMP", 1, false},
      {"iOSCBCMP", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    rodove::sdk::PrefsBase::Instance().setInt("mem_show_CMP", 0);
    Answers heard;
    const engine::EventToken token = listen(heard);
    heard.clear();
    send(c.message, "detail of " + std::string(c.message));
    EXPECT_TRUE(heard.empty());
    step();
    EXPECT_EQ(heard, (Answers{{c.state, "detail of " + std::string(c.message)}}));
    EXPECT_EQ(shownCmp(), c.remembersShown ? 1 : 0);
    GameAdsHelperBridge::CBRequestGDPR().unsubscribe(token);
  }
}

TEST_F(GameAdsHelperBridgeConsentTest, AListenerThatComesAfterTheAnswerHearsTheLastOneAtOnce) {
  Answers early;
  listen(early);
  send("AndroidCBOnShowCMP", "");
  send("AndroidCBCMP", "granted-record");
  step();
  EXPECT_EQ(early, (Answers{{0, ""}, {1, "granted-record"}}));

  Answers late;
  const engine::EventToken token = listen(late);
  EXPECT_EQ(late, (Answers{{1, "granted-record"}}));

  // Both hear what follows; one that left hears nothing more.
  GameAdsHelperBridge::CBRequestGDPR().unsubscribe(token);
  GameAdsHelperBridge::onNotShowCMP();
  EXPECT_EQ(early.back(), (std::pair<int, std::string>{0, "0"}));
  EXPECT_EQ(late.size(), 1u);
  Answers later;
  listen(later);
  EXPECT_EQ(later, (Answers{{0, "0"}}));
}

TEST_F(GameAdsHelperBridgeConsentTest, NoAnswerYetMeansALateListenerHearsNothingUntilOneComes) {
  Answers heard;
  listen(heard);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(GameAdsHelperBridge::CBRequestGDPR().last().has_value());
  send("AndroidCBCMP", "refused-record");
  step();
  EXPECT_EQ(heard, (Answers{{1, "refused-record"}}));
  // The next run of the program starts without an answer.
  restartEngine();
  EXPECT_FALSE(GameAdsHelperBridge::CBRequestGDPR().last().has_value());
}

TEST_F(GameAdsHelperBridgeConsentTest, TheConsentRecordIsLoggedByItsLengthOnly) {
  const std::string record = "CQZ-a-consent-record-of-the-user-42";
  engine::Log::clear();
  send("AndroidCBCMP", record);
  send("iOSCBCMP", record);
  step();
  EXPECT_FALSE(engine::Log::contains(record));
  EXPECT_FALSE(engine::Log::contains("consent-record"));
  EXPECT_TRUE(engine::Log::contains("mysdk: GameAdsHelperBridge AndroidCBCMP=(35 characters)"));
  EXPECT_TRUE(engine::Log::contains("mysdk: GameAdsHelperBridge iOSCBCMP=(35 characters)"));
}

// The native side answers on its own threads: nothing is handled there, and everything is
// handled on the main thread in the order it was sent once the frame drains the queue.
class GameAdsHelperBridgeThreadTest : public GameAdsHelperBridgeConsentTest {};

TEST_F(GameAdsHelperBridgeThreadTest, AnswersFromPluginThreadsAreHandledOnlyWhenTheQueueDrains) {
  constexpr int kSenders = 4;
  constexpr int kPerSender = 200;
  const std::thread::id mainThread = std::this_thread::get_id();
  // Touched only by listeners, which must all run on the main thread.
  std::vector<std::vector<int>> seen(kSenders);
  bool offMainThread = false;
  GameAdsHelperBridge::CBRequestGDPR().subscribe([&](int /*state*/, std::string detail) {
    offMainThread |= std::this_thread::get_id() != mainThread;
    const auto colon = detail.find(':');
    seen.at(std::stoi(detail.substr(0, colon))).push_back(std::stoi(detail.substr(colon + 1)));
  });

  // First a batch sent while the main thread waits, then one sent while it steps frames.
  std::latch start(kSenders + 1);
  std::latch firstSent(kSenders);
  std::latch second(1);
  std::latch allSent(kSenders);
  std::vector<std::thread> senders;
  for (int s = 0; s < kSenders; ++s) {
    senders.emplace_back([&, s] {
      start.arrive_and_wait();
      for (int i = 0; i < 2 * kPerSender; ++i) {
        if (i == kPerSender) {
          firstSent.count_down();
          second.wait();
        }
        send("AndroidCBCMP", std::to_string(s) + ":" + std::to_string(i));
      }
      allSent.count_down();
    });
  }
  start.arrive_and_wait();
  firstSent.wait();
  for (const auto& one : seen) EXPECT_TRUE(one.empty());
  EXPECT_FALSE(GameAdsHelperBridge::CBRequestGDPR().last().has_value());

  second.count_down();
  while (!allSent.try_wait()) step();
  step();
  for (std::thread& t : senders) t.join();
  EXPECT_FALSE(offMainThread);
  std::vector<int> inOrder(2 * kPerSender);
  for (int i = 0; i < 2 * kPerSender; ++i) inOrder[i] = i;
  for (const auto& one : seen) EXPECT_EQ(one, inOrder);
}

}  // namespace
