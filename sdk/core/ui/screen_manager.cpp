#include "sdk/core/ui/screen_manager.hpp"

#include "engine/core/transform.hpp"
#include "sdk/core/ui/base_screen.hpp"

namespace GamePlugins {

void ScreenManager::start() {
  if (!parent) return;
  ExistScreen.clear();
  int lastActive = -1;
  const auto& children = parent->children();
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    BaseScreen* screen = children[i]->gameObject().get<BaseScreen>();
    if (!screen) continue;
    ExistScreen.push_back(screen);
    if (children[i]->gameObject().activeSelf()) lastActive = i;
  }
  // Only the screen in front and those under it start shown.
  for (int i = lastActive + 1; i < static_cast<int>(children.size()); ++i) {
    children[i]->gameObject().setActive(false);
  }
}

void ScreenManager::showPopup() {
  if (currentScreen) currentScreen->onDisableControl();
}

void ScreenManager::hidePopup() {
  if (currentScreen) currentScreen->onEnableControl();
}

void ScreenManager::forget(const BaseScreen* screen) {
  std::erase(screenStacks, screen);
  std::erase(cacheScreen, screen);
  std::erase(ExistScreen, screen);
  if (currentScreen == screen) currentScreen = nullptr;
}

}  // namespace GamePlugins
