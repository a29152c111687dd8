/*
 * Sets up the model through AnimatorHandle's initialisation instead of Character's, then applies
 * the same reset that GroundEnemy::Active asks for.
 */
#include "game/mob/skeleton_animator.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"

namespace Battle {

void SkeletonAnimator::Initialize(Controller* owner) {
  AnimatorHandle::Initialize(owner);
  BindClipEvents();
  ResetAnimator();
}

void SkeletonAnimator::ResetAnimator() {
  gameObject().setActive(true);
  if (!animator) return;
  animator->setSpeed(1.0f);
  animator->rebind();
}

}  // namespace Battle
