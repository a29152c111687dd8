#pragma once

#include <string>

#include "sdk/core/prefs/prefs_key.hpp"

// The stored values the in-game placements (billboards and audio ads) share.
namespace placement_keys {

// The last consent string of the consent dialog; the user's record, never logged.
inline const rodove::sdk::PrefsKey<std::string> kIabTcv2{"mem_iab_tcv2", ""};

}  // namespace placement_keys
