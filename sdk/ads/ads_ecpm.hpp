#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rodove::sdk {

// One price floor of a waterfall: an ad-unit id and its show bookkeeping, in seconds.
struct AdsECPM {
  AdsECPM() = default;
  explicit AdsECPM(std::string adsid) : adsid(std::move(adsid)) {}

  std::string adsid;
  bool isLoaded = false;
  // Seconds of the current show of this floor; 0 while not shown.
  std::int64_t timeShow = 0;
  // Start of the current counting span, seconds.
  std::int64_t time4Count = 0;
  // Shown seconds counted so far.
  std::int64_t CountTimeShow = 0;
};

// A ladder of floors in order, walked by an adapter on load failures.
struct ListAdsECPM {
  // -1: no high-priority floor.
  int idxHighPriority = -1;
  int idxCurrEcpm = 0;
  std::vector<AdsECPM> list;

  bool isContain(const std::string& id) const;
};

// Several ladders, one of them current.
struct ListAdsGroup {
  int idxHighPriority = -1;
  int idxList = 0;
  std::vector<ListAdsECPM> list;

  // Whether any ladder holds the id.
  bool isContain(const std::string& id) const;
};

}  // namespace rodove::sdk
