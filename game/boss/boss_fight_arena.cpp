#include "game/boss/boss_fight_arena.hpp"

#include <glm/vec3.hpp>

#include "engine/core/transform.hpp"
#include "game/boss/boss.hpp"
#include "game/character/match_link.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/fill_bar.hpp"
#include "game/player/player_manager.hpp"
#include "match/flow/camera_controller.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/popup_manager.hpp"
#include "sdk/core/prefs/prefs_util.hpp"

namespace Battle {
namespace {

constexpr const char* kMusic = "I Will Find You";

}  // namespace

void BossFightArena::Initialize() {
  bossCount = static_cast<int>(bosses.size());
  totalHealth = 0.0f;
  for (Boss* boss : bosses) {
    if (!boss) continue;
    boss->Initialize(this);
    totalHealth += boss->stats.health;
  }
  if (AudioManager* audio = AudioManager::TryInstance()) audio->PlayMusic(kMusic, 1.0f, true);
  currentHealth = totalHealth;
  if (CameraController* camera = CameraController::TryInstance()) {
    camera->SetOffset(glm::vec3(offsetCamera.x, offsetCamera.y, 0.0f));
    camera->SetOrthoCameraSize(glm::vec2(arenaRangeX, arenaRangeY), kCameraFrameTime);
  }
  IngameScreen* screen = CurrentIngameScreen();
  healthBar = screen ? screen->bossHealthBar : nullptr;
  if (healthBar) healthBar->Deactive();
}

void BossFightArena::update() {
  PlayerManager* player = PlayerManager::TryInstance();
  if (!player || battleActive) return;
  // Without a centre object the arena's own position serves. The ranges are full widths: a centre
  // at x 0 with arenaRangeX 10 accepts x from -5 to 5.
  const glm::vec3 c = center ? center->position() : transform().position();
  const glm::vec3 p = player->transform().position();
  // Inside or on the border.
  if (p.x < c.x - arenaRangeX * 0.5f || p.x > c.x + arenaRangeX * 0.5f) return;
  if (p.y < c.y - arenaRangeY * 0.5f || p.y > c.y + arenaRangeY * 0.5f) return;
  StartFight();
}

void BossFightArena::StartFight() {
  // Set before the delay, so update stops testing the box at once and cannot start a second
  // routine during the wait.
  battleActive = true;
  if (healthBar) healthBar->InitializeBar(true);
  startRoutine(IEDelayBattleActive());
}

engine::Routine BossFightArena::IEDelayBattleActive() {
  co_await engine::waitSeconds(timeDelayBattleActive);
  // A stored count of 0 or 1 shows the popup and is raised by one; from 2 on it is left alone.
  const int shown = rodove::sdk::PrefsUtil::countShowTutorial();
  if (shown <= kTutorialShows) {
    rodove::sdk::PrefsUtil::countShowTutorial(shown + 1);
    if (PopupManager* popups = PopupManager::TryInstance()) popups->ShowPopup(PopupName::TUTORIAL);
  }
  for (Boss* boss : bosses) {
    if (boss) boss->Active();
  }
}

float BossFightArena::HealthFraction() const {
  return totalHealth > 0.0f ? currentHealth / totalHealth : 0.0f;
}

void BossFightArena::OnBossTakeDamage(int damage) {
  currentHealth -= static_cast<float>(damage);
  if (healthBar) healthBar->UpdateFillBar(HealthFraction());
  // Later hits still lower the pool and the bar, but fightFinished keeps them from starting a
  // second banner.
  if (currentHealth > 0.0f || fightFinished) return;
  fightFinished = true;
  startRoutine(FinishFight());
}

engine::Routine BossFightArena::FinishFight() {
  co_await engine::waitSeconds(kBannerDelay);
  if (IngameScreen* screen = CurrentIngameScreen()) screen->OnDefeatBoss();
  co_await engine::waitSeconds(kResultDelay);
  ReportBossFightWon();
}

}  // namespace Battle
