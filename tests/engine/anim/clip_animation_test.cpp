#include "engine/anim/clip_animation.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "tests/support/engine_test.hpp"

namespace {

class ClipAnimationTest : public testing_support::EngineTest {};

TEST_F(ClipAnimationTest, AClipPlaysItsScaleOverItsLengthByName) {
  auto& object = scene().create("Popup");
  auto& clips = object.add<engine::ClipAnimation>();
  clips.addClip({.name = "show", .length = 0.5f, .scaleFrom = glm::vec3(0.5f)});
  clips.addClip({.name = "show", .length = 1.0f, .scaleFrom = glm::vec3(0.0f)});
  ASSERT_NE(clips.clip("show"), nullptr);
  EXPECT_FLOAT_EQ(clips.clip("show")->length, 1.0f) << "the same name replaces the clip";
  EXPECT_EQ(clips.clip("hide"), nullptr);
  EXPECT_FALSE(clips.play("hide"));

  ASSERT_TRUE(clips.play("show"));
  EXPECT_FLOAT_EQ(object.transform().localScale.x, 0.0f);
  EXPECT_TRUE(clips.isPlaying());
  run(0.5);
  EXPECT_GT(object.transform().localScale.x, 0.1f);
  EXPECT_LT(object.transform().localScale.x, 0.95f);
  run(0.6);
  EXPECT_FALSE(clips.isPlaying());
  EXPECT_FLOAT_EQ(object.transform().localScale.x, 1.0f);
}

}  // namespace
