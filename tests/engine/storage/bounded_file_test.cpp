#include "engine/storage/bounded_file.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/engine_test.hpp"

namespace {

namespace fs = std::filesystem;

using BoundedFileTest = testing_support::TempDirTest;

TEST_F(BoundedFileTest, ARegularFileUpToTheCapIsReadWhole) {
  std::ofstream(dir_ / "ten") << "0123456789";
  const engine::BoundedFileRead read = engine::readBoundedFile(dir_ / "ten", 10);
  ASSERT_TRUE(read.bytes) << read.error;
  EXPECT_EQ(*read.bytes, "0123456789");
  EXPECT_EQ(read.error, "");
}

TEST_F(BoundedFileTest, WhatIsNoRegularFileOrTooLargeIsRefusedAtOnce) {
  std::ofstream(dir_ / "eleven") << "0123456789a";
  fs::create_directory(dir_ / "folder");
  // Nobody ever writes to it: an open that waited for a writer would hang the test.
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  const struct {
    fs::path file;
    const char* error;
  } cases[] = {
      {dir_ / "eleven", "larger than 10 bytes"}, {dir_ / "none", "No such file or directory"},
      {dir_ / "folder", "not a regular file"},   {dir_ / "fifo", "not a regular file"},
      {"/dev/zero", "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    const engine::BoundedFileRead read = engine::readBoundedFile(c.file, 10);
    EXPECT_FALSE(read.bytes);
    EXPECT_EQ(read.error, c.error);
  }
}

TEST_F(BoundedFileTest, TheCapIsSaidInItsUnit) {
  std::ofstream(dir_ / "big") << std::string(3 * 1024 + 1, 'x');
  EXPECT_EQ(engine::readBoundedFile(dir_ / "big", 3 * 1024).error, "larger than 3 KiB");
  EXPECT_EQ(engine::readBoundedFile(dir_ / "big", 16).error, "larger than 16 bytes");
}

}  // namespace
