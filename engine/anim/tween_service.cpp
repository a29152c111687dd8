#include "engine/anim/tween_service.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween_state.hpp"
#include "engine/core/engine.hpp"

namespace engine {
namespace {
// Seconds of slack when a time is reached, so that frames adding up to a tween's time (in
// float seconds) end it in that frame rather than the next.
constexpr double kTimeSlack = 1e-6;
}  // namespace

TweenService* TweenService::current() {
  return Engine::exists() ? Engine::current().service<TweenService>() : nullptr;
}

void TweenService::add(std::shared_ptr<TweenState> tween) {
  tweens_.push_back(std::move(tween));
}

void TweenService::killTweensOf(const GameObject& object) {
  for (auto& t : tweens_) {
    if (t->targetObject == &object) t->killed = true;
  }
}

void TweenService::killTweensOf(const Component& component) {
  for (auto& t : tweens_) {
    if (t->component == &component) t->killed = true;
  }
}

void TweenService::killAll() {
  for (auto& t : tweens_) t->killed = true;
}

std::size_t TweenService::aliveCount() const {
  std::size_t n = 0;
  for (const auto& t : tweens_) n += t->alive() ? 1 : 0;
  return n;
}

void TweenService::tweens(double delta, double unscaledDelta) {
  // Tweens made by callbacks during this pass start with the next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenState> t = tweens_[i];  // a callback may grow the list
    if (!t->alive()) continue;
    if (!t->target.alive() || (t->component && !t->targetComponent.alive())) {
      t->killed = true;
      continue;
    }
    if (t->paused) continue;
    advance(*t, t->unscaled ? unscaledDelta : delta);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return !t->alive(); });
}

bool TweenService::advance(TweenState& t, double dt) {
  if (t.delayElapsed < t.delay) {
    t.delayElapsed += dt;
    if (t.delayElapsed + kTimeSlack < t.delay) return true;
    dt = std::max(0.0, t.delayElapsed - t.delay);
    t.delayElapsed = t.delay;
  }
  if (!t.started) {
    t.started = true;
    if (t.begin) t.begin();
    if (!t.alive()) return false;
  }

  t.elapsed += dt;
  const bool forever = t.loops < 0;
  const int loops = forever ? 0 : std::max(t.loops, 1);
  bool last = false;
  if (t.duration <= 0.0f) {
    last = true;
  } else if (t.elapsed + kTimeSlack >= t.duration) {
    const int passes = static_cast<int>(std::floor((t.elapsed + kTimeSlack) / t.duration));
    if (!forever && t.passesDone + passes >= loops) {
      last = true;
    } else {
      t.passesDone += passes;
      t.elapsed = std::max(0.0, t.elapsed - passes * static_cast<double>(t.duration));
    }
  }

  float progress;
  int pass;
  if (last) {
    pass = forever ? t.passesDone : loops - 1;
    progress = 1.0f;
  } else {
    pass = t.passesDone;
    progress = static_cast<float>(t.elapsed / t.duration);
  }
  if (t.loopMode == LoopMode::Yoyo && pass % 2 == 1) progress = 1.0f - progress;
  float amount = t.easeIgnored ? progress : applyEase(t.ease, progress);
  if (t.loopMode == LoopMode::Incremental) amount += static_cast<float>(pass);

  if (t.apply) t.apply(amount);
  if (t.stepCallback && t.alive()) t.stepCallback();
  if (!last || !t.alive()) return t.alive();
  t.finished = true;
  if (t.doneCallback) {
    // Moved out first: the callback may make new tweens or drop the last reference to this one.
    auto done = std::move(t.doneCallback);
    done();
  }
  return false;
}

}  // namespace engine
