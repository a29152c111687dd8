/*
 * Builds a bar with a fill, a delayed follower and three pips, then checks how each answers to an
 * update. A new value moves the fill at once and starts a wait, after which the follower eases
 * towards the fill frame by frame.
 */
#include "game/common/sprite_bar.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "tests/support/engine_test.hpp"

namespace {

class SpriteBarTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject& root = scene().create("Bar");
    bar = &root.add<Battle::SpriteBar>();
    bar->shrinkTime = 0.5f;
    bar->fillbar = &scene().create("Fill", &root.transform()).transform();
    bar->shrinkBar = &scene().create("Shrink", &root.transform()).transform();
    // Unequal y and z show whether an update touches more than x.
    bar->fillbar->localScale = {1.0f, 0.3f, 2.0f};
    for (int i = 0; i < 3; ++i) {
      bar->lifeObjs.push_back(&scene().create("Pip", &root.transform()));
    }
  }
  Battle::SpriteBar* bar = nullptr;
};

TEST_F(SpriteBarTest, TheFillScalesOnXOnlyAndNothingBelowEmpty) {
  bar->Deactive();
  bar->UpdateBar(-0.3f);
  EXPECT_TRUE(bar->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(bar->fillbar->localScale.x, 0.0f);
  bar->UpdateBar(0.6f);
  EXPECT_EQ(bar->fillbar->localScale, glm::vec3(0.6f, 0.3f, 2.0f));
  EXPECT_FLOAT_EQ(bar->shrinkTimer, 0.5f);
}

TEST_F(SpriteBarTest, TheFollowerWaitsThenClosesATenthOfTheGapEachFrame) {
  bar->UpdateBar(0.2f);
  // 0.45 s is still inside the 0.5 s wait; the next 0.1 s passes its end.
  run(0.45);
  EXPECT_FLOAT_EQ(bar->shrinkBar->localScale.x, 1.0f);
  run(0.1);
  const float before = bar->shrinkBar->localScale.x;
  step();
  // A tenth of the remaining gap per frame: from 1.0 towards 0.2 the first move is 0.08, to 0.92.
  EXPECT_NEAR(bar->shrinkBar->localScale.x, before + (0.2f - before) * 0.1f, 1e-5f);
  run(2.0);
  EXPECT_NEAR(bar->shrinkBar->localScale.x, 0.2f, 1e-3f);
}

TEST_F(SpriteBarTest, LivesShowOnePipEach) {
  struct Case {
    int lives;
    bool shown[3];
  };
  // Five lives exceed the three pips and simply show them all.
  for (const Case& c : {Case{2, {true, true, false}}, Case{0, {false, false, false}},
                        Case{3, {true, true, true}}, Case{5, {true, true, true}}}) {
    bar->UpdateLife(c.lives);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(bar->lifeObjs[static_cast<std::size_t>(i)]->activeSelf(), c.shown[i])
          << c.lives << " lives, pip " << i;
    }
  }
}

}  // namespace
