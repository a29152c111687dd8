#include "game/level/item_spike_trap.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/transform.hpp"
#include "game/level/spike.hpp"

namespace Battle {

void ItemSpikeTrap::onEnable() {
  for (Spike* spike : spikes) {
    if (spike) spike->damage = dam;
  }
  // After a disable in mid-move the anchor is not put back, so the new cycle sinks from wherever
  // it stopped, still over the full timeDown.
  MoveDown();
}

void ItemSpikeTrap::onDisable() {
  KillTweens();
}

void ItemSpikeTrap::update() {
  pause_.HoldTweens({&twMoveUP, &twMoveDown});
}

void ItemSpikeTrap::KillTweens() {
  twMoveUP.kill();
  twMoveDown.kill();
}

void ItemSpikeTrap::MoveDown() {
  if (!SpikeAnchor || !EndAnchor) return;
  twMoveDown = engine::tween::moveYTo(*SpikeAnchor, EndAnchor->localPosition.y, timeDown,
                                      engine::Space::Local)
                   .setDelay(timeDelayDown)
                   .setEase(ease)
                   .onDone([this] { MoveUp(); });
}

void ItemSpikeTrap::MoveUp() {
  if (!SpikeAnchor || !StartAnchor) return;
  twMoveUP = engine::tween::moveYTo(*SpikeAnchor, StartAnchor->localPosition.y, timeUp,
                                    engine::Space::Local)
                 .setDelay(timeDelayUP)
                 .setEase(ease)
                 .onDone([this] {
                   // Both handles are finished with at this point and are killed before MoveDown
                   // stores a new tween.
                   KillTweens();
                   MoveDown();
                 });
}

}  // namespace Battle
