#pragma once

#include <string>
#include <vector>

#include "sdk/ads/ads_ecpm.hpp"

namespace rodove::sdk::admob_legacy_ladders {

// Whether `id` is an AdMob ad unit: only those that start with "ca-app" enter a ladder.
bool isAdUnit(const std::string& id);
// Whether `id` holds an AdMob ad unit anywhere, as a default id must to be taken.
bool holdsAdUnit(const std::string& id);

// The ad units of "id;id;...", in their order: "ca-app-1;x;;ca-app-2" gives the two.
std::vector<std::string> adUnits(const std::string& text);

// `ladder` rebuilt from "group#group#...", each group "id;id;..." and kept to its ad units,
// every group with `idxHighPriority`, then `defaultId` (when given) closing the first group,
// or making the only one: "#" with a default gives two groups, the default alone in the
// first. Each group's walk starts at its first floor, the ladder's at its first group.
void buildGroups(ListAdsGroup& ladder, const std::string& text, int idxHighPriority,
                 const std::string* defaultId);

// `ladder` rebuilt as the one group holding `id`, or as no group when `id` holds no ad unit.
void buildSingleGroup(ListAdsGroup& ladder, const std::string& id);

}  // namespace rodove::sdk::admob_legacy_ladders
