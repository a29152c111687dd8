#include "game/common/match_pause_watch.hpp"

#include "game/character/match_link.hpp"

namespace Battle {

MatchPauseWatch::Change MatchPauseWatch::Poll() {
  const bool paused = MatchState() == GAMESTATE::PAUSE;
  if (paused == paused_) return Change::None;
  paused_ = paused;
  return paused ? Change::Began : Change::Ended;
}

}  // namespace Battle
