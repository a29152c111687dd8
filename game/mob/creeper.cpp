/*
 * Sets up the mob on each Initialize and puts the explosion in the place of its attack state.
 */
#include "game/mob/creeper.hpp"

#include "engine/anim/skeleton_figure.hpp"
#include "game/character/character.hpp"
#include "game/mob/creeper_explode_state.hpp"

namespace Battle {

// Defined here, where CreeperExplodeState is complete, as the unique_ptr needs to delete it.
Creeper::Creeper() = default;
Creeper::~Creeper() = default;

void Creeper::Initialize() {
  const bool first = !isFirstInit;
  GroundEnemy::Initialize();
  // The state is built once and kept for later lives.
  if (first) {
    explode_ = std::make_unique<CreeperExplodeState>(this);
  }
  attackState = explode_.get();
  if (!render && character) render = character->spine;
  if (render) render->tint = engine::Color{};
}

}  // namespace Battle
