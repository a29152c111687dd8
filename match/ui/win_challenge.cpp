#include "match/ui/win_challenge.hpp"

#include <string>

#include <fmt/format.h>

#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/common/audio_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/game_manager.hpp"
#include "match/ui/rank_info.hpp"
#include "match/ui/ui_figure.hpp"
#include "match/ui/widget_binder.hpp"
#include "sdk/core/du_viviriv.hpp"

namespace Battle {
namespace {

// The happy poses "1_/Happy 2" to "1_/Happy 9".
constexpr int kFirstHappy = 2;
constexpr int kLastHappy = 9;
constexpr float kCoinCounterDelay = 1.0f;

}  // namespace

void WinChallenge::Initialize(UIManager* /*uiManager*/) {
  screenName = ScreenName::WINBOSS;
  for (engine::UiButton* button : homeBtn) {
    button->clicked.subscribe([] {
      if (GameManager* game = GameManager::Instance()) game->BackToMenu();
    });
  }
}

void WinChallenge::SetStatusChallenge(bool isWin) {
  const int level = DataManager::currentBossLevelSelect();
  engine::SkeletonFigure* figure = skeletonAnimation ? skeletonAnimation->figure() : nullptr;
  if (figure) figure->setSkin(DataManager::currentSkin());
  titleText->text = isWin ? "BOSS DEFEATED" : "DEFEATED";
  if (!isWin) {
    rodove::sdk::DUViviriv::logEvent(fmt::format("boss_level_{:03}_lose", level));
    coinEarnTxt->gameObject().setActive(false);
    if (figure) figure->playAnimation(RankInfo::kCry, true);
    return;
  }
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayOneShot("WinCrowdCheer", 1.0f, 0.0f, nullptr);
  }
  int reward = level * kAgainCoinsPerLevel;
  if (level >= DataManager::currentBossLevel()) {
    // Beating the last boss level shipped stores the one after it all the same: a repeat is
    // then paid as a repeat, and that level is offered once it ships (the panel caps what it
    // offers at the levels that exist).
    DataManager::currentBossLevel(DataManager::currentBossLevel() + 1);
    reward = level * kFirstCoinsPerLevel;
  }
  rodove::sdk::DUViviriv::logEvent(fmt::format("boss_level_{:03}_win", level));
  DataManager::AddCoin(reward, kCoinCounterDelay, "win_boss");
  coinEarnTxt->gameObject().setActive(true);
  coinEarnTxt->text = "+" + std::to_string(reward);
  if (figure) {
    const int happy = engine::Random::range(kFirstHappy, kLastHappy + 1);
    figure->playAnimation("1_/Happy " + std::to_string(happy), true);
  }
}

void WinChallenge::TakeWidgets(WidgetBinder& from) {
  coinEarnTxt = &from.Widget<engine::UiText>("CoinEarnText");
  titleText = &from.Widget<engine::UiText>("Title");
  skeletonAnimation = &UiFigure::Create(gameObject().scene(), from.Object("Figure"), kSkeleton);
  homeBtn.clear();
  // Children that lack a button component get one, so plain layout objects can serve as home
  // buttons.
  engine::GameObject& buttons = from.Object("HomeButtons");
  for (engine::Transform* child : buttons.transform().children()) {
    engine::GameObject& object = child->gameObject();
    auto* button = object.get<engine::UiButton>();
    homeBtn.push_back(button ? button : &object.add<engine::UiButton>());
  }
  // With no children at all, the binder logs the gap and makes one button, so homeBtn is not left
  // empty for Initialize.
  if (homeBtn.empty()) homeBtn.push_back(&from.Widget<engine::UiButton>("HomeButtons/Home"));
}

}  // namespace Battle
