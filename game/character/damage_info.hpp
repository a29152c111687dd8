#pragma once

#include <glm/vec2.hpp>

#include "engine/core/handle.hpp"
#include "game/character/character_type.hpp"

namespace engine {
struct AudioClip;
}

namespace Battle {

class Controller;

// One hit, passed by value wherever it goes: weapons, projectiles, hazards and bosses build
// it, Combat::TakeDamage receives it.
struct DamageInfo {
  // Hit points to remove.
  int damage = 0;
  // Object id of the sender: the attacking controller's object for melee hits, the attacker's
  // Combat collider for projectiles; 0 from hazards and mob specials. A hit whose sender is
  // the victim's own controller is dropped.
  int idSender = 0;
  // The direction of the push; weapons send (facing, 0).
  glm::vec2 hitDirection{0.0f};
  // World units per second: the victim's velocity becomes hitDirection x stunForce.
  float stunForce = 0.0f;
  // Seconds of stun; from 0.5 on the victim may turn about and plays the heavy reaction.
  float stunTime = 0.0f;
  CharacterType characterType = CharacterType::Character;
  // Played at the victim; may be null.
  const engine::AudioClip* impactSound = nullptr;
  // The attacker, told when this hit kills; null when there is none or it is gone.
  engine::Handle<Controller> owner;
};

}  // namespace Battle
