#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/ads/ads_helper_hooks.hpp"

namespace ads_fakes {

// A facade side that records the hooks called on it, for testing adapters and the
// configuration without the facade. It registers as the current facade when `current`.
class FakeAdsHelperHooks : public rodove::sdk::AdsHelperHooks {
 public:
  // Code that looks up the current facade finds this object as soon as it is constructed, so a
  // test need only keep it alive; pass false to leave the current facade as it is.
  explicit FakeAdsHelperHooks(bool current = true) {
    if (current) registerAsCurrent();
  }

  std::vector<std::string> calls;

  void onBannerLoadOk(int adsType) override { record("onBannerLoadOk", adsType); }
  void onBannerLoadFail(int adsType) override { record("onBannerLoadFail", adsType); }
  void hideOtherBanner(int typeAdsShow) override { record("hideOtherBanner", typeAdsShow); }
  void showBanner(rodove::sdk::AD_BANNER_POS pos, rodove::sdk::App_Open_ad_Orien, int,
                  float) override {
    record("showBanner", static_cast<int>(pos));
  }
  void hideBannerCollapse() override { calls.push_back("hideBannerCollapse"); }
  // The placements' flags a test sets; the default for any other.
  std::map<std::string, int> placements;
  int getCfCollapsePlacement(const std::string& placement, int dfValue) override {
    const auto found = placements.find(placement);
    return found == placements.end() ? dfValue : found->second;
  }
  void parserConfigCollapse(const std::string& config) override {
    calls.push_back("parserConfigCollapse " + config);
  }
  void onAdsInitSuc() override { calls.push_back("onAdsInitSuc"); }
  void configWithRegion(bool iSFromFir) override { record("configWithRegion", iSFromFir); }
  void loadFull4ThisTurn(bool isSplash, int level, bool ischecknumover,
                         rodove::sdk::AdCallBack cb) override {
    calls.push_back("loadFull4ThisTurn " + std::to_string(isSplash) + "," + std::to_string(level) +
                    "," + std::to_string(ischecknumover) + "," + (cb ? "cb" : "null"));
  }
  void loadGift4ThisTurn(int lv, rodove::sdk::AdCallBack cb) override {
    calls.push_back("loadGift4ThisTurn " + std::to_string(lv) + "," + (cb ? "cb" : "null"));
  }

 private:
  void record(const char* name, int value) {
    calls.push_back(std::string(name) + " " + std::to_string(value));
  }
};

}  // namespace ads_fakes
