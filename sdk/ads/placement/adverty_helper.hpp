#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/ads/placement/billboard_click_guard.hpp"

// The Adverty billboard provider: billboards whose faces are the SDK's units. It sets the SDK
// up at the first frame (its API key from the build settings, never logged), keeps the
// camera, and updates the user data with the consent. Its billboards are not clicked here.
// Main thread.
class AdvertyHelper : public BillboardClickGuard {
 public:
  // A stored consent at most this long is not passed on at start-up.
  static constexpr std::size_t kStoredConsentMaxIgnored = 10;

  AdvertyHelper();

  void onStart() override;
  void onChangeCamera(engine::Camera* newCamera) override;
  void onShowCmpNative() override;
  void onCMPOK(const std::string& iABTCv2String) override;

 protected:
  std::vector<AdCanvasSize> templateSizes() const override;
  BaseAdCanvasObject* makeBillboard(AdCanvasSize size, engine::Transform& parent) override;
  const char* logName() const override { return "adverty"; }
  const char* guardName() const override { return "adverty"; }
  void onDestroy() override;

 private:
  void listenToSdk();

  // Undoes each subscription to the SDK's events.
  std::vector<std::function<void()>> unsubscribe_;
};
