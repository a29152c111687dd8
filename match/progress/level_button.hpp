#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace Battle {

// One level button of a paged level panel: its level as text, drawn locked, unlocked or
// selected. The panel tells it which level it shows; its click selects it. Main thread.
class LevelButton : public engine::Component {
 public:
  int level = 0;
  engine::UiText* levelText = nullptr;
  engine::UiImage* bgButton = nullptr;
  // The background's looks.
  engine::Color lockBg{};
  engine::Color unlockBg{};
  engine::Color selectBg{};
  // Raises the click; on the button's own object.
  engine::UiButton* button = nullptr;

  // Shows that level against the highest reached and the selected one of its mode.
  virtual void UpdateButton(int shownLevel) = 0;
  virtual void SelectLevel() = 0;

 protected:
  // Keeps the level and shows it: locked above `highest`, else unlocked; then selected when
  // it is `selected`.
  void Draw(int shownLevel, int highest, int selected);
  void DrawSelected();
  // Its click calls SelectLevel (once, however often the panel initialises).
  void WireClick();

 private:
  bool wired_ = false;
};

}  // namespace Battle
