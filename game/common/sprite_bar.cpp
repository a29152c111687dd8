/*
 * Shows health by x scale: UpdateBar moves the fill at once and restarts the follower's wait,
 * which update() counts down before closing the gap.
 */
#include "game/common/sprite_bar.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace Battle {
namespace {

// Share of the remaining gap the follower closes each frame.
constexpr float kFollowShare = 0.1f;

}  // namespace

void SpriteBar::UpdateBar(float normalizeAmount) {
  gameObject().setActive(true);
  // A negative scale would mirror the strip, hence the floor at 0.
  if (fillbar) fillbar->localScale.x = std::max(normalizeAmount, 0.0f);
  shrinkTimer = shrinkTime;
}

void SpriteBar::UpdateLife(int lifeCount) {
  for (std::size_t i = 0; i < lifeObjs.size(); ++i) {
    if (lifeObjs[i]) lifeObjs[i]->setActive(static_cast<int>(i) < lifeCount);
  }
}

void SpriteBar::Deactive() {
  gameObject().setActive(false);
}

void SpriteBar::update() {
  if (!shrinkBar || !fillbar) return;
  if (shrinkTimer > 0.0f) {
    shrinkTimer -= engine::Time::deltaTime();
    return;
  }
  // With the fill at 0.5, a follower at 1.0 goes to 0.95, then 0.905.
  shrinkBar->localScale.x += (fillbar->localScale.x - shrinkBar->localScale.x) * kFollowShare;
}

}  // namespace Battle
