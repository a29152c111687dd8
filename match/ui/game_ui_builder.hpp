#pragma once

namespace engine {
class Scene;
}

namespace Battle {

class UIManager;

// Builds the game's UI from its layout data (assets/ui/): the UI canvas with the UIManager,
// the screens (menu, in-game, campaign result, boss result, and the lose and revive screens
// the game never shows) and the coin counter, and above it the popup canvas with the
// PopupManager. The screens start hidden; the game manager
// initialises the UIManager and shows screens by name. A missing or broken layout is logged
// and an empty screen of that kind stands in. Main thread.
class GameUiBuilder {
 public:
  // Sort order of the popup canvas, above the screens.
  static constexpr int kPopupSortOrder = 10;

  static UIManager& Build(engine::Scene& scene);
};

}  // namespace Battle
