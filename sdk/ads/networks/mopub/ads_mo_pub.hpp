#pragma once

#include <string>

#include "sdk/ads/networks/shell/ads_shell.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// The MoPub network (type id 7), a shell (see AdsShell) whose SDK never reports it started:
// until it does, a load only notes that it waits and reports AD_LOAD_FAIL without keeping its
// callback.
class AdsMoPub final : public AdsShell {
 public:
  AdsMoPub();

  // The adapter on an object of its own.
  static AdsBase* CreateInScene(engine::Scene& scene);

  std::string getname() override { return "MoPub"; }
  void loadBanner(AdCallBack cb) override;
  void destroyBanner() override;
  void loadFull(AdCallBack cb) override;
  void loadGift(AdCallBack cb) override;
  // The SDK's start-up answer: the loads that waited for it run again without a callback (a
  // waiting banner does not). Nothing subscribes it.
  void OnSdkInitializedEvent(const std::string& adUnitId);

  bool isInitSdk = false;
  bool isWaitLoadBanner = false;
  bool isWaitLoadFull = false;
  bool isWaitLoadGift = false;
};

}  // namespace rodove::sdk
