#include "game/boss/boss.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/character/ai_action.hpp"
#include "game/character/animator_handle.hpp"
#include "game/character/core.hpp"
#include "game/character/match_link.hpp"
#include "game/character/movement.hpp"
#include "game/character/physics_step.hpp"
#include "game/character/sight.hpp"
#include "game/character/state.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/reset_state.hpp"
#include "game/level/ground_chest.hpp"

namespace Battle {
namespace {

// The reaction clips cross-fade over this (normalized).
constexpr float kHitFade = 0.1f;

}  // namespace

bool Boss::logStates = false;

// The subscribed callbacks capture `this`, so they must be gone before the boss is.
Boss::~Boss() {
  Unsubscribe();
}

void Boss::Unsubscribe() {
  if (pauseToken_) MatchPaused().unsubscribe(pauseToken_);
  if (resumeToken_) MatchResumed().unsubscribe(resumeToken_);
  pauseToken_ = resumeToken_ = 0;
}

void Boss::Initialize(BossFightArena* owner) {
  arena = owner;
  isActive = false;
  if (core) core->Initialize(*this);
  if (animatorHandle) {
    animatorHandle->Initialize(this);
    // The authored machines clear "IsInteracting" as an action's clip gives way; without it
    // a boss would stay owned by its first clip.
    if (animatorHandle->animator) ResetState::Register(*animatorHandle->animator);
  }
  stats.ResetStats();
  if (startFacing < 0 && Facing() == 1) Flip();
  modelYaw = Facing() == 1 ? yawRight : yawLeft;
  ShowYaw();
  // A boss initialised again keeps one subscription of each.
  Unsubscribe();
  pauseToken_ = MatchPaused().subscribe([this] { Pause(); });
  resumeToken_ = MatchResumed().subscribe([this] { Resume(); });
}

void Boss::update() {
  const GAMESTATE state = MatchState();
  if (!isActive || state == GAMESTATE::PAUSE) return;
  if (core) core->UpdateLogicCore();
  if (State* current = stateMachine.currentState) {
    if (logStates) engine::logDebug("boss " + gameObject().name() + ": " + current->stateName);
    current->UpdateLogic();
  }
  if (state != GAMESTATE::STOP)
    queueAction.UpdateLogic(static_cast<float>(engine::Time::deltaTime()));
  UpdateLogic();
}

void Boss::fixedUpdate() {
  const GAMESTATE state = MatchState();
  if (!isActive || state == GAMESTATE::PAUSE) return;
  if (!BeginPhysicsStep(*this)) return;
  stateMachine.UpdatePhysic();
  if (state != GAMESTATE::STOP) {
    queueAction.UpdatePhysic(static_cast<float>(engine::Time::fixedDeltaTime()));
  }
  UpdatePhysic();
}

void Boss::OnTakeDamage(DamageInfo info) {
  // A boss no arena set up belongs to no fight: its hits count nowhere.
  if (!arena) return;
  ShowDamageNumber(info.damage);
  arena->OnBossTakeDamage(info.damage);
  stats.ApplyDamage(info.damage);
}

void Boss::ReactToHit(DamageInfo info, const HitReaction& reaction) {
  if (!isActive) return;
  Boss::OnTakeDamage(info);
  if (stats.currentHealth > 0.0f) {
    if (reaction.hitClip && animatorHandle) {
      animatorHandle->PlayAnimation("Hit", kHitFade, kBaseLayer, false);
    }
    return;
  }
  if (reaction.dieClipFirst) PlayAction("Die", kHitFade, reaction.dieInteracting);
  Die(false);
  if (!reaction.dieClipFirst) PlayAction("Die", kHitFade, reaction.dieInteracting);
}

void Boss::PlayAction(std::string_view name, float fade, bool isInteracting) {
  if (animatorHandle) animatorHandle->PlayAnimation(name, fade, kActionLayer, isInteracting);
}

void Boss::Die(bool deactiveCharacter) {
  // The head leaves first with the rest of the queue already gone, so a dying boss enters
  // no further action.
  AIAction* head = queueAction.Head();
  queueAction.Clear();
  if (head) head->ExitAction();
  // An action's exit can work on the queue again, as the Bear's do through FinishInQueue(), so the
  // queue is emptied once more.
  queueAction.Clear();
  if (core) core->Deactive();
  Controller::Die(deactiveCharacter);
}

// A coroutine that fades the figures out over several frames, then opens the chest, plays the
// explosion and hides the character.
engine::Routine Boss::IEDie() {
  if (fadeOutFX) fadeOutFX->play();
  std::vector<engine::SkeletonFigure*> figures;
  if (animatorHandle) {
    figures = animatorHandle->gameObject().getAllInChildren<engine::SkeletonFigure>(true);
  }
  dissolve = kDissolveStart;
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayOneShot("OnBossDefeat", 1.0f, 0.0f, nullptr);
  }
  while (dissolve > 0.0f) {
    // Values above 1 are drawn as fully opaque, so the fade becomes visible only once `dissolve`
    // drops below 1.
    for (engine::SkeletonFigure* figure : figures) figure->opacity = std::min(dissolve, 1.0f);
    // The step is scaled by frame time, so the fade lasts equally long at different frame rates.
    dissolve -= kDissolveRate * static_cast<float>(engine::Time::deltaTime());
    co_await engine::nextFrame();
  }
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayOneShot("BossDead", 1.0f, 0.0f, nullptr);
  }
  if (groundChest) {
    groundChest->transform().setPosition(transform().position());
    groundChest->Initialize(numOfCoin);
  } else {
    engine::logInfo("boss " + gameObject().name() + ": no loot chest to open here");
  }
  if (fadeOutFX) fadeOutFX->stop();
  if (explosionFX) explosionFX->play();
  if (animatorHandle) animatorHandle->DeactiveCharacter();
}

void Boss::Pause() {
  Controller::Pause();
  queueAction.Pause();
}

void Boss::Resume() {
  Controller::Resume();
  queueAction.Resume();
}

std::span<engine::Collider* const> Boss::GetTargetsInView(std::span<engine::Collider*> out) const {
  const glm::vec3 p = transform().position();
  return SeeInBox(*this, glm::vec2(p.x, p.y) + centerView, viewSize, layerTarget, Spared::OwnKind,
                  out);
}

engine::Collider* Boss::FirstTarget() {
  std::array<engine::Collider*, kSightSlots> seen{};
  const auto targets = GetTargetsInView(seen);
  return targets.empty() ? nullptr : targets.front();
}

float Boss::SquaredDistanceTo(const engine::Collider& target) const {
  const glm::vec3 d = target.gameObject().position() - gameObject().position();
  return glm::dot(d, d);
}

int Boss::Facing() const {
  // Without a movement part the boss counts as facing right, and Flip() does nothing.
  return core && core->movement ? core->movement->facingDirection : 1;
}

float Boss::ClampToLimits(float x) const {
  if (x < xMin) x = xMin;
  if (x > xMax) x = xMax;
  return x;
}

float Boss::LandingBeside(const engine::Transform& target, float gap) const {
  return ClampToLimits(target.position().x - gap * static_cast<float>(Facing()));
}

void Boss::SetVelocityX(float x) {
  if (core && core->movement) core->movement->SetVelocityX(x);
}

void Boss::Flip() {
  if (core && core->movement) core->movement->Flip();
}

// Turns towards the target's side; at an equal x the facing stays. `snapValue` is the share of the
// remaining turn made in this call, so 1 finishes it at once.
void Boss::HandleLockTarget(const engine::Transform& target, float snapValue) {
  const float tx = target.position().x;
  const float x = transform().position().x;
  if (tx < x && Facing() == 1) Flip();
  if (tx > x && Facing() == -1) Flip();
  TurnModel(snapValue);
}

void Boss::HandleRotate() {
  TurnModel(0.5f);
}

void Boss::TurnModel(float fraction) {
  const float goal = Facing() == 1 ? yawRight : yawLeft;
  // Each call covers a fraction of what is left. From 90 to 270 at 0.5 the yaw goes 180, 225,
  // 247.5, so the figure is at zero width after the first call and then opens mirrored.
  modelYaw += (goal - modelYaw) * fraction;
  ShowYaw();
}

void Boss::ShowYaw() {
  if (!animatorHandle) return;
  // The figure is flat: its turn about the vertical axis shows as its width, side-on at 90
  // and mirrored past 180, so a turn narrows the figure and opens it the other way.
  glm::vec3& scale = animatorHandle->transform().localScale;
  // The width is rebuilt from the height each time, because x itself was overwritten by the last
  // turn and may be zero.
  scale.x = std::sin(glm::radians(modelYaw)) * std::fabs(scale.y);
}

}  // namespace Battle
