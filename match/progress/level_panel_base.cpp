/*
 * Builds a page of level buttons from a content section and turns pages by giving the same buttons
 * new levels. A subclass supplies the buttons and the last page through its overrides. TakeWidgets
 * comes first, then InitializePages, which wires the clicks and draws. Opening and page turns all
 * end in UpdatePage, which works out from currentPage what is shown.
 */
#include "match/progress/level_panel_base.hpp"

#include <string>

#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_grid_layout.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/flow/game_manager.hpp"
#include "match/progress/level_button.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {
namespace {

// The page buttons are null until TakeWidgets has run.
void setShown(engine::UiButton* button, bool on) {
  if (button) button->gameObject().setActive(on);
}

}  // namespace

void LevelPanelBase::TakeWidgets(WidgetBinder& from, const char* contentSection) {
  closePanelBtn = &from.Widget<engine::UiButton>("Panel/Close");
  nextPageBtn = &from.Widget<engine::UiButton>("Panel/Next");
  previousPageBtn = &from.Widget<engine::UiButton>("Panel/Previous");
  const engine::ContentRecord content = engine::ContentRecord::load(kContent);
  const engine::ContentRecord section = content.child(contentSection);
  from.Widget<engine::UiText>("Panel/Title").text = section.text("title", "LEVELS");
  const int buttons = section.integer("buttons", 0);
  // Only logged: the loop below then builds nothing, and the panel keeps its title and its close
  // button.
  if (buttons <= 0) {
    engine::logError(std::string("ui: level panel \"") + contentSection +
                     "\" has no buttons per page in " + kContent);
  }
  engine::GameObject& holder = from.Object("Panel/Buttons");
  for (int i = 0; i < buttons; ++i) {
    engine::GameObject* root =
        engine::UiLayout::buildFromAsset(gameObject().scene(), &holder.transform(), kButtonLayout);
    // Paging uses ButtonCount, not the content's number, so after an early stop the pages are as
    // long as the buttons really built.
    if (!root) break;
    WidgetBinder parts(*root, kButtonLayout);
    LevelButton& button = AddButton(*root);
    button.button = &parts.Widget<engine::UiButton>("");
    button.bgButton = &parts.Widget<engine::UiImage>("");
    button.levelText = &parts.Widget<engine::UiText>("Level");
    // The swatches only carry the looks of the background.
    button.unlockBg = button.bgButton->color();
    // Draw later paints over the background, so its looks have to be collected here, before the
    // first UpdatePage.
    button.lockBg = parts.Widget<engine::UiImage>("Locked").color();
    button.selectBg = parts.Widget<engine::UiImage>("Selected").color();
    parts.Object("Locked").setActive(false);
    parts.Object("Selected").setActive(false);
  }
  if (auto* grid = holder.get<engine::UiGridLayout>()) grid->rebuild();
}

void LevelPanelBase::InitializePages() {
  // The clicks are wired once, as a second subscription would make one tap turn two pages. The
  // page is still redrawn on each call.
  if (!wired_) {
    wired_ = true;
    if (closePanelBtn) closePanelBtn->clicked.subscribe([this] { Close(); });
    if (nextPageBtn) nextPageBtn->clicked.subscribe([this] { OnClickNext(); });
    if (previousPageBtn) previousPageBtn->clicked.subscribe([this] { OnClickPrevious(); });
  }
  UpdatePage();
}

void LevelPanelBase::Open() {
  gameObject().setActive(true);
  // The page last viewed is kept, but progress or the selection may have changed while the panel
  // was closed, so it is drawn again.
  UpdatePage();
}

void LevelPanelBase::Close() {
  gameObject().setActive(false);
}

void LevelPanelBase::OnClickNext() {
  // No limit is checked here: UpdatePage hides this button on the last page, and the previous one
  // on page 0.
  ++currentPage;
  UpdatePage();
}

void LevelPanelBase::OnClickPrevious() {
  --currentPage;
  UpdatePage();
}

void LevelPanelBase::UpdatePage() {
  // Both are shown first and then hidden where they lead nowhere, so a button hidden on the page
  // before comes back. With a single page, 0 <= 0 and 0 >= 0 both hold and both are hidden.
  setShown(nextPageBtn, true);
  setShown(previousPageBtn, true);
  if (currentPage <= 0) setShown(previousPageBtn, false);
  if (currentPage >= LastPage()) setShown(nextPageBtn, false);
  const int buttons = static_cast<int>(ButtonCount());
  for (int i = 0; i < buttons; ++i) {
    LevelButton& button = ButtonAt(static_cast<std::size_t>(i));
    const int level = LevelOnPage(i, currentPage, buttons);
    button.gameObject().setActive(Offers(level));
    // Hidden buttons are updated too, so no button keeps a level from another page.
    button.UpdateButton(level);
  }
}

void LevelPanelBase::Play(GAMEMODE mode) {
  if (GameManager* game = GameManager::TryInstance()) {
    // The mode is set before the play call, so that the start already finds it. Without a game
    // manager nothing happens.
    game->gameMode = mode;
    game->OnClickPlay();
  }
}

}  // namespace Battle
