#pragma once

#include <string>

#include "sdk/ads/networks/myadsopen/my_ads_open_if.hpp"

namespace rodove::plugin::Android {

// The Android side of the maker's app-open ad plugin, kept as a plain object that drives no
// plugin: nothing constructs it. Its callbacks reach MyAdsOpenBridge's instance when there is
// one. Main thread.
class MyAdsOpenAndroid final : public rodove::sdk::MyAdsOpenIF {
 public:
  static constexpr const char* MyAdsOpenName = "rodove.plugin.myopenads.MyAdsOpen";
  static constexpr const char* IFMyAdsOpenName = "rodove.plugin.myopenads.IFMyAdsOpen";

  void load(const std::string& /*path*/, bool /*isCache*/) override {}
  bool show(const std::string& /*path*/, int /*flagBtNo*/, int /*isFull*/) override {
    return false;
  }
  void loadAndShow(const std::string& /*path*/, bool /*isCache*/, int /*flagBtNo*/,
                   int /*isFull*/) override {}

  void onLoaded();
  void onLoadFail(const std::string& err);
  void onStart();
  void onClose();
};

}  // namespace rodove::plugin::Android
