#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

namespace engine {
class UiImage;
}

namespace Battle {

class TabGroup;

// The button of one tab: a click selects its tab. Needs a UiButton on its object. Main thread.
class TabButton : public engine::Component {
 public:
  int index = 0;
  TabGroup* tabGroup = nullptr;
  engine::UiImage* bgImage = nullptr;
  // Background colours of the selected and the other buttons.
  engine::Color select = engine::Color::white();
  engine::Color normal = engine::Color::white();

  // Keeps the group and its place, and selects on a click.
  void Initialize(TabGroup* group, int buttonIndex);
  // Its tab becomes the shown one; background `select`.
  void Select();
  // Background `normal`.
  void Deselect();

 private:
  bool wired_ = false;
};

}  // namespace Battle
