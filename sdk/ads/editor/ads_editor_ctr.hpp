#pragma once

#include "engine/core/component.hpp"

namespace engine {
class Transform;
}  // namespace engine

namespace rodove::sdk {

class FullEditorCtr;
class GiftEditorCtr;
class LoadingAdsCtr;

// Simulated ad screens for development without ad networks: a panel that imitates an
// interstitial, one that imitates a rewarded ad, and the loading panel that waits for a
// rewarded ad. Nothing of the mediation calls these; a developer binds them to keys or
// buttons (see AdsEditorKeys). The engine routes pointer events for every scene, so
// unlike a scene without an input system there is nothing to switch on for the panels' buttons.
// Main thread.
class AdsEditorCtr : public engine::Component {
 public:
  // The panels' root: child 0 the interstitial panel, child 1 the rewarded one.
  engine::Transform* adsEditor = nullptr;
  FullEditorCtr* fullEditor = nullptr;
  GiftEditorCtr* giftEditor = nullptr;
  LoadingAdsCtr* loadingAdsCtr = nullptr;

  // The simulated load state: plain values that nothing here sets.
  bool isFullEditorLoaded = false;
  bool isFullEditorLoading = false;
  bool isGiftEditorLoaded = false;
  bool isGiftEditorLoading = false;

  // The simulated interstitial is always there, so loading it does nothing.
  void loadFullEditor();
  // Shows the panels' root with only the interstitial panel.
  void showFullEditor();
  void loadGiftEditor();
  // Shows the panels' root with only the rewarded panel.
  void showGiftEditor();
  // Hides the panels' root, as the panels' close buttons do.
  void closeEditor();

 private:
  void showOnly(int panel);
};

}  // namespace rodove::sdk
