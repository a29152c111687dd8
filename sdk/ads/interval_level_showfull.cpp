/*
 * Parses one "start,end,count" record, reading left to right and stopping at the first bad part,
 * with deltal4Show as the mark of a usable result.
 */
#include "sdk/ads/interval_level_showfull.hpp"

#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_text.hpp"

using rodove::sdk::parseInt32;

IntervalLevelShowfull::IntervalLevelShowfull(std::string_view data) {
  const auto parts = rodove::sdk::splitText(data, ',');
  if (parts.size() != 3) return;
  auto read = [](std::string_view part) {
    const std::optional<int> value = parseInt32(part);
    if (!value) {
      engine::logWarning("mysdk: fromStringData ex='" + std::string(part) + "' is not an integer");
    }
    return value;
  };
  const auto start = read(parts[0]);
  if (!start) return;
  startlevel = *start;
  const auto end = read(parts[1]);
  if (!end) return;
  endLevel = *end;
  const auto count = read(parts[2]);
  if (!count) return;
  // "1,10,3" gives 3 and "10,1,3" gives -1; a negative count passes through and is dropped by
  // parserIntervalnumoverfull.
  deltal4Show = startlevel < endLevel ? *count : -1;
}
