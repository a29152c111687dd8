/*
 * Writes small files to the data folder and checks how the remote config loader turns them into a
 * map of texts. Failure is reported through the error text of the result, with an empty map, so a
 * caller tests error before using values.
 */
#include "platform/firebase/remote_config_file.hpp"

#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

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
  // "[1, 2]" parses correctly and fails at the later check for an object, hence its different
  // message. Empty and cut-off texts already fail in parsing.
  for (const Case& c : {Case{"not json", "is not JSON"}, Case{"[1, 2]", "must be one JSON object"},
                        Case{"", "is not JSON"}, Case{"{\"a\": ", "is not JSON"}}) {
    SCOPED_TRACE(c.text);
    const auto file = RemoteConfigFile::load(write(c.text));
    EXPECT_NE(file.error.find(c.fragment), std::string::npos) << file.error;
    EXPECT_TRUE(file.values.empty());
  }
  const auto missing = RemoteConfigFile::load(dataPath() / "nope.json");
  EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
}

}  // namespace
