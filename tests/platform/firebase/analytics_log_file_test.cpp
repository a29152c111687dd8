#include "platform/firebase/analytics_log_file.hpp"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::firebase::AnalyticsLogFile;
namespace fs = std::filesystem;

class AnalyticsLogFileTest : public testing_support::EngineTest {
 protected:
  std::string read(const char* name) {
    std::ifstream in(dataPath() / name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(AnalyticsLogFileTest, LinesAreAppendedInOrderAcrossWriters) {
  ASSERT_TRUE(AnalyticsLogFile(dataPath()).append(R"({"n":1})"));
  // A later writer (the next run) adds to the same file.
  ASSERT_TRUE(AnalyticsLogFile(dataPath()).append(R"({"n":2})"));
  EXPECT_EQ(read(AnalyticsLogFile::kFileName), "{\"n\":1}\n{\"n\":2}\n");
}

TEST_F(AnalyticsLogFileTest, AFullFileIsRotatedBeforeTheLineThatWouldOverflowIt) {
  // Two lines of 10 bytes each (with the line feed) fit in 20; the third starts a new file.
  const AnalyticsLogFile file(dataPath(), 20);
  const std::string line(9, 'a');
  ASSERT_TRUE(file.append(line));
  ASSERT_TRUE(file.append(line));
  EXPECT_FALSE(fs::exists(dataPath() / AnalyticsLogFile::kRotatedFileName));
  ASSERT_TRUE(file.append("b"));
  EXPECT_EQ(read(AnalyticsLogFile::kRotatedFileName), line + "\n" + line + "\n");
  EXPECT_EQ(read(AnalyticsLogFile::kFileName), "b\n");
  // The next rotation replaces the older file: at most two files are kept.
  ASSERT_TRUE(file.append(std::string(17, 'c')));
  ASSERT_TRUE(file.append("d"));
  EXPECT_EQ(read(AnalyticsLogFile::kRotatedFileName), "b\n" + std::string(17, 'c') + "\n");
  EXPECT_EQ(read(AnalyticsLogFile::kFileName), "d\n");
}

TEST_F(AnalyticsLogFileTest, ALineLongerThanTheLimitIsStillWrittenToAnEmptyFile) {
  const AnalyticsLogFile file(dataPath(), 4);
  ASSERT_TRUE(file.append("0123456789"));
  EXPECT_EQ(read(AnalyticsLogFile::kFileName), "0123456789\n");
  EXPECT_FALSE(fs::exists(dataPath() / AnalyticsLogFile::kRotatedFileName));
}

TEST_F(AnalyticsLogFileTest, AnUnwritableFolderGivesFalseAndALogLine) {
  const fs::path missing = dataPath() / "no" / "such" / "folder";
  engine::Log::clear();
  EXPECT_FALSE(AnalyticsLogFile(missing).append("x"));
  EXPECT_TRUE(engine::Log::contains("cannot append"));
}

}  // namespace
