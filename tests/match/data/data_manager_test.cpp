/*
 * Drives a DataManager in a small engine scene and checks its changes both in memory and in the
 * key-value store. Stats, owned weapons, skins and the equipped weapon are saved together as JSON
 * under "bt_user_data", while names, levels and coins have keys of their own. Stored values
 * outlive restartEngine, so the restart tests load them into a second manager. Bot names and skins
 * are drawn without repeats through used-lists on the manager, which ResetBeforeMatch empties
 * before a batch.
 */
#include "match/data/data_manager.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/storage/key_value_store.hpp"
#include "sdk/core/resource_reports.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::DataManager;
using Battle::Skin;
using Battle::SkinInfo;
using Battle::Stats;
using Battle::UserData;
using Battle::WeaponDataSO;
using testing_support::EngineTest;

// The stored form of a new record, compared as a whole string, so the order of the keys and the
// lack of blanks count too. Its stats match Stats(2, 1, 1).
constexpr const char* kNewRecordText =
    R"({"stats":{"level":2,"healthLevel":1,"strengthLevel":1},"skinInfos":[],)"
    R"("weaponsOwned":[],"currentWeapon":0})";

class DataManagerTest : public EngineTest {
 protected:
  // The base set-up runs first because the manager is created in its scene. LoadData is left to
  // the tests, so that they can put a record into the store beforehand.
  void SetUp() override {
    EngineTest::SetUp();
    manager = &DataManager::CreateInScene(scene());
  }

  static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
  // The fallback text sets a missing key apart from a stored empty string.
  static std::string stored() { return store().getString("bt_user_data", "<none>"); }

  // Returns a copy of the catalogue entry. An unknown id fails the test and gives a default entry
  // instead of dereferencing the end iterator.
  WeaponDataSO weapon(int id) const {
    const auto& entries = manager->weaponContainer.container;
    auto it = std::ranges::find(entries, id, &WeaponDataSO::id);
    EXPECT_NE(it, entries.end()) << "no weapon " << id;
    return it == entries.end() ? WeaponDataSO{} : *it;
  }
  Skin skin(const std::string& name) const {
    auto found = manager->GetSkin(name);
    EXPECT_TRUE(found.has_value()) << "no skin " << name;
    return found.value_or(Skin{});
  }

  // Not owned here: the component lives in the scene. After restartEngine the tests work with a
  // newly created manager instead of this pointer.
  DataManager* manager = nullptr;
};

// With an empty store the getters must answer with defaults and leave their keys absent; the
// record is written only by the explicit SaveData at the end.
TEST_F(DataManagerTest, AFreshInstallStartsFromTheNewRecordAndTheDefaults) {
  manager->LoadData();
  EXPECT_EQ(manager->userData, UserData{});
  EXPECT_EQ(manager->GetStats(), Stats(2, 1, 1));
  EXPECT_EQ(DataManager::userName(), "YOU");
  EXPECT_EQ(DataManager::currentSkin(), "Base");
  EXPECT_EQ(DataManager::levelSelect(), 1);
  EXPECT_EQ(DataManager::currentLevel(), 1);
  EXPECT_EQ(DataManager::currentBossLevelSelect(), 1);
  EXPECT_EQ(DataManager::currentBossLevel(), 1);
  EXPECT_EQ(DataManager::coin(), 0);
  EXPECT_EQ(DataManager::userDataPref(), "");
  // Reading stores nothing.
  for (const char* key : {"bt_user_data", "bt_username", "bt_current_skin", "battle_level_select",
                          "lv_boss_select", "lv_boss", "game_res_gold", "game_res_lv_normal"})
    EXPECT_FALSE(store().hasKey(key)) << key;
  // Weapon 0 is the free entry of the catalogue.
  const auto equipped = manager->GetCurrentWeapon();
  // Fatal, because the lines below dereference the optional.
  ASSERT_TRUE(equipped.has_value());
  EXPECT_EQ(equipped->id, 0);
  EXPECT_EQ(equipped->goldPrice, 0);

  manager->SaveData();
  EXPECT_EQ(stored(), kNewRecordText);
}

TEST_F(DataManagerTest, ProgressSurvivesARestart) {
  manager->LoadData();
  // The argument is added to the current stats: (2, 1, 1) plus (1, 0, 1) gives the (3, 1, 2)
  // expected after the restart.
  manager->OnUpgrade(Stats(1, 0, 1));
  // Unlocking also equips, which is why currentWeapon is 5 later without a call to EquipWeapon.
  manager->UnlockWeapon(weapon(5));
  manager->OnUnlockSkin(skin("Ninja"));
  DataManager::userName("Bob");
  DataManager::levelSelect(4);
  DataManager::currentLevel(6);
  DataManager::currentBossLevelSelect(2);
  DataManager::currentBossLevel(3);
  DataManager::AddCoin(700, 0.0f, "test");

  // From here on a value can only come from the store, since a new manager starts with a new
  // record in memory.
  restartEngine();
  DataManager& next = DataManager::CreateInScene(scene());
  next.LoadData();
  EXPECT_EQ(next.GetStats(), Stats(3, 1, 2));
  EXPECT_EQ(next.userData.skinInfos, (std::vector<SkinInfo>{{5, "Ninja"}}));
  EXPECT_EQ(next.userData.weaponsOwned, std::vector<int>{5});
  EXPECT_EQ(next.userData.currentWeapon, 5);
  EXPECT_EQ(DataManager::userName(), "Bob");
  EXPECT_EQ(DataManager::currentSkin(), "Ninja");
  EXPECT_EQ(DataManager::levelSelect(), 4);
  EXPECT_EQ(DataManager::currentLevel(), 6);
  // Reads the raw key as well, so that renaming it, which would lose the progress of existing
  // players, fails here.
  EXPECT_EQ(store().getInt("game_res_lv_normal", -1), 6);
  EXPECT_EQ(DataManager::currentBossLevelSelect(), 2);
  EXPECT_EQ(DataManager::currentBossLevel(), 3);
  EXPECT_EQ(DataManager::coin(), 700);
  EXPECT_EQ(stored(),
            R"({"stats":{"level":3,"healthLevel":1,"strengthLevel":2},)"
            R"("skinInfos":[{"id":5,"skinName":"Ninja"}],"weaponsOwned":[5],"currentWeapon":5})");
}

TEST_F(DataManagerTest, ADamagedRecordIsKeptAsideLoggedAndReplacedByANewOne) {
  // In order: a record cut off in the middle, bytes that are no JSON, an array where an object
  // belongs, a word where a number belongs, and a number too large for a 32-bit int. In the fourth
  // the valid weaponsOwned is dropped as well: one bad field discards the whole record.
  const char* damaged[] = {
      R"({"stats":{"level":9,"healthLev)", "\x01\xff garbage",
      R"([{"stats":{"level":9}}])",        R"({"stats":{"level":"nine"},"weaponsOwned":[5]})",
      R"({"currentWeapon":99999999999})",
  };
  for (const char* text : damaged) {
    engine::Log::clear();
    // Removes the text kept by the previous pass, so the check below can only find what this pass
    // kept.
    store().deleteKey("bt_user_data_damaged");
    DataManager::userDataPref(text);
    // A leftover value in memory: the comparison with UserData{} then proves that LoadData resets
    // the record and does not merely leave it alone.
    manager->userData.currentWeapon = 7;
    manager->LoadData();
    EXPECT_EQ(manager->userData, UserData{}) << text;
    EXPECT_EQ(store().getString("bt_user_data_damaged", "<none>"), text);
    EXPECT_TRUE(engine::Log::contains("data: the saved user data does not read")) << text;
    EXPECT_TRUE(engine::Log::contains("kept under \"bt_user_data_damaged\"")) << text;
    EXPECT_EQ(stored(), kNewRecordText) << text;
  }
  // Both the kept text and the new record are stored for the next run.
  restartEngine();
  EXPECT_EQ(store().getString("bt_user_data_damaged", "<none>"),
            R"({"currentWeapon":99999999999})");
  DataManager& next = DataManager::CreateInScene(scene());
  engine::Log::clear();
  next.LoadData();
  EXPECT_EQ(next.userData, UserData{});
  // The first failed load has already stored a new record, so the next start reads it without
  // complaint.
  EXPECT_FALSE(engine::Log::contains("does not read"));

  // A second damage keeps the newer text, and says the earlier one goes.
  DataManager::userDataPref("{bad");
  next.LoadData();
  EXPECT_EQ(store().getString("bt_user_data_damaged", "<none>"), "{bad");
  // The 29 bytes are the length of {"currentWeapon":99999999999}, the last damaged text of the
  // loop, which still lay under the key.
  EXPECT_TRUE(engine::Log::contains(
      "data: an earlier damaged user data (29 bytes) under \"bt_user_data_damaged\" is replaced"));
}

// A missing field is not damage, unlike one of the wrong type: it takes its default, inside stats
// as well as at the top level, and no copy is set aside.
TEST_F(DataManagerTest, AnOlderRecordWithoutSomeFieldsTakesTheirDefaults) {
  DataManager::userDataPref(R"({"stats":{"level":7},"weaponsOwned":[2]})");
  manager->LoadData();
  EXPECT_EQ(manager->GetStats(), Stats(7, 1, 1));
  EXPECT_EQ(manager->userData.weaponsOwned, std::vector<int>{2});
  EXPECT_TRUE(manager->userData.skinInfos.empty());
  EXPECT_EQ(manager->userData.currentWeapon, 0);
  EXPECT_FALSE(store().hasKey("bt_user_data_damaged"));
  EXPECT_FALSE(engine::Log::contains("does not read"));
}

TEST_F(DataManagerTest, AddCoinTellsTheCounterFirstThenStoresTheClampedBalanceAtOnce) {
  struct Case {
    int start;
    int value;
    float delay;
    const char* where;
    int counterTo;
    int stored;
  };
  // The first row spends more than there is: the counter is told the raw result, 2500 - 3000 =
  // -500, while the stored balance stops at 0. The last row would pass the largest int, so both
  // values stop at 2147483647 instead of wrapping to a negative number.
  const Case cases[] = {
      {2500, -3000, 0.1f, "buy_skin", -500, 0},
      {0, 100, 0.0f, "win", 100, 100},
      {300, -300, 0.0f, "upgrade_stats", 0, 0},
      {2147483600, 1000, 0.0f, "SA", 2147483647, 2147483647},
  };
  for (const Case& c : cases) {
    store().setInt("game_res_gold", c.start);
    // The fourth value is the balance read inside the callback, which shows whether the event
    // fires before or after the store changes.
    std::vector<std::tuple<int, int, float, int>> seen;
    const auto token = DataManager::OnAddCoin.subscribe([&](int from, int to, float delay) {
      seen.emplace_back(from, to, delay, DataManager::coin());
    });
    // There is no dispatcher in this scene: a delayed store would throw.
    DataManager::AddCoin(c.value, c.delay, c.where);
    // The callback holds a reference to seen, which ends with this pass. Left subscribed, it would
    // write to a destroyed vector on the next AddCoin.
    DataManager::OnAddCoin.unsubscribe(token);
    // One event for one call; fatal because seen[0] is read next.
    ASSERT_EQ(seen.size(), 1u) << c.where;
    EXPECT_EQ(std::get<0>(seen[0]), c.start) << c.where;
    EXPECT_EQ(std::get<1>(seen[0]), c.counterTo) << c.where;
    EXPECT_FLOAT_EQ(std::get<2>(seen[0]), c.delay) << c.where;
    // The counter hears of the change before the balance moves.
    EXPECT_EQ(std::get<3>(seen[0]), c.start) << c.where;
    EXPECT_EQ(DataManager::coin(), c.stored) << c.where;
    EXPECT_EQ(store().getInt("game_res_gold", -1), c.stored) << c.where;
  }
}

TEST_F(DataManagerTest, BuyingAWeaponTwiceStoresNothingTheSecondTime) {
  manager->LoadData();
  manager->UnlockWeapon(weapon(5));
  EXPECT_EQ(manager->userData.weaponsOwned, std::vector<int>{5});
  EXPECT_EQ(manager->userData.currentWeapon, 5);
  EXPECT_EQ(stored(), R"({"stats":{"level":2,"healthLevel":1,"strengthLevel":1},"skinInfos":[],)"
                      R"("weaponsOwned":[5],"currentWeapon":5})");
  // Another weapon is equipped first, so that a second unlock that equipped weapon 5 again would
  // show in currentWeapon.
  manager->EquipWeapon(weapon(0));
  // A marker in place of the record: any save would overwrite it, so finding it afterwards proves
  // that nothing was written.
  DataManager::userDataPref("untouched");
  manager->UnlockWeapon(weapon(5));
  EXPECT_EQ(manager->userData.weaponsOwned, std::vector<int>{5});
  EXPECT_EQ(manager->userData.currentWeapon, 0);
  EXPECT_EQ(stored(), "untouched");
}

// Equipping does not add to the owned weapons: the stored record has currentWeapon 8 and still an
// empty weaponsOwned.
TEST_F(DataManagerTest, EquippingSavesAndTheCurrentWeaponIsTheCatalogueEntry) {
  manager->LoadData();
  manager->EquipWeapon(weapon(8));
  EXPECT_EQ(stored(), R"({"stats":{"level":2,"healthLevel":1,"strengthLevel":1},"skinInfos":[],)"
                      R"("weaponsOwned":[],"currentWeapon":8})");
  const auto current = manager->GetCurrentWeapon();
  ASSERT_TRUE(current.has_value());
  EXPECT_EQ(*current, weapon(8));
  EXPECT_EQ(current->weaponTemplate, "Weapon/Claw");

  // An equipped id the catalogue does not hold gives none.
  manager->userData.currentWeapon = 42;
  // The weapon is looked up by id at the time of the call, so an unknown id gives an empty
  // optional, not a default weapon.
  EXPECT_FALSE(manager->GetCurrentWeapon().has_value());
}

// The fixed seed makes the 200 draws repeatable, and they are enough for each catalogue entry to
// turn up, which the size of the set checks. An empty catalogue gives no weapon.
TEST_F(DataManagerTest, RandomWeaponsComeFromTheCatalogue) {
  engine::Random::seed(11);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    const auto w = manager->GetRandomWeapon();
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(*w, weapon(w->id));
    drawn.insert(w->id);
  }
  EXPECT_EQ(drawn.size(), manager->weaponContainer.container.size());
  manager->weaponContainer.container.clear();
  EXPECT_FALSE(manager->GetRandomWeapon().has_value());
}

// That the player wears it at once is in data_manager_player_test.cpp.
TEST_F(DataManagerTest, UnlockingASkinOwnsItMakesItCurrentAndSavesItOnce) {
  manager->LoadData();
  manager->OnUnlockSkin(skin("Knight"));
  EXPECT_EQ(manager->userData.skinInfos, (std::vector<SkinInfo>{{6, "Knight"}}));
  EXPECT_EQ(DataManager::currentSkin(), "Knight");
  EXPECT_EQ(stored(),
            R"({"stats":{"level":2,"healthLevel":1,"strengthLevel":1},)"
            R"("skinInfos":[{"id":6,"skinName":"Knight"}],"weaponsOwned":[],"currentWeapon":0})");

  // A gift of a skin already owned changes nothing.
  DataManager::currentSkin("Red");
  DataManager::userDataPref("untouched");
  // Both "Red" and the marker must survive this call: unlocking an owned skin neither wears it
  // again nor saves.
  manager->OnUnlockSkin(skin("Knight"));
  EXPECT_EQ(manager->userData.skinInfos.size(), 1u);
  EXPECT_EQ(DataManager::currentSkin(), "Red");
  EXPECT_EQ(stored(), "untouched");
}

// Levels are added, not set: (2, 1, 1) plus (1, 1, 0) gives (3, 2, 1).
TEST_F(DataManagerTest, AnUpgradeAddsEachLevelAndSaves) {
  manager->LoadData();
  manager->OnUpgrade(Stats(1, 1, 0));
  EXPECT_EQ(manager->GetStats(), Stats(3, 2, 1));
  EXPECT_EQ(stored(), R"({"stats":{"level":3,"healthLevel":2,"strengthLevel":1},"skinInfos":[],)"
                      R"("weaponsOwned":[],"currentWeapon":0})");
}

// Checks that both overloads lead to the same entry. The ids 0 and 13 lie just outside the range
// tried above and must give nothing, as must an unknown name.
TEST_F(DataManagerTest, SkinsAreFoundByNameOrId) {
  struct Case {
    const char* name;
    int id;
  };
  for (const Case& c : {Case{"Base", 1}, Case{"Ninja", 5}, Case{"Shadow", 12}}) {
    const auto byName = manager->GetSkin(std::string(c.name));
    const auto byId = manager->GetSkin(c.id);
    ASSERT_TRUE(byName.has_value()) << c.name;
    ASSERT_TRUE(byId.has_value()) << c.id;
    EXPECT_EQ(byName->skinID, c.id);
    EXPECT_EQ(byId->skinName, c.name);
  }
  EXPECT_FALSE(manager->GetSkin(std::string("Dragon")).has_value());
  EXPECT_FALSE(manager->GetSkin(0).has_value());
  EXPECT_FALSE(manager->GetSkin(13).has_value());
}

// Checks that each round of `roundSize` draws is distinct and that a full round gives every
// entry.
void expectRounds(const std::vector<std::string>& drawn, const std::set<std::string>& pool,
                  std::size_t roundSize) {
  // Fifty draws in rounds of 21 split into 21, 21 and 8. The short last round is checked only for
  // repeats and for membership of the pool.
  for (std::size_t start = 0; start < drawn.size(); start += roundSize) {
    const std::size_t end = std::min(drawn.size(), start + roundSize);
    const std::set<std::string> round(drawn.begin() + start, drawn.begin() + end);
    // The set drops duplicates, so a repeated draw makes it smaller than the number of draws in
    // the round.
    EXPECT_EQ(round.size(), end - start) << "round from draw " << start;
    for (const std::string& name : round) EXPECT_TRUE(pool.contains(name)) << name;
    if (end - start == roundSize) {
      EXPECT_EQ(round, pool) << "round from draw " << start;
    }
  }
}

// The counts sit around the 21 names: fewer, exactly all, one more, and well into a third round.
// Beyond 21 the draw must start over and log it rather than search forever for an unused name.
TEST_F(DataManagerTest, BotNamesAreDistinctWithinARoundAndTheDrawEndsWithMoreBotsThanNames) {
  const std::set<std::string> names(manager->characterNames.begin(), manager->characterNames.end());
  // The round size 21 is written out below, so a changed or duplicated name in the catalogue
  // should fail here first.
  ASSERT_EQ(names.size(), 21u);
  for (const int bots : {5, 21, 22, 50}) {
    engine::Random::seed(static_cast<std::uint64_t>(bots));
    engine::Log::clear();
    // Starts with no used names. Leftovers from the previous count would shift the rounds, and
    // expectRounds assumes that the first begins at draw 0.
    manager->ResetBeforeMatch();
    std::vector<std::string> drawn;
    for (int i = 0; i < bots; ++i) drawn.push_back(manager->GetRandomName());
    expectRounds(drawn, names, 21);
    EXPECT_EQ(engine::Log::contains("the names start a new round"), bots > 21) << bots;
  }
}

TEST_F(DataManagerTest, BotSkinsAvoidThePlayersSkinAndEachOtherAndTheDrawEnds) {
  for (const char* playerSkin : {"Base", "Ninja"}) {
    DataManager::currentSkin(playerSkin);
    std::set<std::string> pool;
    for (const Skin& s : manager->skinContainer.listSkin)
      if (s.skinName != playerSkin) pool.insert(s.skinName);
    // Twelve skins less the one the player wears. Changing the catalogue means changing this
    // number and the round size below.
    ASSERT_EQ(pool.size(), 11u);
    for (const int bots : {3, 11, 12, 30}) {
      engine::Random::seed(static_cast<std::uint64_t>(bots));
      manager->ResetBeforeMatch();
      std::vector<std::string> drawn;
      for (int i = 0; i < bots; ++i) {
        const auto s = manager->GetRandomSkin();
        ASSERT_TRUE(s.has_value());
        // The drawn skin must equal its catalogue entry as a whole, not just in its name.
        EXPECT_EQ(*s, skin(s->skinName));
        drawn.push_back(s->skinName);
      }
      expectRounds(drawn, pool, 11);
    }
  }
}

// Two ways for the draw to find no candidate. With only the player's skin left it gives that one,
// even repeatedly, and logs it; with no skins it gives an empty optional. Neither may loop
// forever.
TEST_F(DataManagerTest, ACatalogueWithOnlyThePlayersSkinOrNoneStillEndsTheDraw) {
  manager->skinContainer.listSkin = {Skin{"Base", 1, ""}};
  for (int i = 0; i < 3; ++i) {
    const auto s = manager->GetRandomSkin();
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->skinName, "Base");
  }
  EXPECT_TRUE(engine::Log::contains("has no skin but the player's"));
  manager->skinContainer.listSkin.clear();
  manager->ResetBeforeMatch();
  EXPECT_FALSE(manager->GetRandomSkin().has_value());
  EXPECT_TRUE(engine::Log::contains("data: the skin catalogue is empty"));
}

// One draw adds one entry to its list, and the reset empties both lists, so a new match can use
// the names and skins again.
TEST_F(DataManagerTest, ResetBeforeMatchEmptiesBothPools) {
  manager->GetRandomName();
  manager->GetRandomSkin();
  EXPECT_EQ(manager->listNameUsed.size(), 1u);
  EXPECT_EQ(manager->listSkinUsed.size(), 1u);
  manager->ResetBeforeMatch();
  EXPECT_TRUE(manager->listNameUsed.empty());
  EXPECT_TRUE(manager->listSkinUsed.empty());
}

TEST_F(DataManagerTest, TheManagerIsTheGamesSingleInstance) {
  EXPECT_EQ(DataManager::Instance(), manager);
  EXPECT_EQ(manager->gameObject().name(), DataManager::kObjectName);
}

// The events are static and so outlive a manager. If they were not cleared on a restart, callbacks
// of the previous run would still be called in the next.
TEST_F(DataManagerTest, TheCoinEventsAreClearedBetweenRuns) {
  DataManager::OnAddCoin.subscribe([](int, int, float) {});
  DataManager::OnAddGem.subscribe([](int, int, float) {});
  restartEngine();
  EXPECT_TRUE(DataManager::OnAddCoin.empty());
  EXPECT_TRUE(DataManager::OnAddGem.empty());
}

}  // namespace

namespace {

// The reporter installed here throws on purpose. The exception must end up in the log while
// AddCoin returns normally, with the 250 coins already in the balance.
TEST_F(DataManagerTest, AFailingCoinReportNeverReachesTheCaller) {
  manager->LoadData();
  rodove::sdk::ResourceReports::Record(
      [](const rodove::sdk::ResourceChange&) { throw std::runtime_error("no analytics"); });
  EXPECT_NO_THROW(DataManager::AddCoin(250, 1.0f, "win_battle"));
  EXPECT_EQ(DataManager::coin(), 250);
  EXPECT_TRUE(engine::Log::contains("mysdk: ex=no analytics"));
}

}  // namespace
