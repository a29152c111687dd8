#pragma once

#include <optional>
#include <string>

#include "sdk/core/json/json_value.hpp"

namespace rodove::sdk {

// The default billboard images of remote configuration ("adcanvas_df_v1_android") folded
// into the stored text the billboards split again: entries joined by "#", each its images
// and, when the link has at least 6 characters, ";" and the link. Worked case: {img a.png,
// link target-one} and {img b.png, link no} give "a.png;target-one#b.png".
class BillboardDefaultFold {
 public:
  // The fold of the "6x5" elements. Every element must be an object with a text or null
  // "img" and a text "link"; anything else throws (the configuration's rule). An image or
  // link holding "#" or ";" would split into other entries later, so the whole list is
  // refused: one log line and nothing.
  static std::optional<std::string> fold(const MyJson::JsonList& elements);
};

}  // namespace rodove::sdk
