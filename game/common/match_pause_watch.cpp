#include "game/common/match_pause_watch.hpp"

#include "engine/anim/tween.hpp"
#include "game/character/match_link.hpp"

namespace Battle {

MatchPauseWatch::Change MatchPauseWatch::Poll() {
  const bool paused = MatchState() == GAMESTATE::PAUSE;
  if (paused == paused_) return Change::None;
  paused_ = paused;
  return paused ? Change::Began : Change::Ended;
}

void MatchPauseWatch::HoldTweens(std::initializer_list<engine::TweenRef*> tweens) {
  const Change change = Poll();
  if (change == Change::None) return;
  for (engine::TweenRef* tween : tweens) {
    if (!tween) continue;
    if (change == Change::Began) {
      tween->pause();
    } else {
      tween->play();
    }
  }
}

}  // namespace Battle
