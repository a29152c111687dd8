/*
 * Each call locks the weak reference and changes the shared state directly, or does nothing when
 * that state is gone. TweenService reads the changes when it next advances the tween.
 */
#include "engine/anim/tween.hpp"

#include <algorithm>

#include "engine/anim/tween_state.hpp"

namespace engine {

bool TweenRef::isAlive() const {
  auto s = lock();
  // A finished or killed tween may stay in memory until the service erases it, so a successful
  // lock is not enough.
  return s && s->alive();
}

bool TweenRef::isPlaying() const {
  auto s = lock();
  return s && s->alive() && !s->paused;
}

TweenRef& TweenRef::setEase(Ease ease) {
  if (auto s = lock()) s->ease = ease;
  return *this;
}

TweenRef& TweenRef::setDelay(float seconds) {
  if (auto s = lock()) s->delay = std::max(seconds, 0.0f);
  return *this;
}

TweenRef& TweenRef::setLoops(int count, LoopMode mode) {
  if (auto s = lock()) {
    // Any negative count means for ever, and 0 becomes one pass.
    s->loops = count < 0 ? -1 : std::max(count, 1);
    s->loopMode = mode;
  }
  return *this;
}

TweenRef& TweenRef::useUnscaledTime(bool unscaled) {
  if (auto s = lock()) s->unscaled = unscaled;
  return *this;
}

TweenRef& TweenRef::onStep(std::function<void()> callback) {
  if (auto s = lock()) s->stepCallback = std::move(callback);
  return *this;
}

TweenRef& TweenRef::onDone(std::function<void()> callback) {
  if (auto s = lock()) s->doneCallback = std::move(callback);
  return *this;
}

void TweenRef::pause() {
  // The service skips paused tweens entirely, so a remaining delay stops counting too.
  if (auto s = lock()) s->paused = true;
}

void TweenRef::play() {
  if (auto s = lock()) s->paused = false;
}

void TweenRef::kill() {
  if (auto s = lock()) s->killed = true;
}

}  // namespace engine
