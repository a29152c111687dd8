#pragma once

#include <glm/vec2.hpp>

namespace engine {
class ContentRecord;
}

namespace Battle {

class Boss;

// One hitbox of a boss's clip event: a box (size) or a circle (radius > 0) at the boss's
// position plus offset, the x mirrored by the facing, on the boss's target layers.
struct BossHitbox {
  glm::vec2 offset{0.0f};
  glm::vec2 size{1.0f, 1.0f};
  float radius = 0.0f;
  // The boss's damage is divided by this (integer division).
  int damageDivisor = 1;
  float stunForce = 0.0f;
  float stunTime = 0.0f;
  // The hit's direction is (facing, directionY): a blow that also lifts has a y above 0.
  float directionY = 0.0f;
  // The boss's own kind goes into the hit record, else 0.
  bool ownType = true;
};

// A hitbox from a boss file: "offset", "size", "radius", "damageDivisor", "stunForce",
// "stunTime", "directionY", "ownType"; a field left out keeps the value of `base`.
BossHitbox ReadHitbox(const engine::ContentRecord& record, const BossHitbox& base = {});

// Hits every fighter in the hitbox except the boss itself; returns how many were hit.
// Allocates nothing: the query writes into a fixed buffer.
int FireHitbox(Boss& boss, const BossHitbox& hitbox);

}  // namespace Battle
