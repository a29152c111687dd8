#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The engine's own analytics service: custom events with named parameters in their text
// form. The desktop has no analytics backend behind it, so each event becomes one debug-log
// line, "analytics: <name> <name>=<text> ...", kept in memory (tests read it back) and
// printed only when the log's filter is lowered to Debug. Any thread.
class CustomEvents {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  static void send(std::string_view name, const Parameters& parameters = {});
};

}  // namespace engine
