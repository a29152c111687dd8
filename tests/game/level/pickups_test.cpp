#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/level/coin_object.hpp"
#include "game/level/ground_chest.hpp"
#include "game/level/ground_item.hpp"
#include "match/level/level_controller.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace {

// Ids follow the order of the list, from 0. The list is taken by value, so its texts can be moved
// out.
Battle::WeaponContainerSO catalogue(std::vector<std::string> templates) {
  Battle::WeaponContainerSO c;
  int id = 0;
  for (std::string& t : templates) {
    Battle::WeaponDataSO entry;
    entry.id = id++;
    entry.weaponTemplate = std::move(t);
    c.container.push_back(entry);
  }
  return c;
}

class PickupsTest : public level_test::LevelFixture {
 protected:
  engine::ObjectPool& items() const {
    return engine::PoolRegistry::current().pool(Battle::GroundItem::kPool);
  }
  // A drop from the pool as the level takes it, with one weapon per band.
  Battle::GroundItem& drop(glm::vec2 where) {
    // The catalogues are replaced after the spawn and before the caller's SpawnItem, which is what
    // picks from them. One weapon in each makes the pick certain.
    engine::GameObject* o =
        items().spawn(Battle::GroundItem::kTemplateName, {where.x, where.y, 0.0f});
    EXPECT_NE(o, nullptr);
    auto& item = *o->get<Battle::GroundItem>();
    item.container1 = catalogue({"Weapon/Sword"});
    item.container2 = catalogue({"Weapon/Axe"});
    item.container3 = catalogue({"Weapon/Scythe"});
    return item;
  }
  Battle::LevelController& level() {
    // Created at the first call and shared by later ones, so a test that never asks for a level
    // has none.
    if (!level_) level_ = &scene().create("Level").add<Battle::LevelController>();
    return *level_;
  }
  std::vector<Battle::CoinObject*> coins(const Battle::GroundChest& chest) const {
    return chest.gameObject().getAllInChildren<Battle::CoinObject>();
  }

 private:
  Battle::LevelController* level_ = nullptr;
};

struct Band {
  int level;
  const char* weapon;
};

TEST_F(PickupsTest, TheSelectedLevelPicksTheCatalogue) {
  // Both sides of each border: 10 is still the first catalogue and 11 the second, 29 is still the
  // second and 30 the third.
  for (const Band band :
       {Band{1, "Weapon/Sword"}, Band{10, "Weapon/Sword"}, Band{11, "Weapon/Axe"},
        Band{29, "Weapon/Axe"}, Band{30, "Weapon/Scythe"}, Band{80, "Weapon/Scythe"}}) {
    SCOPED_TRACE(band.level);
    Battle::DataManager::levelSelect(band.level);
    Battle::GroundItem& item = drop({0.0f, 3.0f});
    EXPECT_TRUE(item.SpawnItem(&level()));
    EXPECT_EQ(item.item, band.weapon);
    // Handed back before the next band, so that one drop at a time is out.
    items().despawn(item.gameObject());
  }
}

TEST_F(PickupsTest, AWeaponFromTheCatalogueContentOfEachBand) {
  Battle::GroundItem& item = drop({0.0f, 3.0f});
  for (int level : {10, 11, 29, 30}) {
    SCOPED_TRACE(level);
    EXPECT_FALSE(item.ContainerFor(level).container.empty());
  }
  // The authored drop reads its three catalogues.
  engine::GameObject* fresh = items().spawn(Battle::GroundItem::kTemplateName);
  ASSERT_NE(fresh, nullptr);
  auto& authored = *fresh->get<Battle::GroundItem>();
  EXPECT_FALSE(authored.container1.container.empty());
  EXPECT_FALSE(authored.container2.container.empty());
  EXPECT_FALSE(authored.container3.container.empty());
}

TEST_F(PickupsTest, ADropFromAnEmptyCatalogueGoesBackToItsPool) {
  // Level 12 falls in the second band, whose catalogue is emptied below.
  Battle::DataManager::levelSelect(12);
  Battle::GroundItem& item = drop({0.0f, 3.0f});
  item.container2 = {};
  EXPECT_FALSE(item.SpawnItem(&level()));
  EXPECT_FALSE(items().isSpawned(item.gameObject()));
  EXPECT_TRUE(item.item.empty());
  // Longer than the one second after which a live drop becomes active.
  run(1.5);  // no late activation of a drop back in the pool
  EXPECT_FALSE(item.isActive);
}

TEST_F(PickupsTest, ADropIsThrownUpOnItsMass) {
  // The sideways throw is random; a fixed seed makes the run repeatable.
  engine::Random::seed(7);
  Battle::GroundItem& item = drop({0.0f, 3.0f});
  item.SpawnItem(&level());
  const glm::vec2 v = item.gameObject().get<engine::Body>()->velocity();
  EXPECT_FLOAT_EQ(v.y, 5.0f);  // an impulse of 5 on a mass of 1
  EXPECT_LE(std::abs(v.x), 4.0f);
}

TEST_F(PickupsTest, ATouchInTheFirstSecondGetsNothingAndTheFirstLaterTouchEquips) {
  Battle::DataManager::levelSelect(1);
  Battle::PlayerController& player = spawnPlayer({-6.0f, 0.0f});
  const std::string before = heldWeapon(player);
  // Without a different weapon at the start, the later change to the sword would prove nothing.
  ASSERT_NE(before, "Sword");
  Battle::GroundItem& item = drop({0.0f, 0.5f});
  ASSERT_TRUE(item.SpawnItem(&level()));
  // Listed by hand, so the empty list at the end shows that taking the drop removed it from the
  // level.
  level().items.push_back(&item);
  run(0.5);
  teleport(player.gameObject(), at(item.gameObject()));
  run(0.3);
  EXPECT_EQ(heldWeapon(player), before);
  EXPECT_FALSE(item.isActive);
  // Still standing on it when it becomes takeable: the collider comes on overlapping the body.
  teleport(player.gameObject(), at(item.gameObject()));
  // 0.5 + 0.3 + 0.1 = 0.9 s since the spawn, just short of the second; the next 0.15 s makes it
  // 1.05 s.
  run(0.1);
  EXPECT_EQ(heldWeapon(player), before);
  run(0.15);
  EXPECT_EQ(heldWeapon(player), "Sword");
  EXPECT_FALSE(items().isSpawned(item.gameObject()));
  EXPECT_TRUE(level().items.empty());
}

TEST_F(PickupsTest, AnUntakenDropStays) {
  Battle::PlayerController& player = spawnPlayer({-8.0f, 0.0f});
  Battle::GroundItem& item = drop({0.0f, 0.5f});
  item.SpawnItem(&level());
  // Ten seconds untouched must neither remove the drop nor make it inactive; the touch afterwards
  // still takes it.
  run(10.0);
  EXPECT_TRUE(items().isSpawned(item.gameObject()));
  EXPECT_TRUE(item.isActive);
  teleport(player.gameObject(), at(item.gameObject()));
  run(0.1);
  EXPECT_FALSE(items().isSpawned(item.gameObject()));
}

TEST_F(PickupsTest, AChestOfTwentyFiveSpillsTwentyFiveCoinsCollectableAfterOneSecond) {
  Battle::PlayerController& player = spawnPlayer({-6.0f, 0.0f});
  engine::GameObject& root = place(R"({"kind": "GroundChest", "position": [0, 0.5]})");
  auto& chest = *root.get<Battle::GroundChest>();
  EXPECT_FALSE(root.activeSelf());  // hidden until a boss's death throws it in
  chest.Initialize(25);
  EXPECT_TRUE(root.activeSelf());
  run(1.0);
  teleport(player.gameObject(), at(root));
  run(0.5);  // 1.5 s: not openable yet
  EXPECT_TRUE(coins(chest).empty());
  run(0.6);
  ASSERT_EQ(coins(chest).size(), 25u);
  EXPECT_FALSE(chest.spakleFX->isEmitting());
  run(0.5);
  EXPECT_NEAR(glm::degrees(glm::eulerAngles(chest.bone->localRotation)).z, -50.0f, 0.5f);
  // Touching it again opens nothing more.
  teleport(player.gameObject(), {-6.0f, 0.0f});
  run(0.1);
  teleport(player.gameObject(), at(root));
  run(0.1);
  EXPECT_LE(coins(chest).size(), 25u);
}

TEST_F(PickupsTest, EachCoinIsCollectableOnlyAfterOneSecondAndAddsNoCoins) {
  Battle::PlayerController& player = spawnPlayer({-6.0f, 0.0f});
  engine::GameObject& root = place(R"({"kind": "GroundChest", "position": [0, 0.5]})");
  auto& chest = *root.get<Battle::GroundChest>();
  chest.Initialize(3);
  const int wallet = Battle::DataManager::coin();
  run(2.1);
  chest.Open();
  std::vector<Battle::CoinObject*> spilled = coins(chest);
  ASSERT_EQ(spilled.size(), 3u);
  // Thrown on its mass: an impulse of 20 up on a coin of mass 3.
  EXPECT_NEAR(spilled[0]->rb2d->velocity().y, 20.0f / spilled[0]->rb2d->mass(), 1e-4f);
  run(0.5);
  engine::GameObject& first = spilled[0]->gameObject();
  const engine::Handle<engine::GameObject> coin = first.handle();
  const glm::vec2 below(0.0f, 0.5f);
  teleport(first, at(player.gameObject()) + below);
  stepFrames(3, 0.02);
  ASSERT_NE(coin.get(), nullptr);
  EXPECT_FALSE(coin->isDestroyed());
  teleport(player.gameObject(), {-6.0f, 0.0f});
  run(0.6);
  teleport(player.gameObject(), at(*coin) - below);
  stepFrames(3, 0.02);
  // Collected: destroyed and freed at the end of that frame.
  EXPECT_EQ(coin.get(), nullptr);
  EXPECT_EQ(Battle::DataManager::coin(), wallet);
}

TEST_F(PickupsTest, CoinsFlyInTheWorldNotWithTheChestTheyHangUnder) {
  engine::GameObject& root = place(R"({"kind": "GroundChest", "position": [0, 0.5]})");
  auto& chest = *root.get<Battle::GroundChest>();
  chest.Initialize(2);
  run(1.0);
  chest.Open();
  const std::vector<Battle::CoinObject*> spilled = coins(chest);
  ASSERT_EQ(spilled.size(), 2u);
  stepFrames(2, 0.02);
  const glm::vec2 before = at(spilled[0]->gameObject());
  const glm::vec2 v = spilled[0]->rb2d->velocity();
  teleport(root, at(root) + glm::vec2(8.0f, 0.0f));
  stepFrames(1, 0.02);
  const glm::vec2 after = at(spilled[0]->gameObject());
  EXPECT_NEAR(after.x, before.x + v.x * 0.02f, 0.05f);
}

}  // namespace
