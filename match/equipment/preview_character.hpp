#pragma once

#include <string>

#include "game/character/character.hpp"

namespace engine {
class GameObject;
}

namespace Battle {

class UiFigure;
class WeaponIcon;

// The equipment panel's fighter: the humanoid model with its animator, shown inside a UI
// rectangle in the equipped skin, holding the weapon previewed. The held weapon is drawn with
// the figure, in the UI (a weapon's own drawing is world space). Main thread.
class PreviewCharacter : public Character {
 public:
  // Set when a weapon is previewed; nothing reads it.
  bool doCombo = false;
  bool isInteracting = false;
  // The figure painted in the rectangle and the held weapon painted over it.
  UiFigure* shownFigure = nullptr;
  WeaponIcon* heldWeapon = nullptr;

  // The humanoid figure, its animator and this handle on a child "Figure" of `rectObject`,
  // and the held weapon's painter on a child "HeldWeapon" over it.
  static PreviewCharacter& Create(engine::GameObject& rectObject);

  // The skeleton wears that skin; bones and slots back to the setup pose.
  void SetSkin(const std::string& skinName);
  // The base equip, then the new weapon is painted in the figure's hand.
  void EquipWeapon(const std::string& weaponTemplate) override;
  void PreviewCombo();

 protected:
  // Stands on the ground whatever the animator thinks, and follows its interaction flag.
  void update() override;
};

}  // namespace Battle
