/*
 * Names the idle state "Idle" and marks the archer as a boss character.
 */
#include "game/boss/archer_demon.hpp"

namespace Battle {

ArcherDemonIdleState::ArcherDemonIdleState(ArcherDemon* archerDemon)
    : State(archerDemon, "Idle"), archerDemon(archerDemon) {}

ArcherDemon::ArcherDemon() {
  characterType = CharacterType::Boss;
}

}  // namespace Battle
