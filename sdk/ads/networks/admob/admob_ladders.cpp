#include "sdk/ads/networks/admob/admob_ladders.hpp"

#include "engine/core/log.hpp"

namespace rodove::sdk::admob_ladders {
namespace {

// What an AdMob ad unit id starts with; anything else in a floor string is skipped.
constexpr const char* kAdUnitPrefix = "ca-app";

ListAdsECPM floorsOf(const std::string& group, int idxHighPriority) {
  ListAdsECPM floors;
  floors.idxHighPriority = idxHighPriority;
  for (const std::string& piece : split(group, ';')) {
    if (piece.starts_with(kAdUnitPrefix)) floors.list.emplace_back(piece);
  }
  return floors;
}

}  // namespace

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

void buildFloors(ListAdsECPM& ladder, const std::string& remote, int idxHighPriority,
                 const std::string& defaultId, const char* logName) {
  engine::logDebug(std::string("mysdk: ads admobmy init ") + logName + "=" + remote);
  ladder = remote.empty() ? ListAdsECPM{} : floorsOf(remote, idxHighPriority);
  ladder.idxHighPriority = idxHighPriority;
  ladder.list.emplace_back(defaultId);
  ladder.idxCurrEcpm = 0;
}

void buildGroups(ListAdsGroup& ladder, const std::string& remote, const int* idxHighPriority,
                 const std::string* defaultId, const char* logName) {
  engine::logDebug(std::string("mysdk: ads admobmy ") + logName + "=" + remote);
  const int highPriority = idxHighPriority ? *idxHighPriority : -1;
  ladder.list.clear();
  if (idxHighPriority) ladder.idxHighPriority = *idxHighPriority;
  if (!remote.empty()) {
    for (const std::string& group : split(remote, '#')) {
      ladder.list.push_back(floorsOf(group, highPriority));
    }
  }
  if (defaultId) {
    if (ladder.list.empty()) ladder.list.push_back(floorsOf("", highPriority));
    ladder.list.front().list.emplace_back(*defaultId);
  }
  if (ladder.idxList < 0 || ladder.idxList >= static_cast<int>(ladder.list.size())) {
    ladder.idxList = 0;
  }
}

bool floorsChanged(const ListAdsECPM& ladder, const std::string& remote) {
  if (remote.empty()) return false;
  for (const std::string& piece : split(remote, ';')) {
    if (!ladder.isContain(piece)) return true;
  }
  return false;
}

bool groupsChanged(const ListAdsGroup& ladder, const std::string& remote) {
  if (remote.empty()) return false;
  for (const std::string& group : split(remote, '#')) {
    for (const std::string& piece : split(group, ';')) {
      if (!ladder.isContain(piece)) return true;
    }
  }
  return false;
}

}  // namespace rodove::sdk::admob_ladders
