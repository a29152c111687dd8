#include "platform/firebase/remote_config_file.hpp"

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/bounded_json.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::firebase::RemoteConfigFile;

class RemoteConfigFileTest : public testing_support::EngineTest {
 protected:
  std::filesystem::path write(const std::string& text) {
    const auto path = dataPath() / "remote.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // load() opens the file. A second call replaces the earlier content.
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(RemoteConfigFileTest, KeysMapToTextsAndOtherValuesToTheirJson) {
  const auto file = RemoteConfigFile::load(
      write(R"({"a": "text", "n": 50, "flag": true, "obj": {"default": {"x": 1}}})"));
  ASSERT_EQ(file.error, "");
  EXPECT_EQ(file.values,
            (std::map<std::string, std::string>{
                {"a", "text"}, {"n", "50"}, {"flag", "true"}, {"obj", R"({"default":{"x":1}})"}}));
}

TEST_F(RemoteConfigFileTest, AFileThatCannotServeGivesOneClearLine) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  for (const Case& c : {Case{"not json", "is not JSON"}, Case{"[1, 2]", "must be one JSON object"},
                        Case{"", "is not JSON"}, Case{"{\"a\": ", "is not JSON"}}) {
    SCOPED_TRACE(c.text);
    const auto file = RemoteConfigFile::load(write(c.text));
    EXPECT_NE(file.error.find(c.fragment), std::string::npos) << file.error;
    EXPECT_TRUE(file.values.empty());
  }
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "[";
  deep = R"({"a": )" + deep + std::string(100000, ']') + "}";
  const struct {
    std::string text;
    std::string error;
  } refused[] = {
      {R"({"a":1e999})", " is not JSON: [json.exception.out_of_range.406] number overflow"},
      {deep, " nests deeper than 512 levels"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.text.substr(0, 20));
    const auto file = RemoteConfigFile::load(write(c.text));
    EXPECT_NE(file.error.find("remote.json" + c.error), std::string::npos) << file.error;
    EXPECT_TRUE(file.values.empty());
  }
  const auto missing = RemoteConfigFile::load(dataPath() / "nope.json");
  EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
}

TEST_F(RemoteConfigFileTest, OnlyARegularFileOfAtMostTheCapIsRead) {
  ASSERT_EQ(mkfifo((dataPath() / "fifo.json").c_str(), 0600), 0);
  {
    std::ofstream big(dataPath() / "big.json");
    big << R"({"a": ")" << std::string(engine::kMaxJsonFileBytes, 'x') << R"("})";
  }
  const struct {
    std::filesystem::path file;
    std::string error;
  } cases[] = {
      {dataPath() / "fifo.json", "fifo.json: not a regular file"},
      {"/dev/zero", "/dev/zero: not a regular file"},
      {dataPath() / "big.json", "big.json: larger than 16 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    const auto file = RemoteConfigFile::load(c.file);
    EXPECT_NE(file.error.find("cannot read the remote configuration"), std::string::npos);
    EXPECT_NE(file.error.find(c.error), std::string::npos) << file.error;
    EXPECT_TRUE(file.values.empty());
  }
}

}  // namespace
