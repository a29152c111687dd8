#pragma once

#include <functional>

#include "engine/anim/easing.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class Component;
class GameObject;

// One tween's timing and its value writer. Made by the tween makers, ticked by TweenService;
// others see it only through TweenRef.
struct TweenState {
  // The object whose destruction ends the tween, and the component the value belongs to when
  // it belongs to one (null for transform tweens).
  Handle<GameObject> target;
  const GameObject* targetObject = nullptr;
  Handle<Component> targetComponent;
  const Component* component = nullptr;

  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = kDefaultEase;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  bool unscaled = false;
  // Progress is handed on unshaped (shakes walk their own path).
  bool easeIgnored = false;

  // Reads the start value once the delay is over.
  std::function<void()> begin;
  // Writes the value for an eased progress; Incremental loops add the number of passes done.
  std::function<void(float amount)> apply;
  std::function<void()> stepCallback;
  std::function<void()> doneCallback;

  // Seconds, summed in double: frames of 1/60 s summed in float fall short of 1 s after 60.
  double delayElapsed = 0.0;
  double elapsed = 0.0;  // within the current pass
  int passesDone = 0;
  bool started = false;
  bool paused = false;
  bool killed = false;
  bool finished = false;

  bool alive() const { return !killed && !finished; }
};

}  // namespace engine
