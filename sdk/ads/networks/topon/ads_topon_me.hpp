#pragma once

#include <string>

#include "sdk/ads/networks/shell/ads_shell.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// The TopOn network (type id 12), a shell (see AdsShell). The facade's app-open ad asks it
// for its splash ad, which never starts.
class AdsToponMe final : public AdsShell {
 public:
  AdsToponMe();

  // The adapter on an object of its own.
  static AdsBase* CreateInScene(engine::Scene& scene);

  std::string getname() override { return "topon"; }
  void hideBanner() override;
  void destroyBanner() override;
  // Only logs; nothing calls it.
  void loadSplashAds();
  // Logs and returns false: the splash ad never starts.
  bool showSplashAds() override;

  int posBnCurr = -1;
  bool isAdsInited = false;
  bool isSplashLoading = false;
  static inline bool isInitAds = false;
  // The TopOn application key (32 lower-case hexadecimal digits) and splash placement id,
  // from the build's settings.
  std::string appkey;
  std::string splashAdId;
};

}  // namespace rodove::sdk
