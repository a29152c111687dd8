/*
 * Gathers a fighter's movement, senses and combat parts and drives them for its controller.
 * Initialize must come first, as it finds the parts and hands each a link back to this core; the
 * other methods skip a part that was not found.
 */
#include "game/character/core.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/combat.hpp"
#include "game/character/movement.hpp"

namespace Battle {

void Core::Initialize(Controller& owner) {
  controller = &owner;
  // The search runs once; later calls reuse the pointers and only initialise the parts again.
  if (isFirstInit) {
    isFirstInit = false;
    movement = gameObject().getInChildren<Movement>(true);
    collisionSenses = gameObject().getInChildren<CollisionSenses>(true);
    combat = gameObject().getInChildren<Combat>(true);
    if (!movement || !collisionSenses || !combat) {
      engine::logError("fighter '" + gameObject().name() +
                       "': its core lacks movement, senses or combat; it will not move or be hit");
    }
  }
  if (movement) movement->Initialize(*this);
  if (collisionSenses) collisionSenses->Initialize(*this);
  if (combat) combat->Initialize(*this);
  pause = false;
}

void Core::UpdateLogicCore() {
  // Returning here also holds the stun countdown, so a stunned fighter resumes with the same time
  // left.
  if (pause) return;
  if (movement) movement->UpdateLogic();
  if (combat) combat->UpdateLogic();
}

void Core::Active() {
  pause = false;
  gameObject().setActive(true);
  if (movement) movement->SetVelocityZero();
  // The stun of the hit that killed must not hold the fighter when it comes back.
  if (combat) combat->ClearStun();
}

void Core::Deactive() {
  gameObject().setActive(false);
}

void Core::Pause() {
  pause = true;
  // The tick flag alone would not stop the physics, so the body is made static as well.
  if (movement) movement->SetBodyType(engine::BodyType::Static);
}

void Core::Resume() {
  pause = false;
  if (movement) movement->SetBodyType(engine::BodyType::Dynamic);
}

}  // namespace Battle
