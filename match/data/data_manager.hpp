#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "game/character/skin.hpp"
#include "game/character/stats.hpp"
#include "game/common/singleton.hpp"
#include "game/weapon/weapon_container_so.hpp"
#include "game/weapon/weapon_data_so.hpp"
#include "match/data/skin_data_so.hpp"
#include "match/data/user_data.hpp"

namespace engine {
class Scene;
}

namespace Battle {

// The game's store of player progress: the saved record (stats, owned skins and weapons, the
// equipped weapon) as JSON under "bt_user_data", the progress counters in their own keys, the
// coin balance in GameRes, the weapon and skin catalogues, and the per-match pools from which
// bots draw distinct names and skins. Main thread.
class DataManager : public Singleton<DataManager> {
 public:
  static constexpr const char* kObjectName = "DataManager";
  static constexpr std::size_t kBotNameCount = 21;

  // (old amount, new amount, seconds the counter waits before it animates). The new amount is
  // the asked-for one and may be below 0; the stored balance then is 0.
  using AmountEvent = engine::Event<int, int, float>;
  // Raised by AddCoin before the balance changes.
  static AmountEvent OnAddCoin;
  // Declared beside the coins; nothing raises it.
  static AmountEvent OnAddGem;

  std::array<std::string, kBotNameCount> characterNames{
      "James", "Jake",      "Jack",  "Harry",   "Dream",   "David",   "Ethan",
      "GTO",   "SAUI",      "sasdw", "kasdjas", "mate212", "Rider09", "Cobra24s",
      "Kai9s", "leopard86", "Nova7", "naThan",  "DraKe",   "rick",    "morty"};
  // What this match's bots already took; emptied by ResetBeforeMatch.
  std::vector<std::string> listNameUsed;
  std::vector<Skin> listSkinUsed;
  // Set by the scene (CreateInScene loads the shipped ones).
  SkinDataSO skinContainer;
  WeaponContainerSO weaponContainer;
  UserData userData;

  // An object "DataManager" in `scene` with the shipped skin and weapon catalogues.
  static DataManager& CreateInScene(engine::Scene& scene);

  // Stored properties, read and written at once.
  // "bt_user_data": the saved record's text ("" when none).
  static std::string userDataPref();
  static void userDataPref(const std::string& text);
  // "bt_username", default "YOU".
  static std::string userName();
  static void userName(const std::string& name);
  // "battle_level_select": the campaign level the next match plays, default 1.
  static int levelSelect();
  static void levelSelect(int level);
  // The highest campaign level reached (GameRes level Normal), default 1.
  static int currentLevel();
  static void currentLevel(int level);
  // "lv_boss_select": the boss level the next boss match plays, default 1.
  static int currentBossLevelSelect();
  static void currentBossLevelSelect(int level);
  // "lv_boss": the highest boss level unlocked, default 1; one past the last boss level
  // shipped once that one is beaten (the boss panel offers only levels that exist).
  static int currentBossLevel();
  static void currentBossLevel(int level);
  // "bt_current_skin": the equipped skin's name, default "Base".
  static std::string currentSkin();
  static void currentSkin(const std::string& skinName);
  // The coin balance (GameRes GOLD). Coins change only through AddCoin.
  static int coin();

  // Once, by the game manager when it is created: the record under "bt_user_data", or a new
  // one when there is none. A stored text that does not read is kept under
  // "bt_user_data_damaged" (a newer damaged text replaces an older one there, logged),
  // logged, and replaced by a new record, which is saved.
  void LoadData();
  void SaveData();

  // The one road of every coin change: raises OnAddCoin(coin, coin + value, delayTime), then
  // adds `value` through GameRes (logged as a source or sink described by `where`). The
  // balance changes at once, clamped at 0; the delay only paces the counter.
  static void AddCoin(int value, float delayTime, const std::string& where);

  Stats GetStats() const { return userData.stats; }
  // Adds the three levels of `delta` to the saved stats and saves.
  void OnUpgrade(const Stats& delta);
  // A weapon not owned yet is added, equipped and saved; an owned one changes nothing.
  void UnlockWeapon(const WeaponDataSO& weapon);
  // Makes the weapon the equipped one, puts it in the player's hand when a player is in the
  // scene (PlayerController::EquipWeapon), and saves.
  void EquipWeapon(const WeaponDataSO& weapon);
  // The first catalogue entry with the equipped id, or none. Its weaponTemplate is the
  // resource path of the template the player equips.
  std::optional<WeaponDataSO> GetCurrentWeapon() const;
  // A uniformly random catalogue entry, or none when the catalogue is empty.
  std::optional<WeaponDataSO> GetRandomWeapon() const;
  // A skin not owned yet is added, put on the player when one is in the scene
  // (PlayerController::EquipSkin), becomes the current skin and is saved; an owned one
  // changes nothing.
  void OnUnlockSkin(const Skin& skin);
  // The first catalogue skin of that name (or id), or none.
  std::optional<Skin> GetSkin(const std::string& skinName) const;
  std::optional<Skin> GetSkin(int id) const;

  // Before every match: the bots' name and skin pools start empty.
  void ResetBeforeMatch();
  // A bot name no other bot of this match has. Once all are taken a new round starts, so
  // the names repeat only after every one was given.
  std::string GetRandomName();
  // A skin that no other bot of this match has and that is not the player's. Once all are
  // taken a new round starts; a catalogue with no skin but the player's gives that one; an
  // empty catalogue gives none.
  std::optional<Skin> GetRandomSkin();
};

}  // namespace Battle
