#include "engine/storage/store_writer.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"

namespace {

using engine::StoreChanges;
using engine::StoreValue;
using engine::StoreWriter;

StoreChanges changes(
    std::initializer_list<std::pair<const std::string, std::optional<StoreValue>>> writes,
    bool clearFirst = false) {
  return StoreChanges{.clearFirst = clearFirst, .writes = writes};
}

bool sameChanges(const StoreChanges& a, const StoreChanges& b) {
  return a.clearFirst == b.clearFirst && a.writes == b.writes;
}

// Stands in for the store's transaction: records every commit, fails while told to, and can
// hold one attempt (the first is 1) until released.
class FakeFile {
 public:
  explicit FakeFile(int holdAttempt = 0) : holdAttempt_(holdAttempt) {}

  std::optional<std::string> commit(const StoreChanges& c) {
    int attempt = 0;
    bool failing = false;
    {
      std::lock_guard lock(mutex_);
      attempt = ++attempts_;
      failing = failing_;
      if (!failing) commits_.push_back(c);
    }
    if (attempt == holdAttempt_) {
      entered_.count_down();
      released_.wait();
    }
    if (failing) return "disk full";
    return std::nullopt;
  }
  StoreWriter::Commit commitFunction() {
    return [this](const StoreChanges& c) { return commit(c); };
  }

  void waitUntilHolding() { entered_.wait(); }
  void release() { released_.count_down(); }
  void setFailing(bool failing) {
    std::lock_guard lock(mutex_);
    failing_ = failing;
  }
  int attempts() {
    std::lock_guard lock(mutex_);
    return attempts_;
  }
  std::vector<StoreChanges> commits() {
    std::lock_guard lock(mutex_);
    return commits_;
  }

 private:
  const int holdAttempt_;
  std::latch entered_{1};
  std::latch released_{1};
  std::mutex mutex_;
  bool failing_ = false;               // guarded by mutex_
  int attempts_ = 0;                   // guarded by mutex_
  std::vector<StoreChanges> commits_;  // guarded by mutex_
};

class StoreWriterThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::clear();
    engine::Log::setPrintLevel(engine::LogLevel::Warning);
  }
  void TearDown() override { engine::Log::clear(); }
};

TEST_F(StoreWriterThreadTest, ChangesHandedOverDuringACommitAreFoldedInOrderIntoTheNext) {
  struct Case {
    const char* name;
    std::vector<StoreChanges> later;  // handed over while the first commit is held
    StoreChanges expected;            // the one commit they make
  };
  const Case cases[] = {
      {"sets, a kind change and a deletion",
       {changes({{"a", 2}, {"c", 3}}), changes({{"a", std::string("text")}, {"b", std::nullopt}})},
       changes({{"a", std::string("text")}, {"b", std::nullopt}, {"c", 3}})},
      {"a delete-all between sets",
       {changes({{"a", 2}, {"c", 3}}), changes({{"d", 4}}, true), changes({{"a", 5.5f}})},
       changes({{"d", 4}, {"a", 5.5f}}, true)},
      {"a delete-all last", {changes({{"a", 2}}), changes({}, true)}, changes({}, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeFile file(/*holdAttempt=*/1);
    StoreWriter writer("test file", file.commitFunction());
    const StoreChanges first = changes({{"a", 1}, {"b", 2}});
    writer.handOver(first);
    file.waitUntilHolding();
    for (const StoreChanges& later : c.later) writer.handOver(later);
    file.release();
    writer.waitCommitted();
    const std::vector<StoreChanges> commits = file.commits();
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_TRUE(sameChanges(commits[0], first));
    EXPECT_TRUE(sameChanges(commits[1], c.expected));
  }
}

TEST_F(StoreWriterThreadTest, AFailedCommitIsTriedAgainWithTheLaterChangesAndLoggedOnce) {
  FakeFile file;
  StoreWriter writer("test file", file.commitFunction());
  file.setFailing(true);
  writer.handOver(changes({{"a", 1}, {"b", 2}}));
  writer.waitCommitted();
  EXPECT_TRUE(writer.failing());
  EXPECT_EQ(writer.heldChanges(), 2u);

  // Every later hand-over tries again, even one that brings nothing new.
  writer.handOver({});
  writer.waitCommitted();
  EXPECT_EQ(file.attempts(), 2);
  EXPECT_EQ(engine::Log::count("saving stopped"), 1u);

  file.setFailing(false);
  writer.handOver(changes({{"a", std::nullopt}, {"c", 3}}));
  writer.waitCommitted();
  EXPECT_FALSE(writer.failing());
  EXPECT_EQ(writer.heldChanges(), 0u);
  ASSERT_EQ(file.commits().size(), 1u);
  EXPECT_TRUE(sameChanges(file.commits()[0], changes({{"a", std::nullopt}, {"b", 2}, {"c", 3}})));
  EXPECT_EQ(engine::Log::count("saving resumed"), 1u);

  // Once all is on disk, nothing new means nothing to try.
  writer.handOver({});
  writer.waitCommitted();
  EXPECT_EQ(file.attempts(), 3);
}

// Each hand-over writes a key of its own, so the commits must cover them all, in order.
TEST_F(StoreWriterThreadTest, EveryChangeIsCommittedInOrderBeforeTheWriterStops) {
  constexpr int kHandOvers = 200;
  FakeFile file;
  {
    StoreWriter writer("test file", file.commitFunction());
    for (int i = 0; i < kHandOvers; ++i) writer.handOver(changes({{std::to_string(i), i}}));
  }
  int next = 0;
  for (const StoreChanges& c : file.commits()) {
    int highest = -1;
    for (const auto& [key, value] : c.writes) {
      EXPECT_GE(std::stoi(key), next) << "a change came after a later one";
      highest = std::max(highest, std::stoi(key));
    }
    EXPECT_EQ(highest - next + 1, static_cast<int>(c.writes.size())) << "a change is missing";
    next = highest + 1;
  }
  EXPECT_EQ(next, kHandOvers);
}

// The frame's check against a commit held on a latch. The times passed stand for a frame's end
// this long after the hand-over; the writer stamps hand-overs with the real clock.
TEST_F(StoreWriterThreadTest, AFrameWaitsOnlyForAChangeUncommittedForLongerThanTheBound) {
  struct Case {
    const char* name;
    bool commitFails;
  };
  for (const Case c : {Case{"the commit works", false}, Case{"the commit fails", true}}) {
    SCOPED_TRACE(c.name);
    engine::Log::clear();
    FakeFile file(/*holdAttempt=*/1);
    file.setFailing(c.commitFails);
    StoreWriter writer("test file", file.commitFunction());
    const auto before = StoreWriter::Clock::now();
    writer.handOver(changes({{"a", 1}}));
    const auto after = StoreWriter::Clock::now();
    file.waitUntilHolding();

    // Not older than the bound: the frame goes on although the commit is held.
    EXPECT_FALSE(writer.waitIfLagging(before + StoreWriter::kMaxCommitLag));
    writer.handOver(changes({{"b", 2}}));
    EXPECT_FALSE(writer.waitIfLagging(before + StoreWriter::kMaxCommitLag));

    // Older: the frame waits until that commit is over, and only until then.
    std::atomic<bool> released = false;
    bool waited = false;
    bool releasedWhenDone = false;
    std::thread frame([&] {
      waited =
          writer.waitIfLagging(after + StoreWriter::kMaxCommitLag + std::chrono::milliseconds(1));
      releasedWhenDone = released.load();
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (writer.lagWaits() == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
    EXPECT_EQ(writer.lagWaits(), 1u) << "the frame never waited";
    released = true;
    file.release();
    frame.join();
    EXPECT_TRUE(waited);
    EXPECT_TRUE(releasedWhenDone) << "the frame went on before the commit was over";
    writer.waitCommitted();
    EXPECT_EQ(writer.failing(), c.commitFails);
  }
}

// A failure is known and logged, so frames never wait on a failing disk, even while a retry is
// stuck.
TEST_F(StoreWriterThreadTest, AFrameDoesNotWaitWhileCommitsFail) {
  FakeFile file(/*holdAttempt=*/2);
  file.setFailing(true);
  StoreWriter writer("test file", file.commitFunction());
  writer.handOver(changes({{"a", 1}}));
  writer.waitCommitted();
  ASSERT_TRUE(writer.failing());
  writer.handOver(changes({{"b", 2}}));
  file.waitUntilHolding();
  const auto muchLater = StoreWriter::Clock::now() + std::chrono::hours(1);
  EXPECT_FALSE(writer.waitIfLagging(muchLater));
  EXPECT_EQ(writer.lagWaits(), 0u);
  file.setFailing(false);
  file.release();
  writer.waitCommitted();
  EXPECT_TRUE(writer.failing());  // the held attempt still failed
  writer.handOver({});
  writer.waitCommitted();
  EXPECT_FALSE(writer.failing());
  ASSERT_EQ(file.commits().size(), 1u);
  EXPECT_TRUE(sameChanges(file.commits()[0], changes({{"a", 1}, {"b", 2}})));
}

// The writer held in the middle of a commit stops nothing on the frame's side: frames keep
// handing over, checking their lag and reading the writer's state, and what they handed over
// meanwhile is committed whole, in order, once the writer goes on.
TEST_F(StoreWriterThreadTest, TheFrameGoesOnWhileTheWriterIsHeldInItsCommit) {
  constexpr int kFrames = 500;
  FakeFile file(/*holdAttempt=*/1);
  StoreWriter writer("test file", file.commitFunction());
  writer.handOver(changes({{"first", 0}}));
  file.waitUntilHolding();
  for (int i = 0; i < kFrames; ++i) {
    EXPECT_FALSE(writer.waitIfLagging(StoreWriter::Clock::now()));
    writer.handOver(changes({{"frame", i}, {std::to_string(i % 7), i}}));
    EXPECT_FALSE(writer.failing());
    EXPECT_EQ(writer.heldChanges(), 0u);
  }
  EXPECT_EQ(file.attempts(), 1);
  file.release();
  writer.waitCommitted();
  const std::vector<StoreChanges> commits = file.commits();
  ASSERT_EQ(commits.size(), 2u);
  StoreChanges expected;
  for (int i = 0; i < kFrames; ++i) {
    expected.fold(changes({{"frame", i}, {std::to_string(i % 7), i}}));
  }
  EXPECT_TRUE(sameChanges(commits[1], expected));
}

// A delete-all that cannot be committed is a change too.
TEST_F(StoreWriterThreadTest, AHeldDeleteAllCountsAsOneChange) {
  FakeFile file;
  file.setFailing(true);
  StoreWriter writer("test file", file.commitFunction());
  writer.handOver(changes({}, true));
  writer.waitCommitted();
  EXPECT_EQ(writer.heldChanges(), 1u);
  EXPECT_TRUE(engine::Log::contains("cannot commit 1 changes"));
}

// Anything thrown on the writer's thread (out of memory) is a failed commit, not the program's
// end: the changes are kept and committed once it works.
TEST_F(StoreWriterThreadTest, AThrowingCommitIsAFailureAndItsChangesAreKept) {
  std::atomic<int> throwsLeft = 2;
  std::vector<StoreChanges> commits;  // writer thread, read after waitCommitted()
  StoreWriter writer("test file", [&](const StoreChanges& c) -> std::optional<std::string> {
    if (throwsLeft-- == 2) throw std::bad_alloc();
    if (throwsLeft == 0) throw 42;  // not even an exception
    commits.push_back(c);
    return std::nullopt;
  });
  writer.handOver(changes({{"a", 1}}));
  writer.waitCommitted();
  EXPECT_TRUE(writer.failing());
  EXPECT_TRUE(engine::Log::contains("bad_alloc"));
  writer.handOver(changes({{"b", 2}}));
  writer.waitCommitted();
  EXPECT_TRUE(writer.failing());
  writer.handOver({});
  writer.waitCommitted();
  EXPECT_FALSE(writer.failing());
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_TRUE(sameChanges(commits[0], changes({{"a", 1}, {"b", 2}})));
}

}  // namespace
