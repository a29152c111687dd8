#pragma once

namespace Battle {

// The animator vocabulary's numbers that every humanoid fighter shares.
struct FighterAnimation {
  // The animator layer of attacks, reactions, dashes and deaths (layer 0 is the locomotion).
  static constexpr int kActionLayer = 1;
  // Player, bots and mobs cross-fade their attacks and reactions over this share of the
  // current state's length; bosses give their own.
  static constexpr float kActionFade = 0.1f;
};

}  // namespace Battle
