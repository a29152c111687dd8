#include "game/level/item_saw_trap.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/transform.hpp"

namespace Battle {
namespace {

constexpr float kFullTurnDegrees = 360.0f;

}  // namespace

void ItemSawTrap::start() {
  if (!SawAnchor) return;
  spin_ = engine::tween::rotateBy(*SawAnchor, {0.0f, 0.0f, kFullTurnDegrees}, timeRotate)
              .setEase(engine::Ease::Linear)
              .setLoops(-1, engine::LoopMode::Incremental);
  Travel(true);
}

void ItemSawTrap::update() {
  pause_.HoldTweens({&spin_, &travel_});
}

void ItemSawTrap::Travel(bool toEnd) {
  engine::Transform* to = toEnd ? EndAnchor : StartAnchor;
  if (!SawAnchor || !to) return;
  travel_ =
      engine::tween::moveTo(*SawAnchor, to->localPosition, timeMoveDuration, engine::Space::Local)
          .setDelay(delayTime)
          .setEase(engine::Ease::Linear)
          .onDone([this, toEnd] { Travel(!toEnd); });
}

}  // namespace Battle
