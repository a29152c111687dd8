#include "engine/render/particle_emitter.hpp"

#include <gtest/gtest.h>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/draw_list.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::ParticleEmitter;

class ParticleEmitterTest : public testing_support::EngineTest {
 protected:
  // Settings are assigned after the component is added, and nothing is emitted until play is
  // called.
  ParticleEmitter& makeEmitter(const engine::ParticleSettings& settings) {
    ParticleEmitter& e = scene().create("Effect").add<ParticleEmitter>();
    e.settings = settings;
    return e;
  }
  // Settings for particles that stand still. Equal minimum and maximum values take the randomness
  // out, and a rate of 0 leaves the burst as the only source, so counts and lifetimes are exact.
  static engine::ParticleSettings still(int burst, float lifetime) {
    engine::ParticleSettings s;
    s.burstCount = burst;
    s.rate = 0.0f;
    s.lifetimeMin = s.lifetimeMax = lifetime;
    s.speedMin = s.speedMax = 0.0f;
    s.duration = 0.1f;
    return s;
  }
};

TEST_F(ParticleEmitterTest, PlayEmitsTheBurstAtOnce) {
  struct Case {
    int burst;
    int max;
    int expected;
  };
  // The last case asks for 40 with room for 25, and the burst is cut to 25.
  for (const Case c : {Case{10, 256, 10}, Case{0, 256, 0}, Case{40, 25, 25}}) {
    engine::ParticleSettings s = still(c.burst, 1.0f);
    s.maxParticles = c.max;
    ParticleEmitter& e = makeEmitter(s);
    e.play();
    EXPECT_EQ(e.particleCount(), c.expected) << c.burst << " of at most " << c.max;
    // Emitting depends on the duration still running, not on particles, so it holds even for a
    // burst of 0.
    EXPECT_TRUE(e.isEmitting());
  }
}

TEST_F(ParticleEmitterTest, BurstsAfterTheFirstFrameNeverMoveTheParticleStore) {
  engine::ParticleSettings s = still(3, 0.05f);
  s.maxParticles = 40;
  ParticleEmitter& e = makeEmitter(s);
  step();
  const ParticleEmitter::Particle* store = e.particles().data();
  ASSERT_NE(store, nullptr);
  // Bursts piling up to the cap, as hits in quick succession do.
  for (int i = 0; i < 20; ++i) e.play();
  EXPECT_EQ(e.particleCount(), 40);
  EXPECT_EQ(e.particles().data(), store);
}

TEST_F(ParticleEmitterTest, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleEmitter& e = makeEmitter(still(12, 0.5f));
  e.play();
  // 0.45 s is short of the lifetime of 0.5, and 0.55 s is past it. By then the duration of 0.1 is
  // over too, so the emitter is no longer alive.
  run(0.45);
  EXPECT_EQ(e.particleCount(), 12);
  run(0.1);
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_FALSE(e.isAlive());
}

TEST_F(ParticleEmitterTest, TheRateEmitsForTheDurationOnly) {
  // A lifetime of 10 outlasts the test, so the count is the number emitted.
  engine::ParticleSettings s = still(5, 10.0f);
  s.rate = 30.0f;
  s.duration = 1.0f;
  ParticleEmitter& e = makeEmitter(s);
  e.play();
  run(1.02);
  // The burst of 5 plus 30 per second for one second gives 35. One more or less is allowed for
  // where frames fall at the end of the duration.
  EXPECT_NEAR(e.particleCount(), 5 + 30, 1);
  EXPECT_FALSE(e.isEmitting());
  const int count = e.particleCount();
  run(1.0);
  EXPECT_EQ(e.particleCount(), count);
}

TEST_F(ParticleEmitterTest, ALoopingEmitterBurstsAgainUntilStopped) {
  engine::ParticleSettings s = still(4, 10.0f);
  s.looping = true;
  s.duration = 0.5f;
  ParticleEmitter& e = makeEmitter(s);
  e.play();
  run(1.02);
  // Bursts at 0, 0.5 and 1.0 s give 3 x 4 = 12. The extra 0.02 s makes sure the third one is
  // included.
  EXPECT_EQ(e.particleCount(), 12);
  e.stop();
  // A plain stop ends emission but leaves living particles; with both arguments true they are
  // removed as well.
  run(1.0);
  EXPECT_EQ(e.particleCount(), 12);
  EXPECT_FALSE(e.isEmitting());
  e.stop(true, true);
  EXPECT_EQ(e.particleCount(), 0);
}

TEST_F(ParticleEmitterTest, ParticlesStayInWorldSpaceWhenTheEmitterMoves) {
  ParticleEmitter& e = makeEmitter(still(3, 5.0f));
  e.transform().localPosition = {2, 3, 0};
  e.play();
  // Moved after the burst but before the first frame: particles keep the place where they were
  // emitted.
  e.transform().localPosition = {50, 50, 0};
  run(0.5);
  for (const auto& p : e.particles()) {
    EXPECT_FLOAT_EQ(p.position.x, 2.0f);
    EXPECT_FLOAT_EQ(p.position.y, 3.0f);
  }
}

TEST_F(ParticleEmitterTest, SpeedDirectionAndGravityMoveTheParticles) {
  engine::ParticleSettings s = still(6, 5.0f);
  s.speedMin = s.speedMax = 4.0f;
  s.direction = 0.0f;
  s.spread = 0.0f;
  s.gravity = {0.0f, -10.0f};
  ParticleEmitter& e = makeEmitter(s);
  e.play();
  // Read before any frame, so gravity has not acted yet. Direction 0 points along +x.
  for (const auto& p : e.particles()) {
    EXPECT_NEAR(p.velocity.x, 4.0f, 1e-5f);
    EXPECT_NEAR(p.velocity.y, 0.0f, 1e-5f);
  }
  run(0.5);
  for (const auto& p : e.particles()) {
    // After 0.5 s: x = 4 x 0.5 = 2, downward speed 10 x 0.5 = 5 and a fall of about 1.25. The
    // tolerances leave room for moving in frame-sized steps.
    EXPECT_NEAR(p.position.x, 2.0f, 0.05f);
    EXPECT_NEAR(p.velocity.y, -5.0f, 0.2f);
    EXPECT_LT(p.position.y, -1.0f);
  }
}

TEST_F(ParticleEmitterTest, AMirroredOrTurnedEmitterTurnsItsDirection) {
  struct Case {
    glm::vec3 scale;
    float zTurn;
    float xTurn;
    glm::vec2 expected;
  };
  // Direction 0 starts along +x. A negative x scale flips it to -x, and a turn of 90 degrees about
  // z makes it +y.
  const Case cases[] = {
      {{1, 1, 1}, 0.0f, 0.0f, {1, 0}},
      {{-1, 1, 1}, 0.0f, 0.0f, {-1, 0}},
      {{1, 1, 1}, 90.0f, 0.0f, {0, 1}},
      // Content turned about x for a 3-D view keeps its authored direction.
      {{1, 1, 1}, 0.0f, -90.0f, {1, 0}},
  };
  for (const Case& c : cases) {
    engine::ParticleSettings s = still(1, 5.0f);
    // At speed 1 the velocity equals the direction, so it can be compared with the expected vector
    // directly.
    s.speedMin = s.speedMax = 1.0f;
    s.direction = 0.0f;
    s.spread = 0.0f;
    ParticleEmitter& e = makeEmitter(s);
    e.transform().localScale = c.scale;
    e.transform().setEulerAngles({c.xTurn, 0.0f, c.zTurn});
    e.play();
    ASSERT_EQ(e.particleCount(), 1);
    EXPECT_NEAR(e.particles()[0].velocity.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(e.particles()[0].velocity.y, c.expected.y, 1e-4f);
  }
}

TEST_F(ParticleEmitterTest, ColourAndSizeChangeOverLife) {
  engine::ParticleSettings s = still(1, 1.0f);
  s.colorStart = engine::Color{1, 0, 0, 1};
  s.colorEnd = engine::Color{0, 0, 1, 0};
  s.sizeStart = 0.4f;
  s.sizeEnd = 0.0f;
  ParticleEmitter& e = makeEmitter(s);
  e.play();
  run(0.5);
  ASSERT_EQ(e.particleCount(), 1);
  const auto& p = e.particles()[0];
  const engine::Color c = e.colorOf(p);
  // Uses the particle's real age, because whole frames need not add up to exactly 0.5 s. Colour,
  // alpha and size all run in a straight line from start to end over this fraction.
  const float t = p.age / p.lifetime;
  EXPECT_NEAR(c.r, 1.0f - t, 1e-5f);
  EXPECT_NEAR(c.b, t, 1e-5f);
  EXPECT_NEAR(c.a, 1.0f - t, 1e-5f);
  EXPECT_NEAR(e.sizeOf(p), 0.4f * (1.0f - t), 1e-5f);
}

TEST_F(ParticleEmitterTest, DrawsOneShapePerParticleInWorldSpace) {
  engine::ParticleSettings s = still(7, 1.0f);
  s.layer = 4;
  s.order = 2;
  s.colorEnd = s.colorStart;
  // Squares and circles alike give one triangle command per particle, carrying the layer and order
  // from the settings.
  for (auto shape : {engine::ParticleShape::Square, engine::ParticleShape::Circle}) {
    s.shape = shape;
    ParticleEmitter& e = makeEmitter(s);
    e.play();
    engine::DrawList list;
    e.draw(list);
    ASSERT_EQ(list.commands().size(), 7u);
    for (const auto& command : list.commands()) {
      EXPECT_EQ(command.kind, engine::DrawCommand::Kind::Triangles);
      EXPECT_EQ(command.paint.space, engine::DrawSpace::World);
      EXPECT_EQ(command.paint.layer, 4);
      EXPECT_EQ(command.paint.order, 2);
    }
  }
}

TEST_F(ParticleEmitterTest, PlayReachesTheEmittersBelow) {
  ParticleEmitter& parent = makeEmitter(still(2, 1.0f));
  engine::GameObject& child = scene().create("Child", &parent.transform());
  ParticleEmitter& below = child.add<ParticleEmitter>();
  below.settings = still(3, 1.0f);
  // Play and stop reach the emitter on the child object. With false, play is meant for the parent
  // alone, and the child's count stays at 3.
  parent.play();
  EXPECT_EQ(below.particleCount(), 3);
  parent.stop();
  EXPECT_FALSE(below.isEmitting());
  parent.play(false);
  EXPECT_EQ(below.particleCount(), 3);
}

TEST_F(ParticleEmitterTest, DeactivatingClearsTheEffect) {
  ParticleEmitter& e = makeEmitter(still(5, 3.0f));
  e.play();
  // The particles are gone at once, without waiting for a frame.
  e.gameObject().setActive(false);
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_FALSE(e.isAlive());
}

TEST_F(ParticleEmitterTest, APooledEffectGoesBackWhenDoneIfAsked) {
  engine::ObjectPool& fx = engine::PoolRegistry::current().pool("FX");
  for (bool despawn : {true, false}) {
    const std::string name = despawn ? "FireDeath" : "ExplosionRed";
    // The function is stored with the template, so it holds its own copies of the flag and the
    // name.
    fx.addTemplate(name, [despawn, name](engine::Scene& s, engine::Transform* parent) {
      engine::GameObject& o = s.create(name, parent);
      auto& a = o.add<ParticleEmitter>();
      a.settings = still(3, 0.3f);
      a.settings.despawnWhenDone = despawn;
      // The smoke sits on a child and lives 0.6 s against 0.3 for the main particles, so the
      // effect as a whole ends later than its root emitter.
      auto& b = s.create("Smoke", &o.transform()).add<ParticleEmitter>();
      b.settings = still(3, 0.6f);
      return &o;
    });
    engine::GameObject* effect = fx.spawn(name, {1, 2, 0});
    // An effect that has not been played must not be taken for a finished one, even though it has
    // no particles.
    run(0.5);
    EXPECT_TRUE(fx.isSpawned(*effect)) << "not played yet: " << name;
    effect->get<ParticleEmitter>()->play();
    // At 0.4 s the root's particles are dead but the smoke is not, so the object stays out. At 0.7
    // s both are done, and it goes back only if despawnWhenDone was set.
    run(0.4);
    EXPECT_TRUE(fx.isSpawned(*effect)) << "the smoke still lives: " << name;
    run(0.3);
    EXPECT_EQ(fx.isSpawned(*effect), !despawn) << name;
  }
}

}  // namespace
