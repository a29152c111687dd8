#pragma once

#include "game/character/controller.hpp"

namespace Battle {

// The bot fighter of campaign matches, taken from the "Character" pool by the level's
// spawners. Only the step the level calls stands so far; the bot's mind comes with its own
// work. Main thread.
class AICharacter : public Controller {
 public:
  // After the bot was taken from the pool and before the spawner gives it its stats: sets it
  // up inactive, waiting for Active.
  virtual void Initialize() {}
};

}  // namespace Battle
