#pragma once

// Bare Box2D stand-ins for the benchmarks' baselines: a humanoid fighter's body as the kit
// builds it (a capsule of two circles and a box, a hit sensor, fixed rotation, no friction,
// mass 1) and a static box. Header only.
#include <box2d/box2d.h>

#include <vector>

namespace bench_support {

// Category bits of the bare worlds, standing for the engine's layers: the ground and walls
// keep Box2D's default category.
inline constexpr uint16 kBareGroundBits = 0x0001;
inline constexpr uint16 kBareFighterBits = 0x0002;
inline constexpr uint16 kBareHitBits = 0x0004;

// The capsule of a fighter: 0.6 wide, 1.8 high, its bottom 0.1 below the feet.
inline constexpr float kFighterRadius = 0.3f;
inline constexpr float kFighterCapsuleCentreY = 0.8f;
inline constexpr float kFighterStraightHalf = 0.6f;

inline b2Body* bareFighter(b2World& world, b2Vec2 feet) {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.fixedRotation = true;
  def.position = feet;
  b2Body* body = world.CreateBody(&def);
  b2FixtureDef fixture;
  fixture.friction = 0.0f;
  fixture.density = 1.0f;
  fixture.filter.categoryBits = kBareFighterBits;  // fighters pass through each other
  fixture.filter.maskBits = kBareGroundBits;
  b2CircleShape end;
  end.m_radius = kFighterRadius;
  end.m_p.Set(0.0f, kFighterCapsuleCentreY - kFighterStraightHalf);
  fixture.shape = &end;
  body->CreateFixture(&fixture);
  end.m_p.Set(0.0f, kFighterCapsuleCentreY + kFighterStraightHalf);
  body->CreateFixture(&fixture);
  b2PolygonShape middle;
  middle.SetAsBox(kFighterRadius, kFighterStraightHalf, b2Vec2(0.0f, kFighterCapsuleCentreY), 0.0f);
  fixture.shape = &middle;
  body->CreateFixture(&fixture);
  b2PolygonShape hit;
  hit.SetAsBox(0.4f, 0.9f, b2Vec2(0.0f, kFighterCapsuleCentreY), 0.0f);
  b2FixtureDef sensor;
  sensor.shape = &hit;
  sensor.isSensor = true;
  sensor.filter.categoryBits = kBareHitBits;
  sensor.filter.maskBits = 0x0000;  // as the game's layers: hit colliders touch none of these
  body->CreateFixture(&sensor);
  b2MassData mass;
  body->GetMassData(&mass);
  mass.mass = 1.0f;  // as the engine's default body mass
  body->SetMassData(&mass);
  return body;
}

inline void bareBox(b2World& world, b2Vec2 center, b2Vec2 half) {
  b2BodyDef def;
  def.position = center;
  b2Body* body = world.CreateBody(&def);
  b2PolygonShape shape;
  shape.SetAsBox(half.x, half.y);
  body->CreateFixture(&shape, 0.0f);
}

// The bare baseline of a fight benchmark: fighters' bodies between static boxes, each
// running at `speed` and turning back near the arena's side walls, as a patrol does. The
// last body stands still in the middle, as the player.
class BarePatrol {
 public:
  BarePatrol(float arenaHalfWidth, float speed) : halfWidth_(arenaHalfWidth), speed_(speed) {
    world_.SetAllowSleeping(false);  // as the engine's world
  }
  void addBox(b2Vec2 center, b2Vec2 size) {
    bareBox(world_, center, {size.x * 0.5f, size.y * 0.5f});
  }
  void addFighter(float x, float facing) {
    bodies_.push_back(bareFighter(world_, b2Vec2(x, 0.0f)));
    facing_.push_back(facing);
  }
  void step(float dt) {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      const float x = bodies_[i]->GetPosition().x;
      if (x > halfWidth_ - 1.0f) facing_[i] = -1.0f;
      if (x < -halfWidth_ + 1.0f) facing_[i] = 1.0f;
      bodies_[i]->SetLinearVelocity(b2Vec2(speed_ * facing_[i], bodies_[i]->GetLinearVelocity().y));
    }
    world_.Step(dt, 8, 3);
  }

 private:
  b2World world_{b2Vec2(0.0f, -9.81f)};
  std::vector<b2Body*> bodies_;
  std::vector<float> facing_;
  float halfWidth_;
  float speed_;
};

}  // namespace bench_support
