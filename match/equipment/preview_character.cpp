/*
 * Builds a fighter inside a UI rectangle and lets callers change its skin and weapon. Create puts
 * the animator and this component on the figure's object, then adds a second child whose
 * WeaponIcon is given the same figure, so the weapon lands in the painted hand. EquipWeapon hands
 * the base class's weapon instance on to that icon.
 */
#include "match/equipment/preview_character.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/character/fighter_settings.hpp"
#include "game/character/weapon.hpp"
#include "match/equipment/weapon_icon.hpp"
#include "match/ui/ui_figure.hpp"

namespace Battle {

PreviewCharacter& PreviewCharacter::Create(engine::GameObject& rectObject) {
  engine::Scene& scene = rectObject.scene();
  const ModelSettings model;
  UiFigure& shown = UiFigure::Create(scene, rectObject, model.skeleton);
  engine::GameObject& holder = shown.figure()->gameObject();
  holder.add<engine::Animator>().loadController(model.controller);
  auto& preview = holder.add<PreviewCharacter>();
  BindHumanoid(preview, model);
  preview.shownFigure = &shown;

  engine::GameObject& held = scene.create("HeldWeapon", &rectObject.transform());
  held.add<engine::UiRect>().fillParent();
  preview.heldWeapon = &held.add<WeaponIcon>();
  preview.heldWeapon->figure = &shown;
  return preview;
}

void PreviewCharacter::SetSkin(const std::string& skinName) {
  if (!spine) return;
  spine->setSkin(skinName);
  spine->setToSetupPose();
}

void PreviewCharacter::EquipWeapon(const std::string& weaponTemplate) {
  Character::EquipWeapon(weaponTemplate);
  // Must follow the base call, since currentWeapon is read here; a null one empties the icon.
  // heldWeapon itself is null until Create sets it.
  if (heldWeapon) heldWeapon->Show(currentWeapon ? &currentWeapon->transform() : nullptr);
}

void PreviewCharacter::PreviewCombo() {
  doCombo = true;
  // Lasts only until the next update that finds an animator, which overwrites it with the
  // IsInteracting flag.
  isInteracting = false;
}

void PreviewCharacter::update() {
  if (!animator) return;
  animator->setBool("IsOnGround", true);
  isInteracting = animator->getBool("IsInteracting");
}

}  // namespace Battle
