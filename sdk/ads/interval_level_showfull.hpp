#pragma once

#include <string_view>

// Interstitial calls needed per show within a range of levels, read from "start,end,count"
// (three integers). A text with another number of parts, or with start not below end, gives
// deltal4Show -1: such a record is never kept ("5,5,2" is rejected on purpose).
struct IntervalLevelShowfull {
  IntervalLevelShowfull() = default;
  // A part that is not an integer logs "mysdk: fromStringData ex=..." and leaves what was
  // read before it.
  explicit IntervalLevelShowfull(std::string_view data);

  int startlevel = 0;
  int endLevel = 0;
  int deltal4Show = -1;
};
