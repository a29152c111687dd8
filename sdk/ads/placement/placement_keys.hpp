#pragma once

#include <string>

#include "sdk/core/prefs/prefs_key.hpp"

// The stored values the in-game placements (billboards and audio ads) share.
namespace placement_keys {

// The last consent string of the consent dialog; the user's record, never logged.
inline const rodove::sdk::PrefsKey<std::string> kIabTcv2{"mem_iab_tcv2", ""};
// The next of the maker's default billboard ads of size 6x5.
inline const rodove::sdk::PrefsKey<int> kAdcanvas6x5Idx{"adcanvas_6x5_idx", 0};

}  // namespace placement_keys
