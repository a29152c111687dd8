#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/handle.hpp"
#include "game/weapon/melee.hpp"

namespace engine {
class GameObject;
}

namespace Battle {

// A pair of claws: a hand weapon whose copy is shown in the other hand while it is held.
class Claw : public Melee {
 public:
  // The copy in the right hand while equipped; it only shows (it holds no weapon).
  engine::Handle<engine::GameObject> otherHand;
  // Local placement of the copy under the right hand (angles in degrees).
  glm::vec3 posOtherHand{0.0f};
  glm::vec3 eulerOtherHand{0.0f};
  glm::vec3 scaleOtherHand{1.0f};
  // The template this claw was built from, so the copy looks the same (set by the template).
  std::string templatePath;

  // A copy of the claw under the character's right hand.
  void OnEquip(Character& character) override;
  // The copy goes.
  void OnUnequip() override;

 protected:
  // A claw destroyed without being unequipped (with its fighter, say) takes its copy along.
  void onDestroy() override;
};

}  // namespace Battle
