/*
 * Covers string messages sent to objects by name and work posted for the main thread. In the
 * threaded tests other threads only put things in; the handler or callback runs later, inside
 * step(), on the thread that calls it. So each test registers a handler on an object in the scene,
 * sends or posts, steps the engine and then looks at what the handler recorded. The last two tests
 * cover messages that must reach no handler at all.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/main_thread_inbox.hpp"
#include "engine/core/message_bus.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using testing_support::EngineTest;

class MessageBusThreadTest : public EngineTest {};

TEST_F(MessageBusThreadTest, MessageFromAnotherThreadIsDeliveredOnTheMainThread) {
  engine::GameObject& target = scene().create("GameHelper");
  std::thread::id deliveredOn;
  std::string received;
  target.setMessageHandler("onCountry", [&](const std::string& arg) {
    deliveredOn = std::this_thread::get_id();
    received = arg;
  });

  std::thread sender([] { engine::MessageBus::send("GameHelper", "onCountry", "vn"); });
  // Joining first means the message is already sent when step() runs, so one step is enough to see
  // it.
  sender.join();
  EXPECT_TRUE(received.empty());  // nothing runs on the sending thread
  step();
  EXPECT_EQ(received, "vn");
  EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST_F(MessageBusThreadTest, ManySendersAllDeliveredInOrderPerSender) {
  engine::GameObject& target = scene().create("Sink");
  // Needs no lock: the handler runs inside step(), so only the test thread touches this vector
  // while the senders work.
  std::vector<std::string> got;
  target.setMessageHandler("m", [&](const std::string& arg) { got.push_back(arg); });
  constexpr int kThreads = 4, kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kEach; ++i) {
        engine::MessageBus::send("Sink", "m", std::to_string(t) + ":" + std::to_string(i));
      }
    });
  }
  // Deliver while they send.
  while (got.size() < kThreads * kEach) step();
  for (auto& th : threads) th.join();
  // One more step after the last join would bring out a message delivered twice, so the count must
  // still be 4 * 200 = 800.
  step();
  ASSERT_EQ(got.size(), static_cast<std::size_t>(kThreads * kEach));
  std::vector<int> next(kThreads, 0);
  for (const std::string& s : got) {
    // "2:17" splits into sender 2 and message 17, and next[2] must be 17 by then. Senders may
    // interleave freely; only the order within one sender is fixed.
    int t = std::stoi(s.substr(0, s.find(':')));
    int i = std::stoi(s.substr(s.find(':') + 1));
    EXPECT_EQ(i, next[t]++);
  }
}

TEST_F(MessageBusThreadTest, InboxWorkRunsOnTheMainThreadNextFrame) {
  std::atomic<int> ran{0};
  std::thread::id ranOn;
  std::thread poster([&] {
    engine::MainThreadInbox::post([&] {
      ranOn = std::this_thread::get_id();
      ++ran;
    });
  });
  // The callback captures locals by reference, which works because step() runs it before the test
  // returns.
  poster.join();
  EXPECT_EQ(ran.load(), 0);
  step();
  EXPECT_EQ(ran.load(), 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

class MessageBusTest : public EngineTest {};

TEST_F(MessageBusTest, UnknownObjectOrMethodIsDroppedWithALogLine) {
  engine::GameObject& target = scene().create("Known");
  int calls = 0;
  target.setMessageHandler("ping", [&](const std::string&) { ++calls; });
  engine::MessageBus::send("Nobody", "ping", "");
  engine::MessageBus::send("Known", "unknownMethod", "");
  step();
  EXPECT_EQ(calls, 0);
  // The first message fails on the object's name and the second on the method's, so each leaves
  // its own trace in the log.
  EXPECT_TRUE(engine::Log::contains("unknown object 'Nobody'"));
  EXPECT_TRUE(engine::Log::contains("unknownMethod"));
}

TEST_F(MessageBusTest, InactiveObjectsDoNotReceive) {
  engine::GameObject& target = scene().create("Sleeper");
  int calls = 0;
  target.setMessageHandler("ping", [&](const std::string&) { ++calls; });
  target.setActive(false);
  engine::MessageBus::send("Sleeper", "ping", "");
  step();
  EXPECT_EQ(calls, 0);
}

}  // namespace
