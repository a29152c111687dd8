#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace rodove::sdk {

// A native banner or ad object as the adapter's network hands it out; null for none. Only
// the adapter that made it knows what it points to.
using AdNativeHandle = std::shared_ptr<void>;

// One banner per placement of an adapter.
struct BannerPlacement {
  BannerPlacement() = default;
  explicit BannerPlacement(std::string adsId) : adsId(std::move(adsId)) {}

  std::string adsId;
  bool isLoading = false;
  bool isloaded = false;
  // Milliseconds of the last show.
  std::int64_t tShow = 0;
  AdNativeHandle banner;
};

// The state of one banner kind (normal, collapsible, rectangle) of an adapter.
struct BannerInfo {
  bool isBNLoading = false;
  bool isBNloaded = false;
  // The facade wants it shown.
  bool isBNShow = false;
  // It is on screen.
  bool isBNRealShow = false;
  // An AD_BANNER_POS value.
  int posBanner = 0;
  AdNativeHandle banner;
  int typeSize = 0;
  int idxCurr = 0;
  std::map<std::string, BannerPlacement> dicBanner;
};

// A collapsible-placement setting, for adapters that read one.
struct BannerPlacementCf {
  int status = 1;
  int timeAutoReload = 0;
  int timeChangeCl = 20;
};

}  // namespace rodove::sdk
