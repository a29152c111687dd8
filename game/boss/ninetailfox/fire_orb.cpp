#include "game/boss/ninetailfox/fire_orb.hpp"

#include "engine/anim/easing.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "game/boss/boss_shot.hpp"

namespace Battle {

void FireOrb::Active(int facingDirection, DamageInfo hit) {
  gameObject().setActive(true);
  damageInfo = hit;
  const glm::vec3 p = transform().position();
  engine::tween::moveXTo(transform(), p.x + static_cast<float>(facingDirection) * kRiseForward,
                         kRiseSeconds)
      .setEase(engine::Ease::Linear);
  engine::tween::moveYTo(transform(), p.y + kRiseUp, kRiseSeconds).setEase(engine::Ease::Linear);
  startRoutine(StartThrow());
}

engine::Routine FireOrb::StartThrow() {
  co_await engine::waitSeconds(kFirstThrowAfter);
  for (int thrown = 0;; ++thrown) {
    if (thrown >= engine::Random::range(kThrowsMin, kThrowsMax + 1)) break;
    ThrowOne();
    co_await engine::waitSeconds(kThrowEvery);
  }
  gameObject().setActive(false);
}

void FireOrb::ThrowOne() {
  if (!shooter) return;
  const int degrees = engine::Random::range(kAngleMin, kAngleMax + 1);
  FireBossShot(*shooter, {.projectileTemplate = fireBallTemplate,
                          .from = transform().position(),
                          .direction = DirectionAt(static_cast<float>(degrees)),
                          .hit = damageInfo});
}

}  // namespace Battle
