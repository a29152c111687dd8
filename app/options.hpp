#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks of one run of the game.
struct Options {
  bool help = false;
  bool headless = false;
  // Stop after this many frames / this many seconds of the game's clock; whichever comes
  // first. Neither: run until the window closes or a SIGINT/SIGTERM arrives.
  std::optional<long long> frames;
  std::optional<double> seconds;
  // Where stored state lives; empty when neither --data-dir nor a home folder gives one.
  std::filesystem::path dataDir;
  // Nothing: a fresh seed each run.
  std::optional<std::uint64_t> seed;
  // Where the last frame is written as PNG on quit (empty: nowhere).
  std::filesystem::path screenshot;
  // A JSON file of remote keys to texts served as the remote configuration (empty: none, so
  // the fetch fails as an offline device's would).
  std::filesystem::path remoteConfig;
  // The JSON profile of the simulated phone (empty: the default phone).
  std::filesystem::path device;
};

struct ParsedOptions {
  Options options;
  // Empty when the command line was understood; else one line saying what is wrong.
  std::string error;
};

// Looks up an environment variable; null when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// The arguments after the program name. "--name value" and "--name=value" both work; a later
// repeat of an option wins. "--help" ends the parsing.
ParsedOptions parseOptions(const std::vector<std::string>& args, const EnvLookup& env);

// $XDG_DATA_HOME/dunvale, else $HOME/.local/share/dunvale, else nothing.
std::filesystem::path defaultDataDir(const EnvLookup& env);

std::string usage();

}  // namespace app
