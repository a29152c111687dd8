/*
 * Shows the result of a normal level: the ranking, confetti, the coins earned and the buttons that
 * fit the outcome. TakeWidgets builds the ranking entries and the emitters and has to run before
 * Initialize, which subscribes the buttons without a null test. InitializeCharts then fills the
 * screen for one finished match; it also pays the reward and logs the event, so calling it twice
 * would pay twice.
 */
#include "match/ui/win_screen.hpp"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/common/audio_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/game_manager.hpp"
#include "match/ui/rank_info.hpp"
#include "match/ui/widget_binder.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/game_res.hpp"
#include "sdk/core/prefs_util.hpp"

namespace Battle {
namespace {

// Each is multiplied by the level number. Winning level 5 pays 1500 plus a bonus that starts at 50
// and stays below 250; losing it pays 500.
constexpr int kWinCoinsPerLevel = 300;
constexpr int kWinBonusLowPerLevel = 10;
constexpr int kWinBonusHighPerLevel = 50;
constexpr int kLoseCoinsPerLevel = 100;
constexpr float kCoinCounterDelay = 1.0f;
// Canvas units from one ranking entry's centre to the next.
constexpr float kChartSpacing = 340.0f;
// Confetti over the screen: shot up from either side of its bottom, as shares of its half
// width and half height.
constexpr float kConfettiSide = 0.6f;
constexpr float kConfettiLow = 0.9f;
constexpr float kConfettiViewSize = 5.0f;
// Over the screens' canvas, under the popups'.
constexpr int kConfettiLayer = 1;

// The format arrives as a parameter, not a constant, so fmt::runtime is needed to compile it.
// {:03} pads the number: level 7 gives "level_007_win".
void logLevelEvent(const char* format, int level) {
  rodove::sdk::DUViviriv::logEvent(fmt::format(fmt::runtime(format), level));
}

// In screen pixels; `scale`: pixels per unit of the numbers below, made for a screen 10 high.
engine::ParticleSettings confetti(engine::Color colour, float scale = 1.0f) {
  engine::ParticleSettings s;
  s.burstCount = 60;
  s.duration = 0.6f;
  s.rate = 40.0f;
  s.lifetimeMin = 1.4f;
  s.lifetimeMax = 2.4f;
  s.speedMin = 8.0f * scale;
  s.speedMax = 13.0f * scale;
  s.direction = 90.0f;
  s.spread = 40.0f;
  s.gravity = {0.0f, -6.0f * scale};
  s.drag = 0.6f;
  s.sizeStart = 0.16f * scale;
  s.sizeEnd = 0.08f * scale;
  s.colorStart = colour;
  // The same colour with zero alpha, so the pieces fade out and do not vanish at once.
  s.colorEnd = engine::Color{colour.r, colour.g, colour.b, 0.0f};
  s.onScreen = true;
  s.layer = kConfettiLayer;
  return s;
}

}  // namespace

void WinScreen::Initialize(UIManager* /*uiManager*/) {
  screenName = ScreenName::WIN;
  nextLevelBtn->clicked.subscribe([] {
    if (GameManager* game = GameManager::Instance()) game->OnClickPlay();
  });
  replayBtn->clicked.subscribe([this] { Replay(); });
  homeBtn->clicked.subscribe([] {
    if (GameManager* game = GameManager::Instance()) game->BackToMenu();
  });
}

void WinScreen::InitializeCharts(const std::vector<CharacterMatchInfo>& players, bool isWin) {
  levelText->text = "LEVEL " + std::to_string(DataManager::levelSelect());
  // Any value other than 0 means that this screen asks for no ad.
  if (rodove::sdk::PrefsUtil::showAdAfterLevel() == 0) {
    if (rodove::sdk::AdsHelper* ads = rodove::sdk::AdsHelper::Instance()) {
      ads->showFull(false, rodove::sdk::GameRes::GetLevel(rodove::sdk::Level_type::Normal), false,
                    false, kAdPlacement, false, true, nullptr, true);
    }
  }
  // Over the screen, which covers the arena: shot up from either side of its bottom, the same
  // burst at any screen size.
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  for (std::size_t i = 0; i < winFXs.size(); ++i) {
    engine::ParticleEmitter* fx = winFXs[i];
    // Even emitters go to the left and odd ones to the right. On a screen 1000 by 1000 the two
    // stand at x 200 and x 800, 50 pixels above the bottom.
    const float side = (i % 2 == 0 ? -1.0f : 1.0f) * width * 0.5f;
    fx->transform().setPosition(
        {width * 0.5f + side * kConfettiSide, height * 0.5f * (1.0f - kConfettiLow), 0.0f});
    // Settings are rebuilt at each opening because the scale depends on the screen height: 1000
    // pixels give 100 per unit. The colour is carried over from the old settings, the only place
    // it is kept.
    fx->settings = confetti(fx->settings.colorStart, height * 0.5f / kConfettiViewSize);
    fx->play();
  }
  // The shorter list decides: with six players and four entries the first four are shown, and with
  // two players the other two slots are hidden.
  const std::size_t shown = std::min(charts.size(), players.size());
  for (std::size_t i = 0; i < charts.size(); ++i) {
    engine::GameObject& slot = charts[i]->transform().parent()->gameObject();
    slot.setActive(i < shown);
    // Past this point i is a valid index into players too.
    if (i >= shown) continue;
    // The entries shown stand centred in a row, however many fighters the level had.
    if (auto* rect = slot.get<engine::UiRect>()) {
      // The middle index may fall between two entries: three shown give offsets -340, 0 and 340,
      // four give -510, -170, 170 and 510. The height set by the layout is kept.
      const float middle = (static_cast<float>(shown) - 1.0f) * 0.5f;
      rect->setOffset({(static_cast<float>(i) - middle) * kChartSpacing, rect->offset().y});
    }
    charts[i]->Initialize(players[i]);
  }

  if (isWin) {
    if (AudioManager* audio = AudioManager::TryInstance()) {
      audio->StopMusic();
      audio->PlayOneShot("WinCrowdCheer", 1.0f, 0.0f, nullptr);
    }
    // After a win levelSelect() has already moved on to the next level, so the one just beaten is
    // one lower. After a loss it still names the level played.
    const int won = DataManager::levelSelect() - 1;
    logLevelEvent("level_{:03}_win", won);
    lastReward = won * kWinCoinsPerLevel +
                 engine::Random::range(won * kWinBonusLowPerLevel, won * kWinBonusHighPerLevel);
    DataManager::AddCoin(lastReward, kCoinCounterDelay, "win_battle");
  } else {
    const int lost = DataManager::levelSelect();
    logLevelEvent("level_{:03}_lose", lost);
    lastReward = lost * kLoseCoinsPerLevel;
    DataManager::AddCoin(lastReward, kCoinCounterDelay, "lose_battle");
  }
  rewardText->text = "+" + std::to_string(lastReward);
  // Replay is offered only after a loss and next level only after a win; the home button stays in
  // both cases.
  replayBtn->gameObject().setActive(!isWin);
  nextLevelBtn->gameObject().setActive(isWin);
}

// Starts play through the same call as the next level button, but logs the replay first.
void WinScreen::Replay() {
  logLevelEvent("level_{:03}_replay", DataManager::levelSelect());
  if (GameManager* game = GameManager::Instance()) game->OnClickPlay();
}

void WinScreen::TakeWidgets(WidgetBinder& from) {
  nextLevelBtn = &from.Widget<engine::UiButton>("NextLevelButton");
  homeBtn = &from.Widget<engine::UiButton>("HomeButton");
  replayBtn = &from.Widget<engine::UiButton>("ReplayButton");
  levelText = &from.Widget<engine::UiText>("LevelText");
  rewardText = &from.Widget<engine::UiText>("Reward/Text");

  engine::Scene& scene = gameObject().scene();
  // The pose names are read once and given to each entry, not read again for every slot.
  const std::vector<std::string> poses = RankInfo::ReadAnims(RankInfo::kLayout);
  charts.clear();
  // Each entry is built as a child of its slot, which is why InitializeCharts reaches the slot
  // through the entry's parent.
  for (engine::Transform* slot : from.Object("Charts").transform().children()) {
    engine::GameObject* entry = engine::UiLayout::buildFromAsset(scene, slot, RankInfo::kLayout);
    if (!entry) continue;  // logged by the loader
    auto& rank = entry->add<RankInfo>();
    // A binder of its own, rooted at the entry, so the same widget paths lead to different objects
    // in each one.
    WidgetBinder entryWidgets(*entry, RankInfo::kLayout);
    rank.TakeWidgets(entryWidgets);
    rank.listAnims = poses;
    charts.push_back(&rank);
  }
  if (charts.empty()) engine::logError("ui: the result screen has no ranking entry");

  winFXs.clear();
  const engine::Color colours[] = {engine::Color::hex(0xF2C14E), engine::Color::hex(0x4ED1F2)};
  for (const engine::Color colour : colours) {
    engine::GameObject& fx = scene.create("WinFX");
    // At this point only the colour matters: the scale is still 1, and InitializeCharts replaces
    // the settings before it plays the emitter.
    fx.add<engine::ParticleEmitter>().settings = confetti(colour);
    winFXs.push_back(fx.get<engine::ParticleEmitter>());
  }
}

}  // namespace Battle
