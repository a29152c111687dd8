/*
 * Checks how the physics world is reached and how frame time turns into fixed steps. A crate
 * moving at constant speed and a counter on the same object measure the steps in two independent
 * ways, by distance and by calls.
 */
#include "engine/physics/physics_world.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "tests/engine/physics/physics_test_support.hpp"

namespace {

using engine::Body;
using physics_test::PhysicsTest;

class PhysicsWorldTest : public PhysicsTest {};

// Counts fixed updates.
class StepCounter : public engine::Component {
 public:
  int fixedUpdates = 0;

 protected:
  void fixedUpdate() override { ++fixedUpdates; }
};

TEST_F(PhysicsWorldTest, IsAStandardServiceWithEarthGravity) {
  EXPECT_EQ(engine().service<engine::PhysicsWorld>(), &world());
  EXPECT_FLOAT_EQ(world().gravity().x, 0.0f);
  EXPECT_FLOAT_EQ(world().gravity().y, -9.81f);
}

// A run of equal frames and the number of fixed steps they should add up to.
struct FrameCase {
  double frameSeconds;
  int frames;
  int expectedSteps;
};

class PhysicsWorldStepTest : public PhysicsWorldTest,
                             public ::testing::WithParamInterface<FrameCase> {};

TEST_P(PhysicsWorldStepTest, StepsOncePerFixedDeltaOfFrameTime) {
  const FrameCase& c = GetParam();
  // Without gravity the crate keeps its speed of 1 along x, so its distance is simply 0.02 times
  // the steps.
  engine::GameObject& box = crate("Crate", {0.0f, 0.0f}, {.gravityScale = 0.0f});
  box.get<Body>()->setVelocity({1.0f, 0.0f});
  StepCounter& counter = box.add<StepCounter>();
  stepFrames(c.frames, c.frameSeconds);
  EXPECT_EQ(counter.fixedUpdates, c.expectedSteps);
  // The body moved exactly as far as that many steps of 0.02 s take it.
  EXPECT_NEAR(at(box).x, 0.02f * static_cast<float>(c.expectedSteps), 1e-5f);
}

// One frame of 0.1 s holds five steps, and one of 0.01 s holds none. Three frames of 1/60 s give
// 0.05 s, which is two steps with 0.01 s left over. Each of those frames is shorter than a step,
// so leftover time must carry over or no step would run at all.
INSTANTIATE_TEST_SUITE_P(Frames, PhysicsWorldStepTest,
                         ::testing::Values(FrameCase{0.1, 1, 5}, FrameCase{0.02, 1, 1},
                                           FrameCase{0.01, 1, 0}, FrameCase{1.0 / 60.0, 3, 2},
                                           FrameCase{1.0 / 60.0, 60, 50}));

TEST_F(PhysicsWorldTest, FrozenTimeRunsNoStep) {
  engine::GameObject& box = crate("Crate", {0.0f, 10.0f});
  // With a scale of 0 the ten frames add no game time, so the crate hangs at 10 despite gravity.
  // One frame at normal scale then shows that it was free to fall.
  engine::Time::setTimeScale(0.0f);
  stepFrames(10, 0.02);
  EXPECT_FLOAT_EQ(at(box).y, 10.0f);
  engine::Time::setTimeScale(1.0f);
  stepFrames(1, 0.02);
  EXPECT_LT(at(box).y, 10.0f);
}

}  // namespace
