#pragma once

#include <string>
#include <vector>

namespace Battle {

// One skin on a page of the skin shop.
struct SkinItems {
  std::string skinName;
  bool isDefault = false;
};

// One page (tab) of the skin shop.
struct TabDataObject {
  std::vector<SkinItems> skinItems;
};

}  // namespace Battle
