#pragma once

#include <glm/vec2.hpp>

#include "engine/physics/body.hpp"
#include "game/character/core_component.hpp"

namespace Battle {

// The fighter's velocity and facing. Every setter writes `workSpace`, then SetFinalVelocity
// hands it to the rigid body and to `currentVelecity`, so a later setter in the same step
// sees the new value. States may write `workSpace` themselves and call SetFinalVelocity.
class Movement : public CoreComponent {
 public:
  // The rigid body of the controller's object.
  engine::Body* rb = nullptr;
  // The velocity read at the last tick, or written last.
  glm::vec2 currentVelecity{0.0f};
  glm::vec2 workSpace{0.0f};
  // +1 right, -1 left.
  int facingDirection = 1;

  // Faces right and takes the controller's rigid body.
  void Initialize(Core& owner) override;
  // Reads the rigid body's velocity.
  void UpdateLogic();
  void SetVelocityX(float x);
  void SetVelocityY(float y);
  void SetVelocity(glm::vec2 velocity);
  void SetVelocity(glm::vec2 direction, float speed);
  void SetVelocityZero();
  void SetBodyType(engine::BodyType type);
  void Flip() { facingDirection = -facingDirection; }
  void SetFinalVelocity();
};

}  // namespace Battle
