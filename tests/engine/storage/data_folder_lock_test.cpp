#include "engine/storage/data_folder_lock.hpp"

#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "tests/support/engine_test.hpp"

namespace {

namespace fs = std::filesystem;
using engine::DataFolderLock;

using DataFolderLockTest = testing_support::TempDirTest;

TEST_F(DataFolderLockTest, OneHolderAtATimeAndTheFolderFreeAgainAfterIt) {
  const fs::path folder = dir_ / "fresh" / "data";
  std::optional<DataFolderLock> first(std::in_place, folder);
  EXPECT_EQ(first->state(), DataFolderLock::State::Held) << first->error();
  EXPECT_TRUE(fs::is_directory(folder));
  {
    const DataFolderLock second(folder);
    EXPECT_EQ(second.state(), DataFolderLock::State::InUse);
    EXPECT_EQ(second.error(), "");
  }
  first.reset();
  const DataFolderLock third(folder);
  EXPECT_EQ(third.state(), DataFolderLock::State::Held) << third.error();
}

TEST_F(DataFolderLockTest, TheFileAGameLeftBehindIsNotInTheWay) {
  std::ofstream(dir_ / DataFolderLock::kFileName) << "";
  const DataFolderLock lock(dir_);
  EXPECT_EQ(lock.state(), DataFolderLock::State::Held) << lock.error();
}

TEST_F(DataFolderLockTest, AFolderThatCannotBeMadeLeavesTheLockUnavailable) {
  std::ofstream(dir_ / "a-file") << "not a folder";
  const DataFolderLock lock(dir_ / "a-file" / "data");
  EXPECT_EQ(lock.state(), DataFolderLock::State::Unavailable);
  EXPECT_NE(lock.error().find("cannot open"), std::string::npos) << lock.error();
}

}  // namespace
