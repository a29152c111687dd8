/*
 * Assembles the equipment panel from its layout and opens and closes it. TakeWidgets has to run
 * first, as it attaches the tab, page and preview components and stores the pointers the other
 * methods use. Initialize then prepares them and leaves the panel hidden, after which ActiveScreen
 * and Deactive switch between shown and hidden, with the banner doing the opposite. The equipped
 * skin is read afresh from DataManager whenever it is applied to the preview.
 */
#include "match/equipment/equipment_screen.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "match/data/data_manager.hpp"
#include "match/equipment/preview_character.hpp"
#include "match/equipment/rune_tab.hpp"
#include "match/equipment/stats_tab.hpp"
#include "match/equipment/swatch.hpp"
#include "match/equipment/tab_button.hpp"
#include "match/equipment/tab_group.hpp"
#include "match/equipment/weapon_tab.hpp"
#include "match/ui/widget_binder.hpp"
#include "sdk/ads/ad_enums.hpp"
#include "sdk/ads/ads_helper.hpp"

namespace Battle {
namespace {

constexpr int kBannerWidth = 320;

TabButton& takeTabButton(WidgetBinder& from, const std::string& path) {
  engine::GameObject& object = from.Object(path);
  from.Widget<engine::UiButton>(path);
  auto& button = object.add<TabButton>();
  button.bgImage = &from.Widget<engine::UiImage>(path);
  // The image's colour at this moment becomes the unselected one, so this must run before anything
  // tints the image.
  button.normal = button.bgImage->color();
  button.select = TakeSwatch(from, path + "/Selected", button.normal);
  return button;
}

template <class T>
T& takePage(WidgetBinder& from, const char* path) {
  engine::GameObject& object = from.Object(path);
  return object.add<T>();
}

}  // namespace

void EquipmentScreen::TakeWidgets(WidgetBinder& from) {
  engine::GameObject& tabs = from.Object("Tabs");
  tabGroup = &tabs.add<TabGroup>();
  // Same order as the tabs list below: stats, weapons, runes. Keep the two lists in step when
  // adding a tab.
  tabGroup->tabButtons = {&takeTabButton(from, "Tabs/Bar/StatsButton"),
                          &takeTabButton(from, "Tabs/Bar/WeaponButton"),
                          &takeTabButton(from, "Tabs/Bar/RuneButton")};

  // Created before the pages because the weapons page is given this pointer.
  previewCharacter = &PreviewCharacter::Create(from.Object("Preview/Figure"));

  auto& stats = takePage<StatsTab>(from, "Tabs/Pages/Stats");
  // The page gets a binder on its own object, and the suffix after the layout name tells the
  // pages' binders apart.
  WidgetBinder statsFrom(stats.gameObject(), std::string(kLayout) + " (stats)");
  stats.TakeWidgets(statsFrom);

  auto& weapons = takePage<WeaponTab>(from, "Tabs/Pages/Weapons");
  WidgetBinder weaponsFrom(weapons.gameObject(), std::string(kLayout) + " (weapons)");
  weapons.previewCharacter = previewCharacter;
  weapons.TakeWidgets(weaponsFrom);

  auto& runes = takePage<RuneTab>(from, "Tabs/Pages/Runes");
  // The rune page has no binder of its own here; its three buttons are looked up from the panel's
  // binder by full path.
  for (engine::UiButton* skill : {&from.Widget<engine::UiButton>("Tabs/Pages/Runes/Skill1"),
                                  &from.Widget<engine::UiButton>("Tabs/Pages/Runes/Skill2"),
                                  &from.Widget<engine::UiButton>("Tabs/Pages/Runes/Skill3")}) {
    runes.skillButtons.push_back(skill);
  }
  tabGroup->tabs = {&stats, &weapons, &runes};
  backBtn = &from.Widget<engine::UiButton>("BackButton");
}

void EquipmentScreen::Initialize() {
  if (tabGroup) tabGroup->Initialize();
  // The flag keeps a repeated Initialize from subscribing twice, which would run Deactive twice
  // for one click.
  if (backBtn && !wired_) {
    wired_ = true;
    backBtn->clicked.subscribe([this] { Deactive(); });
  }
  if (previewCharacter) previewCharacter->Initialize(nullptr);
  gameObject().setActive(false);
}

void EquipmentScreen::ActiveScreen() {
  // Instance can be null, in which case the panel opens without touching the banner.
  if (auto* ads = rodove::sdk::AdsHelper::Instance()) ads->hideBanner(0);
  if (tabGroup && tabGroup->tabSelected) tabGroup->tabSelected->Select();
  gameObject().setActive(true);
  // Only the first opening waits before setting the skin. The flag is set at once, not when the
  // delay ends, so reopening within that 0.1 seconds already takes the direct path.
  if (!hasInit) {
    invoke("DelaySetSkin", kFirstSkinDelay, [this] { DelaySetSkin(); });
    hasInit = true;
  } else {
    DelaySetSkin();
  }
}

void EquipmentScreen::Deactive() {
  if (auto* ads = rodove::sdk::AdsHelper::Instance()) {
    ads->showBanner(rodove::sdk::AD_BANNER_POS::TOP,
                    rodove::sdk::App_Open_ad_Orien::Orien_Landscape, kBannerWidth, 0.0f);
  }
  gameObject().setActive(false);
}

// The skin name is looked up when this runs, so a delayed call uses the skin equipped by then.
void EquipmentScreen::DelaySetSkin() {
  if (previewCharacter) previewCharacter->SetSkin(DataManager::currentSkin());
}

}  // namespace Battle
