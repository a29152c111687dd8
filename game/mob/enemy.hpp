#pragma once

#include "game/character/controller.hpp"

namespace Battle {

// The base of the level mobs, taken from the "Character" pool by the level's spawners under
// the name of their kind. Only the step the level calls stands so far; the mobs themselves
// come with their own work. Main thread.
class Enemy : public Controller {
 public:
  Enemy() { characterType = CharacterType::Mob; }

  // Each time the mob is taken from the pool, before the spawner gives it its stats: sets it
  // up inactive, waiting for Active.
  virtual void Initialize() {}
};

}  // namespace Battle
