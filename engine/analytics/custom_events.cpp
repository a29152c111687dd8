/*
 * Joins an event's name and its parameters, in the order given, into one line for the debug log.
 */
#include "engine/analytics/custom_events.hpp"

#include "engine/core/log.hpp"

namespace engine {

void CustomEvents::send(std::string_view name, const Parameters& parameters) {
  std::string line = "analytics: ";
  line += name;
  for (const auto& [key, value] : parameters) {
    line += ' ';
    line += key;
    line += '=';
    line += value;
  }
  logDebug(line);
}

}  // namespace engine
