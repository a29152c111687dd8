#pragma once

#include "engine/anim/tween.hpp"
#include "engine/core/component.hpp"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace Battle {

// A health bar on the screen (the player's bar of the in-game screen, the boss-fight bar): a
// fill image, an optional follower behind it that catches up late, and the lives left.
// Main thread.
class FillBar : public engine::Component {
 public:
  // Fill amount 0..1 of the health left.
  engine::UiImage* fillbar = nullptr;
  // May be null.
  engine::UiImage* shrinkBar = nullptr;
  // Seconds the follower waits after a change before catching up.
  float shrinkTime = 0.5f;
  float shrinkTimer = 0.0f;
  engine::UiText* lifeCountTxt = nullptr;

  // Shows the bar full: with doAnimation the fill and the follower run from 0 to 1 over 1 s,
  // else they are set to 1 at once.
  void InitializeBar(bool doAnimation);
  // The fill shows the amount at once; the follower waits shrinkTime, then catches up.
  void UpdateFillBar(float normalizeAmount);
  // The lives left as decimal text.
  void UpdateLife(int life);
  // Hides the bar; its values are kept.
  void Deactive();

 protected:
  // Each frame: the follower's wait, then 10 % of the remaining gap per frame.
  void update() override;

 private:
  void KillFillTweens();

  engine::TweenRef fillTween_;
  engine::TweenRef shrinkTween_;
};

}  // namespace Battle
