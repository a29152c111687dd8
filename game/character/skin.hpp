#pragma once

#include <string>

namespace Battle {

// One skin of the skin catalogue.
struct Skin {
  // The skin's name in the humanoid skeleton; also its key.
  std::string skinName;
  int skinID = 0;
  // Resource path of the skin's sprite; empty when it has none.
  std::string icon;

  bool operator==(const Skin&) const = default;
};

}  // namespace Battle
