#pragma once

#include <string>
#include <vector>

#include "sdk/ads/ads_ecpm.hpp"

namespace rodove::sdk::admob_ladders {

// `text` split at every `separator`, empty pieces kept: "a;b;" is "a", "b", "".
std::vector<std::string> split(const std::string& text, char separator);

// A floor ladder from remote configuration's "id;id;..." : the pieces that are AdMob ad units
// (start with "ca-app"), in order, then `defaultId` as the last floor (not checked); the
// walk starts again at floor 0. `logName` names the string in the log line.
void buildFloors(ListAdsECPM& ladder, const std::string& remote, int idxHighPriority,
                 const std::string& defaultId, const char* logName);

// A banner ladder from "group#group#...", each group "id;id;...": one ladder of floors per
// group; `defaultId`, when given, closes the first group (or makes one). A ladder without a
// high-priority index keeps -1. The current group stays, unless the ladder has shrunk below
// it: then the walk starts at the first group again.
void buildGroups(ListAdsGroup& ladder, const std::string& remote, const int* idxHighPriority,
                 const std::string* defaultId, const char* logName);

// Whether remote configuration's string holds a piece that the ladder lacks: an empty piece
// or one that is no ad unit counts too, so a string holding one rebuilds at every refresh.
// An empty string never does.
bool floorsChanged(const ListAdsECPM& ladder, const std::string& remote);
bool groupsChanged(const ListAdsGroup& ladder, const std::string& remote);

}  // namespace rodove::sdk::admob_ladders
