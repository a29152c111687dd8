/*
 * Runs tweens on scene objects through the real engine clock and checks the values they write. A
 * test starts a tween, which begins to move on later frames, advances time with step() or run(),
 * and compares the target with the value worked out from the ease curve. Besides the curves, the
 * tests pin down the life of a tween: delay, pause, loops, completion callbacks, and its end when
 * its target is killed or destroyed. Linear easing is used where the timing matters, so that
 * progress equals elapsed time over duration.
 */
#include "engine/anim/tweens.hpp"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/colorable.hpp"
#include "engine/anim/tween_service.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::Ease;
using engine::LoopMode;
using engine::Space;
using engine::TweenRef;
namespace tween = engine::tween;

// A minimal colour target. It is a component as well as a Colorable because fadeTo refuses a
// Colorable that is not one, as the last test shows. The value is public so that tests can set and
// read it without going through the tween's interface.
class Tint : public engine::Component, public engine::Colorable {
 public:
  engine::Color color() const override { return value; }
  void setColor(const engine::Color& c) override { value = c; }
  engine::Color value = engine::Color::white();
};

class TweenTest : public testing_support::EngineTest {
 protected:
  engine::GameObject& make(const char* name = "thing") { return scene().create(name); }
};

TEST_F(TweenTest, MoveFollowsItsEaseAndEndsExactlyOnTheTarget) {
  engine::GameObject& o = make();
  o.transform().setPosition({0, 0, 0});
  tween::moveTo(o.transform(), {4, 2, 0}, 1.0f).setEase(Ease::InQuad);
  step(0.5);
  EXPECT_NEAR(o.transform().position().x, 1.0f, 1e-4f);  // 4 x 0.5^2
  EXPECT_NEAR(o.transform().position().y, 0.5f, 1e-4f);
  // This passes the end by 0.25 s. The value must stop on the target, hence the exact float
  // comparison and not a tolerance.
  step(0.75);
  EXPECT_FLOAT_EQ(o.transform().position().x, 4.0f);
  EXPECT_FLOAT_EQ(o.transform().position().y, 2.0f);
}

TEST_F(TweenTest, OneAxisMoveLeavesTheOtherAxesToWhoeverMovesThem) {
  engine::GameObject& parent = make("parent");
  // The parent's offset makes local and world positions differ.
  parent.transform().localPosition = {10, 0, 0};
  engine::GameObject& o = scene().create("child", &parent.transform());
  tween::moveYTo(o.transform(), 3.0f, 1.0f, Space::Local).setEase(Ease::Linear);
  step(0.5);
  // The tween began with x at 0. If it wrote the whole position back each frame, this 7 would be
  // lost on the next step.
  o.transform().localPosition.x = 7.0f;  // something else moves x meanwhile
  step(0.5);
  EXPECT_FLOAT_EQ(o.transform().localPosition.y, 3.0f);
  EXPECT_FLOAT_EQ(o.transform().localPosition.x, 7.0f);
}

TEST_F(TweenTest, DelayWaitsThenStartsFromTheValueOfThatMomentAndCompletesOnce) {
  engine::GameObject& o = make();
  int done = 0;
  int steps = 0;
  tween::scaleTo(o.transform(), glm::vec3(1.0f), 1.0f)
      .setEase(Ease::Linear)
      .setDelay(0.5f)
      .onStep([&] { ++steps; })
      .onDone([&] { ++done; });
  // The tween must read its start value when the delay ends. Had it read the scale on creation it
  // would run from 1 to 1 and the object would never grow.
  o.transform().localScale = glm::vec3(0.0f);  // set after the tween was made, as a pop does
  step(0.25);
  EXPECT_FLOAT_EQ(o.transform().localScale.x, 0.0f);
  EXPECT_EQ(steps, 0);
  // The clock reaches 0.75 s, and the part of the frame beyond the 0.5 s delay counts towards the
  // tween.
  step(0.5);  // 0.25 s into the tween
  EXPECT_NEAR(o.transform().localScale.x, 0.25f, 1e-5f);
  step(0.5);
  EXPECT_EQ(done, 0);
  step(0.25);  // exactly at the end
  EXPECT_FLOAT_EQ(o.transform().localScale.x, 1.0f);
  EXPECT_EQ(done, 1);
  step(1.0);
  EXPECT_EQ(done, 1);
  // The callback ran at 0.25, 0.75 and 1.0 s into the tween: not during the delay, and not after
  // completion.
  EXPECT_EQ(steps, 3);
}

TEST_F(TweenTest, KilledWithItsTargetWithoutCompleting) {
  engine::GameObject& o = make();
  bool done = false;
  TweenRef t = tween::moveXTo(o.transform(), 5.0f, 1.0f).onDone([&] { done = true; });
  step(0.2);
  scene().destroy(o);
  // Destruction is deferred, so the object outlives the destroy() call for a while; these frames
  // let it go through.
  step(0.2);  // the object is freed at the end of the previous frame
  // Well past the 1 s the tween would have taken, so a tween still running would have called
  // onDone by now.
  step(2.0);
  EXPECT_FALSE(done);
  // The reference may outlive its tween and then simply reports that it is dead.
  EXPECT_FALSE(t.isAlive());
  EXPECT_EQ(engine::TweenService::current()->aliveCount(), 0u);
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatTargetsTweens) {
  engine::GameObject& a = make("a");
  engine::GameObject& b = make("b");
  Tint& tint = b.add<Tint>();
  TweenRef ta = tween::moveXTo(a.transform(), 5.0f, 1.0f);
  TweenRef tb = tween::moveXTo(b.transform(), 5.0f, 1.0f);
  TweenRef tc = tween::fadeTo(tint, 0.0f, 1.0f);
  step(0.1);
  // The component is named here and not its object, so the move on the same object's transform
  // goes on.
  tween::killTweensOf(tint);
  EXPECT_TRUE(tb.isAlive());
  EXPECT_FALSE(tc.isAlive());
  tween::killTweensOf(a);
  step(0.1);
  EXPECT_FALSE(ta.isAlive());
  EXPECT_TRUE(tb.isAlive());
  const float ax = a.transform().position().x;
  step(0.5);
  EXPECT_FLOAT_EQ(a.transform().position().x, ax);
  // Both moves ran alike for the first 0.1 s; a then stopped while b carried on, so b must be
  // ahead.
  EXPECT_GT(b.transform().position().x, ax);
}

TEST_F(TweenTest, KillingAnObjectsTweensIncludesThoseOfItsComponents) {
  engine::GameObject& o = make();
  Tint& tint = o.add<Tint>();
  TweenRef t = tween::colorTo(tint, engine::Color::black(), 1.0f);
  // No step follows: the tween must be dead as soon as the call returns.
  tween::killTweensOf(o);
  EXPECT_FALSE(t.isAlive());
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
  engine::GameObject& scaled = make("scaled");
  engine::GameObject& real = make("real");
  tween::moveXTo(scaled.transform(), 1.0f, 1.0f).setEase(Ease::Linear);
  tween::moveXTo(real.transform(), 1.0f, 1.0f).setEase(Ease::Linear).useUnscaledTime();
  engine::Time::setTimeScale(0.0f);
  step(0.5);
  EXPECT_FLOAT_EQ(scaled.transform().position().x, 0.0f);
  EXPECT_NEAR(real.transform().position().x, 0.5f, 1e-5f);
  // Set back before the next step. The frozen half second is not caught up, so the scaled tween
  // stands at 0.25 after a quarter second.
  engine::Time::setTimeScale(1.0f);
  step(0.25);
  EXPECT_NEAR(scaled.transform().position().x, 0.25f, 1e-5f);
}

TEST_F(TweenTest, PauseHoldsTheTweenAndPlayGoesOnFromThere) {
  engine::GameObject& o = make();
  TweenRef t = tween::moveXTo(o.transform(), 1.0f, 1.0f).setEase(Ease::Linear);
  step(0.25);
  t.pause();
  EXPECT_FALSE(t.isPlaying());
  // Longer than the 0.75 s the tween has left, so a pause that failed to hold would end it here.
  step(1.0);
  EXPECT_NEAR(o.transform().position().x, 0.25f, 1e-5f);
  t.play();
  step(0.5);
  EXPECT_NEAR(o.transform().position().x, 0.75f, 1e-5f);
  EXPECT_TRUE(t.isAlive());
}

TEST_F(TweenTest, ValueTweensHandEveryStepToTheirSetter) {
  engine::GameObject& o = make();
  std::vector<int> seen;
  bool done = false;
  tween::intTo(o, 2500, -500, 1.0f, [&](int v) { seen.push_back(v); })
      .setEase(Ease::Linear)
      .setDelay(1.0f)
      .onDone([&] { done = true; });
  // Three frames reach 0.75 s, still inside the 1 s delay, so the setter must not have been
  // called.
  run(0.75, 0.25);
  EXPECT_TRUE(seen.empty());
  run(1.25, 0.25);  // the first step, as the delay ends, hands over the start value
  // The range is 3000 wide, so each quarter second takes off 750. The five frames fall at 0, 0.25,
  // 0.5, 0.75 and 1 s of the tween.
  EXPECT_EQ(seen, (std::vector<int>{2500, 1750, 1000, 250, -500}));
  EXPECT_TRUE(done);

  float fill = -1.0f;
  tween::floatTo(o, 0.0f, 1.0f, 1.0f, [&](float v) { fill = v; }).setEase(Ease::OutQuad);
  step(0.5);
  // OutQuad at half time gives 1 - 0.5 x 0.5 = 0.75.
  EXPECT_NEAR(fill, 0.75f, 1e-5f);
}

TEST_F(TweenTest, FadeChangesOnlyAlphaAndColourChangesAllChannels) {
  engine::GameObject& o = make();
  Tint& tint = o.add<Tint>();
  tint.value = engine::Color{0.2f, 0.4f, 0.6f, 1.0f};
  // No ease is set, so the value is checked at the end, where the curve does not matter.
  tween::fadeTo(tint, 0.7f, 0.5f);
  step(0.5);
  EXPECT_FLOAT_EQ(tint.value.a, 0.7f);
  EXPECT_FLOAT_EQ(tint.value.r, 0.2f);
  tween::colorTo(tint, engine::Color{1, 0, 0, 1}, 1.5f).setEase(Ease::Linear);
  step(0.75);
  // Halfway from the faded colour (0.2, 0.4, 0.6, 0.7) to red: r is (0.2 + 1) / 2, b is 0.6 / 2,
  // and a is (0.7 + 1) / 2.
  EXPECT_NEAR(tint.value.r, 0.6f, 1e-5f);
  EXPECT_NEAR(tint.value.b, 0.3f, 1e-5f);
  EXPECT_NEAR(tint.value.a, 0.85f, 1e-5f);
}

TEST_F(TweenTest, RotateByAddsToTheLocalRotationAndRotateToReachesItsAngles) {
  engine::GameObject& card = make("card");
  tween::rotateBy(card.transform(), {0, 180, 0}, 0.5f).setEase(Ease::Linear);
  step(0.25);
  glm::vec3 forward = card.transform().localRotation * glm::vec3(0, 0, 1);
  EXPECT_NEAR(forward.x, 1.0f, 1e-4f);  // a quarter turn about y
  step(0.25);
  forward = card.transform().localRotation * glm::vec3(0, 0, 1);
  // The half turn is complete, so forward points the opposite way.
  EXPECT_NEAR(forward.z, -1.0f, 1e-4f);

  engine::GameObject& lid = make("lid");
  tween::rotateTo(lid.transform(), {0, 0, -50}, 0.5f).setEase(Ease::OutBounce);
  step(0.5);
  // OutBounce rebounds on its way but ends on the target, and the angle must read as -50, not 310.
  EXPECT_NEAR(lid.transform().eulerAngles().z, -50.0f, 1e-3f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndAddUp) {
  engine::GameObject& yoyo = make("yoyo");
  engine::GameObject& spin = make("spin");
  engine::GameObject& twice = make("twice");
  int done = 0;
  tween::moveXTo(yoyo.transform(), 2.0f, 1.0f).setEase(Ease::Linear).setLoops(-1, LoopMode::Yoyo);
  tween::rotateBy(spin.transform(), {0, 0, 360}, 0.25f)
      .setEase(Ease::Linear)
      .setLoops(-1, LoopMode::Incremental);
  tween::moveXTo(twice.transform(), 1.0f, 1.0f)
      .setEase(Ease::Linear)
      .setLoops(2, LoopMode::Restart)
      .onDone([&] { ++done; });
  // The steps here are sums of powers of two, so the clock carries no rounding error onto the loop
  // ends tested below. At 1.5 s the yoyo is half back from 2, and the two-pass move is half
  // through its second pass.
  step(1.5);                                                // one long frame passing a loop end
  EXPECT_NEAR(yoyo.transform().position().x, 1.0f, 1e-4f);  // on the way back
  EXPECT_NEAR(twice.transform().position().x, 0.5f, 1e-4f);
  EXPECT_EQ(done, 0);
  step(0.0625);  // spin: 1.5625 s = 6.25 turns
  // A quarter turn beyond six whole ones carries the x axis onto y.
  const glm::vec3 right = spin.transform().localRotation * glm::vec3(1, 0, 0);
  EXPECT_NEAR(right.y, 1.0f, 1e-3f);
  step(0.5);
  EXPECT_FLOAT_EQ(twice.transform().position().x, 1.0f);
  EXPECT_EQ(done, 1);
  // Odd passes of a yoyo run forward, so the third ends at 2 and not at the start.
  step(0.9375);  // yoyo at 3 s: the end of its third pass, the far end again
  EXPECT_NEAR(yoyo.transform().position().x, 2.0f, 1e-3f);
}

// Steps such as 1/60 s have no exact binary form, so their sum can land just short of the tween's
// end. Completion must still come in the expected frame, neither one early nor one late.
TEST_F(TweenTest, CompletesInTheFrameItsTimeRunsOutAtCommonFrameRates) {
  struct Case {
    int fps;
    float delay, seconds;
    int loops;
  };
  // Frames of 1/fps seconds add up to the tween's time exactly on a frame boundary.
  const Case cases[] = {{30, 0.0f, 1.5f, 1}, {50, 0.2f, 1.0f, 1},  {60, 0.0f, 1.0f, 1},
                        {60, 0.5f, 0.5f, 3}, {120, 0.0f, 2.0f, 1}, {144, 0.0f, 1.0f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fps << " fps, delay " << c.delay << ", " << c.loops
                                      << " x " << c.seconds << " s");
    engine::GameObject& o = make();
    int doneAtFrame = -1;
    int frame = 0;
    tween::moveXTo(o.transform(), 1.0f, c.seconds).setDelay(c.delay).setLoops(c.loops).onDone([&] {
      doneAtFrame = frame;
    });
    // Delay plus all passes, in frames: 0.5 s and three passes of 0.5 s at 60 fps make 120.
    // Rounding is needed because a delay such as 0.2 is not exact either.
    const int expected = static_cast<int>(std::lround((c.delay + c.seconds * c.loops) * c.fps));
    // Two spare frames let a late completion report its frame number instead of -1.
    for (frame = 1; frame <= expected + 2 && doneAtFrame < 0; ++frame) step(1.0 / c.fps);
    EXPECT_EQ(doneAtFrame, expected);
    // Ends a tween that did not finish, since its callback refers to variables of this pass. The
    // empty frame that follows lets the destruction take effect without advancing time.
    scene().destroy(o);
    step(0.0);
  }
}

TEST_F(TweenTest, ShakeSwingsAroundTheRestPositionAndReturnsToIt) {
  engine::GameObject& cam = make("camera");
  cam.transform().localPosition = {1, 2, -5};
  bool done = false;
  tween::shakePosition(cam.transform(), 0.5f, {.strength = 1.0f, .vibrato = 10, .randomness = 90})
      .onDone([&] { done = true; });
  float largest = 0.0f;
  // 29 frames of 1/60 s stay just inside the 0.5 s shake, so each sample is taken while it still
  // swings.
  for (int i = 0; i < 29; ++i) {
    step(1.0 / 60.0);
    const glm::vec3 p = cam.transform().localPosition;
    EXPECT_FLOAT_EQ(p.z, -5.0f);
    largest = std::max(largest, glm::length(glm::vec2(p.x - 1, p.y - 2)));
  }
  EXPECT_GT(largest, 0.2f);
  // The strength is the limit on the distance from rest, and the lower bound above shows that the
  // shake moved at all.
  EXPECT_LE(largest, 1.0f + 1e-4f);
  step(0.1);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(cam.transform().localPosition.x, 1.0f);
  EXPECT_FLOAT_EQ(cam.transform().localPosition.y, 2.0f);
}

TEST_F(TweenTest, DoneCallbackMayChainTheNextTween) {
  engine::GameObject& spike = make("spike");
  int cycles = 0;
  // Declared before it is given a value because the two functions refer to each other.
  std::function<void()> down;
  std::function<void()> up = [&] {
    tween::moveYTo(spike.transform(), 0.0f, 0.5f, Space::Local).onDone([&] {
      ++cycles;
      down();
    });
  };
  down = [&] { tween::moveYTo(spike.transform(), -1.0f, 0.5f, Space::Local).onDone(up); };
  down();
  run(2.0, 0.05);
  // A full cycle takes about 1 s, so 2 s leave ample room for frames lost in handing over. At most
  // one tween may be alive, which shows that finished ones do not pile up.
  EXPECT_GE(cycles, 1);
  EXPECT_LE(engine::TweenService::current()->aliveCount(), 1u);
}

TEST_F(TweenTest, AColorableThatIsNoComponentIsRefused) {
  struct Loose : engine::Colorable {
    engine::Color color() const override { return {}; }
    void setColor(const engine::Color&) override {}
  } loose;
  // With no component there is no owning object to tie the tween to, so the call logs the reason
  // and returns a reference that is already dead.
  TweenRef t = tween::fadeTo(loose, 0.0f, 1.0f);
  EXPECT_FALSE(t.isAlive());
  EXPECT_TRUE(engine::Log::contains("fadeTo needs a component"));
}

}  // namespace
