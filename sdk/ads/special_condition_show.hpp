#pragma once

#include <string>

#include "sdk/core/json/json_value.hpp"

// A special condition: within [startCon, endCon) of the measure (launches or play seconds),
// other interstitial and rewarded steps and another interstitial interval apply.
struct SpecialConditionShow {
  SpecialConditionShow() = default;
  // Reads "start", "end", "delta" (numbers) and "full", "gift" (texts) when present. A value
  // of the wrong kind stops the reading with "mysdk: fromStringData ex=..."; what was read
  // stays. Anything but an object gives the empty range 0..0, which never applies.
  explicit SpecialConditionShow(const MyJson::JsonValue& data);

  int startCon = 0;
  int endCon = 0;
  // Interstitial interval in milliseconds; applied when above 1.
  int deltal4Show = 0;
  std::string stepFull;
  std::string stepGift;

  // One object without blanks: "start", "end", "delta", then "full" and "gift" when they
  // have more than 3 characters. Texts are JSON-escaped, so the record always reads back.
  // {"start":3,"end":10,"delta":0,"full":"cir:8"}
  std::string toJsonOb() const;
};
