/*
 * Shows a second claw in the right hand by instantiating the claw's own template there and
 * stripping its weapon components. The handle kept on that copy is what unequipping and
 * destruction use to remove it.
 */
#include "game/weapon/claw.hpp"

#include <glm/trigonometric.hpp>

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "game/character/character.hpp"

namespace Battle {

void Claw::OnEquip(Character& character) {
  // Drops the copy of an earlier equip first, so equipping twice leaves one copy, not two.
  OnUnequip();
  if (!character.rightHand || templatePath.empty()) {
    engine::logWarning("claw '" + gameObject().name() +
                       "': no right hand or template to copy; shown in one hand only");
    return;
  }
  engine::GameObject* copy = engine::Resources::instantiate(templatePath, character.rightHand);
  if (!copy) return;
  // Only the looks are copied: a second weapon would be found by whoever looks for one.
  for (Weapon* weapon : copy->getAllInChildren<Weapon>(true)) copy->scene().destroy(*weapon);
  copy->setName(gameObject().name() + " (other hand)");
  engine::Transform& placed = copy->transform();
  placed.localPosition = posOtherHand;
  placed.localRotation = glm::quat(glm::radians(eulerOtherHand));
  placed.localScale = scaleOtherHand;
  otherHand = copy->handle();
}

void Claw::OnUnequip() {
  engine::GameObject* copy = otherHand.get();
  // The copy may already have gone with the hand it hangs under, hence both checks.
  if (copy && !copy->isDestroyed()) copy->scene().destroy(*copy);
  otherHand = {};
}

void Claw::onDestroy() {
  OnUnequip();
}

}  // namespace Battle
