#pragma once

#include <string>

#include "game/character/animator_handle.hpp"
#include "game/character/move_set_info.hpp"

namespace engine {
struct AnimationEvent;
class SkeletonFigure;
class Transform;
}  // namespace engine

namespace Battle {

class Weapon;

// The humanoid model of the player, the bots and the mobs: the weapon in its hand and the
// combo of that weapon's move sets. The attack clips raise "ActiveCombo" (the combo window
// opens; not from a clip being faded out) and "TriggerSkill" (the hit). Main thread.
class Character : public AnimatorHandle {
 public:
  // The resource path of the weapon taken when none is given.
  std::string defaultWeapon;
  // The weapon instance held; null when none could be built.
  Weapon* currentWeapon = nullptr;
  int currentIndexMoveSet = 0;
  MoveSetInfo currentMoveSet;
  // Bone anchors that weapons hang from.
  engine::Transform* leftHand = nullptr;
  engine::Transform* rightHand = nullptr;
  // The skeletal figure of the model, driven by the animator; may be null.
  engine::SkeletonFigure* spine = nullptr;

  // The base, the figure of its object, the clip events and the state behaviours, then
  // ResetAnimator().
  void Initialize(Controller* owner) override;
  // Shown, speed 1, every parameter and state back to its default; the figure back to its
  // skeleton's setup pose.
  void ResetAnimator() override;
  void UpdateLogic() override {}
  // Holds a new instance of the template under the left hand (empty means defaultWeapon) and
  // drops the one held before (OnUnequip, then its object is destroyed). A template that
  // builds no weapon is logged and the default taken instead; when that builds none either,
  // the failure is logged and the held weapon kept. The combo starts over at step 0.
  virtual void EquipWeapon(const std::string& weaponTemplate);
  // One attack request: with the combo window open the next step, else, when nothing owns
  // the fighter, step 0; otherwise, and always while stunned, the request is ignored.
  virtual void HandleCombo();

  // Clip events of the attack clips.
  void TriggerSkill();
  void ActiveCombo();
  void DeactiveCombo();

 protected:
  // Routes the attack clips' "TriggerSkill" and "ActiveCombo" events and the state
  // behaviours to this model; once per model, whichever initialisation calls it.
  void BindClipEvents();

 private:
  void PlayMoveSet(int index);
  // The event comes from a state its layer is fading away from.
  bool IsFadingOut(const engine::AnimationEvent& event) const;
  Weapon* BuildWeapon(const std::string& weaponTemplate);
  bool eventsBound_ = false;
};

}  // namespace Battle
