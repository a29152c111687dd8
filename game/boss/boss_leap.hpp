#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/anim/easing.hpp"
#include "engine/core/component.hpp"

namespace Battle {

// A boss's tweened move to a point: the rise of a leap, its fall onto the landing point, a
// dash along the floor. It sits on the boss's own object and moves that object, one move at
// a time, in scaled time. It runs on its own frame step, not the boss's, so a move under way
// when the boss falls still arrives: a dying boss never hangs in the air. The action that
// started a move pauses it with the match pause and plays it on after.
//
// Allocates nothing while it runs; Start allocates nothing for a landing that captures no
// more than a pointer or two. Main thread.
class BossLeap : public engine::Component {
 public:
  // What a move changes; the axes it leaves keep whatever they are meanwhile.
  enum class Axes { All, OnlyX, OnlyY };

  struct Move {
    // World position to arrive at.
    glm::vec3 to{0.0f};
    float seconds = 0.0f;
    engine::Ease ease = engine::kDefaultEase;
    // Seconds before it sets off; where it starts from is read when the wait is over.
    float delay = 0.0f;
    Axes axes = Axes::All;
  };

  // Starts `move`; a move still under way is dropped without its landing. `landed` runs once,
  // after the step that arrives (never for a move that was stopped or replaced), and may start
  // the next move.
  void Start(const Move& move, std::function<void()> landed = {});
  // The move freezes where it stands (its wait too) / goes on from there.
  void Pause();
  void Play();
  // Ends the move where it stands, without its landing.
  void Stop();

  // A move is waiting or under way (paused ones included).
  bool Moving() const { return moving_; }
  bool Paused() const { return paused_; }

 protected:
  void update() override;

 private:
  void Advance(double dt);

  Move move_;
  std::function<void()> landed_;
  glm::vec3 from_{0.0f};
  // Seconds waited and moved, summed in double so that many small frames add up exactly.
  double waited_ = 0.0;
  double elapsed_ = 0.0;
  bool started_ = false;
  bool moving_ = false;
  bool paused_ = false;
};

}  // namespace Battle
