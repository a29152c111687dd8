#include "match/ui/cinematic_screen.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/color.hpp"
#include "engine/ui/ui_image.hpp"

namespace Battle {
namespace {

void fadeAll(const std::vector<engine::UiImage*>& images, float alpha) {
  for (engine::UiImage* image : images) {
    if (!image) continue;
    const engine::Color from = image->color();
    // Turns black at once but keeps the current alpha, so an image at 0.4 fades on from 0.4
    // instead of jumping.
    image->setColor(engine::Color{0.0f, 0.0f, 0.0f, from.a});
    engine::tween::fadeTo(*image, alpha, CinematicScreen::kFadeSeconds);
  }
}

}  // namespace

void CinematicScreen::Active() {
  fadeAll(outer, 1.0f);
}

void CinematicScreen::Deactive() {
  fadeAll(outer, 0.0f);
}

}  // namespace Battle
