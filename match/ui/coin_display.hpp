#pragma once

#include "engine/core/component.hpp"

namespace engine {
class UiText;
}

namespace Battle {

class WidgetBinder;

// The coin counter shown beside the menu and the result screens; UIManager shows and hides
// it with the screens. Its counting (the balance, the coin events of the user data) belongs
// with the user data and is not wired yet: Initialize only checks its text is there.
class CoinDisplay : public engine::Component {
 public:
  static constexpr const char* kLayout = "ui/coin_display.json";

  engine::UiText* coinText = nullptr;

  // Once, by UIManager::Initialize.
  void Initialize();
  void TakeWidgets(WidgetBinder& from);
};

}  // namespace Battle
