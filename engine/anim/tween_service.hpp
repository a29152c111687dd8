#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/engine_service.hpp"

namespace engine {

class Component;
class GameObject;
struct TweenState;

// Runs every tween once per frame, after the deferred steps and before the animation update.
// A tween whose target object was freed is dropped without its completion callback.
// Main thread only.
class TweenService : public EngineService {
 public:
  // The running engine's tween service, or null when none was installed.
  static TweenService* current();

  void add(std::shared_ptr<TweenState> tween);
  void killTweensOf(const GameObject& object);
  void killTweensOf(const Component& component);
  void killAll();
  // Tweens waiting or running.
  std::size_t aliveCount() const;

  void tweens(double delta, double unscaledDelta) override;

 private:
  // Advances one tween; false when it is done with.
  static bool advance(TweenState& tween, double dt);

  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
