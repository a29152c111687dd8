#include "game/mob/creeper_explode_state.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/skeleton_figure.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/character/animator_handle.hpp"
#include "game/character/fighter_animation.hpp"
#include "game/character/i_damage.hpp"
#include "game/common/audio_manager.hpp"
#include "game/mob/creeper.hpp"
#include "match/flow/camera_controller.hpp"
#include "sdk/core/platform/game_helper.hpp"

namespace Battle {
namespace {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Straight blend of all four channels, alpha included: t = 0 gives `a`, t = 1 gives `b`.
engine::Color lerp(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

void playSound(const char* name, Creeper& creeper) {
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayOneShot(name, 1.0f, 0.0f, &creeper.transform());
}

}  // namespace

CreeperExplodeState::CreeperExplodeState(Creeper* creeper)
    : State(creeper, "Attack"), creeper(creeper) {}

void CreeperExplodeState::EnterState() {
  creeper->SetVelocityX(0.0f);
  playSound("countdown", *creeper);
  // A full timer and a cleared flag let a pooled creeper use the same state object again.
  explodeTimer = kFuse;
  animExplosion = false;
}

void CreeperExplodeState::UpdateLogic() {
  // A spent timer means the blast is done, so further ticks do nothing.
  if (explodeTimer <= 0.0f) return;
  // The first tick starts the animation and keeps the current tint as the start of the blend;
  // reading it later would pick up a colour already partly red.
  if (!animExplosion) {
    animExplosion = true;
    if (creeper->animatorHandle) {
      creeper->animatorHandle->PlayAnimation("Attack", FighterAnimation::kActionFade,
                                             FighterAnimation::kActionLayer, false);
    }
    if (creeper->render) startTint_ = creeper->render->tint;
  }
  explodeTimer -= static_cast<float>(engine::Time::deltaTime());
  if (creeper->render) {
    // With 0.75 s left of 1.5, t is 0.5. The last tick can take the timer below zero, and the
    // clamp then holds t at 1.
    const float t = std::clamp(1.0f - explodeTimer / kFuse, 0.0f, 1.0f);
    creeper->render->tint = lerp(startTint_, kRed, t);
  }
  if (explodeTimer <= 0.0f) Explode();
}

void CreeperExplodeState::Explode() {
  playSound("FireExplosion", *creeper);
  const glm::vec3 at = creeper->gameObject().position();
  engine::ObjectPool& fx = engine::PoolRegistry::current().pool("FX");
  if (engine::GameObject* effect =
          fx.spawn("ExplosionRed", at + glm::vec3(0.0f, kEffectHeight, 0.0f))) {
    if (auto* particles = effect->get<engine::ParticleEmitter>()) particles->play();
    // The effect goes back to the pool after kEffectLife seconds, so it outlasts the creeper's
    // death.
    fx.despawn(*effect, kEffectLife);
  }
  if (auto* helper = rodove::sdk::GameHelper::Instance())
    helper->Vibrate(rodove::sdk::Type_vibreate::Vib_Light);
  // The blast reads the view as the last query left it: whoever walked in since is spared.
  DamageInfo blast;
  blast.damage = creeper->stats.damage;
  blast.characterType = CharacterType::Mob;
  for (engine::Collider* seen : creeper->ViewBuffer()) {
    // The view buffer can hold empty entries.
    if (!seen) continue;
    const glm::vec3 to = seen->gameObject().position();
    const glm::vec2 offset(to.x - at.x, to.y - at.y);
    // Height counts too: an offset of (1, 1) gives 2 and is hit, (2, 1) gives 5 and is spared.
    if (glm::dot(offset, offset) > kBlastRadiusSquared) continue;
    if (IDamage* receiver = seen->gameObject().get<IDamage>()) receiver->TakeDamage(blast);
  }
  // Death comes after the loop, when the stats, the position and the view have been read.
  creeper->Die(true);
  if (CameraController* camera = CameraController::TryInstance())
    camera->ShakeCamera(0.5f, 1.0f, 10, 90, true);
}

}  // namespace Battle
