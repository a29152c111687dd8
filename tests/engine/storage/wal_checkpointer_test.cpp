#include "engine/storage/wal_checkpointer.hpp"

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/storage/key_value_store.hpp"
#include "tests/support/engine_test.hpp"

namespace {

namespace fs = std::filesystem;

// Pages of the log not yet copied into the file, as another connection sees them.
int uncopiedPages(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  int log = -1;
  int copied = -1;
  // Passive and from a fresh connection: it only reports, since the worker is idle.
  sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &copied);
  sqlite3_close(db);
  return log - copied;
}

class WalCheckpointerThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::clear();
    engine::Log::setPrintLevel(engine::LogLevel::Warning);
    dir_ = testing_support::makeTempDir("dunvale-ckpt-");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
    engine::Log::clear();
  }
  fs::path dir_;
};

// The store commits on this thread while the worker copies its log on its own; nothing is
// lost and the copy catches up once the commits pause.
TEST_F(WalCheckpointerThreadTest, CopiesTheLogWhileTheStoreKeepsCommitting) {
  constexpr int kFrames = 1500;
  const fs::path file = dir_ / engine::KeyValueStore::kFileName;
  {
    engine::KeyValueStore store(dir_);
    engine::WalCheckpointer checkpointer(file);
    for (int i = 0; i < kFrames; ++i) {
      store.setString("k" + std::to_string(i % 300), std::string(200, 'a' + i % 26));
      store.setInt("frame", i);
      store.save();
      if (i % 50 == 0) checkpointer.request();
    }
    checkpointer.waitIdle();
    checkpointer.request();
    checkpointer.waitIdle();
    EXPECT_EQ(uncopiedPages(file), 0);
    EXPECT_FALSE(store.lastSaveFailed());
  }
  engine::KeyValueStore reopened(dir_);
  EXPECT_EQ(reopened.getInt("frame"), kFrames - 1);
  EXPECT_EQ(reopened.getString("k299"), std::string(200, 'a' + (kFrames - 1) % 26));
  EXPECT_FALSE(engine::Log::contains("cannot"));
}

}  // namespace
