#include "sdk/ads/networks/admob_legacy/admob_legacy_ladders.hpp"

namespace rodove::sdk::admob_legacy_ladders {
namespace {

constexpr const char* kAdUnitMark = "ca-app";

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

}  // namespace

bool isAdUnit(const std::string& id) {
  return id.starts_with(kAdUnitMark);
}

bool holdsAdUnit(const std::string& id) {
  return id.find(kAdUnitMark) != std::string::npos;
}

std::vector<std::string> adUnits(const std::string& text) {
  std::vector<std::string> ids;
  if (text.empty()) return ids;
  for (std::string& id : split(text, ';')) {
    if (isAdUnit(id)) ids.push_back(std::move(id));
  }
  return ids;
}

void buildGroups(ListAdsGroup& ladder, const std::string& text, int idxHighPriority,
                 const std::string* defaultId) {
  ladder.list.clear();
  ladder.idxList = 0;
  if (!text.empty()) {
    for (const std::string& group : split(text, '#')) {
      ListAdsECPM floors;
      floors.idxHighPriority = idxHighPriority;
      for (std::string& id : adUnits(group)) floors.list.emplace_back(std::move(id));
      ladder.list.push_back(std::move(floors));
    }
  }
  if (!defaultId) return;
  if (ladder.list.empty()) {
    ladder.list.emplace_back().idxHighPriority = idxHighPriority;
  }
  ladder.list.front().list.emplace_back(*defaultId);
}

void buildSingleGroup(ListAdsGroup& ladder, const std::string& id) {
  ladder.list.clear();
  ladder.idxList = 0;
  if (holdsAdUnit(id)) ladder.list.emplace_back().list.emplace_back(id);
}

}  // namespace rodove::sdk::admob_legacy_ladders
