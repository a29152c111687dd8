/*
 * Fills one score board row from a fighter's match record. Initialize puts the bound widgets in
 * their starting state; later records go through UpdateScore, which leaves the icon, name and
 * background as they were, and the rank arrives separately. Both record methods replace the stored
 * copy, which CompareID matches against. A widget left null is skipped.
 */
#include "match/score/score_board_element.hpp"

#include <string>

#include "engine/anim/skeleton_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"

namespace Battle {
namespace {

// Fighters are told apart on the board by the colour their skin gives the torso.
constexpr const char* kSkeleton = "skeletons/humanoid.json";
constexpr const char* kIconSlot = "torso";

// The skin's own colour for the slot wins, then the colour of the skin's attachment, then that of
// the skeleton's default attachment. White remains when the skeleton does not load or nothing
// gives a colour.
engine::Color skinColour(const std::string& skinName) {
  const auto skeleton = engine::SkeletonData::load(kSkeleton);
  if (!skeleton) return engine::Color::white();
  int slotIndex = -1;
  engine::Color colour = engine::Color::white();
  const auto& slots = skeleton->slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].name != kIconSlot) continue;
    slotIndex = static_cast<int>(i);
    // Kept as the fallback for a skin that is unknown or has no entry for this slot.
    if (slots[i].attachment) colour = slots[i].attachment->color;
  }
  const engine::SkeletonData::Skin* skin = skeleton->skin(skinName);
  if (!skin || slotIndex < 0) return colour;
  // A skin keys its entries by slot index, not by name, hence the search above.
  const auto it = skin->slots.find(slotIndex);
  if (it == skin->slots.end()) return colour;
  if (it->second.color) return *it->second.color;
  if (it->second.attachment) return it->second.attachment->color;
  return colour;
}

}  // namespace

void ScoreBoardElement::Initialize(const CharacterMatchInfo& newInfo) {
  info = newInfo;
  if (icon) icon->setColor(skinColour(info.skin.skinName));
  // A new row starts at no points, whatever the record says.
  if (score) score->text = std::to_string(0);
  if (characterName) characterName->text = info.characterName;
  if (deathMask) deathMask->setActive(false);
  if (imgBg) imgBg->setColor(info.isPlayer ? sprBg[0] : sprBg[1]);
  if (lifeCount) {
    for (engine::Transform* pip : lifeCount->transform().children()) {
      pip->gameObject().setActive(true);
    }
  }
}

void ScoreBoardElement::UpdateRank(int rank) {
  if (rankNumber) rankNumber->text = std::to_string(rank);
}

void ScoreBoardElement::UpdateScore(const CharacterMatchInfo& newInfo) {
  info = newInfo;
  if (score) score->text = std::to_string(info.score);
  if (info.isDie && deathMask) deathMask->setActive(true);
  if (!lifeCount) return;
  int i = 0;
  for (engine::Transform* pip : lifeCount->transform().children()) {
    // With two lives and three pips, i runs 0, 1, 2: the first two are shown and the third is
    // hidden. Zero lives hides them all.
    pip->gameObject().setActive(i++ < info.lifeCount);
  }
}

}  // namespace Battle
