#include "game/common/fill_bar.hpp"

#include <string>

#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"

namespace Battle {
namespace {

// Seconds of the fill-up animation of InitializeBar(true).
constexpr float kFillUpSeconds = 1.0f;
// Share of the remaining gap the follower closes each frame.
constexpr float kFollowShare = 0.1f;

engine::TweenRef fillUp(engine::UiImage& image) {
  image.fillAmount = 0.0f;
  engine::UiImage* target = &image;
  return engine::tween::floatTo(image, 0.0f, 1.0f, kFillUpSeconds,
                                [target](float v) { target->fillAmount = v; });
}

}  // namespace

void FillBar::InitializeBar(bool doAnimation) {
  shrinkTimer = 0.0f;
  gameObject().setActive(true);
  KillFillTweens();
  if (doAnimation) {
    if (fillbar) fillTween_ = fillUp(*fillbar);
    if (shrinkBar) shrinkTween_ = fillUp(*shrinkBar);
    return;
  }
  if (fillbar) fillbar->fillAmount = 1.0f;
  if (shrinkBar) shrinkBar->fillAmount = 1.0f;
}

void FillBar::UpdateFillBar(float normalizeAmount) {
  // A value set now must not be overwritten by a fill-up still running.
  KillFillTweens();
  if (fillbar) fillbar->fillAmount = normalizeAmount;
  shrinkTimer = shrinkTime;
}

void FillBar::UpdateLife(int life) {
  if (lifeCountTxt) lifeCountTxt->text = std::to_string(life);
}

void FillBar::Deactive() {
  gameObject().setActive(false);
}

void FillBar::update() {
  if (!shrinkBar || !fillbar) return;
  if (shrinkTimer > 0.0f) {
    shrinkTimer -= engine::Time::deltaTime();
    return;
  }
  shrinkBar->fillAmount += (fillbar->fillAmount - shrinkBar->fillAmount) * kFollowShare;
}

void FillBar::KillFillTweens() {
  fillTween_.kill();
  shrinkTween_.kill();
}

}  // namespace Battle
