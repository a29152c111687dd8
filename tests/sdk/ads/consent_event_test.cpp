#include "sdk/ads/consent_event.hpp"

#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Listeners come while answers are raised on another thread: each hears every answer from
// the one it came in at, in order, once each, and ends at the last one.
TEST(ConsentEventThreadTest, AListenerThatComesWhileAnswersAreRaisedMissesAndRepeatsNone) {
  constexpr int kListeners = 8;
  constexpr int kAnswers = 2000;
  ConsentEvent event;
  // Each listener's answers, written only by the thread that runs it at that moment: the
  // raising thread, or the subscribing one for the kept answer, never both at once.
  std::vector<std::vector<int>> heard(kListeners);
  std::vector<std::mutex> guards(kListeners);
  std::latch start(kListeners + 1);
  std::vector<std::thread> threads;
  for (int l = 0; l < kListeners; ++l) {
    threads.emplace_back([&, l] {
      start.arrive_and_wait();
      event.subscribe([&, l](int state, std::string) {
        std::lock_guard lock(guards[l]);
        heard[l].push_back(state);
      });
    });
  }
  std::thread raiser([&] {
    start.arrive_and_wait();
    for (int a = 1; a <= kAnswers; ++a) event.raise(a, "answer");
  });
  raiser.join();
  for (std::thread& t : threads) t.join();
  for (int l = 0; l < kListeners; ++l) {
    SCOPED_TRACE(l);
    std::lock_guard lock(guards[l]);
    ASSERT_FALSE(heard[l].empty());
    EXPECT_EQ(heard[l].back(), kAnswers);
    for (std::size_t i = 1; i < heard[l].size(); ++i) {
      EXPECT_EQ(heard[l][i], heard[l][i - 1] + 1) << "at " << i;
    }
  }
  EXPECT_EQ(event.last()->state, kAnswers);
}

TEST(ConsentEventTest, OnlyTheLastAnswerIsKeptAndClearForgetsIt) {
  ConsentEvent event;
  event.raise(0, "shown");
  event.raise(1, "record");
  std::vector<std::string> heard;
  const auto token = event.subscribe(
      [&](int state, std::string detail) { heard.push_back(std::to_string(state) + detail); });
  EXPECT_EQ(heard, std::vector<std::string>{"1record"});
  event.unsubscribe(token);
  EXPECT_TRUE(event.empty());
  event.clear();
  EXPECT_FALSE(event.last().has_value());
  event.subscribe(
      [&](int state, std::string detail) { heard.push_back(std::to_string(state) + detail); });
  EXPECT_EQ(heard.size(), 1u);
}

TEST(ConsentEventTest, AnAnswerRaisedByAListenerComesAfterTheOneItHeard) {
  ConsentEvent event;
  std::vector<int> second;
  event.subscribe([&](int state, std::string) {
    if (state == 0) event.raise(1, "record");
  });
  event.subscribe([&](int state, std::string) { second.push_back(state); });
  event.raise(0, "shown");
  EXPECT_EQ(second, (std::vector<int>{0, 1}));
  EXPECT_EQ(event.last()->state, 1);
}

}  // namespace
