#pragma once

#include <string>
#include <string_view>

#include "engine/assets/json_depth.hpp"
#include "sdk/core/json/json_value.hpp"

namespace MyJson {

// The SDK's lenient JSON reader: commas are optional, a repeated member name replaces the
// earlier value in place, and text after the first complete value is ignored. Reads UTF-8
// and gives UTF-8 strings. Any input is safe: nesting deeper than kMaxDepth is an error, not
// a stack overflow, and so is an object of 2^31 - 1 members or more (repeated names
// counted); only running out of memory throws (std::bad_alloc). One decoder per text; it
// keeps no shared state, so decoders on different threads do not interfere. The decoded tree lives
// in memory of its own, held by the value returned (see JsonValue).
class JsonDecoder {
 public:
  // Objects and lists nested deeper than this end the decode with the error "Nesting too
  // deep". Configuration texts nest a handful of levels.
  static constexpr int kMaxDepth = engine::kMaxJsonDepth;

  // Decodes with numbers as doubles; the null value when the text holds an error (which is
  // logged).
  static JsonValue DecodeText(std::string_view text);

  // Reads one value; afterwards `errorMessage` is empty or holds
  // "Error: '<message>' at line <n>", and the result is then the null value.
  JsonValue Decode(std::string_view text);

  std::string errorMessage;
  // Numbers are read as 32-bit floats (their exact value kept in the double) when set.
  bool parseNumbersAsFloat = false;
};

}  // namespace MyJson
