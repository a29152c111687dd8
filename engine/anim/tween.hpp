#pragma once

#include <functional>
#include <memory>

#include "engine/anim/easing.hpp"

namespace engine {

struct TweenState;

// How a looping tween starts each pass: from the start again, back and forth, or from where
// the last pass ended (a rotation by 360 degrees that keeps turning).
enum class LoopMode { Restart, Yoyo, Incremental };

// Whether a transform tween reads and writes world or parent-relative values.
enum class Space { World, Local };

// A handle to a running tween. Copies refer to the same tween; a default one, or one whose
// tween finished, was killed or lost its target, does nothing. The setters return the handle
// so a tween can be configured where it is made:
//   tween::scaleTo(coin, glm::vec3(1), 0.4f).setEase(Ease::OutElastic).setDelay(0.2f);
// Main thread only.
class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // Still waiting out its delay or running (paused ones included).
  bool isAlive() const;
  bool isPlaying() const;

  // Set before the tween starts; the ease of a running tween changes from its next step.
  TweenRef& setEase(Ease ease);
  // Seconds to wait before the first step; the start value is read when the wait ends.
  TweenRef& setDelay(float seconds);
  // `count` passes in all, -1 for ever. A tween looping for ever never completes.
  TweenRef& setLoops(int count, LoopMode mode = LoopMode::Restart);
  // Count real time instead of game time, so a time scale of 0 does not freeze it.
  TweenRef& useUnscaledTime(bool unscaled = true);
  // After every change of the value, including the last one.
  TweenRef& onStep(std::function<void()> callback);
  // Once, after the last step; not when the tween is killed or its target goes away.
  TweenRef& onDone(std::function<void()> callback);

  void pause();
  void play();
  // Stops where it stands, without the completion callback.
  void kill();

 private:
  std::shared_ptr<TweenState> lock() const { return state_.lock(); }
  std::weak_ptr<TweenState> state_;
};

}  // namespace engine
