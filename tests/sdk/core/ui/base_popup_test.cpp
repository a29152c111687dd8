#include "sdk/core/ui/base_popup.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.hpp"

#include "sdk/core/ui/base_screen.hpp"
#include "sdk/core/ui/popup_manager.hpp"
#include "sdk/core/ui/screen_manager.hpp"
#include "sdk/core/ui/stack_order.hpp"
#include "tests/sdk/core/ui/stack_test.hpp"

namespace {

using GamePlugins::BasePopup;
using GamePlugins::BaseScreen;
using GamePlugins::PopupManager;
using GamePlugins::ScreenManager;

class ControlledScreen : public BaseScreen {
 public:
  bool inControl = false;
  void onEnableControl() override { inControl = true; }
  void onDisableControl() override { inControl = false; }
};

class BasePopupTest : public testing_support::StackTest {
 protected:
  void SetUp() override {
    StackTest::SetUp();
    popups = PopupManager::Instance();
    ASSERT_NE(popups, nullptr);
    a = &make<BasePopup>(popups->parent, "A");
    b = &make<BasePopup>(popups->parent, "B");
    step();
  }

  // The backdrop stands right under the top popup, and shows.
  void expectBackdropUnder(const BasePopup& top) {
    EXPECT_TRUE(popups->transparent->activeSelf());
    EXPECT_EQ(popups->transparent->transform().siblingIndex() + 1, top.transform().siblingIndex());
  }

  PopupManager* popups = nullptr;
  BasePopup* a = nullptr;
  BasePopup* b = nullptr;
};

TEST_F(BasePopupTest, ShowingAThenBThenAAgainPutsAOnTopWithTheBackdropUnderIt) {
  a->Show(nullptr, nullptr, false, false);
  expectBackdropUnder(*a);
  b->Show(nullptr, nullptr, true, false);
  EXPECT_EQ(names(popups->popupStacks), (std::vector<std::string>{"A", "B"}));
  expectBackdropUnder(*b);
  a->Show(nullptr, nullptr, true, false);
  EXPECT_EQ(names(popups->popupStacks), (std::vector<std::string>{"B", "A"}));
  EXPECT_GT(a->SortOrder(), b->SortOrder());
  EXPECT_GT(a->transform().siblingIndex(), b->transform().siblingIndex());
  expectBackdropUnder(*a);
}

TEST_F(BasePopupTest, TheBackdropNeverGoesBeforeTheFirstChild) {
  // The backdrop after the first popup in the parent's order.
  popups->transparent->transform().setSiblingIndex(1);
  a->transform().setSiblingIndex(0);
  a->Show(nullptr, nullptr, false, false);
  EXPECT_EQ(popups->transparent->transform().siblingIndex(), 0);
  expectBackdropUnder(*a);
  a->Hide(nullptr, false);
  EXPECT_EQ(popups->transparent->transform().siblingIndex(), 0);
  EXPECT_FALSE(popups->transparent->activeSelf());
}

TEST_F(BasePopupTest, APopupShownOverOthersHidesThemAndStaysOnTheStack) {
  a->Show(nullptr, nullptr, false, false);
  b->Show(nullptr, nullptr, false, false);
  step();
  EXPECT_EQ(names(popups->popupStacks), std::vector<std::string>{"B"});
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_EQ(scene().find("A"), nullptr) << "not cached: deleted";
}

TEST_F(BasePopupTest, AHiddenClipWaitsBeforeTheNextPopupOpens) {
  a->isCache = true;
  a->hideAnimationClip =
      engine::AnimationClip{.name = "hide", .length = 0.4f, .scaleTo = glm::vec3(0.0f)};
  a->gameObject().add<engine::ClipAnimation>();
  a->Show(nullptr, nullptr, false, false);
  b->Show(nullptr, nullptr, false, false);
  EXPECT_FALSE(b->gameObject().activeSelf()) << "opens once A's clip is over";
  run(0.45);
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_EQ(names(popups->popupStacks), std::vector<std::string>{"B"});
  EXPECT_EQ(names(popups->cachePopup), std::vector<std::string>{"A"});
}

TEST_F(BasePopupTest, APopupShownAgainDuringItsHideClipStaysShown) {
  a->isCache = true;
  a->hideAnimationClip =
      engine::AnimationClip{.name = "hide", .length = 0.4f, .scaleTo = glm::vec3(0.0f)};
  a->gameObject().add<engine::ClipAnimation>();
  a->Show(nullptr, nullptr, false, false);
  a->Hide(nullptr, false);
  run(0.1);
  a->Show(nullptr, nullptr, false, false);
  run(0.5);
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_TRUE(a->isShowed);
  EXPECT_EQ(names(popups->popupStacks), std::vector<std::string>{"A"});
  EXPECT_TRUE(popups->cachePopup.empty());
}

TEST_F(BasePopupTest, WithTheClockFrozenAPopupOverOneWithAHideClipOpensAtOnce) {
  a->hideAnimationClip =
      engine::AnimationClip{.name = "hide", .length = 0.4f, .scaleTo = glm::vec3(0.0f)};
  a->gameObject().add<engine::ClipAnimation>();
  a->Show(nullptr, nullptr, false, false);
  engine::Time::setTimeScale(0.0f);
  b->Show(nullptr, nullptr, false, false);
  step();
  const bool opened = b->gameObject().activeSelf();
  engine::Time::setTimeScale(1.0f);
  EXPECT_TRUE(opened);
  EXPECT_EQ(names(popups->popupStacks), std::vector<std::string>{"B"});
}

TEST_F(BasePopupTest, APopupOpeningOverOneThatGoesAtOnceKeepsControlFromTheScreen) {
  ScreenManager* screens = ScreenManager::Instance();
  auto& screen = make<ControlledScreen>(screens->parent, "Screen");
  screen.Show(false, nullptr, nullptr);
  a->Show(nullptr, nullptr, false, false);
  ASSERT_FALSE(screen.inControl);
  b->Show(nullptr, nullptr, false, false);
  EXPECT_FALSE(screen.inControl);
  EXPECT_EQ(names(popups->popupStacks), std::vector<std::string>{"B"});
  b->Hide(nullptr, false);
  EXPECT_TRUE(screen.inControl);
}

TEST_F(BasePopupTest, HidingTheLastPopupHidesTheBackdropAndGivesControlBack) {
  ScreenManager* screens = ScreenManager::Instance();
  auto& screen = make<ControlledScreen>(screens->parent, "Screen");
  screen.Show(false, nullptr, nullptr);
  EXPECT_TRUE(screen.inControl);

  a->Show(nullptr, nullptr, false, false);
  EXPECT_FALSE(screen.inControl);
  b->Show(nullptr, nullptr, true, false);
  int closed = 0;
  EXPECT_TRUE(popups->SequenceHidePopup([&] { ++closed; }));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(screen.inControl);
  EXPECT_FALSE(popups->SequenceHidePopup(nullptr));
  EXPECT_TRUE(popups->popupStacks.empty());
  EXPECT_FALSE(popups->transparent->activeSelf());
  EXPECT_TRUE(screen.inControl);
  EXPECT_FALSE(popups->SequenceHidePopup(nullptr));
}

TEST_F(BasePopupTest, TheStackHelpersMoveToTheTopAndLeaveAStackWithoutTheItemWhole) {
  BasePopup& c = make<BasePopup>(popups->parent, "C");
  std::vector<BasePopup*> stack{a, b, &c};
  a->ChangeSortOrder(1);
  b->ChangeSortOrder(2);
  c.ChangeSortOrder(3);
  GamePlugins::stack_order::MoveElementToTopStack(stack, 1);
  EXPECT_EQ(names(stack), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(b->SortOrder(), 1);
  EXPECT_EQ(c.SortOrder(), 2);
  EXPECT_EQ(a->SortOrder(), 3);

  std::vector<BasePopup*> without{a, b};
  EXPECT_FALSE(GamePlugins::stack_order::RemoveFromStack(without, static_cast<BasePopup*>(&c)));
  EXPECT_EQ(names(without), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(GamePlugins::stack_order::RemoveFromStack(without, a));
  EXPECT_EQ(names(without), std::vector<std::string>{"B"});
}

}  // namespace
