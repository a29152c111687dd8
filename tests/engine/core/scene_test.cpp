/*
 * Covers the life of scene objects: lookup, the transform hierarchy, handles, destruction, scene
 * loads and application events. Destruction comes in two stages. destroy() marks its target, which
 * lookups then skip at once, and the end of the frame, reached through step(), frees it, runs
 * onDestroy() and clears the handles. Many tests therefore check once before the step and once
 * after it. The harder ones use OnDestroy hooks that change the hierarchy while it is being freed.
 * The last test covers Event by itself, with no engine.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/event.hpp"
#include "engine/core/transform.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using testing_support::EngineTest;

struct Marker : engine::Component {
  int value = 0;
};
struct Other : engine::Component {};

// Runs a step of its own when its object is freed.
struct OnDestroy : engine::Component {
  // Receives the component itself, so a hook can reach its object, transform and scene without
  // capturing them.
  std::function<void(OnDestroy&)> act;
  // A counter owned by the test, which must outlive the object; left null, nothing is counted.
  int* destroyed = nullptr;
  void onDestroy() override {
    if (destroyed) ++*destroyed;
    if (act) act(*this);
  }
};

class SceneTest : public EngineTest {};

TEST_F(SceneTest, ComponentsAreFoundOnTheObjectAndAmongChildren) {
  engine::GameObject& root = scene().create("root");
  engine::GameObject& a = scene().create("a", &root.transform());
  engine::GameObject& b = scene().create("b", &a.transform());
  b.add<Marker>().value = 2;
  // The false makes the object inactive from the start, so plain searches skip it and only those
  // passed true count it.
  engine::GameObject& hidden = scene().create("hidden", &root.transform(), false);
  hidden.add<Marker>().value = 3;

  EXPECT_EQ(root.get<Marker>(), nullptr);
  ASSERT_NE(root.getInChildren<Marker>(), nullptr);
  // Finds the marker two levels down, on b. The inactive one, with value 3, is not a candidate.
  EXPECT_EQ(root.getInChildren<Marker>()->value, 2);
  EXPECT_EQ(root.getAllInChildren<Marker>().size(), 1u);
  EXPECT_EQ(root.getAllInChildren<Marker>(true).size(), 2u);
  // The search upwards starts at the object itself.
  EXPECT_EQ(b.getInParent<Marker>(), b.get<Marker>());
  EXPECT_EQ(root.transform().find("a/b"), &b.transform());
  EXPECT_EQ(root.transform().find("a/x"), nullptr);
  EXPECT_EQ(scene().findAll<Marker>().size(), 1u);
  EXPECT_EQ(scene().findAll<Marker>(true).size(), 2u);
}

TEST_F(SceneTest, ChildrenKeepTheirOrderAndWorldPositionsCompose) {
  engine::GameObject& root = scene().create("root");
  root.transform().localPosition = {10, 0, 0};
  root.transform().localScale = {2, 2, 1};
  engine::GameObject& c1 = scene().create("c1", &root.transform());
  engine::GameObject& c2 = scene().create("c2", &root.transform());
  c1.transform().localPosition = {1, 1, 0};
  // The parent's scale applies before its offset: x is 10 + 2 * 1 = 12 and y is 0 + 2 * 1 = 2.
  EXPECT_EQ(c1.transform().position(), glm::vec3(12, 2, 0));
  c2.transform().setSiblingIndex(0);
  EXPECT_EQ(root.transform().child(0), &c2.transform());
  // Reparenting keeps the world position by default.
  c1.transform().setParent(nullptr);
  EXPECT_EQ(c1.transform().position(), glm::vec3(12, 2, 0));
  c1.transform().setPosition({3, 4, 0});
  c1.transform().setParent(&root.transform());
  EXPECT_NEAR(c1.transform().position().x, 3.0f, 1e-5);
  // The world x of 3 is kept by solving for the local one: (3 - 10) / 2 = -3.5.
  EXPECT_NEAR(c1.transform().localPosition.x, -3.5f, 1e-5);
}

TEST_F(SceneTest, HandlesBecomeNullWhenTheObjectIsFreedAtTheEndOfTheFrame) {
  engine::GameObject& o = scene().create("o");
  auto& m = o.add<Marker>();
  auto objectHandle = o.handle();
  auto componentHandle = m.handleAs<Marker>();
  scene().destroy(o);
  EXPECT_TRUE(objectHandle);  // still there until the end of the frame
  EXPECT_TRUE(o.isDestroyed());
  // A lookup by name no longer finds it, although its memory is still valid.
  EXPECT_EQ(scene().find("o"), nullptr);
  step();
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(componentHandle);
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(SceneTest, AHandleCastAfterItsTargetWasFreedIsNull) {
  engine::GameObject& o = scene().create("o");
  engine::Handle<engine::Component> handle = o.add<Marker>().handle();
  EXPECT_NE(handle.cast<Marker>().get(), nullptr);
  // The target is alive here, so this null comes from the type alone.
  EXPECT_EQ(handle.cast<Other>().get(), nullptr);
  scene().destroy(o);
  step();
  EXPECT_EQ(handle.cast<Marker>().get(), nullptr);  // without looking at the freed object
}

TEST_F(SceneTest, DestroyingAComponentLeavesTheObject) {
  engine::GameObject& o = scene().create("o");
  o.add<Marker>();
  o.add<Other>();
  scene().destroy(*o.get<Marker>());
  // Gone for get() at once; components() is counted only after the step that frees it.
  EXPECT_EQ(o.get<Marker>(), nullptr);
  step();
  EXPECT_EQ(o.components().size(), 1u);
  EXPECT_NE(o.get<Other>(), nullptr);
}

TEST_F(SceneTest, SceneLoadKeepsOnlyKeptObjects) {
  engine::GameObject& kept = scene().create("kept");
  // Never marked as kept itself: it survives because it hangs under an object that is.
  scene().create("child", &kept.transform());
  scene().keepAcrossLoads(kept);
  scene().create("gone");
  bool built = false;
  engine().loadScene([&](engine::Scene& s) {
    built = true;
    s.create("fresh");
  });
  step();
  EXPECT_TRUE(built);
  EXPECT_NE(scene().find("kept"), nullptr);
  EXPECT_NE(scene().find("child"), nullptr);
  EXPECT_NE(scene().find("fresh"), nullptr);
  EXPECT_EQ(scene().find("gone"), nullptr);
}

TEST_F(SceneTest, ObjectsMadeWhileTheOldSceneGoesAwayGoWithIt) {
  // An enemy that leaves a wreck behind, as fighters leave effects when they die.
  auto& hook = scene().create("enemy").add<OnDestroy>();
  int destroyed = 0;
  hook.destroyed = &destroyed;
  hook.act = [&destroyed](OnDestroy& self) {
    // The wreck gets a counter but no hook of its own, so the chain ends there. The total of 2 is
    // the enemy and its wreck, each freed once.
    auto& wreck = self.gameObject().scene().create("wreck").add<OnDestroy>();
    wreck.destroyed = &destroyed;
  };
  engine().loadScene([](engine::Scene& s) { s.create("fresh"); });
  step();
  EXPECT_EQ(scene().find("wreck"), nullptr);
  EXPECT_EQ(destroyed, 2);
  // Only "fresh" remains, so neither the old object nor anything made during its removal leaked
  // into the new scene.
  EXPECT_EQ(scene().objectCount(), 1u);
}

TEST_F(SceneTest, PauseFocusAndLowMemoryReachActiveComponents) {
  struct Listener : engine::Component {
    std::vector<std::string> got;
    void onApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
    void onApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
    void onLowMemory() override { got.push_back("lowmem"); }
    void onApplicationQuit() override { got.push_back("quit"); }
  };
  auto& l = scene().create("l").add<Listener>();
  engine().setApplicationPaused(true);
  engine().setApplicationPaused(false);
  engine().setApplicationFocused(false);
  engine().reportLowMemory();
  engine().quit();
  // A second quit must not be announced again, which is why "quit" stands only once in the
  // expected list.
  engine().quit();
  EXPECT_EQ(l.got, (std::vector<std::string>{"pause", "resume", "blur", "lowmem", "quit"}));
}

TEST_F(SceneTest, HooksThatMoveOrMakeChildrenWhileTheirParentIsFreedLeaveNothingBehind) {
  struct Case {
    const char* name;
    // Given to the first child; the parent's own component makes a child when asked.
    std::function<void(OnDestroy&)> firstChildAct;
    bool parentMakesAChild;
  };
  const Case cases[] = {
      {"a child moves itself out", [](OnDestroy& c) { c.transform().setParent(nullptr); }, false},
      {"a child moves itself under a live object",
       [](OnDestroy& c) {
         // The new parent is alive and not being destroyed, yet the child must still be freed with
         // the old one and leave no entry in the keeper's list of children.
         c.transform().setParent(&c.gameObject().scene().find("keeper")->transform());
       },
       false},
      {"the parent makes a child", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case and destroyed at its end, so every case starts from an empty scene
    // and the object count can be exact.
    engine::GameObject& keeper = scene().create("keeper");
    engine::GameObject& parent = scene().create("parent");
    int destroyed = 0;
    std::vector<engine::Handle<engine::GameObject>> handles{parent.handle()};
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& child = scene().create("child", &parent.transform());
      auto& hook = child.add<OnDestroy>();
      hook.destroyed = &destroyed;
      // Only the first child acts, while its two siblings still wait their turn, so a change to
      // the list during the walk could skip one or free it twice. In the last case this is an
      // empty function, which onDestroy() passes over.
      if (i == 0) hook.act = c.firstChildAct;
      handles.push_back(child.handle());
    }
    auto& own = parent.add<OnDestroy>();
    own.destroyed = &destroyed;
    if (c.parentMakesAChild) {
      own.act = [&handles](OnDestroy& self) {
        // "late" carries no OnDestroy, so it does not change the count of 4. Its handle is what
        // shows that it was freed as well.
        handles.push_back(self.gameObject().scene().create("late", &self.transform()).handle());
      };
    }
    scene().destroy(parent);
    step();
    // Three children and one parent make 4; a skipped child would give less and a double call
    // more.
    EXPECT_EQ(destroyed, 4);  // every child and the parent, once each
    for (const auto& h : handles) EXPECT_FALSE(h);
    EXPECT_EQ(keeper.transform().childCount(), 0);
    EXPECT_EQ(scene().objectCount(), 1u);
    scene().destroy(keeper);
    step();
  }
}

TEST(EventTest, HandlersRunInOrderAndUnsubscribeDuringRaiseIsSafe) {
  engine::Event<int> ev;
  std::vector<int> got;
  // Captured by reference, so the first handler sees the token assigned further down, before
  // anything is raised.
  engine::EventToken second = 0;
  ev.subscribe([&](int v) {
    got.push_back(v);
    ev.unsubscribe(second);
  });
  second = ev.subscribe([&](int v) { got.push_back(v * 10); });
  ev.raise(1);  // the second still sees this raise
  ev.raise(2);
  // The first raise gives 1 and then 10, the second only 2. By then the first handler unsubscribes
  // a token already removed, which must do no harm.
  EXPECT_EQ(got, (std::vector<int>{1, 10, 2}));
}

}  // namespace
