#include "platform/firebase/analytics_log_file.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/small_volume.hpp"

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

TEST_F(AnalyticsLogFileTest, TheNextRunAfterACutLineWritesOnALineOfItsOwn) {
  // A crash or power loss in the middle of a line.
  std::ofstream(dataPath() / AnalyticsLogFile::kFileName) << "{\"n\":1}\n{\"n\":";
  ASSERT_TRUE(AnalyticsLogFile(dataPath()).append(R"({"n":3})"));
  EXPECT_EQ(read(AnalyticsLogFile::kFileName), "{\"n\":1}\n{\"n\":\n{\"n\":3}\n");
}

TEST_F(AnalyticsLogFileTest, AFullDiskLogsOnceThatWritingStoppedAndOnceThatItResumed) {
  testing_support::SmallVolume volume(256 * 1024);
  if (!volume.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
  const AnalyticsLogFile file(volume.path());
  ASSERT_TRUE(file.append("{}"));
  const fs::path filler = volume.fillLeaving(0);
  engine::Log::clear();
  const std::string line(8 * 1024, 'x');
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(file.append(line));
  EXPECT_EQ(engine::Log::count("analytics writing stopped"), 1u);
  EXPECT_EQ(engine::Log::count("No space left on device"), 1u);

  fs::remove(filler);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(file.append("{}"));
  EXPECT_EQ(engine::Log::count("analytics writing resumed"), 1u);
  EXPECT_EQ(engine::Log::entries().size(), 2u);
}

TEST_F(AnalyticsLogFileTest, OnlyARegularFileIsWrittenAndTheGameGoesOnWithoutOne) {
  const fs::path outside = dataPath().parent_path() / ("outside-" + dataPath().filename().string());
  std::ofstream(outside) << "kept\n";
  const fs::path record = dataPath() / AnalyticsLogFile::kFileName;
  const struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      // Nobody reads it: a write that waited for a reader would never end.
      {"FIFO", [&] { ASSERT_EQ(mkfifo(record.c_str(), 0600), 0); }},
      {"symlink out of the folder", [&] { fs::create_symlink(outside, record); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    engine::Log::clear();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(AnalyticsLogFile(dataPath()).append("{}"));
    EXPECT_EQ(engine::Log::count("analytics writing stopped"), 1u);
    EXPECT_EQ(engine::Log::count("not a regular file"), 1u);
    fs::remove(record);
    EXPECT_TRUE(AnalyticsLogFile(dataPath()).append("{}"));
    EXPECT_TRUE(engine::Log::contains("analytics writing resumed"));
    fs::remove(record);
  }
  std::ifstream in(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept\n");
  fs::remove(outside);
}

}  // namespace
