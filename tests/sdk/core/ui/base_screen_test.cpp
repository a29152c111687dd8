#include "sdk/core/ui/base_screen.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "sdk/core/ui/screen_manager.hpp"
#include "sdk/core/ui/tmp_screen.hpp"
#include "tests/sdk/core/ui/stack_test.hpp"

namespace {

using GamePlugins::BaseScreen;
using GamePlugins::ScreenManager;
using GamePlugins::ScreenStatus;

// Counts what the stack hands it.
class CountingScreen : public BaseScreen {
 public:
  int controlGained = 0;
  int controlLost = 0;
  void onEnableControl() override { ++controlGained; }
  void onDisableControl() override { ++controlLost; }
};

// Overrides the creation step and forgets the base one.
class CarelessScreen : public BaseScreen {
 protected:
  void awake() override {}
};

class BaseScreenTest : public testing_support::StackTest {
 protected:
  void SetUp() override {
    StackTest::SetUp();
    manager = ScreenManager::Instance();
    ASSERT_NE(manager, nullptr);
    a = &make<CountingScreen>(manager->parent, "A");
    b = &make<CountingScreen>(manager->parent, "B");
    c = &make<CountingScreen>(manager->parent, "C");
    step();
  }

  // By name: a finished screen that is not cached is gone.
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    for (const char* name : {"A", "B", "C"}) {
      const engine::GameObject* object = scene().find(name);
      if (object && object->activeSelf()) out.push_back(name);
    }
    return out;
  }

  ScreenManager* manager = nullptr;
  CountingScreen* a = nullptr;
  CountingScreen* b = nullptr;
  CountingScreen* c = nullptr;
};

TEST_F(BaseScreenTest, TheStackFollowsShowsHidesAndFinishes) {
  struct Row {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> stack;
    const char* current;
    std::vector<std::string> shown;
  };
  const std::vector<Row> rows = {
      {"show A", [&] { a->Show(false, nullptr, nullptr); }, {"A"}, "A", {"A"}},
      {"show B over it", [&] { b->Show(false, nullptr, nullptr); }, {"A", "B"}, "B", {"B"}},
      {"hide B", [&] { b->Hide(nullptr); }, {"A", "B"}, "B", {}},
      {"show A again", [&] { a->Show(false, nullptr, nullptr); }, {"B", "A"}, "A", {"A"}},
      {"re-show the current A", [&] { a->Show(false, nullptr, nullptr); }, {"B", "A"}, "A", {"A"}},
      {"show C", [&] { c->Show(false, nullptr, nullptr); }, {"B", "A", "C"}, "C", {"C"}},
      {"finish C: the new top comes back",
       [&] { c->Finish(false, nullptr); },
       {"B", "A"},
       "A",
       {"A"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.act();
    step();
    EXPECT_EQ(names(manager->screenStacks), row.stack);
    ASSERT_NE(manager->currentScreen, nullptr);
    EXPECT_EQ(manager->currentScreen->gameObject().name(), row.current);
    EXPECT_EQ(shown(), row.shown);
  }
  EXPECT_EQ(a->screenStatus, ScreenStatus::Foreground);
  EXPECT_EQ(b->screenStatus, ScreenStatus::Background);
  // The top is drawn last.
  EXPECT_GT(a->SortOrder(), b->SortOrder());
  EXPECT_GT(a->transform().siblingIndex(), b->transform().siblingIndex());
}

TEST_F(BaseScreenTest, ShowingHandsControlAfterTheShowClipAndCallsBack) {
  a->showAnimationClip =
      engine::AnimationClip{.name = "show", .length = 0.5f, .scaleFrom = glm::vec3(0.8f)};
  a->gameObject().add<engine::ClipAnimation>();
  int shownCalls = 0;
  a->Show(
      true, [&] { ++shownCalls; }, nullptr);
  run(0.5);
  EXPECT_EQ(shownCalls, 0) << "the clip and a tenth of a second first";
  EXPECT_EQ(a->controlGained, 0);
  run(0.2);
  EXPECT_EQ(shownCalls, 1);
  EXPECT_EQ(a->controlGained, 1);
}

TEST_F(BaseScreenTest, WithTheClockFrozenAHideClipEndsAtOnce) {
  a->hideAnimationClip =
      engine::AnimationClip{.name = "hide", .length = 1.0f, .scaleTo = glm::vec3(0.0f)};
  a->gameObject().add<engine::ClipAnimation>();
  a->Show(true, nullptr, nullptr);
  step();
  int hidden = 0;
  engine::Time::setTimeScale(0.0f);
  a->Hide([&] { ++hidden; });
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(a->gameObject().activeSelf());
  engine::Time::setTimeScale(1.0f);

  b->hideAnimationClip = a->hideAnimationClip;
  b->gameObject().add<engine::ClipAnimation>();
  b->Show(true, nullptr, nullptr);
  b->Hide([&] { ++hidden; });
  EXPECT_EQ(hidden, 1) << "a running clock waits for the clip";
  run(1.05);
  EXPECT_EQ(hidden, 2);
}

TEST_F(BaseScreenTest, AScreenShownAgainDuringItsHideClipStaysShown) {
  a->hideAnimationClip =
      engine::AnimationClip{.name = "hide", .length = 0.4f, .scaleTo = glm::vec3(0.0f)};
  a->gameObject().add<engine::ClipAnimation>();
  a->Show(true, nullptr, nullptr);
  step();
  a->Hide(nullptr);
  run(0.1);
  a->Show(false, nullptr, nullptr);
  run(0.5);
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_EQ(a->screenStatus, ScreenStatus::Foreground);
  EXPECT_EQ(names(manager->screenStacks), std::vector<std::string>{"A"});
}

TEST_F(BaseScreenTest, AFinishedCachedScreenStaysOnceInTheCacheWhenFinishedAgain) {
  a->isCache = true;
  b->Show(false, nullptr, nullptr);
  a->Show(false, nullptr, nullptr);
  a->Finish(false, nullptr);
  step();
  EXPECT_FALSE(a->isDestroyed());
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_EQ(names(manager->cacheScreen), std::vector<std::string>{"A"});
  EXPECT_EQ(a->screenStatus, ScreenStatus::Destroy);

  a->Finish(false, nullptr);
  step();
  EXPECT_EQ(names(manager->cacheScreen), std::vector<std::string>{"A"});
  EXPECT_FALSE(engine::Log::contains("cache follow err"));
  EXPECT_EQ(names(manager->screenStacks), std::vector<std::string>{"B"});

  // Shown again, it leaves the cache.
  a->Show(false, nullptr, nullptr);
  EXPECT_TRUE(manager->cacheScreen.empty());
}

TEST_F(BaseScreenTest, AFinishedScreenThatIsNotCachedIsDeleted) {
  a->Show(false, nullptr, nullptr);
  a->Finish(false, nullptr);
  step();
  EXPECT_TRUE(manager->screenStacks.empty());
  EXPECT_EQ(manager->currentScreen, nullptr);
  EXPECT_EQ(scene().find("A"), nullptr);
}

TEST_F(BaseScreenTest, AScreenActiveAtItsFirstFrameShowsItselfAndOneThatSkipsTheBaseIsReported) {
  engine::GameObject& object = scene().create("Tmp", manager->parent);
  object.add<engine::UiRect>();
  auto& tmp = object.add<GamePlugins::TmpScreen>();
  step();
  EXPECT_EQ(GamePlugins::TmpScreen::Instance(), &tmp);
  EXPECT_EQ(manager->currentScreen, &tmp);
  EXPECT_EQ(tmp.flagCheckFollow, 3);
  EXPECT_FALSE(engine::Log::contains("mysdk: Screen flow is incorrect"));

  engine::GameObject& careless = scene().create("Careless", manager->parent);
  careless.add<engine::UiRect>();
  careless.add<CarelessScreen>();
  step();
  EXPECT_TRUE(engine::Log::contains("mysdk: Screen flow is incorrect in Careless"));
}

}  // namespace
