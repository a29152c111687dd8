/*
 * Applies a skin by name to the skeletal figure on the same object, looked up anew on each call.
 */
#include "game/player/spine_skin_character.hpp"

#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/game_object.hpp"

namespace Battle {

engine::SkeletonFigure* SpineSkinCharacter::figure() const {
  return gameObject().get<engine::SkeletonFigure>();
}

void SpineSkinCharacter::RandomSkin(const std::string& skinName) {
  engine::SkeletonFigure* model = figure();
  if (!model || !model->hasSkeleton()) return;
  model->setSkin(skinName);
  // Follows setSkin so that the slots take their attachments from the new skin.
  model->setToSetupPose();
}

}  // namespace Battle
