/*
 * Builds a small three-bone skeleton from JSON text and checks how a figure poses, colours, draws
 * and animates it. The fixture parses the text, attaches a figure to a scene object and hands it
 * the skeleton; a test then plays an animation or changes the skin, advances the engine with
 * step() and reads the result from bone(), from the world shapes or from the draw list. Bone
 * values are in the figure's own space, while the shapes also carry the object's transform. The
 * last tests cover text that must be refused and a figure that never got a skeleton.
 */
#include "engine/anim/skeleton_figure.hpp"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::FigureShape;
using engine::SkeletonData;
using engine::SkeletonFigure;

// An arm standing up from x = 1 with a hand at its tip; the body is a red circle.
constexpr const char* kSkeleton = R"({
  "defaultSkin": "Plain",
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 1, "y": 0, "rotation": 90, "length": 2},
    {"name": "hand", "parent": "arm", "x": 2, "y": 0, "rotation": 0, "length": 0.5}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": {"shape": "circle", "radius": 0.5, "color": "#ff0000"}},
    {"name": "arm", "bone": "arm", "attachment": {"shape": "capsule", "radius": 0.1, "color": "#00ff00"}},
    {"name": "hat", "bone": "hand"}
  ],
  "skins": {
    "Plain": {},
    "Blue": {"body": {"color": "#0000ff80"},
             "hat": {"attachment": {"shape": "rect", "width": 0.4, "height": 0.2, "color": [1, 1, 1]}}},
    "Bare": {"arm": {"attachment": null}}
  },
  "animations": {
    "swing": {"duration": 1.0, "bones": {
      "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": -90}, {"time": 1, "angle": 0}]},
      "root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 1}]}}},
    "lift": {"duration": 2.0, "bones": {
      "hand": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 90}]}}}
  }
})";

// Degrees apart along the shorter way (180 and -180 are the same direction).
float angleGap(float a, float b) {
  // The remainder drops whole turns first, so 180 and -180 differ by 360, which becomes 0. A gap
  // past half a turn is then measured the other way round: 350 and 10 differ by 340, which gives
  // 20.
  float d = std::fmod(std::abs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

// Gives each test a fresh figure already showing kSkeleton in its default skin. The object and
// figure pointers are plain observers of what the scene created, so they must not be deleted here.
class SkeletonFigureTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    data = SkeletonData::fromText(kSkeleton, "test");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a mistake in kSkeleton
    // shows up here and not as a null skeleton in every test.
    ASSERT_NE(data, nullptr);
    object = &scene().create("figure");
    figure = &object->add<SkeletonFigure>();
    figure->setSkeleton(data);
  }

  std::vector<FigureShape> shapes() const {
    // appendWorldShapes adds to the list it is given, so a new vector per call keeps the counts in
    // the tests exact.
    std::vector<FigureShape> out;
    figure->appendWorldShapes(out);
    return out;
  }

  std::shared_ptr<const SkeletonData> data;
  engine::GameObject* object = nullptr;
  SkeletonFigure* figure = nullptr;
};

TEST_F(SkeletonFigureTest, SetupPosePlacesBonesThroughTheirParents) {
  const engine::BoneWorld* hand = figure->bone("hand");
  ASSERT_NE(hand, nullptr);
  // The hand lies 2 along the arm, and the arm is turned 90 degrees at (1, 0), so that offset
  // points up and the hand lands on (1, 2). Its own rotation of 0 adds to the arm's 90.
  EXPECT_NEAR(hand->position.x, 1.0f, 1e-5f);
  EXPECT_NEAR(hand->position.y, 2.0f, 1e-5f);
  EXPECT_NEAR(hand->rotation, 90.0f, 1e-4f);
  EXPECT_EQ(figure->bone("tail"), nullptr);
  EXPECT_EQ(figure->skinName(), "Plain");
}

TEST_F(SkeletonFigureTest, ALoopingAnimationPosesItsBonesAtTheGivenTime) {
  ASSERT_TRUE(figure->playAnimation("swing", true));
  // A quarter second is halfway to the -90 key at 0.5 s, so the arm is turned by -45 from its
  // setup angle. The root has risen 0.25 by then and carries the arm with it.
  step(0.25);
  EXPECT_NEAR(figure->bone("arm")->rotation, 45.0f, 1e-3f);  // 90 - 90 x 0.5
  EXPECT_NEAR(figure->bone("arm")->position.y, 0.25f, 1e-5f);
  const float tipX = 1.0f + 2.0f * std::cos(glm::radians(45.0f));
  EXPECT_NEAR(figure->bone("hand")->position.x, tipX, 1e-4f);
  step(1.0);  // 1.25 s: the same moment of the next pass
  EXPECT_NEAR(figure->animationTime(), 0.25f, 1e-5f);
  EXPECT_NEAR(figure->bone("arm")->rotation, 45.0f, 1e-3f);
  EXPECT_EQ(figure->animationName(), "swing");
}

TEST_F(SkeletonFigureTest, AOneShotAnimationHoldsItsLastPose) {
  figure->playAnimation("lift", false);
  // Far past the 2 s of the clip, so the time must stop at 2.0 instead of wrapping.
  step(5.0);
  // The setup angle of 90 plus the last key's 90 is a half turn, which may be reported as 180 or
  // -180; angleGap accepts both.
  EXPECT_LT(angleGap(figure->bone("hand")->rotation, 180.0f), 1e-3f);
  EXPECT_FLOAT_EQ(figure->animationTime(), 2.0f);
}

TEST_F(SkeletonFigureTest, SkinsReplaceAttachmentsAndColoursWithoutLeaking) {
  EXPECT_EQ(shapes().size(), 2u);  // the hat slot is empty in Plain
  ASSERT_TRUE(figure->setSkin("Blue"));
  auto blue = shapes();
  ASSERT_EQ(blue.size(), 3u);
  // Shapes come in slot order: body, arm, hat. Blue recolours the body and fills the hat slot, and
  // the arm keeps its attachment.
  EXPECT_FLOAT_EQ(blue[0].color.b, 1.0f);
  // The last two digits of #0000ff80 are the alpha, hex 80, which is 128 of 255.
  EXPECT_NEAR(blue[0].color.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(blue[2].kind, FigureShape::Kind::Quad);
  ASSERT_TRUE(figure->setSkin("Bare"));
  auto bare = shapes();
  ASSERT_EQ(bare.size(), 1u);              // arm hidden, no hat
  EXPECT_FLOAT_EQ(bare[0].color.r, 1.0f);  // Blue's colour is gone
  // An unknown skin is refused and logged, and the figure keeps the one it had.
  EXPECT_FALSE(figure->setSkin("Gold"));
  EXPECT_EQ(figure->skinName(), "Bare");
  EXPECT_TRUE(engine::Log::contains("no skin 'Gold'"));
}

TEST_F(SkeletonFigureTest, SetupPoseUndoesTheAnimationAtOnce) {
  figure->playAnimation("swing", true);
  step(0.5);
  // At 0.5 s the -90 key is reached, so 90 - 90 leaves the arm flat and the root is 0.5 up. Both
  // must be undone below without another step.
  EXPECT_NEAR(figure->bone("arm")->rotation, 0.0f, 1e-3f);
  figure->setToSetupPose();
  EXPECT_NEAR(figure->bone("arm")->rotation, 90.0f, 1e-3f);
  EXPECT_NEAR(figure->bone("arm")->position.y, 0.0f, 1e-5f);
}

TEST_F(SkeletonFigureTest, ReinitializeReturnsToTheDefaultSkinAndStopsPlaying) {
  figure->setSkin("Blue");
  figure->playAnimation("swing", true);
  step(0.5);
  figure->reinitialize();
  EXPECT_EQ(figure->skinName(), "Plain");
  EXPECT_TRUE(figure->animationName().empty());
  // Time has to pass after the reset: if swing were still playing, the arm would have moved away
  // from 90 by now.
  step(0.3);
  EXPECT_NEAR(figure->bone("arm")->rotation, 90.0f, 1e-3f);
}

TEST_F(SkeletonFigureTest, WorldShapesFollowTheObjectIncludingAMirror) {
  object->transform().localPosition = {5, 0, 0};
  // A negative x scale mirrors the figure about its own origin, so the arm at x = 1 appears at 5 -
  // 1 = 4. The radius must stay positive although the scale is not.
  object->transform().localScale = {-1, 1, 1};
  auto s = shapes();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].kind, FigureShape::Kind::Circle);
  EXPECT_NEAR(s[0].points[0].x, 5.0f, 1e-5f);
  EXPECT_FLOAT_EQ(s[0].radius, 0.5f);
  EXPECT_EQ(s[1].kind, FigureShape::Kind::Capsule);
  EXPECT_NEAR(s[1].points[0].x, 4.0f, 1e-5f);
  EXPECT_NEAR(s[1].points[1].x, 4.0f, 1e-5f);
  EXPECT_NEAR(s[1].points[1].y, 2.0f, 1e-5f);
  // The order value rises with the slot, so the body lies behind the arm.
  EXPECT_LT(s[0].order, s[1].order);
}

TEST_F(SkeletonFigureTest, DrawsItsShapesBackToFrontAtItsLayerAndOrder) {
  // None of these is left at a value the figure might use anyway, so finding them on the commands
  // shows that they were passed on.
  figure->layer = 2;
  figure->sortingOrder = 5;
  figure->space = engine::DrawSpace::Screen;
  engine::DrawList list;
  figure->draw(list);
  const auto& commands = list.commands();
  ASSERT_EQ(commands.size(), 2u);  // the circle, then the capsule
  for (const auto& c : commands) {
    EXPECT_EQ(c.paint.layer, 2);
    EXPECT_EQ(c.paint.order, 5);
    EXPECT_EQ(c.paint.space, engine::DrawSpace::Screen);
  }
  EXPECT_FLOAT_EQ(commands[0].paint.color.r, 1.0f);
  EXPECT_FLOAT_EQ(commands[1].paint.color.g, 1.0f);
  // Both commands share layer and order, so the sequence number is what keeps the circle behind
  // the capsule.
  EXPECT_LT(commands[0].sequence, commands[1].sequence);
  // The capsule's outline reaches its radius past both ends of the arm.
  float top = -1e9f;
  for (const glm::vec2& p : commands[1].points) top = std::max(top, p.y);
  EXPECT_NEAR(top, 2.1f, 1e-3f);
}

TEST_F(SkeletonFigureTest, ABoneAnchorFollowsItsBone) {
  engine::Transform* hand = figure->boneAnchor("hand");
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->parent(), &object->transform());
  // Asking again returns the same transform, so callers can keep the pointer and parent things to
  // it; the steps below move it in place.
  EXPECT_EQ(figure->boneAnchor("hand"), hand);
  EXPECT_NEAR(hand->localPosition.y, 2.0f, 1e-5f);
  figure->playAnimation("swing", true);
  step(0.5);  // the arm lies flat along +x
  // With the arm at 0 degrees the hand is 2 to the right of x = 1, and the root's climb of 0.5
  // gives its height.
  EXPECT_NEAR(hand->localPosition.x, 3.0f, 1e-4f);
  EXPECT_NEAR(hand->localPosition.y, 0.5f, 1e-4f);
  const glm::vec3 along = hand->localRotation * glm::vec3(1, 0, 0);
  EXPECT_NEAR(along.x, 1.0f, 1e-4f);
  EXPECT_EQ(figure->boneAnchor("tail"), nullptr);
}

TEST_F(SkeletonFigureTest, AnAnimatorDrivesTheFigureAndBlendsItsCrossFades) {
  auto controller = engine::AnimatorController::fromText(R"({"layers": [{"states": [
      {"name": "Lift", "clip": "lift", "length": 2.0}, {"name": "Rest"}]}]})",
                                                         "inline");
  ASSERT_NE(controller, nullptr);
  engine::Animator& animator = object->add<engine::Animator>();
  // No state is chosen by the test, so the controller begins in Lift, the first one listed.
  animator.setController(controller);
  figure->playAnimation("swing", true);  // the animator wins while it drives
  step(1.0);
  EXPECT_NEAR(figure->bone("hand")->rotation, 135.0f, 1e-3f);  // 90 + 45 at half of lift
  // Swing would have turned the arm, so an unmoved 90 shows that the figure's own animation is not
  // applied.
  EXPECT_NEAR(figure->bone("arm")->rotation, 90.0f, 1e-3f);
  // The 0.5 is a share of the 2 s state length, not seconds. Lift keeps advancing while it fades,
  // which is why the next check finds it at 1.5 s of 2.
  animator.crossFade("Rest", 0.5f);  // 1 s; Rest shows nothing, so lift fades out
  step(0.5);
  // lift at 0.75 (+67.5) shown at half strength
  EXPECT_NEAR(figure->bone("hand")->rotation, 90.0f + 33.75f, 1e-2f);
  // 1.1 s after the fade began it is over, and the hand is back at its setup angle.
  step(0.6);
  EXPECT_NEAR(figure->bone("hand")->rotation, 90.0f, 1e-3f);
}

TEST_F(SkeletonFigureTest, GhostTrailKeepsFadingCopiesWhileOn) {
  figure->setGhostTrail(true);
  figure->playAnimation("swing", true);
  run(0.5, 0.02);
  const auto& ghosts = figure->ghostCopies();
  ASSERT_EQ(ghosts.size(), 4u);
  // The copies run from the faintest at the front to the strongest at the back, and even the
  // strongest is fainter than the opaque body.
  EXPECT_LT(ghosts.front().shapes.at(0).color.a, ghosts.back().shapes.at(0).color.a);
  EXPECT_LT(ghosts.back().shapes.at(0).color.a, 1.0f);
  figure->setGhostTrail(false);
  EXPECT_TRUE(figure->ghostCopies().empty());
}

// Each text breaks one rule of the format. Loading must return null and log the given source name
// together with a fragment that identifies the rule.
TEST_F(SkeletonFigureTest, MalformedSkeletonsAreRefusedWithAReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"{", "not valid JSON"},
      {R"({"bones": []})", "non-empty array"},
      {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "must come first"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})", "no bone \"z\""},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a",
          "attachment": {"shape": "star"}}]})",
       "unknown shape"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a",
          "attachment": {"shape": "circle", "color": "#12"}}]})",
       "is not #RRGGBB"},
      {R"({"bones": [{"name": "a"}], "skins": {"K": {"nope": {}}}})", "no slot \"nope\""},
      {R"({"bones": [{"name": "a"}], "defaultSkin": "K"})", "no default skin"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": 0}}})", "duration must be"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"q": {}}}}})", "no bone \"q\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Cleared for each case so that a reason logged by an earlier one cannot satisfy the checks.
    engine::Log::clear();
    EXPECT_EQ(SkeletonData::fromText(c.text, "bad.json"), nullptr);
    EXPECT_TRUE(engine::Log::contains("skeleton bad.json: "));
    EXPECT_TRUE(engine::Log::contains(c.reason));
  }
}

TEST_F(SkeletonFigureTest, AFigureWithoutSkeletonIsHarmless) {
  engine::GameObject& o = scene().create("empty");
  SkeletonFigure& bare = o.add<SkeletonFigure>();
  EXPECT_FALSE(bare.loadSkeleton("skeletons/none.json"));
  EXPECT_FALSE(bare.hasSkeleton());
  EXPECT_FALSE(bare.setSkin("Base"));
  EXPECT_FALSE(bare.playAnimation("idle", true));
  // With no setup pose to return to and nothing playing, these calls and the frame after them must
  // simply do nothing.
  bare.setToSetupPose();
  bare.reinitialize();
  step(0.1);
  std::vector<FigureShape> out;
  bare.appendWorldShapes(out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
