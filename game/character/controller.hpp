#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/layers.hpp"
#include "game/character/character_stats.hpp"
#include "game/character/character_type.hpp"
#include "game/character/damage_info.hpp"

namespace engine {
class DamageNumbers;
}

namespace Battle {

class AnimatorHandle;
class Core;

// The base of every fighter (player, bots, mobs, bosses), on the fighter's root object. The
// match layer puts fighters into play, pauses and counts them only through this class.
// `core`, `animatorHandle`, `characterType` and `stats` are set by the fighter's template.
// Main thread.
class Controller : public engine::Component {
 public:
  // A killing hit throws a humanoid's body (the player's, a bot's) up and away at this speed.
  static constexpr float kHumanoidThrowSpeed = 20.0f;

  Core* core = nullptr;
  AnimatorHandle* animatorHandle = nullptr;
  CharacterType characterType = CharacterType::Character;
  CharacterStats stats;
  // An attack, reaction or dash animation owns the fighter (copied from the animator).
  bool isInteracting = false;
  bool isStunning = false;
  // Hits are dropped while set (dash, respawn shield).
  bool isInvincible = false;
  // In play; ticks are skipped and hits dropped while false.
  bool isActive = false;
  int lifeCount = 0;

  // Puts the fighter into play.
  virtual void Active() = 0;
  // The hit reaction, after Combat's gate let the hit through: the damage number and the
  // "Hit" or "KnockBack" animation. Overrides call it first and decide about health.
  virtual void OnTakeDamage(DamageInfo info);
  // Out of play, one life less; with deactiveCharacter the model disappears. Nothing for a
  // fighter already out of play.
  virtual void Die(bool deactiveCharacter);
  // The match pause: animation and rigid body freeze.
  virtual void Pause();
  virtual void Resume();
  // On the attacker, when its hit killed.
  virtual void OnKillObject(int scoreReward) = 0;
  // What this fighter's hand weapons hit; 0 leaves it to the weapon's own mask. Fighters
  // that choose whom they fight (bots, mobs) give their sight's layers, so a weapon template
  // that every kind shares never reaches a kind its wielder spares.
  virtual engine::LayerMask TargetLayers() const { return 0; }

  // Replaces the stats, at full health.
  void ApplyNewStats(const CharacterStats& newStats);

 protected:
  // The shared tail of taking a hit, in pieces, so that each fighter keeps the order its kind
  // gives them.
  // The damage as a floating number above the fighter (style "default"): the one part of the
  // reaction that every fighter shows.
  void ShowDamageNumber(int damage) const;
  // A reaction clip ("Hit", "KnockBack", "Stun", "Dead") on the action layer, owning the
  // fighter while it plays.
  void PlayReaction(const char* clip) const;
  // The body flies off along (hitDirection.x, 1) x speed.
  void ThrowBody(const DamageInfo& info, float speed) const;
  // The hit's owner, when it has one, is told of the kill and paid `reward`.
  static void PayKiller(const DamageInfo& info, int reward);
  // The end of a killing hit: "Dead", Die(false), then the hit's owner paid `reward`.
  void FallDead(const DamageInfo& info, int reward);

 private:
  // Found on the first hit, not on every one.
  mutable engine::Handle<engine::DamageNumbers> damageNumbers_;
};

}  // namespace Battle
