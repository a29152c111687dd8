#include "app/options.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace app {
namespace {

// The one reader of every number on the command line: plain decimal digits (with a fraction
// or an exponent for a floating-point T) and nothing else around them, so no sign, blank,
// hexadecimal prefix, "inf" or "nan" gets through for one option and not another.
template <class T>
bool parseNumber(std::string_view text, T& out) {
  // from_chars alone would take a minus for a signed T, and "inf" or "nan" for a floating-point
  // one. A leading point passes here, but ".5" still fails for an integer, where no digit is
  // found.
  if (text.empty() ||
      !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
    return false;
  }
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Both checks are needed: "12x" converts to 12 without an error but stops at the x, while
  // 18446744073709551616 is all digits but out of range for a 64-bit seed.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

}  // namespace

std::filesystem::path defaultDataDir(const EnvLookup& env) {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = env("XDG_DATA_HOME"); xdg && *xdg == '/') {
    return std::filesystem::path(xdg) / "dunvale";
  }
  // An empty HOME counts as unset. The empty path returned then makes runGame stop with code 1.
  if (const char* home = env("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "dunvale";
  }
  return {};
}

ParsedOptions parseOptions(const std::vector<std::string>& args, const EnvLookup& env) {
  ParsedOptions result;
  Options& o = result.options;
  bool dataDirGiven = false;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    if (name.rfind("--", 0) == 0) {
      // Only the first '=' splits, so "--data-dir=a=b" names the folder "a=b". "--data-dir="
      // yields a value that is present but empty, which its branch refuses.
      if (auto eq = name.find('='); eq != std::string::npos) {
        value = name.substr(eq + 1);
        name.resize(eq);
      }
    } else {
      return fail("unexpected argument '" + name + "'");
    }

    // On false the error is already set, so the caller just returns result.
    auto flag = [&]() {
      if (value) result.error = name + " takes no value";
      return !value;
    };
    // An attached value is used first. Otherwise the next argument is taken whatever it looks
    // like: in "--seed --headless" the seed's text is "--headless", which then fails as a number.
    // Advancing i keeps the loop from reading that argument again as an option.
    auto takeValue = [&]() -> bool {
      if (value) return true;
      if (i + 1 >= args.size()) {
        result.error = name + " needs a value";
        return false;
      }
      value = args[++i];
      return true;
    };

    if (name == "--help") {
      if (!flag()) return result;
      o.help = true;
      return result;
    } else if (name == "--headless") {
      if (!flag()) return result;
      o.headless = true;
    } else if (name == "--frames") {
      if (!takeValue()) return result;
      long long frames = 0;
      // An integer has no exponent form, so "1e3" is refused here, while --seconds reads it as
      // 1000.
      if (!parseNumber(*value, frames) || frames < 1) {
        return fail("--frames wants a whole number of at least 1, not '" + *value + "'");
      }
      o.frames = frames;
    } else if (name == "--seconds") {
      if (!takeValue()) return result;
      double seconds = 0.0;
      if (!parseNumber(*value, seconds) || seconds <= 0.0) {
        return fail("--seconds wants a number of seconds above 0, not '" + *value + "'");
      }
      o.seconds = seconds;
    } else if (name == "--data-dir") {
      if (!takeValue()) return result;
      if (value->empty()) return fail("--data-dir wants a folder");
      o.dataDir = *value;
      dataDirGiven = true;
    } else if (name == "--seed") {
      if (!takeValue()) return result;
      std::uint64_t seed = 0;
      if (!parseNumber(*value, seed)) {
        return fail("--seed wants a whole number from 0 to 18446744073709551615, not '" + *value +
                    "'");
      }
      o.seed = seed;
    } else if (name == "--screenshot") {
      if (!takeValue()) return result;
      if (value->empty()) return fail("--screenshot wants a file name");
      o.screenshot = *value;
    } else if (name == "--remote-config") {
      if (!takeValue()) return result;
      if (value->empty()) return fail("--remote-config wants a file name");
      o.remoteConfig = *value;
    } else if (name == "--device") {
      if (!takeValue()) return result;
      if (value->empty()) return fail("--device wants a profile file");
      o.device = *value;
    } else {
      return fail("unknown option '" + name + "'");
    }
  }
  // Decided after the loop, so --data-dir keeps the environment out of it wherever it stands among
  // the arguments.
  if (!dataDirGiven) o.dataDir = defaultDataDir(env);
  return result;
}

std::string usage() {
  return R"(Usage: dunvale [options]

Dunvale, a 2D fighting game, on the desktop. Keys stand for the touch controls and the
mouse for the finger.

Options:
  --help             show this text and exit
  --headless         no window and no sound; frames of 1/60 s run as fast as they can
  --frames N         stop after N frames
  --seconds S        stop after S seconds of the game's clock
  --data-dir DIR     where stored state is kept
                     (default: $XDG_DATA_HOME/dunvale or ~/.local/share/dunvale)
  --seed N           seed of the game's random numbers (default: a fresh one each run)
  --screenshot FILE  write the last frame as PNG when the game quits
  --remote-config FILE
                     serve this JSON file of keys to texts as the remote configuration
  --device FILE      JSON profile of the simulated phone: "country", "language",
                     "advertisingId", "limitedTracking", "memoryMB", "dpi", "screen"
                     ({"width", "height"}), "online", "answerDelayMs", "answers",
                     "buildVersion", "attribution", "adNetworks"; every key optional
                     (both files: regular files of at most 16 MiB)

Without --frames or --seconds the game runs until its window is closed or it gets
SIGINT or SIGTERM; it saves its state before it exits.

Exit codes: 0 done, 1 could not start or failed, 2 bad command line (or a file it
names that cannot be read).
)";
}

}  // namespace app
