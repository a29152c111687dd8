#pragma once

#include <initializer_list>

namespace engine {
class TweenRef;
}

namespace Battle {

// Tells a piece that runs by itself (a trap's tweens, a door's clock, a shot in flight) when
// the match pause begins and ends, so that it freezes with the fighters. Its owner polls it
// once a frame. Main thread.
class MatchPauseWatch {
 public:
  enum class Change { None, Began, Ended };

  // Reads the match state: what changed since the last call.
  Change Poll();
  // Polls, and pauses the tweens as the pause begins and plays them again as it ends.
  void HoldTweens(std::initializer_list<engine::TweenRef*> tweens);
  bool Paused() const { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace Battle
