#include "sdk/core/cache/file_handler.hpp"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::FileHandler;

class FileHandlerTest : public testing_support::EngineTest {};

TEST_F(FileHandlerTest, AFileWrittenWholeReadsBackAndGoes) {
  const std::string path = (dataPath() / "f.bin").string();
  const std::string bytes("a\0b\xff", 4);
  EXPECT_FALSE(FileHandler::isExist(path));
  EXPECT_FALSE(FileHandler::readBytes(path).has_value());
  ASSERT_TRUE(FileHandler::writeBytes(path, bytes));
  EXPECT_TRUE(FileHandler::isExist(path));
  EXPECT_EQ(FileHandler::readBytes(path), bytes);
  EXPECT_TRUE(FileHandler::Delete(path));
  EXPECT_FALSE(FileHandler::isExist(path));
  EXPECT_FALSE(FileHandler::Delete(path));
}

TEST_F(FileHandlerTest, AWriteIntoAMissingFolderFailsAndLeavesNothing) {
  const std::string path = (dataPath() / "none" / "f.bin").string();
  EXPECT_FALSE(FileHandler::writeBytes(path, "x"));
  EXPECT_FALSE(FileHandler::isExist(path));
  // A folder is not a file.
  EXPECT_FALSE(FileHandler::isExist(dataPath().string()));
}

}  // namespace
