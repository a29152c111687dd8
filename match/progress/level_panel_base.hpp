#pragma once

#include <cstddef>

#include "engine/core/component.hpp"
#include "game/character/game_mode.hpp"

namespace engine {
class GameObject;
class UiButton;
}  // namespace engine

namespace Battle {

class LevelButton;
class WidgetBinder;

// What the campaign and the boss level panels share: pages of level buttons, button i of
// page p showing level i + buttons x p + 1, the previous and next buttons hidden at either
// end, and close. The panels sit on the menu and are opened from its buttons. Main thread.
class LevelPanelBase : public engine::Component {
 public:
  // One layout for both panels; the title and the buttons per page come from the content.
  static constexpr const char* kLayout = "ui/level_panel.json";
  static constexpr const char* kButtonLayout = "ui/level_button.json";
  static constexpr const char* kContent = "data/level_panels.json";

  engine::UiButton* closePanelBtn = nullptr;
  engine::UiButton* nextPageBtn = nullptr;
  engine::UiButton* previousPageBtn = nullptr;
  int currentPage = 0;

  // The level button i of a page shows: 3 of page 0 shows 4, 3 of page 2 with 10 a page 24.
  static int LevelOnPage(int index, int page, int buttons) { return index + buttons * page + 1; }

  // Shows the panel on its current page.
  void Open();
  void Close();
  void OnClickNext();
  void OnClickPrevious();
  void UpdatePage();

 protected:
  // The widgets of the layout, the title and one button per entry of the content's section.
  void TakeWidgets(WidgetBinder& from, const char* contentSection);
  // Wires close, next and previous (once), then UpdatePage.
  void InitializePages();
  // Plays the level selected in that mode, when a game runs.
  static void Play(GAMEMODE mode);

  virtual int LastPage() const = 0;
  // Whether the panel has a level to offer there; a button without one is hidden.
  virtual bool Offers(int /*level*/) const { return true; }
  virtual std::size_t ButtonCount() const = 0;
  virtual LevelButton& ButtonAt(std::size_t index) = 0;
  // A button of the panel's own kind on that object, kept by the panel.
  virtual LevelButton& AddButton(engine::GameObject& object) = 0;

 private:
  bool wired_ = false;
};

}  // namespace Battle
