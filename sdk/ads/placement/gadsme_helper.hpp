#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "sdk/ads/placement/billboard_click_guard.hpp"

namespace engine {
class GameObject;
}

namespace platform::gadsme {
class GadsmePlacement;
}

// The Gadsme billboard provider: billboards whose faces are the SDK's placements, and their
// clicks. A click is a press on a placement's face, not over the UI (unless the UI object's
// name is in AdCanvasHelper::nameUiObIgnore), released within 10 px and 2000 ms; it clicks
// the placement and runs the click guard. The press is tested along the camera's view
// against the billboards' boxes, for boards standing at most AdCanvasHelper::lenghtRayClick
// behind the play plane.
// Main thread.
class GadsmeHelper : public BillboardClickGuard {
 public:
  // The SDK setting turned off at start-up.
  static constexpr const char* kClearedSetting = "autoRefresh";
  // A stored consent shorter than this is not passed on at start-up.
  static constexpr std::size_t kStoredConsentMinLength = 11;

  GadsmeHelper();

  // The placement pressed, until its release.
  platform::gadsme::GadsmePlacement* placementClick = nullptr;

  void onStart() override;
  void onChangeCamera(engine::Camera* newCamera) override;
  void onShowCmpNative() override;
  void onCMPOK(const std::string& iABTCv2String) override;
  // Clicks, then the billboards.
  void onUpdate() override;

 protected:
  std::vector<AdCanvasSize> templateSizes() const override;
  BaseAdCanvasObject* makeBillboard(AdCanvasSize size, engine::Transform& parent) override;
  const char* logName() const override { return "gadsme"; }
  const char* guardName() const override { return "gadsme"; }

 private:
  void detectClick();
  // True when the UI in front takes the press.
  bool uiTakesPress(glm::vec2 screenPoint) const;
  // The placement whose face the press hits, or null (nothing hit, or a board's frame).
  platform::gadsme::GadsmePlacement* placementAt(glm::vec2 screenPoint) const;
};
