/*
 * Checks what replaceFile leaves on disk when it succeeds, refuses its target or runs out of
 * space. The fixture gives each test a new temporary directory; the out-of-space test writes to a
 * small volume of its own instead. Each test ends by counting leftover temporary names, which must
 * be zero. Refusals and failed writes must also show in the log, which the tests share, so the
 * fixture clears it before and after each one.
 */
#include "engine/storage/replace_file.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/small_volume.hpp"

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Names in `dir` that replaceFile would have left behind.
int leftoverTemps(const fs::path& dir) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    n += engine::isReplacementTempName(entry.path().filename().string()) ? 1 : 0;
  }
  return n;
}

class ReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::clear();
    engine::Log::setPrintLevel(engine::LogLevel::Warning);
    dir_ = testing_support::makeTempDir("dunvale-replace-");
  }
  void TearDown() override {
    // With an error_code, remove_all reports a failure there instead of throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
    engine::Log::clear();
  }
  fs::path path(const char* name) const { return dir_ / name; }

  fs::path dir_;
};

TEST_F(ReplaceFileTest, ReplacesAFileOrALinkedFileAndKeepsItsPermissions) {
  std::ofstream(path("old")) << "old content";
  fs::permissions(path("old"), fs::perms(0640));
  // The link's text is relative, so it resolves against the link's own directory, not the working
  // directory.
  fs::create_symlink("old", path("link"));

  ASSERT_TRUE(engine::replaceFile(path("link"), "through the link"));
  EXPECT_TRUE(fs::is_symlink(path("link")));
  EXPECT_EQ(readBytes(path("old")), "through the link");
  EXPECT_EQ(fs::status(path("old")).permissions(), fs::perms(0640));

  ASSERT_TRUE(engine::replaceFile(path("new"), "fresh", 0644));
  EXPECT_EQ(readBytes(path("new")), "fresh");
  EXPECT_EQ(fs::status(path("new")).permissions(), fs::perms(0644));
  EXPECT_EQ(leftoverTemps(dir_), 0);
}

struct RefusedCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*make)(const fs::path& target);
  fs::file_type typeAfter;  // of what the path names, links followed
};

TEST_F(ReplaceFileTest, RefusesWhatIsNotARegularFileAndLeavesItAsItWas) {
  const RefusedCase cases[] = {
      {"a folder", [](const fs::path& t) { fs::create_directory(t); }, fs::file_type::directory},
      {"a FIFO", [](const fs::path& t) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); },
       fs::file_type::fifo},
      {"a link to a device", [](const fs::path& t) { fs::create_symlink("/dev/null", t); },
       fs::file_type::character},
      {"a link to nothing", [](const fs::path& t) { fs::create_symlink("missing", t); },
       fs::file_type::not_found},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a message from an earlier case would still be in the log when this case is
    // checked.
    engine::Log::clear();
    const fs::path target = dir_ / c.name;
    c.make(target);
    EXPECT_FALSE(engine::replaceFile(target, "bytes"));
    EXPECT_EQ(fs::status(target).type(), c.typeAfter);
    EXPECT_TRUE(engine::Log::contains("cannot write " + target.string()));
  }
  EXPECT_EQ(leftoverTemps(dir_), 0);
}

TEST_F(ReplaceFileTest, AWriteThatDoesNotFitLeavesTheOldFileIntact) {
  testing_support::SmallVolume volume(256 * 1024);
  if (!volume.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
  const fs::path target = volume.path() / "shot.png";
  const std::string old(20000, 'o');
  ASSERT_TRUE(engine::replaceFile(target, old));
  // The 20000 old bytes fit in the 256 KiB volume, but with 8 KiB left the 64 KiB replacement
  // cannot.
  volume.fillLeaving(8 * 1024);

  EXPECT_FALSE(engine::replaceFile(target, std::string(64 * 1024, 'n')));
  // Comparing inside EXPECT_TRUE keeps a failure from printing both long strings.
  EXPECT_TRUE(readBytes(target) == old);
  EXPECT_TRUE(engine::Log::contains("No space left on device"));
  EXPECT_EQ(leftoverTemps(volume.path()), 0);
}

}  // namespace
