#include "match/progress/daily_reward.hpp"

#include <string>

#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_grid_layout.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/common/audio_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/game_manager.hpp"
#include "match/progress/daily_day.hpp"
#include "match/ui/ui_figure.hpp"
#include "match/ui/widget_binder.hpp"
#include "sdk/core/prefs/prefs_key.hpp"

namespace Battle {
namespace {

using rodove::sdk::PrefsKey;

// Both values default to 0, so with nothing stored the first gift is next but cannot be claimed
// until ResetDay raises the flag.
const PrefsKey<int> kCurrentDay{"daily_current_day", 0};
const PrefsKey<int> kCanGetDaily{"can_get_daily", 0};

constexpr const char* kSkeleton = "skeletons/humanoid.json";
constexpr const char* kCoinWhere = "Daily";
constexpr float kCoinDelay = 0.5f;

// Returns null when the layout gives no root object; otherwise the tile has its widgets but no day
// or gift yet.
DailyDay* buildTile(engine::Scene& scene, engine::Transform& holder) {
  engine::GameObject* root =
      engine::UiLayout::buildFromAsset(scene, &holder, DailyReward::kDayLayout);
  if (!root) return nullptr;
  auto& tile = root->add<DailyDay>();
  WidgetBinder binder(*root, DailyReward::kDayLayout);
  tile.backGround = root->get<engine::UiImage>();
  if (tile.backGround) {
    // Today's colour is the root image's own. It has to be read here, because DailyDay::Initialize
    // paints over it.
    tile.bgSprs = {tile.backGround->color(), binder.Widget<engine::UiImage>("Later").color(),
                   binder.Widget<engine::UiImage>("Claimed").color()};
  }
  // The two swatches only carry the other days' colours.
  binder.Object("Later").setActive(false);
  binder.Object("Claimed").setActive(false);
  tile.textDay = &binder.Widget<engine::UiText>("Day");
  tile.textCoin = &binder.Widget<engine::UiText>("Coin");
  tile.checkMark = &binder.Object("Check");
  tile.skeletonAnimation = &UiFigure::Create(scene, binder.Object("Skin"), kSkeleton);
  return &tile;
}

}  // namespace

int DailyReward::currentGift() {
  return kCurrentDay.get();
}
void DailyReward::currentGift(int value) {
  kCurrentDay.set(value);
}
int DailyReward::canGetGift() {
  return kCanGetDaily.get();
}
void DailyReward::canGetGift(int value) {
  kCanGetDaily.set(value);
}

void DailyReward::TakeWidgets(WidgetBinder& from) {
  close = &from.Widget<engine::UiButton>("Panel/Close");
  claim = &from.Widget<engine::UiButton>("Panel/Claim");
  engine::GameObject& holder = from.Object("Panel/Days");
  const engine::ContentRecord data = engine::ContentRecord::load(kContent);
  // Without a catalogue the skin names are taken unchecked; OnClaim looks the skin up again before
  // giving it.
  const DataManager* catalogue = DataManager::TryInstance();
  for (const engine::ContentRecord& entry : data.list("days")) {
    DailyDay* tile = buildTile(gameObject().scene(), holder.transform());
    // Stops at the first tile that cannot be built, so `gifts` holds no null and its indices stay
    // in step with the content's entries.
    if (!tile) break;
    tile->reward.coin = entry.integer("coin", 0);
    tile->reward.skin = entry.text("skin", "");
    // Shown as a skin gift, the tile would promise what the claim cannot give.
    if (!tile->reward.skin.empty() && catalogue && !catalogue->GetSkin(tile->reward.skin)) {
      // The tile is not in `gifts` yet, so size() + 1 is its day counted from 1.
      engine::logError("daily: the skin \"" + tile->reward.skin + "\" of day " +
                       std::to_string(gifts.size() + 1) + " of " + kContent +
                       " is not in the catalogue; the day gives its coins only");
      tile->reward.skin.clear();
    }
    tile->dailyReward = this;
    gifts.push_back(tile);
  }
  // Once, after the last tile is in, so that the grid lays out the full set.
  if (auto* grid = holder.get<engine::UiGridLayout>()) grid->rebuild();
}

void DailyReward::Initialize(PopupManager* manager) {
  Popup::Initialize(manager);
  popupName = PopupName::DAILYREWARD;
  if (close) close->clicked.subscribe([this] { Hide(); });
  if (claim) claim->clicked.subscribe([this] { OnClaim(); });
  for (std::size_t i = 0; i < gifts.size(); ++i) {
    // The day is the tile's index in `gifts`, the same index OnClaim pays by. It is set first
    // because the tile's Initialize compares it with the next gift.
    gifts[i]->day = static_cast<int>(i);
    gifts[i]->Initialize();
  }
  // Needs both a gift left and the flag: with 7 tiles and 7 claimed, 7 < 7 fails and the button
  // stays hidden whatever the flag says.
  const bool claimable = currentGift() < static_cast<int>(gifts.size()) && canGetGift() != 0;
  if (claim) claim->gameObject().setActive(claimable);
  // A second subscription would overwrite the token of the first, and onDestroy could then remove
  // only one of them.
  if (!subscribed_) {
    resetDayToken_ = GameManager::resetDay.subscribe([this] { ResetDay(); });
    subscribed_ = true;
  }
}

void DailyReward::ResetDay() {
  // Set to 1, not counted up, so several missed days still allow one claim. It is raised even when
  // no gift is left, so a day added to the content later can be claimed.
  canGetGift(1);
  if (currentGift() >= static_cast<int>(gifts.size())) return;
  Show();
  // Initialize or the last claim may have left the button hidden.
  if (claim) claim->gameObject().setActive(true);
}

void DailyReward::OnClaim() {
  const int index = currentGift();
  // A tap that reaches a hidden claim button, or a day already paid, pays nothing.
  if (canGetGift() == 0 || index < 0 || index >= static_cast<int>(gifts.size())) return;
  const DailyRewardItem& reward = gifts[static_cast<std::size_t>(index)]->reward;
  if (!reward.skin.empty()) {
    DataManager* data = DataManager::Instance();
    // A missing DataManager is treated like an unknown skin: the error is logged and the day still
    // counts as claimed, so the days after it are not held up.
    const auto skin = data ? data->GetSkin(reward.skin) : std::nullopt;
    if (skin) {
      data->OnUnlockSkin(*skin);
    } else {
      engine::logError("daily: the skin \"" + reward.skin + "\" of day " +
                       std::to_string(index + 1) + " is not in the catalogue; no skin is given");
    }
  }
  // Independent of the skin, so a gift with both gives both.
  if (reward.coin > 0) DataManager::AddCoin(reward.coin, kCoinDelay, kCoinWhere);
  // Stored before the redraw, since each tile reads the index again. Claiming index 2 stores 3:
  // tile 2 turns claimed and tile 3 gets today's colour, though its claim waits for the next
  // ResetDay.
  currentGift(index + 1);
  canGetGift(0);
  for (DailyDay* tile : gifts) tile->Initialize();
  if (claim) claim->gameObject().setActive(false);
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlayOneShot("Special_Powerup2", 1.0f, 0.0f, nullptr);
  }
  Hide();
}

void DailyReward::onDestroy() {
  // The subscribed callback holds `this`, so it must not outlive the popup.
  if (subscribed_) GameManager::resetDay.unsubscribe(resetDayToken_);
  subscribed_ = false;
}

}  // namespace Battle
