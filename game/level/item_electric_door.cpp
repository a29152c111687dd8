#include "game/level/item_electric_door.hpp"

#include "engine/core/time.hpp"
#include "game/character/match_link.hpp"
#include "game/level/clip_player.hpp"
#include "game/level/electric.hpp"

namespace Battle {
namespace {

constexpr const char* kOpenClip = "ElectricDoor_Open";
constexpr const char* kCloseClip = "ElectricDoor_Close";

}  // namespace

void ItemElectricDoor::start() {
  currentTimeWait = timeDuration;
  if (electric) electric->SetDamage(damage);
}

void ItemElectricDoor::update() {
  // The match pause holds the door as it holds the fighters.
  if (currentTimeWait <= 0.0f || MatchState() == GAMESTATE::PAUSE) return;
  currentTimeWait -= engine::Time::fixedDeltaTime();
  if (currentTimeWait > 0.0f) return;
  if (animation) animation->Play(isOpen ? kCloseClip : kOpenClip);
  isOpen = !isOpen;
  currentTimeWait = timeDuration;
}

}  // namespace Battle
