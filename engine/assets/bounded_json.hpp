#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/json_depth.hpp"

namespace engine {

// The cap on a JSON file that a user names (a remote configuration, a device profile), for
// readBoundedFile: 16 MiB, far above any real one.
inline constexpr std::uintmax_t kMaxJsonFileBytes = 16u * 1024u * 1024u;

// A JSON text read from outside, or why not. Objects keep the order of their members; a
// repeated member name replaces the earlier value in its place. Reading takes time linear in
// the text, however many members an object has, and nesting deeper than kMaxJsonDepth is an
// error rather than a stack overflow.
struct BoundedJson {
  std::optional<nlohmann::ordered_json> value;
  // Why not, as the end of a sentence about the text: "is not JSON: <reason>" (a number out
  // of the double range among the reasons) or "nests deeper than 512 levels". Empty when
  // read.
  std::string error;
};

BoundedJson parseBoundedJson(std::string_view text);

}  // namespace engine
