#include "engine/storage/store_writer.hpp"

#include <algorithm>
#include <latch>
#include <mutex>
#include <optional>
#include <string>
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
// hold its first commit until released.
class FakeFile {
 public:
  explicit FakeFile(bool holdFirst = false) : holdFirst_(holdFirst) {}

  std::optional<std::string> commit(const StoreChanges& c) {
    {
      std::lock_guard lock(mutex_);
      ++attempts_;
      if (failing_) return "disk full";
      commits_.push_back(c);
    }
    if (holdFirst_) {
      holdFirst_ = false;  // writer thread only
      entered_.count_down();
      released_.wait();
    }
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
  bool holdFirst_;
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
    FakeFile file(/*holdFirst=*/true);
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

}  // namespace
