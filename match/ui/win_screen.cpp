#include "match/ui/win_screen.hpp"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/content_record.hpp"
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
#include "sdk/core/prefs/prefs_util.hpp"

namespace Battle {
namespace {

constexpr int kWinCoinsPerLevel = 300;
constexpr int kWinBonusLowPerLevel = 10;
constexpr int kWinBonusHighPerLevel = 50;
constexpr int kLoseCoinsPerLevel = 100;
constexpr float kCoinCounterDelay = 1.0f;
// Canvas units from one ranking entry's centre to the next, at the entries' authored size.
constexpr float kChartSpacing = 340.0f;
// The width the row of entries may take (the reference canvas less a margin on each side):
// four entries keep their size, seven (the most fighters a level holds) are drawn at three
// quarters of it.
constexpr float kChartsWidth = 1800.0f;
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
    const float side = (i % 2 == 0 ? -1.0f : 1.0f) * width * 0.5f;
    fx->transform().setPosition(
        {width * 0.5f + side * kConfettiSide, height * 0.5f * (1.0f - kConfettiLow), 0.0f});
    fx->settings = confetti(fx->settings.colorStart, height * 0.5f / kConfettiViewSize);
    fx->play();
  }
  // Every fighter of the match has an entry: ranks past the authored ones get one more.
  while (charts.size() < players.size() && AddChart()) {
  }
  const std::size_t shown = std::min(charts.size(), players.size());
  // The entries shown stand centred in one row, however many fighters the level had, made
  // smaller when they would not fit at their size.
  const float spacing =
      shown > 0 ? std::min(kChartSpacing, kChartsWidth / static_cast<float>(shown)) : 0.0f;
  const float scale = spacing / kChartSpacing;
  for (std::size_t i = 0; i < charts.size(); ++i) {
    engine::GameObject& slot = charts[i]->transform().parent()->gameObject();
    slot.setActive(i < shown);
    if (i >= shown) continue;
    if (auto* rect = slot.get<engine::UiRect>()) {
      const float middle = (static_cast<float>(shown) - 1.0f) * 0.5f;
      rect->setOffset({(static_cast<float>(i) - middle) * spacing, rect->offset().y});
    }
    slot.transform().localScale = {scale, scale, 1.0f};
    charts[i]->Initialize(players[i]);
  }

  if (isWin) {
    if (AudioManager* audio = AudioManager::TryInstance()) {
      audio->StopMusic();
      audio->PlayOneShot("WinCrowdCheer", 1.0f, 0.0f, nullptr);
    }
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
  replayBtn->gameObject().setActive(!isWin);
  nextLevelBtn->gameObject().setActive(isWin);
}

// Starts play through the same call as the next level button, but logs the replay first.
void WinScreen::Replay() {
  logLevelEvent("level_{:03}_replay", DataManager::levelSelect());
  if (GameManager* game = GameManager::Instance()) game->OnClickPlay();
}

bool WinScreen::AddChart() {
  if (!chartsHolder_) return false;
  // The ranks past the authored entries look as the last of them does.
  const engine::ContentRecord layout = engine::ContentRecord::load(kLayout);
  const nlohmann::json* look = nullptr;
  const nlohmann::json& root = layout.json();
  const auto parts = root.is_object() ? root.find("children") : root.end();
  if (parts != root.end() && parts->is_array()) {
    for (const nlohmann::json& part : *parts) {
      if (!part.is_object() || part.value("name", "") != "Charts") continue;
      const auto slots = part.find("children");
      if (slots != part.end() && slots->is_array() && !slots->empty()) look = &slots->back();
    }
  }
  if (!look) {
    engine::logError(std::string("ui: ") + kLayout +
                     " has no ranking entry to repeat; the ranking shows fewer fighters");
    return false;
  }
  engine::GameObject* slot =
      engine::UiLayout::build(gameObject().scene(), chartsHolder_, *look, kLayout);
  if (!slot) return false;
  const std::string rank = std::to_string(charts.size() + 1);
  slot->setName("Entry" + rank);
  WidgetBinder slotWidgets(*slot, kLayout);
  if (auto* number = slotWidgets.Find<engine::UiText>("RankNumber")) number->text = rank;
  return FillSlot(slot->transform());
}

bool WinScreen::FillSlot(engine::Transform& slot) {
  engine::GameObject* entry =
      engine::UiLayout::buildFromAsset(gameObject().scene(), &slot, RankInfo::kLayout);
  if (!entry) return false;  // logged by the loader
  auto& rank = entry->add<RankInfo>();
  WidgetBinder entryWidgets(*entry, RankInfo::kLayout);
  rank.TakeWidgets(entryWidgets);
  rank.listAnims = poses_;
  charts.push_back(&rank);
  return true;
}

void WinScreen::TakeWidgets(WidgetBinder& from) {
  nextLevelBtn = &from.Widget<engine::UiButton>("NextLevelButton");
  homeBtn = &from.Widget<engine::UiButton>("HomeButton");
  replayBtn = &from.Widget<engine::UiButton>("ReplayButton");
  levelText = &from.Widget<engine::UiText>("LevelText");
  rewardText = &from.Widget<engine::UiText>("Reward/Text");

  engine::Scene& scene = gameObject().scene();
  poses_ = RankInfo::ReadAnims(RankInfo::kLayout);
  charts.clear();
  chartsHolder_ = &from.Object("Charts").transform();
  for (engine::Transform* slot : chartsHolder_->children()) FillSlot(*slot);
  if (charts.empty()) engine::logError("ui: the result screen has no ranking entry");

  winFXs.clear();
  const engine::Color colours[] = {engine::Color::hex(0xF2C14E), engine::Color::hex(0x4ED1F2)};
  for (const engine::Color colour : colours) {
    engine::GameObject& fx = scene.create("WinFX");
    fx.add<engine::ParticleEmitter>().settings = confetti(colour);
    winFXs.push_back(fx.get<engine::ParticleEmitter>());
  }
}

}  // namespace Battle
