/*
 * Runs the skin shop panel. TakeWidgets must come first: it binds the layout and builds a button
 * and a page for each content tab. Initialize then wires the presses, lets the tabs build their
 * tiles and opens the first one. A tile tap arrives in OnSkinSelect, which previews the skin and
 * either equips it or offers the matching unlock button. UnlockSkin acts on currentItemSelect and,
 * once paid for by coins or an ad, ends in CompleteUnlock, which selects the tile again as an
 * owned one.
 */
#include "match/shop/shop_skin.hpp"

#include <nlohmann/json.hpp>

#include "engine/anim/skeleton_figure.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_grid_layout.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "game/player/spine_skin_character.hpp"
#include "match/data/data_manager.hpp"
#include "match/shop/force_layout.hpp"
#include "match/shop/shop_item.hpp"
#include "match/shop/shop_tab.hpp"
#include "match/shop/shop_tab_button.hpp"
#include "match/ui/ui_figure.hpp"
#include "match/ui/widget_binder.hpp"
#include "sdk/ads/ads_helper.hpp"

namespace Battle {
namespace {

constexpr const char* kSkeleton = "skeletons/humanoid.json";
constexpr const char* kTabButtonLayout = "ui/shop_tab_button.json";
constexpr const char* kPageLayout = "ui/shop_page.json";
// Passed with both the ad request and the coin charge.
constexpr const char* kBuyWhere = "buy_skin";
constexpr float kFireworkSeconds = 0.8f;

// The tab's pages as content names them: {"tabs": [{"name", "skinType", "skins":
// [{"skinName", "isDefault"}]}]}.
struct TabContent {
  std::string name;
  SkinType type = SkinType::NORMAL;
  TabDataObject page;
};

std::vector<TabContent> readTabs(const char* path) {
  std::vector<TabContent> tabs;
  const engine::ContentRecord data = engine::ContentRecord::load(path);
  for (const engine::ContentRecord& tab : data.list("tabs")) {
    TabContent content;
    content.name = tab.text("name", "SKINS");
    content.type = tab.choice(
        "skinType",
        {{"NORMAL", SkinType::NORMAL}, {"ADS", SkinType::ADS}, {"SPECIAL", SkinType::SPECIAL}},
        SkinType::NORMAL);
    for (const engine::ContentRecord& skin : tab.list("skins")) {
      const std::optional<std::string> name = skin.findText("skinName");
      // An empty name counts as a missing one; the rest of the tab is still read.
      if (!name || name->empty()) {
        engine::logError("shop: " + skin.problem("skinName", "a skin name") +
                         "; the tile is left out");
        continue;
      }
      content.page.skinItems.push_back({*name, skin.flag("isDefault", false)});
    }
    tabs.push_back(std::move(content));
  }
  if (tabs.empty())
    engine::logError(std::string("shop: ") + path + " has no tabs; the shop is empty");
  return tabs;
}

}  // namespace

void ShopSkin::TakeWidgets(WidgetBinder& from) {
  engine::Scene& scene = gameObject().scene();
  adsUnlockButton = &from.Widget<engine::UiButton>("AdsUnlockButton");
  coinUnlockButton = &from.Widget<engine::UiButton>("CoinUnlockButton");
  coinPriceText = &from.Widget<engine::UiText>("CoinUnlockButton/Label");
  closeBtn = &from.Widget<engine::UiButton>("CloseButton");
  unlockedButton = &from.Object("UnlockedMarker");
  // Needs the three pointers above to be set. The owned marker is in the list too, so hiding the
  // list clears whatever the last selection showed.
  allButton = {&adsUnlockButton->gameObject(), &coinUnlockButton->gameObject(), unlockedButton};
  skeletonAnimation = &UiFigure::Create(scene, from.Object("Preview/Figure"), kSkeleton);
  firework = &from.Object("Firework");
  firework->setActive(false);

  engine::GameObject& bar = from.Object("TabBar");
  engine::GameObject& pages = from.Object("Pages");
  for (const TabContent& content : readTabs(kTabs)) {
    engine::GameObject* button =
        engine::UiLayout::buildFromAsset(scene, &bar.transform(), kTabButtonLayout);
    engine::GameObject* page =
        engine::UiLayout::buildFromAsset(scene, &pages.transform(), kPageLayout);
    // Skipping before either list grows keeps button i and page i a pair, which OnTabSelect relies
    // on.
    if (!button || !page) continue;
    button->setName(content.name + "Button");
    page->setName(content.name);
    if (auto* label = button->getInChildren<engine::UiText>()) label->text = content.name;
    auto& tabButton = button->add<ShopTabButton>();
    tabButton.bg = button->get<engine::UiImage>();
    if (tabButton.bg) {
      const engine::GameObject* selected = button->transform().find("Selected")
                                               ? &button->transform().find("Selected")->gameObject()
                                               : nullptr;
      const engine::UiImage* swatch = selected ? selected->get<engine::UiImage>() : nullptr;
      // The selected colour is read from the "Selected" child, which is then hidden because it is
      // only a swatch. Without one, both states look the same.
      tabButton.bgSprs = {tabButton.bg->color(), swatch ? swatch->color() : tabButton.bg->color()};
      if (selected) button->transform().find("Selected")->gameObject().setActive(false);
    }
    // Lays the page's grids out again each time OnTabSelect shows it.
    page->add<ForceLayout>();
    auto& tab = page->add<ShopTab>();
    // Only stored here; the tiles are built from it in ShopTab::Initialize.
    tab.pageItems = content.page;
    tab.skinType = content.type;
    tabButtons.push_back(&tabButton);
    shopTabs.push_back(&tab);
  }
  if (auto* grid = bar.get<engine::UiGridLayout>()) grid->rebuild();
}

// Must run once, after TakeWidgets. A second run would build the tiles again and double the
// handlers, so that one press on the coin button could charge twice.
void ShopSkin::Initialize() {
  coinUnlockButton->clicked.subscribe([this] { UnlockSkin(static_cast<int>(SkinType::NORMAL)); });
  adsUnlockButton->clicked.subscribe([this] { UnlockSkin(static_cast<int>(SkinType::ADS)); });
  closeBtn->clicked.subscribe([this] { DeActiveShop(); });
  for (ShopTab* tab : shopTabs) tab->Initialize(*this);
  for (ShopTabButton* button : tabButtons) {
    button->shopSkin = this;
    if (auto* press = button->gameObject().get<engine::UiButton>()) {
      press->clicked.subscribe([button] { button->Select(); });
    }
  }
  if (skeletonAnimation && skeletonAnimation->figure()) {
    skeletonAnimation->figure()->playAnimation("idle", true);
  }
  // Comes after the tabs are initialized and the buttons know their shop, since Select goes
  // through OnTabSelect to show the first page and hide the others.
  if (!tabButtons.empty()) tabButtons.front()->Select();
}

void ShopSkin::ActiveShop() {
  gameObject().setActive(true);
  // Each tab looks for the equipped skin, so its tile is found whichever page is open; the open
  // page does not change.
  for (ShopTab* tab : shopTabs) tab->ReloadTab();
}

void ShopSkin::DeActiveShop() {
  gameObject().setActive(false);
  // Without a player there is nobody to dress, and closing only hides the panel.
  PlayerManager* player = PlayerManager::TryInstance();
  if (player && player->playerController) {
    player->playerController->EquipSkin(DataManager::currentSkin());
  }
}

void ShopSkin::OnTabSelect(ShopTabButton& button) {
  // This clears the pressed button too; ShopTabButton::Select colours it after this call returns.
  for (ShopTabButton* other : tabButtons) other->Deselect();
  for (ShopTab* tab : shopTabs) tab->Deactive();
  for (std::size_t i = 0; i < tabButtons.size() && i < shopTabs.size(); ++i) {
    if (tabButtons[i] == &button) shopTabs[i]->Active();
  }
  // currentItemSelect still points at a tile of the tab just left. With the buttons hidden, it
  // cannot be bought until a tile is selected again.
  HideActionButtons();
}

void ShopSkin::OnSkinSelect(ShopItem& item, bool isUnlocked) {
  currentItemSelect = &item;
  if (skeletonAnimation && skeletonAnimation->figure()) {
    engine::SkeletonFigure& figure = *skeletonAnimation->figure();
    figure.setSkin(item.skin.skinName);
    figure.setToSetupPose();
  }
  // Cleared first so that at most one of the three is shown for the new selection.
  HideActionButtons();
  if (isUnlocked) {
    unlockedButton->setActive(true);
    // Selecting an owned skin equips it for the next match and the lobby.
    DataManager::currentSkin(item.skin.skinName);
  } else if (item.skinType == SkinType::ADS) {
    adsUnlockButton->gameObject().setActive(true);
  } else if (item.skinType == SkinType::NORMAL) {
    coinUnlockButton->gameObject().setActive(true);
    if (coinPriceText) coinPriceText->text = std::to_string(item.price);
  }
  // Covers all tabs, since the previous selection may be on another page. The calling tile marks
  // itself once this returns.
  for (ShopTab* tab : shopTabs) tab->DeselectAllItem();
}

void ShopSkin::UnlockSkin(int skinType) {
  if (!currentItemSelect) return;
  if (skinType == static_cast<int>(SkinType::ADS)) {
    rodove::sdk::AdsHelper* ads = rodove::sdk::AdsHelper::Instance();
    if (!ads) return;
    // The skin asked for, not whichever tile is selected when the reward arrives.
    engine::Handle<ShopItem> asked = currentItemSelect->handleAs<ShopItem>();
    // The ad's answer comes through a callback, so the shop and the tile are held by handle and
    // looked up again there; if either is gone, nothing is unlocked.
    engine::Handle<ShopSkin> self = handleAs<ShopSkin>();
    ads->showGift(DataManager::currentLevel(), kBuyWhere,
                  [asked, self](rodove::sdk::AD_State state) {
                    // Any state other than the reward leaves the skin locked.
                    if (state != rodove::sdk::AD_State::AD_REWARD_OK) return;
                    ShopSkin* shop = self.get();
                    ShopItem* item = asked.get();
                    if (shop && item) shop->CompleteUnlock(*item);
                  });
    return;
  }
  if (skinType == static_cast<int>(SkinType::NORMAL)) {
    // With the price at 3000, a balance of 2999 stops here and changes nothing, while exactly 3000
    // is enough.
    if (DataManager::coin() < currentItemSelect->price) return;
    DataManager::AddCoin(-currentItemSelect->price, 0.1f, kBuyWhere);
    CompleteUnlock(*currentItemSelect);
  }
}

// Shared end of both unlock ways. After an ad the selection moves to the tile that was asked for,
// even if another was tapped meanwhile.
void ShopSkin::CompleteUnlock(ShopItem& item) {
  if (DataManager* data = DataManager::Instance()) data->OnUnlockSkin(item.skin);
  // Has to precede SelectSkin, which passes isUnlocked to the shop: only an unlocked tile is
  // equipped and has its buy button replaced by the owned marker.
  item.Unlock();
  item.SelectSkin(item.skin.skinName);
  PlayFirework();
}

void ShopSkin::HideActionButtons() {
  for (engine::GameObject* button : allButton) button->setActive(false);
}

void ShopSkin::PlayFirework() {
  if (!firework) return;
  firework->setActive(true);
  engine::Transform& burst = firework->transform();
  // The previous burst left the scale at 1.3, so each one starts again from 0.3.
  burst.localScale = glm::vec3(0.3f);
  engine::GameObject* shown = firework;
  engine::tween::scaleTo(burst, glm::vec3(1.3f), kFireworkSeconds)
      .setEase(engine::Ease::OutCubic)
      .onDone([shown] { shown->setActive(false); });
}

}  // namespace Battle
