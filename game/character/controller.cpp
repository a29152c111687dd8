#include "game/character/controller.hpp"

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/damage_numbers.hpp"
#include "game/character/animator_handle.hpp"
#include "game/character/core.hpp"
#include "game/character/fighter_animation.hpp"
#include "game/character/movement.hpp"

namespace Battle {
namespace {

// A stun this long or longer is a heavy hit: the victim may turn about and is knocked back.
constexpr float kKnockBackStunTime = 0.5f;
// The damage number appears this far above the fighter's position.
constexpr float kDamageNumberHeight = 2.0f;

}  // namespace

void Controller::ShowDamageNumber(int damage) const {
  engine::DamageNumbers* numbers = damageNumbers_.get();
  if (!numbers) {
    numbers = engine::Engine::current().scene().findFirst<engine::DamageNumbers>();
    if (!numbers) return;
    damageNumbers_ = numbers->handleAs<engine::DamageNumbers>();
  }
  numbers->spawn(std::to_string(damage),
                 gameObject().position() + glm::vec3(0.0f, kDamageNumberHeight, 0.0f),
                 engine::DamageNumbers::kDefaultStyle, gameObject().instanceId());
}

void Controller::OnTakeDamage(DamageInfo info) {
  ShowDamageNumber(info.damage);
  if (!animatorHandle) return;
  if (info.stunTime < kKnockBackStunTime) {
    PlayReaction("Hit");
    return;
  }
  // A push along the facing comes from behind: turn to face the attacker first.
  if (core && core->movement &&
      info.hitDirection.x == static_cast<float>(core->movement->facingDirection)) {
    core->movement->Flip();
  }
  PlayReaction("KnockBack");
}

void Controller::PlayReaction(const char* clip) const {
  if (animatorHandle) {
    animatorHandle->PlayAnimation(clip, FighterAnimation::kActionFade,
                                  FighterAnimation::kActionLayer, true);
  }
}

void Controller::ThrowBody(const DamageInfo& info, float speed) const {
  if (core && core->movement) {
    core->movement->SetVelocity(glm::vec2(info.hitDirection.x, 1.0f) * speed);
  }
}

void Controller::PayKiller(const DamageInfo& info, int reward) {
  if (Controller* owner = info.owner.get()) owner->OnKillObject(reward);
}

void Controller::FallDead(const DamageInfo& info, int reward) {
  PlayReaction("Dead");
  Die(false);
  PayKiller(info, reward);
}

void Controller::Die(bool deactiveCharacter) {
  // Dead already: a second killing hit in the same frame must not cost another life.
  if (!isActive) return;
  isActive = false;
  lifeCount -= 1;
  if (deactiveCharacter && animatorHandle) animatorHandle->DeactiveCharacter();
}

void Controller::Pause() {
  if (animatorHandle) animatorHandle->PauseAnimator();
  if (core) core->Pause();
}

void Controller::Resume() {
  if (animatorHandle) animatorHandle->ResumeAnimator();
  if (core) core->Resume();
}

void Controller::ApplyNewStats(const CharacterStats& newStats) {
  stats = newStats;
  stats.currentHealth = stats.health;
}

}  // namespace Battle
