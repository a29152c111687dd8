// One physics frame (one fixed step of 0.02 s) of twelve 1 x 1 dynamic boxes resting on a
// ground, in the engine's physics world and in a bare Box2D world with the same settings.
// The engine's frame should cost at most three times the bare step.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bench/support/headless_engine.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"

namespace {

constexpr int kBodies = 12;
constexpr float kStep = 0.02f;
constexpr float kSpacing = 1.5f;
constexpr int kSettleSteps = 100;

float bodyX(int i) {
  return (static_cast<float>(i) - kBodies / 2) * kSpacing;
}

class EngineScene {
 public:
  EngineScene() {
    engine::Scene& scene = host_.scene();
    engine::GameObject& ground = scene.create("Ground");
    ground.add<engine::BoxCollider>(engine::BoxShape{.size = {40.0f, 1.0f}});
    for (int i = 0; i < kBodies; ++i) {
      engine::GameObject& box = scene.create("Box" + std::to_string(i));
      box.setLocalPosition({bodyX(i), 1.5f, 0.0f});
      box.add<engine::BoxCollider>();
      box.add<engine::Body>();
    }
    for (int i = 0; i < kSettleSteps; ++i) host_.engine().step(kStep);
  }
  engine::Engine& engine() { return host_.engine(); }

 private:
  bench_support::HeadlessEngine host_;
};

void BM_PhysicsWorldFrame(benchmark::State& state) {
  EngineScene scene;
  engine::PhysicsWorld& world = engine::PhysicsWorld::instance();
  for (auto _ : state) {
    world.fixedStep(kStep);
    world.afterFixedStep();
  }
}
BENCHMARK(BM_PhysicsWorldFrame);

// The whole engine frame around it (every service, the scene's walks), for scale.
void BM_EngineFrameWithPhysics(benchmark::State& state) {
  EngineScene scene;
  for (auto _ : state) scene.engine().step(kStep);
}
BENCHMARK(BM_EngineFrameWithPhysics);

void BM_BareBox2DStep(benchmark::State& state) {
  b2World world(b2Vec2(0.0f, -9.81f));
  world.SetAllowSleeping(false);  // as the engine's world
  b2BodyDef groundDef;
  b2Body* ground = world.CreateBody(&groundDef);
  b2PolygonShape groundShape;
  groundShape.SetAsBox(20.0f, 0.5f);
  ground->CreateFixture(&groundShape, 0.0f);
  for (int i = 0; i < kBodies; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(bodyX(i), 1.5f);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1.0f;  // a 1 x 1 box: mass 1, as the engine's default
    fixture.friction = 0.4f;
    body->CreateFixture(&fixture);
  }
  for (int i = 0; i < kSettleSteps; ++i) world.Step(kStep, 8, 3);
  for (auto _ : state) world.Step(kStep, 8, 3);
}
BENCHMARK(BM_BareBox2DStep);

}  // namespace

BENCHMARK_MAIN();
