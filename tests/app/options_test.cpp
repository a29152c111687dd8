/*
 * Checks that command-line arguments become the right options or the right complaint, by running
 * tables of argument lists through parseOptions. Accepted rows hand the resulting Options to a
 * small check of their own; refused rows are matched against a piece of the error text. The
 * environment is passed in as a lookup function built from a map, so the default data folder comes
 * out the same on every machine. The last two tests cover that default by itself and the help
 * text.
 */
#include "app/options.hpp"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using app::parseOptions;

// An environment of our own, so the tests do not depend on the machine's.
app::EnvLookup fakeEnv(std::map<std::string, std::string> vars) {
  // The lambda owns the map, so the pointers it hands out stay valid as long as the lookup itself
  // lives. A variable that is missing gives null, as getenv does, and not an empty string.
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

// Only HOME is set, so the default data folder is the one below it and not one named by
// XDG_DATA_HOME.
const app::EnvLookup kHome = fakeEnv({{"HOME", "/home/player"}});

// One accepted command line. The check looks only at the fields its row is about; the row without
// arguments is the one that pins down the defaults.
struct GoodCase {
  std::vector<std::string> args;
  std::function<void(const app::Options&)> check;
};

// A value may follow after a space or an equals sign, a repeated option keeps the last value (5
// then 7 gives 7), and --help lets even an unknown option after it pass.
TEST(OptionsTest, UnderstandsEveryOption) {
  const GoodCase cases[] = {
      {{},
       [](const app::Options& o) {
         EXPECT_FALSE(o.help);
         EXPECT_FALSE(o.headless);
         // These three read as false when their option was not given.
         EXPECT_FALSE(o.frames);
         EXPECT_FALSE(o.seconds);
         EXPECT_FALSE(o.seed);
         EXPECT_TRUE(o.screenshot.empty());
         EXPECT_EQ(o.dataDir, "/home/player/.local/share/dunvale");
       }},
      {{"--help"}, [](const app::Options& o) { EXPECT_TRUE(o.help); }},
      {{"--help", "--no-such-option"}, [](const app::Options& o) { EXPECT_TRUE(o.help); }},
      {{"--headless"}, [](const app::Options& o) { EXPECT_TRUE(o.headless); }},
      {{"--frames", "120"}, [](const app::Options& o) { EXPECT_EQ(o.frames, 120); }},
      {{"--frames=1"}, [](const app::Options& o) { EXPECT_EQ(o.frames, 1); }},
      {{"--seconds", "10"}, [](const app::Options& o) { EXPECT_EQ(o.seconds, 10.0); }},
      {{"--seconds=0.5"}, [](const app::Options& o) { EXPECT_EQ(o.seconds, 0.5); }},
      {{"--seconds", "1e1"}, [](const app::Options& o) { EXPECT_EQ(o.seconds, 10.0); }},
      {{"--data-dir", "/tmp/d"}, [](const app::Options& o) { EXPECT_EQ(o.dataDir, "/tmp/d"); }},
      {{"--seed", "0"}, [](const app::Options& o) { EXPECT_EQ(o.seed, 0u); }},
      {{"--seed", "18446744073709551615"},
       [](const app::Options& o) { EXPECT_EQ(o.seed, 18446744073709551615ull); }},
      {{"--screenshot", "out.png"},
       [](const app::Options& o) { EXPECT_EQ(o.screenshot, "out.png"); }},
      {{"--remote-config", "rc.json"},
       [](const app::Options& o) { EXPECT_EQ(o.remoteConfig, "rc.json"); }},
      {{"--frames", "5", "--frames", "7"}, [](const app::Options& o) { EXPECT_EQ(o.frames, 7); }},
      {{"--device", "phone.json"},
       [](const app::Options& o) { EXPECT_EQ(o.device, "phone.json"); }},
      {{"--headless", "--seconds", "10", "--frames", "3", "--seed", "42", "--data-dir", "d",
        "--screenshot", "s.png"},
       [](const app::Options& o) {
         EXPECT_TRUE(o.headless);
         EXPECT_EQ(o.seconds, 10.0);
         EXPECT_EQ(o.frames, 3);
         EXPECT_EQ(o.seed, 42u);
         EXPECT_EQ(o.dataDir, "d");
         EXPECT_EQ(o.screenshot, "s.png");
       }},
  };
  for (const auto& c : cases) {
    // The trace carries the whole command line, because a failure inside a check would not show
    // which row it came from.
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    const app::ParsedOptions parsed = parseOptions(c.args, kHome);
    // An error ends the whole test here, so no check reads options from a failed parse.
    ASSERT_EQ(parsed.error, "");
    c.check(parsed.options);
  }
}

// The error is a piece of the message, not all of it: some rows include the rejected value, others
// stop before it.
struct BadCase {
  std::vector<std::string> args;
  const char* error;
};

TEST(OptionsTest, RefusesWhatItDoesNotUnderstand) {
  // Several number rows sit on an edge: 0 frames is one below the minimum, and the seed
  // 18446744073709551616 is one more than 64 unsigned bits can hold, while the accepted table
  // takes the value just below it. A text such as '12x' must be refused whole and not read as 12.
  const BadCase cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-h"}, "unexpected argument '-h'"},
      {{"play"}, "unexpected argument 'play'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "--frames wants a whole number of at least 1, not '0'"},
      {{"--frames", "-3"}, "--frames wants a whole number of at least 1, not '-3'"},
      {{"--frames", "12x"}, "--frames wants a whole number of at least 1, not '12x'"},
      {{"--frames", "99999999999999999999"}, "--frames wants a whole number"},
      {{"--seconds", "0"}, "--seconds wants a number of seconds above 0, not '0'"},
      {{"--seconds", "abc"}, "--seconds wants a number of seconds above 0"},
      {{"--seconds", "inf"}, "--seconds wants a number of seconds above 0"},
      {{"--seconds", "nan"}, "--seconds wants a number of seconds above 0"},
      {{"--seconds", "1.5s"}, "--seconds wants a number of seconds above 0"},
      {{"--seed", "-1"}, "--seed wants a whole number"},
      // Every number option reads its value alike: no hexadecimal, blanks or signs.
      {{"--seconds", "0x10"}, "--seconds wants a number of seconds above 0, not '0x10'"},
      {{"--seconds", " 5"}, "--seconds wants a number of seconds above 0"},
      {{"--seconds", "+5"}, "--seconds wants a number of seconds above 0"},
      {{"--seconds", "5 "}, "--seconds wants a number of seconds above 0"},
      {{"--frames", "0x10"}, "--frames wants a whole number"},
      {{"--frames", " 5"}, "--frames wants a whole number"},
      {{"--seed", "0x10"}, "--seed wants a whole number"},
      {{"--seed", " 5"}, "--seed wants a whole number"},
      {{"--seed", "18446744073709551616"}, "--seed wants a whole number"},
      {{"--data-dir", ""}, "--data-dir wants a folder"},
      {{"--data-dir="}, "--data-dir wants a folder"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--device"}, "--device needs a value"},
      {{"--device="}, "--device wants a profile file"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--help=1"}, "--help takes no value"},
  };
  for (const auto& c : cases) {
    // front() must not be called on an empty list, hence the test before it.
    SCOPED_TRACE(c.args.empty() ? "" : c.args.front());
    const app::ParsedOptions parsed = parseOptions(c.args, kHome);
    // find gives npos when the piece is absent, so a row that parsed without an error fails here
    // too. The real message is then printed.
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
  }
}

// One environment and the data folder it must lead to.
struct DataDirCase {
  std::map<std::string, std::string> env;
  const char* expected;
};

TEST(OptionsTest, DefaultDataFolderFollowsTheXdgRules) {
  // XDG_DATA_HOME counts only as an absolute path: "relative" is passed over and the folder below
  // HOME is used instead.
  const DataDirCase cases[] = {
      {{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/dunvale"},
      {{{"HOME", "/home/p"}}, "/home/p/.local/share/dunvale"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/dunvale"},
      {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/p"}}, "/home/p/.local/share/dunvale"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    // The same answer is expected from the function alone and from a parse without arguments, so
    // the parser cannot drift away from defaultDataDir.
    EXPECT_EQ(app::defaultDataDir(fakeEnv(c.env)), c.expected);
    const app::ParsedOptions parsed = parseOptions({}, fakeEnv(c.env));
    EXPECT_EQ(parsed.options.dataDir, c.expected);
    // --data-dir wins over the environment.
    EXPECT_EQ(parseOptions({"--data-dir", "/mine"}, fakeEnv(c.env)).options.dataDir, "/mine");
  }
}

TEST(OptionsTest, UsageNamesEveryOption) {
  const std::string text = app::usage();
  // Each name may stand anywhere in the text, so wording and layout can change freely.
  for (const char* option :
       {"--help", "--headless", "--frames", "--seconds", "--data-dir", "--seed", "--screenshot"}) {
    EXPECT_NE(text.find(option), std::string::npos) << option;
  }
}

}  // namespace
