#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/common/fill_bar.hpp"
#include "game/player/attack_button.hpp"
#include "game/player/static_thumb.hpp"
#include "game/player/touch_button.hpp"
#include "match/ui/coin_display.hpp"
#include "match/ui/game_ui_builder.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/ui_manager.hpp"
#include "match/ui/widget_binder.hpp"
#include "match/ui/win_challenge.hpp"
#include "match/ui/win_screen.hpp"
#include "sdk/core/mutil_language.hpp"
#include "sdk/core/text_mutil.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::ScreenName;
using testing_support::EngineTest;

class GameUiBuilderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set before the build, so the layouts, the rectangles read by centre() and the injected
    // pointers share one size of screen.
    engine::Screen::setSize(1920, 1080);
    manager = &Battle::GameUiBuilder::Build(scene());
    manager->Initialize();
    // The cast gives null if the screen is missing or of another type; the first test asserts that
    // it is neither.
    ingame = dynamic_cast<Battle::IngameScreen*>(manager->GetScreen(ScreenName::INGAME));
  }

  // The centre of a widget in screen pixels.
  static glm::vec2 centre(const engine::Component& widget) {
    const engine::ScreenRect r = widget.get<engine::UiRect>()->screenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }

  Battle::UIManager* manager = nullptr;
  Battle::IngameScreen* ingame = nullptr;
};

TEST_F(GameUiBuilderTest, TheLayoutsGiveEveryScreenTheGameShowsWithAllItsWidgets) {
  EXPECT_FALSE(engine::Log::contains("stands in"));
  EXPECT_FALSE(engine::Log::contains("but the scene has none; switching"));
  EXPECT_FALSE(engine::Log::contains("ui: layout"));
  for (ScreenName name : Battle::UIManager::kNamesTheGameShows) {
    ASSERT_NE(manager->GetScreen(name), nullptr) << Battle::ToString(name);
    EXPECT_FALSE(manager->GetScreen(name)->gameObject().activeSelf());
  }
  ASSERT_NE(ingame, nullptr);
  EXPECT_NE(ingame->staticThumb, nullptr);
  EXPECT_NE(ingame->lightAttack->icon, nullptr);
  EXPECT_NE(ingame->playerHealthBar->shrinkBar, nullptr);
  EXPECT_NE(ingame->playerHealthBar->lifeCountTxt, nullptr);
  EXPECT_EQ(ingame->playerHealthBar->fillbar->fill, engine::UiImage::Fill::Horizontal);
  EXPECT_EQ(ingame->fillImg->fill, engine::UiImage::Fill::Radial);
  EXPECT_NE(ingame->cvAdau, nullptr);
  EXPECT_NE(manager->coinDisplay->coinText, nullptr);
  auto* challenge = dynamic_cast<Battle::WinChallenge*>(manager->GetScreen(ScreenName::WINBOSS));
  ASSERT_NE(challenge, nullptr);
  EXPECT_EQ(challenge->homeBtn.size(), 1u);
  EXPECT_NE(manager->popupManager, nullptr);
  EXPECT_EQ(Battle::PopupManager::Instance(), manager->popupManager);
}

TEST_F(GameUiBuilderTest, TheAttackButtonsLabelIsNotCoveredByAnEmptyIcon) {
  manager->ActiveScreen(ScreenName::INGAME, true, false);
  step();
  // The engine's images are plain colour: with no weapon picture to show, the icon stays
  // hidden rather than draw a square over "ATTACK".
  EXPECT_FALSE(ingame->lightAttack->icon->gameObject().activeInHierarchy());
  EXPECT_TRUE(ingame->lightAttack->gameObject().activeInHierarchy());
}

TEST_F(GameUiBuilderTest, FingersOnTheInGameControlsReachTheButtonsAndTheZones) {
  manager->ActiveScreen(ScreenName::INGAME, true, false);
  step();
  const glm::vec2 jump = centre(*ingame->jumpButton);
  // Points 200 pixels either side of the thumb's centre fall in its left and right halves, which
  // give -1 and 1.
  const glm::vec2 left = centre(*ingame->staticThumb) - glm::vec2(200, 0);
  const glm::vec2 right = centre(*ingame->staticThumb) + glm::vec2(200, 0);

  // Two pointer ids keep the fingers apart, so steering and jumping are held in the same frame.
  engine::Input::injectPointerDown(left, 1);
  engine::Input::injectPointerDown(jump, 2);
  step();
  EXPECT_EQ(ingame->staticThumb->horizontal, -1.0f);
  EXPECT_TRUE(ingame->jumpButton->GetButton());
  EXPECT_TRUE(ingame->jumpButton->GetButtonDown());
  EXPECT_FALSE(ingame->jumpButton->GetButtonDown());  // one press, read once

  // Finger 1 slides across without lifting, so the direction flips with no release between.
  engine::Input::injectPointerMove(right, 1);
  engine::Input::injectPointerUp(jump, 2);
  step();
  EXPECT_EQ(ingame->staticThumb->horizontal, 1.0f);
  EXPECT_FALSE(ingame->jumpButton->GetButton());

  engine::Input::injectPointerUp(right, 1);
  step();
  EXPECT_EQ(ingame->staticThumb->horizontal, 0.0f);
}

TEST_F(GameUiBuilderTest, TheBlockerKeepsPressesFromTheControls) {
  manager->ActiveScreen(ScreenName::INGAME, true, false);
  ingame->blocker->setActive(true);
  const glm::vec2 dash = centre(*ingame->dashButton);
  engine::Input::injectPointerDown(dash);
  step();
  EXPECT_FALSE(ingame->dashButton->GetButtonDown());
  // The blocked press is released first; the later press at the same point then counts as a new
  // one and shows that the point does lie on the button.
  engine::Input::injectPointerUp(dash);
  step();
  ingame->blocker->setActive(false);
  engine::Input::injectPointerDown(dash);
  step();
  EXPECT_TRUE(ingame->dashButton->GetButtonDown());
}

TEST_F(GameUiBuilderTest, MenuButtonsClickOnlyWhileTheirScreenIsShown) {
  auto* menu = dynamic_cast<Battle::MenuScreen*>(manager->GetScreen(ScreenName::MENU));
  ASSERT_NE(menu, nullptr);
  int plays = 0;
  menu->playButton->clicked.subscribe([&] { ++plays; });
  const glm::vec2 play = centre(*menu->playButton);
  // Press and release go in before one step, so a tap within a single frame must still make one
  // click.
  auto tap = [&] {
    engine::Input::injectPointerDown(play);
    engine::Input::injectPointerUp(play);
    step();
  };
  // SetUp leaves the menu hidden, so this tap falls on a button that is not shown.
  tap();
  EXPECT_EQ(plays, 0);
  manager->ActiveScreen(ScreenName::MENU, true, true);
  tap();
  EXPECT_EQ(plays, 1);
  EXPECT_TRUE(manager->coinDisplay->gameObject().activeSelf());
}

TEST_F(GameUiBuilderTest, TheFixedTextsGoThroughTheLocalisationLayerAndReadAsTheirLayoutSays) {
  struct Case {
    ScreenName screen;
    const char* label;
    const char* key;
    const char* shown;
  };
  const Case cases[] = {
      {ScreenName::MENU, "PlayButton/Label", "txt_play", "PLAY"},
      {ScreenName::MENU, "HellModeButton/Label", "txt_boss_mode", "BOSS MODE"},
      {ScreenName::MENU, "EquipmentScreen/Tabs/Bar/StatsButton/Label", "txt_stats", "STATS"},
      {ScreenName::MENU, "ShopSkin/Title", "txt_skin_shop", "SKIN SHOP"},
      {ScreenName::INGAME, "Controls/JumpButton/Label", "txt_jump", "JUMP"},
      {ScreenName::INGAME, "Banners/Ready", "txt_ready", "READY"},
  };
  manager->ActiveScreen(ScreenName::MENU, true, true);
  step();
  manager->ActiveScreen(ScreenName::INGAME, true, false);
  step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::Transform* found = manager->GetScreen(c.screen)->transform().find(c.label);
    ASSERT_NE(found, nullptr);
    auto* text = found->gameObject().get<rodove::sdk::TextMutil>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->key, c.key);
    EXPECT_EQ(found->gameObject().get<engine::UiText>()->text, c.shown);
  }
  // A text the code writes carries no key.
  auto* menu = dynamic_cast<Battle::MenuScreen*>(manager->GetScreen(ScreenName::MENU));
  EXPECT_EQ(menu->currentLevelText->gameObject().get<rodove::sdk::TextMutil>(), nullptr);

  // A string for a key reaches the label that carries it, once the language is set again.
  rodove::sdk::MutilLanguage& layer = rodove::sdk::MutilLanguage::Instance();
  layer.dicStringCurr["txt_jump"] = "SAUT";
  layer.setLang("fr");
  EXPECT_EQ(ingame->jumpButton->gameObject().getInChildren<engine::UiText>()->text, "SAUT");
  EXPECT_EQ(menu->playButton->gameObject().getInChildren<engine::UiText>(true)->text, "PLAY");
}

TEST_F(GameUiBuilderTest, AWidgetALayoutLacksIsLoggedAndAnEmptyOneStandsIn) {
  // An object with nothing but a rectangle serves as a layout without children.
  auto& root = scene().create("Bare");
  root.add<engine::UiRect>();
  Battle::WidgetBinder binder(root, "ui/bare.json");
  auto& button = binder.Widget<Battle::TouchButton>("Controls/JumpButton");
  EXPECT_TRUE(engine::Log::contains(
      "ui: layout \"ui/bare.json\" has no \"Controls/JumpButton\"; an empty one stands in"));
  EXPECT_EQ(&binder.Widget<Battle::TouchButton>("Controls/JumpButton"), &button);
  EXPECT_EQ(engine::Log::count("has no \"Controls/JumpButton\""), 1u);
  EXPECT_EQ(binder.Find<engine::UiImage>("Controls/JumpButton/Icon"), nullptr);
}

}  // namespace
