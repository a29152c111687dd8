#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/device_option.hpp"
#include "app/game_runner.hpp"
#include "app/options.hpp"
#include "engine/core/control_escape.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParsedOptions parsed =
      app::parseOptions(args, [](const char* name) { return std::getenv(name); });
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "dunvale: %s\nTry 'dunvale --help'.\n",
                 engine::escapeControls(parsed.error).c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::usage().c_str(), stdout);
    return 0;
  }
  if (const std::string error = app::installDevice(parsed.options); !error.empty()) {
    std::fprintf(stderr, "dunvale: %s\n", engine::escapeControls(error).c_str());
    return 2;
  }
  return app::runGame(parsed.options);
}
