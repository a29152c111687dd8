#include "engine/storage/data_files.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"

namespace {

namespace fs = std::filesystem;
using engine::DataFiles;
using testing_support::EngineTest;

class DataFilesTest : public EngineTest {
 protected:
  // Asks anew at each call, which works only while the fixture's engine runs; the last test shows
  // the exception otherwise.
  DataFiles files() { return DataFiles::persistent(); }

  // Every name in the data folder and below, to catch leftovers of a write.
  std::vector<std::string> everything() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dataPath())) {
      names.push_back(fs::relative(entry.path(), dataPath()).string());
    }
    return names;
  }
  bool anyTemporaryFile() const {
    for (const std::string& name : everything()) {
      // Names are relative to the data folder and include subfolders, so a leftover such as
      // "caches/.a.png.tmp-Q1w2E3" is found too.
      if (name.find(".tmp-") != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(DataFilesTest, PathsAreUnderTheDataFolderWithOrWithoutALeadingSlash) {
  EXPECT_EQ(files().root(), dataPath());
  EXPECT_EQ(files().fullPath("/log.dat"), dataPath() / "log.dat");
  EXPECT_EQ(files().fullPath("log.dat"), dataPath() / "log.dat");
  // Leading slashes have to be stripped before joining: std::filesystem lets an absolute
  // right-hand path replace the left one, so a plain join would drop the data folder.
  EXPECT_EQ(files().fullPath("//caches/a.png"), dataPath() / "caches" / "a.png");
  EXPECT_EQ(files().fullPath("/"), dataPath());
}

TEST_F(DataFilesTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
  // The explicit length of 7 keeps the bytes after the embedded zero, where a plain C string would
  // end.
  const std::string binary("\x89PNG\0\r\n", 7);
  EXPECT_TRUE(files().write("/log.dat", "first content, longer than the second"));
  EXPECT_TRUE(files().write("/log.dat", binary));
  EXPECT_EQ(files().read("/log.dat"), binary);
  EXPECT_TRUE(files().write("/empty", ""));
  // An empty file reads as an empty string, unlike a missing one, which gives nullopt.
  EXPECT_EQ(files().read("/empty"), "");
  EXPECT_FALSE(anyTemporaryFile());
}

TEST_F(DataFilesTest, AFailedWriteKeepsTheOldStateAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(files().makeDirs("/caches"));
  // The target is a folder, so the final rename fails after the data was written.
  EXPECT_FALSE(files().write("/caches", "data"));
  EXPECT_TRUE(fs::is_directory(dataPath() / "caches"));
  // The folder does not exist, so no temporary file can even be made.
  EXPECT_FALSE(files().write("/missing/file", "data"));
  // A write does not create missing parent folders; makeDirs() has to come first.
  EXPECT_FALSE(files().exists("/missing"));
  EXPECT_FALSE(anyTemporaryFile());
  EXPECT_TRUE(engine::Log::contains("cannot write"));
}

TEST_F(DataFilesTest, AppendLineAddsLinesAndCreatesTheFile) {
  EXPECT_TRUE(files().appendLine("/log.dat", "first"));
  EXPECT_TRUE(files().appendLine("log.dat", "{\"event\":\"second\"}"));
  // An empty line still adds its newline, hence the two at the end of the expected text.
  EXPECT_TRUE(files().appendLine("/log.dat", ""));
  EXPECT_EQ(files().read("/log.dat"), "first\n{\"event\":\"second\"}\n\n");
  EXPECT_FALSE(files().appendLine("/missing/log.dat", "x"));
}

TEST_F(DataFilesTest, AppendingAfterACutLastLineStartsAFreshLine) {
  // What a crash in the middle of a write leaves.
  std::ofstream(dataPath() / "log.dat") << "{\"n\":1}\n{\"n\":";
  EXPECT_TRUE(files().appendLine("log.dat", "{\"n\":3}"));
  EXPECT_TRUE(files().appendLine("log.dat", "{\"n\":4}"));
  EXPECT_EQ(files().read("log.dat"), "{\"n\":1}\n{\"n\":\n{\"n\":3}\n{\"n\":4}\n");
}

TEST_F(DataFilesTest, AppendingGoesOnlyIntoARegularFile) {
  const fs::path outside = dataPath().parent_path() / ("outside-" + dataPath().filename().string());
  std::ofstream(outside) << "kept\n";
  fs::create_symlink(outside, dataPath() / "link.dat");
  // Nobody reads it: an open that waited for a reader would never return.
  ASSERT_EQ(mkfifo((dataPath() / "fifo.dat").c_str(), 0600), 0);
  for (const char* name : {"link.dat", "fifo.dat"}) {
    SCOPED_TRACE(name);
    engine::Log::clear();
    EXPECT_FALSE(files().appendLine(name, "x"));
    EXPECT_TRUE(engine::Log::contains("cannot append to " + (dataPath() / name).string() +
                                      ": not a regular file"));
  }
  std::ifstream in(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept\n");
  EXPECT_TRUE(fs::is_fifo(dataPath() / "fifo.dat"));
  EXPECT_TRUE(fs::is_symlink(dataPath() / "link.dat"));
  fs::remove(outside);
}

TEST_F(DataFilesTest, ListGivesTheSortedFileNamesOfAFolder) {
  ASSERT_TRUE(files().makeDirs("/caches/inner"));
  EXPECT_TRUE(files().write("/caches/b.png", "b"));
  EXPECT_TRUE(files().write("/caches/a.png", "a"));
  EXPECT_TRUE(files().write("/caches/inner/c.png", "c"));
  // What a write cut short by a crash would leave behind.
  std::ofstream(dataPath() / "caches" / ".a.png.tmp-Q1w2E3") << "partial";

  // The subfolder and the temporary file are left out, and the order is by name although b.png was
  // written first.
  EXPECT_EQ(files().list("/caches"), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(files().list("caches/inner"), (std::vector<std::string>{"c.png"}));
  // A missing folder lists as empty, so the result does not tell it from a folder without files.
  EXPECT_TRUE(files().list("/nowhere").empty());
}

TEST_F(DataFilesTest, ExistsReadAndRemove) {
  EXPECT_FALSE(files().exists("/a"));
  EXPECT_EQ(files().read("/a"), std::nullopt);
  EXPECT_FALSE(files().remove("/a"));
  ASSERT_TRUE(files().write("/a", "x"));
  EXPECT_TRUE(files().exists("/a"));
  EXPECT_TRUE(files().remove("/a"));
  EXPECT_FALSE(files().exists("/a"));
  // The slash means the data folder itself, which must not be removable.
  EXPECT_FALSE(files().remove("/"));
  EXPECT_TRUE(fs::is_directory(dataPath()));
}

TEST_F(DataFilesTest, APathLeavingTheDataFolderIsRefused) {
  // Outside the data folder, next to it: where an escape would land.
  const std::string outsideName = "escaped-" + dataPath().filename().string();
  // Uses the data folder's own name, so that the final check looks for a file belonging to this
  // test.
  const fs::path outside = dataPath().parent_path() / outsideName;
  // "caches/../../" climbs one level above the data folder. "caches/.." only leads back to it, yet
  // is refused as well.
  const std::string escapes[] = {
      "../" + outsideName, "/../" + outsideName, "caches/../../" + outsideName, "caches/..", "..",
  };
  for (const std::string& path : escapes) {
    SCOPED_TRACE(path);
    // Cleared for each path, so the refusal found below was logged for this one.
    engine::Log::clear();
    EXPECT_EQ(files().fullPath(path), std::nullopt);
    EXPECT_FALSE(files().write(path, "x"));
    EXPECT_FALSE(files().appendLine(path, "x"));
    EXPECT_EQ(files().read(path), std::nullopt);
    EXPECT_TRUE(files().list(path).empty());
    EXPECT_FALSE(files().makeDirs(path));
    EXPECT_FALSE(files().exists(path));
    EXPECT_FALSE(files().remove(path));
    EXPECT_TRUE(engine::Log::contains("refused"));
  }
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_TRUE(fs::is_directory(dataPath()));
  // A name that merely contains dots is an ordinary name.
  EXPECT_TRUE(files().write("/a..b", "x"));
  EXPECT_EQ(files().read("a..b"), "x");
}

// A plain TEST without the fixture, so no engine is started; the assertion stops it if one is
// still alive, as the exception could not be expected then.
TEST(DataFilesOutsideTheEngineTest, PersistentNeedsARunningEngine) {
  ASSERT_FALSE(engine::Engine::exists());
  EXPECT_THROW(DataFiles::persistent(), std::logic_error);
}

}  // namespace
