/*
 * Turns attack requests and clip events into steps of the held weapon's move sets. HandleCombo
 * chooses a step and PlayMoveSet starts its clip; the clip's events return through the callbacks
 * of BindClipEvents, where ActiveCombo lets the next request advance and TriggerSkill hands the
 * current step to the weapon. The two paths share currentIndexMoveSet, while the animator bool
 * "CandoCombo" holds the window. Initialize must run first, since it supplies the animator and
 * controller that the others test for.
 */
#include "game/character/character.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_figure.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "game/character/controller.hpp"
#include "game/character/fighter_animation.hpp"
#include "game/character/weapon.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/reset_state.hpp"

namespace Battle {

void Character::Initialize(Controller* owner) {
  // Comes first because it fetches the animator that the binding and the reset below work on.
  AnimatorHandle::Initialize(owner);
  spine = gameObject().get<engine::SkeletonFigure>();
  BindClipEvents();
  ResetAnimator();
}

void Character::BindClipEvents() {
  // The flag is set only once an animator exists, so a call without one leaves a later call free
  // to bind.
  if (animator && !eventsBound_) {
    eventsBound_ = true;
    ResetState::Register(*animator);
    animator->onEvent("TriggerSkill", [this](const engine::AnimationEvent&) { TriggerSkill(); });
    animator->onEvent("ActiveCombo", [this](const engine::AnimationEvent& event) {
      // An attack fading out under a reaction (or the next step) must not reopen the window
      // that the new state closed.
      if (IsFadingOut(event)) return;
      ActiveCombo();
    });
  }
}

void Character::ResetAnimator() {
  gameObject().setActive(true);
  if (animator) {
    animator->setSpeed(1.0f);
    animator->rebind();
  }
  if (spine && spine->hasSkeleton()) {
    spine->reinitialize();
    spine->setToSetupPose();
  }
}

Weapon* Character::BuildWeapon(const std::string& weaponTemplate) {
  if (weaponTemplate.empty()) return nullptr;
  engine::GameObject* built = engine::Resources::instantiate(weaponTemplate, leftHand);
  if (!built) return nullptr;
  if (Weapon* weapon = built->getInChildren<Weapon>(true)) return weapon;
  engine::logError("weapon template '" + weaponTemplate + "' builds no weapon");
  // The instance already hangs under the left hand, so it is destroyed here rather than left in
  // the scene.
  built->scene().destroy(*built);
  return nullptr;
}

void Character::EquipWeapon(const std::string& weaponTemplate) {
  const std::string& wanted = weaponTemplate.empty() ? defaultWeapon : weaponTemplate;
  Weapon* taken = BuildWeapon(wanted);
  // When the default itself was wanted, a second attempt is skipped and the null falls through to
  // the error below.
  if (!taken && wanted != defaultWeapon) {
    engine::logWarning("fighter model '" + gameObject().name() + "': weapon '" + wanted +
                       "' is not available; holding the default weapon");
    taken = BuildWeapon(defaultWeapon);
  }
  if (!taken) {
    engine::logError("fighter model '" + gameObject().name() + "': neither weapon '" + wanted +
                     "' nor a default weapon could be built; the held weapon is kept");
    return;
  }
  // The old weapon goes only after its replacement was built, which is what lets a failed build
  // leave the fighter armed.
  if (currentWeapon) {
    currentWeapon->OnUnequip();
    currentWeapon->gameObject().scene().destroy(currentWeapon->gameObject());
  }
  currentWeapon = taken;
  currentWeapon->OnEquip(*this);
  currentIndexMoveSet = 0;
}

void Character::HandleCombo() {
  if (!animator || !controller || !currentWeapon || currentWeapon->moveSets.empty()) return;
  // A stunned fighter cannot attack, whatever its clips say.
  if (controller->isStunning) return;
  if (animator->getBool("CandoCombo")) {
    const int count = static_cast<int>(currentWeapon->moveSets.size());
    // The modulo wraps the last step to the first: with 3 move sets, step 2 leads to (2 + 1) % 3 =
    // 0.
    PlayMoveSet((currentIndexMoveSet + 1) % count);
    // One request advances one step: the next clip opens the window again.
    DeactiveCombo();
    return;
  }
  if (!controller->isInteracting) PlayMoveSet(0);
}

void Character::PlayMoveSet(int index) {
  currentIndexMoveSet = index;
  // The index must lie inside moveSets: HandleCombo rejects an empty list and passes either 0 or a
  // wrapped step.
  currentMoveSet = currentWeapon->moveSets[static_cast<std::size_t>(index)];
  if (currentMoveSet.activeSound) {
    if (AudioManager* audio = AudioManager::Instance()) {
      audio->PlayOneShot(currentMoveSet.activeSound, 1.0f, 0.0f, &controller->transform());
    }
  }
  PlayAnimation(currentMoveSet.animationName, FighterAnimation::kActionFade,
                FighterAnimation::kActionLayer, true);
}

void Character::TriggerSkill() {
  // A stunned fighter's swing does no damage.
  if (!controller || controller->isStunning || !currentWeapon) return;
  currentWeapon->TriggerSkill(*controller, currentIndexMoveSet);
}

bool Character::IsFadingOut(const engine::AnimationEvent& event) const {
  if (!animator || !animator->isInTransition(event.layer)) return false;
  // During a fade the layer's next state is the one coming in, so an event naming a different
  // state belongs to the outgoing clip.
  return animator->nextState(event.layer).name != event.state;
}

void Character::ActiveCombo() {
  SetBool("CandoCombo", true);
}

void Character::DeactiveCombo() {
  SetBool("CandoCombo", false);
}

}  // namespace Battle
