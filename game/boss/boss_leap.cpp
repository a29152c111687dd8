#include "game/boss/boss_leap.hpp"

#include <utility>

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace Battle {

void BossLeap::Start(const Move& move, std::function<void()> landed) {
  move_ = move;
  landed_ = std::move(landed);
  waited_ = 0.0;
  elapsed_ = 0.0;
  started_ = false;
  paused_ = false;
  moving_ = true;
}

void BossLeap::Pause() {
  if (moving_) paused_ = true;
}

void BossLeap::Play() {
  paused_ = false;
}

void BossLeap::Stop() {
  moving_ = false;
  paused_ = false;
  landed_ = nullptr;
}

void BossLeap::update() {
  if (!moving_ || paused_) return;
  Advance(engine::Time::deltaTime());
}

void BossLeap::Advance(double dt) {
  if (!started_) {
    waited_ += dt;
    if (waited_ < move_.delay) return;
    // The time beyond the wait already counts towards the move.
    dt = waited_ - move_.delay;
    from_ = transform().position();
    started_ = true;
  }
  elapsed_ += dt;
  const bool arrived = elapsed_ >= move_.seconds;
  const float k =
      arrived ? 1.0f : engine::applyEase(move_.ease, static_cast<float>(elapsed_ / move_.seconds));
  glm::vec3 p = transform().position();
  for (int i = 0; i < 3; ++i) {
    const bool moved = move_.axes == Axes::All || (move_.axes == Axes::OnlyX && i == 0) ||
                       (move_.axes == Axes::OnlyY && i == 1);
    if (moved) p[i] = from_[i] + (move_.to[i] - from_[i]) * k;
  }
  transform().setPosition(p);
  if (!arrived) return;
  moving_ = false;
  // Taken out first: the landing may start the next move, with a landing of its own.
  std::function<void()> landed = std::move(landed_);
  landed_ = nullptr;
  if (landed) landed();
}

}  // namespace Battle
