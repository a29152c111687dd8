/*
 * Keeps a fighter's velocity in step with its rigid body. UpdateLogic pulls the body's value in,
 * and the setters push a new one out through SetFinalVelocity.
 */
#include "game/character/movement.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/character/controller.hpp"
#include "game/character/core.hpp"

namespace Battle {

void Movement::Initialize(Core& owner) {
  CoreComponent::Initialize(owner);
  facingDirection = 1;
  rb = owner.controller ? owner.controller->gameObject().get<engine::Body>() : nullptr;
  if (!rb) {
    engine::logError("fighter '" + gameObject().name() + "': no rigid body on its controller");
  }
}

void Movement::UpdateLogic() {
  if (rb) currentVelecity = rb->velocity();
}

void Movement::SetVelocityX(float x) {
  // The other axis comes from the cached velocity: with (3, -2) cached, x = 5 writes (5, -2).
  workSpace = glm::vec2(x, currentVelecity.y);
  SetFinalVelocity();
}

void Movement::SetVelocityY(float y) {
  workSpace = glm::vec2(currentVelecity.x, y);
  SetFinalVelocity();
}

void Movement::SetVelocity(glm::vec2 velocity) {
  workSpace = velocity;
  SetFinalVelocity();
}

void Movement::SetVelocity(glm::vec2 direction, float speed) {
  // The direction is not normalised: (3, 4) at speed 2 gives (6, 8), a speed of 10.
  workSpace = direction * speed;
  SetFinalVelocity();
}

void Movement::SetVelocityZero() {
  workSpace = glm::vec2(0.0f);
  SetFinalVelocity();
}

void Movement::SetBodyType(engine::BodyType type) {
  if (rb) rb->setType(type);
}

void Movement::SetFinalVelocity() {
  if (rb) rb->setVelocity(workSpace);
  // Updated even without a body, so later setters still combine.
  currentVelecity = workSpace;
}

}  // namespace Battle
