#include "match/data/data_manager.hpp"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/saturating_add.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "match/data/user_data_json.hpp"
#include "sdk/core/game_res.hpp"
#include "sdk/core/prefs/prefs_key.hpp"

namespace Battle {
namespace {

using rodove::sdk::GameRes;
using rodove::sdk::Level_type;
using rodove::sdk::RES_type;

using rodove::sdk::PrefsKey;

// An empty text means that no record was saved yet; LoadData relies on this default.
const PrefsKey<std::string> kUserData{"bt_user_data", ""};
// A saved record that no longer reads is moved here rather than lost.
const PrefsKey<std::string> kUserDataDamaged{"bt_user_data_damaged", ""};
const PrefsKey<std::string> kUserName{"bt_username", "YOU"};
const PrefsKey<int> kLevelSelect{"battle_level_select", 1};
const PrefsKey<int> kBossLevelSelect{"lv_boss_select", 1};
const PrefsKey<int> kBossLevel{"lv_boss", 1};
const PrefsKey<std::string> kCurrentSkin{"bt_current_skin", "Base"};

// The player's controller, when the scene has a player (the store's own tests have none).
PlayerController* thePlayer() {
  PlayerManager* manager = PlayerManager::TryInstance();
  return manager ? manager->playerController : nullptr;
}

// One element, each equally likely. The list must not be empty, and the index relies on
// Random::range leaving out its upper end: three elements give 0, 1 or 2.
template <class T>
const T& pickUniform(const std::vector<const T*>& from) {
  return *from[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(from.size())))];
}

}  // namespace

DataManager::AmountEvent DataManager::OnAddCoin;
DataManager::AmountEvent DataManager::OnAddGem;

// Registered after the events above are built, in the same file.
static const bool kResetRegistered = engine::Statics::onReset([] {
  // The events are static and outlive any scene, so their listeners are dropped on a reset;
  // otherwise those of an earlier run would still be called.
  DataManager::OnAddCoin.clear();
  DataManager::OnAddGem.clear();
});

// Loads both catalogues but not the player's record, which needs a separate LoadData call.
DataManager& DataManager::CreateInScene(engine::Scene& scene) {
  DataManager& manager = scene.create(kObjectName).add<DataManager>();
  manager.skinContainer = SkinDataSO::Load(SkinDataSO::kDefaultPath);
  manager.weaponContainer = WeaponContainerSO::Load(WeaponContainerSO::kDefaultPath);
  return manager;
}

std::string DataManager::userDataPref() {
  return kUserData.get();
}
void DataManager::userDataPref(const std::string& text) {
  kUserData.set(text);
}

std::string DataManager::userName() {
  return kUserName.get();
}
void DataManager::userName(const std::string& name) {
  kUserName.set(name);
}

int DataManager::levelSelect() {
  return kLevelSelect.get();
}
void DataManager::levelSelect(int level) {
  kLevelSelect.set(level);
}

// Kept by GameRes, unlike the selected level and the boss levels, which have preference keys here.
int DataManager::currentLevel() {
  return GameRes::GetLevel(Level_type::Normal);
}
void DataManager::currentLevel(int level) {
  GameRes::SetLevel(Level_type::Normal, level);
}

int DataManager::currentBossLevelSelect() {
  return kBossLevelSelect.get();
}
void DataManager::currentBossLevelSelect(int level) {
  kBossLevelSelect.set(level);
}

int DataManager::currentBossLevel() {
  return kBossLevel.get();
}
void DataManager::currentBossLevel(int level) {
  kBossLevel.set(level);
}

std::string DataManager::currentSkin() {
  return kCurrentSkin.get();
}
// Stored under its own key at once, outside userData, so it needs no SaveData.
void DataManager::currentSkin(const std::string& skinName) {
  kCurrentSkin.set(skinName);
}

int DataManager::coin() {
  return GameRes::getRes(RES_type::GOLD, 0);
}

// Fills userData from the saved text. It ends with a usable record in every case: the saved one,
// or a default one when the text is empty or does not read.
void DataManager::LoadData() {
  const std::string text = userDataPref();
  if (text.empty()) {
    userData = UserData{};
    return;
  }
  std::string why;
  if (std::optional<UserData> read = ReadUserData(text, &why)) {
    userData = std::move(*read);
    return;
  }
  // Kept aside for a later look (or a later version that reads it); the player goes on with
  // a new record instead of a crash or a silent loss.
  const std::string keptBefore = kUserDataDamaged.get();
  // The same damaged text met again is no loss, so only a different one is reported before it is
  // replaced.
  if (!keptBefore.empty() && keptBefore != text) {
    engine::logError(fmt::format(
        "data: an earlier damaged user data ({} bytes) under \"{}\" is replaced by a newer one",
        keptBefore.size(), kUserDataDamaged.key()));
  }
  // Must come before SaveData below, which overwrites the only other copy of this text.
  kUserDataDamaged.set(text);
  engine::logError(fmt::format(
      "data: the saved user data does not read ({}, {} bytes); its text is kept under \"{}\" "
      "and a new record starts",
      why, text.size(), kUserDataDamaged.key()));
  userData = UserData{};
  // Saved right away, so the next load finds a readable record instead of reporting the same
  // damage again.
  SaveData();
}

void DataManager::SaveData() {
  userDataPref(WriteUserData(userData));
}

void DataManager::AddCoin(int value, float delayTime, const std::string& where) {
  // Read before AddRes changes the balance, so that listeners get both ends of the change: 100
  // coins plus 50 raises 100 and 150. The sum stops at the integer limit instead of wrapping.
  const int old = coin();
  OnAddCoin.raise(old, engine::saturatingAdd(old, value), delayTime);
  // No delay here: the balance changes at once, only the counter waits.
  GameRes::AddRes(RES_type::GOLD, value, where, true, 0.0f, nullptr);
}

// The argument holds increments, not new levels: a delta with strengthLevel 1 and the rest 0
// raises strength by one and leaves the others.
void DataManager::OnUpgrade(const Stats& delta) {
  userData.stats.level += delta.level;
  userData.stats.healthLevel += delta.healthLevel;
  userData.stats.strengthLevel += delta.strengthLevel;
  SaveData();
}

void DataManager::UnlockWeapon(const WeaponDataSO& weapon) {
  // A weapon already owned is neither added twice nor equipped; switching to it is EquipWeapon's
  // task.
  if (userData.ContainsWeapon(weapon.id)) return;
  userData.weaponsOwned.push_back(weapon.id);
  EquipWeapon(weapon);
  SaveData();
}

// Records the choice by id and saves it. Without a player in the scene only the record changes.
void DataManager::EquipWeapon(const WeaponDataSO& weapon) {
  userData.currentWeapon = weapon.id;
  // A weapon chosen in the menu shows in the player's hand at once.
  if (PlayerController* player = thePlayer()) player->EquipWeapon(weapon.weaponTemplate);
  SaveData();
}

// Looks the saved id up in the catalogue and returns a copy. None when no entry has that id, as
// can happen when a saved weapon is no longer in the catalogue.
std::optional<WeaponDataSO> DataManager::GetCurrentWeapon() const {
  const auto& entries = weaponContainer.container;
  auto it = std::ranges::find_if(
      entries, [this](const WeaponDataSO& w) { return w.id == userData.currentWeapon; });
  if (it == entries.end()) return std::nullopt;
  return *it;
}

std::optional<WeaponDataSO> DataManager::GetRandomWeapon() const {
  const auto& entries = weaponContainer.container;
  // An empty catalogue has nothing to draw from, so it returns before the range would become 0 to
  // 0.
  if (entries.empty()) return std::nullopt;
  return entries[static_cast<std::size_t>(
      engine::Random::range(0, static_cast<int>(entries.size())))];
}

void DataManager::OnUnlockSkin(const Skin& skin) {
  // A skin counts as owned by its name, not its id; one owned already is not put on again.
  if (userData.ContainsSkin(skin.skinName)) return;
  userData.skinInfos.push_back(SkinInfo{skin.skinID, skin.skinName});
  if (PlayerController* player = thePlayer()) player->EquipSkin(skin.skinName);
  // Ownership goes into userData and the worn skin under its own key, so unlocking writes both.
  currentSkin(skin.skinName);
  SaveData();
}

std::optional<Skin> DataManager::GetSkin(const std::string& skinName) const {
  const auto& skins = skinContainer.listSkin;
  auto it = std::ranges::find_if(skins, [&](const Skin& s) { return s.skinName == skinName; });
  if (it == skins.end()) return std::nullopt;
  return *it;
}

std::optional<Skin> DataManager::GetSkin(int id) const {
  const auto& skins = skinContainer.listSkin;
  auto it = std::ranges::find_if(skins, [id](const Skin& s) { return s.skinID == id; });
  if (it == skins.end()) return std::nullopt;
  return *it;
}

// Call it before the bots of a match are drawn, or names and skins used in the last match stay
// excluded until a new round starts.
void DataManager::ResetBeforeMatch() {
  listNameUsed.clear();
  listSkinUsed.clear();
}

// Draws a name not yet used in this match. With three names and two used, the third is certain;
// the call after that finds none free, clears the list and draws from all three again.
std::string DataManager::GetRandomName() {
  // Drawn among the free names only, so the draw ends whatever the number of bots.
  auto freeNames = [this] {
    std::vector<const std::string*> names;
    for (const std::string& name : characterNames) {
      if (std::ranges::find(listNameUsed, name) == listNameUsed.end()) names.push_back(&name);
    }
    return names;
  };
  std::vector<const std::string*> names = freeNames();
  if (names.empty()) {
    engine::logInfo("data: more bots than bot names in this match; the names start a new round");
    listNameUsed.clear();
    names = freeNames();
  }
  // Refers into characterNames, not into listNameUsed, so the push_back below cannot invalidate
  // it.
  const std::string& name = pickUniform(names);
  listNameUsed.push_back(name);
  return name;
}

// Draws a skin that neither the player wears nor another bot has taken in this round. When that
// leaves nothing, it first starts a new round and then falls back to the player's skin; none comes
// back only for an empty catalogue.
std::optional<Skin> DataManager::GetRandomSkin() {
  const std::string playerSkin = currentSkin();
  auto freeSkins = [&] {
    std::vector<const Skin*> skins;
    for (const Skin& skin : skinContainer.listSkin) {
      const bool used = std::ranges::any_of(
          listSkinUsed, [&](const Skin& taken) { return taken.skinName == skin.skinName; });
      if (!used && skin.skinName != playerSkin) skins.push_back(&skin);
    }
    return skins;
  };
  std::vector<const Skin*> skins = freeSkins();
  // A new round helps only if some skin was taken. With nothing taken, the player's skin is what
  // empties the list, and clearing would change nothing.
  if (skins.empty() && !listSkinUsed.empty()) {
    engine::logInfo("data: more bots than free skins in this match; the skins start a new round");
    listSkinUsed.clear();
    skins = freeSkins();
  }
  if (skins.empty()) {
    if (skinContainer.listSkin.empty()) {
      engine::logError("data: the skin catalogue is empty; the bot gets no skin");
      return std::nullopt;
    }
    engine::logWarning("data: the skin catalogue has no skin but the player's; the bot wears it");
    // Reached only when every catalogue entry has the player's skin name, so adding them all lets
    // in nothing else.
    for (const Skin& skin : skinContainer.listSkin) skins.push_back(&skin);
  }
  const Skin& skin = pickUniform(skins);
  // Stored as a copy and compared by name on later draws, so entries sharing a name are all taken
  // together.
  listSkinUsed.push_back(skin);
  return skin;
}

}  // namespace Battle
