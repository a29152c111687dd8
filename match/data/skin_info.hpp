#pragma once

#include <string>

namespace Battle {

// One owned skin in the saved user data.
struct SkinInfo {
  int id = 0;
  std::string skinName;

  bool operator==(const SkinInfo&) const = default;
};

}  // namespace Battle
