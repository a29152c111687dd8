/*
 * Tests the screen manager on a small hand-made canvas, without building the whole game. Stub
 * screens, a coin display and a popup manager are wired into it by hand, and Initialize then has
 * to run before a screen is looked up, since the stubs have no name until then. The tests switch
 * screens, read which objects are active, and search the log for reports of missing ones.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "match/ui/coin_display.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/screen_ui.hpp"
#include "match/ui/ui_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::ScreenName;
using Battle::UIManager;
using testing_support::EngineTest;

// A screen that takes its name in Initialize, as every screen does.
class NamedScreen : public Battle::ScreenUI {
 public:
  explicit NamedScreen(ScreenName name) : name_(name) {}
  void Initialize(UIManager*) override {
    screenName = name_;
    ++initialized;
  }
  // A count, not a flag, so that a second Initialize call on the same screen is noticed.
  int initialized = 0;

 private:
  ScreenName name_;
};

class UIManagerTest : public EngineTest {
 protected:
  // The screens list keeps the order of the names passed in, and visible() answers in that order,
  // so expected vectors must be written the same way. A further call replaces the manager but adds
  // to the list, so visible() suits tests that build once.
  void build(const std::vector<ScreenName>& names) {
    auto& root = scene().create("UICanvas");
    manager = &root.add<UIManager>();
    manager->scaler = &root.add<engine::UiCanvas>();
    for (ScreenName name : names) {
      auto& screen = scene().create("screen", &root.transform()).add<NamedScreen>(name);
      manager->screens.push_back(&screen);
      screens.push_back(&screen);
    }
    manager->coinDisplay = &scene().create("coins", &root.transform()).add<Battle::CoinDisplay>();
    manager->popupManager = &scene().create("popups").add<Battle::PopupManager>();
  }

  std::vector<bool> visible() const {
    std::vector<bool> v;
    for (const auto* s : screens) v.push_back(s->gameObject().activeSelf());
    return v;
  }

  UIManager* manager = nullptr;
  std::vector<NamedScreen*> screens;
};

TEST_F(UIManagerTest, InitializeNamesEveryScreenOnceAndReportsMissingOnesAtStartUp) {
  build({ScreenName::MENU, ScreenName::WIN, ScreenName::WINBOSS});
  manager->Initialize();
  for (const auto* s : screens) EXPECT_EQ(s->initialized, 1);
  // INGAME was left out of the build above, so it must be reported, and exactly once.
  EXPECT_EQ(engine::Log::count("the game shows the screen INGAME but the scene has none"), 1u);
  EXPECT_FALSE(engine::Log::contains("the game shows the screen MENU"));
  // Never activated, so not asked for.
  EXPECT_FALSE(engine::Log::contains("the game shows the screen LOSE"));
  EXPECT_EQ(UIManager::Instance(), manager);
}

struct SwitchCase {
  ScreenName name;
  bool hideAll;
  bool showCoins;
  std::vector<bool> visibleAfter;  // MENU, INGAME, WIN, WINBOSS
};

TEST_F(UIManagerTest, ActiveScreenShowsTheNamedScreenAndHidesTheOthersOnlyWhenAsked) {
  build({ScreenName::MENU, ScreenName::INGAME, ScreenName::WIN, ScreenName::WINBOSS});
  manager->Initialize();
  // From a start with everything visible, INGAME with hideAll set must leave false, true, false,
  // false, while MENU without it leaves all four true. The coin display follows showCoins in both
  // cases.
  const SwitchCase cases[] = {
      {ScreenName::INGAME, true, false, {false, true, false, false}},
      {ScreenName::WIN, true, true, {false, false, true, false}},
      {ScreenName::MENU, false, true, {true, true, true, true}},
      {ScreenName::WINBOSS, true, true, {false, false, false, true}},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(std::string(Battle::ToString(c.name)) + (c.hideAll ? " hiding" : " keeping"));
    // Everything visible first, so "keeping" is seen to keep.
    for (auto* s : screens) s->gameObject().setActive(true);
    Battle::ScreenUI* shown = manager->ActiveScreen(c.name, c.hideAll, c.showCoins);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->screenName, c.name);
    EXPECT_EQ(visible(), c.visibleAfter);
    EXPECT_EQ(manager->coinDisplay->gameObject().activeSelf(), c.showCoins);
  }
}

TEST_F(UIManagerTest, AnUnknownScreenIsLoggedAndGivesNull) {
  build({ScreenName::MENU, ScreenName::INGAME});
  manager->Initialize();
  EXPECT_EQ(manager->GetScreen(ScreenName::INGAME), screens[1]);
  EXPECT_EQ(manager->GetScreen(ScreenName::REVIVE), nullptr);
  EXPECT_TRUE(engine::Log::contains("Screen:REVIVE+ Doesn't Exist"));
  EXPECT_EQ(manager->ActiveScreen(ScreenName::LOSE, true, false), nullptr);
  // With hideAll set and no LOSE screen to turn on, nothing at all is left visible. A caller that
  // gets null back therefore has no screen showing.
  EXPECT_EQ(visible(), (std::vector<bool>{false, false}));
}

TEST_F(UIManagerTest, ATabletShapedScreenScalesTheCanvasByWidth) {
  struct Case {
    int width, height;
    float match;
  };
  // 2400x1080 is about 2.22 to 1 and gives a match of 1; 2048x1536 is about 1.33 to 1, the tablet
  // shape, and gives 0, which scales by width. The size is set before Initialize, which works out
  // the match.
  for (const Case& c : {Case{2400, 1080, 1.0f}, Case{2048, 1536, 0.0f}}) {
    engine::Screen::setSize(c.width, c.height);
    build({ScreenName::MENU});
    manager->Initialize();
    EXPECT_EQ(manager->scaler->match, c.match) << c.width << "x" << c.height;
  }
}

}  // namespace
