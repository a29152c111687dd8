#include "game/weapon/weapon_container_so.hpp"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/json_text.hpp"

namespace {

using Battle::WeaponContainerSO;
using Battle::WeaponDataSO;
using Battle::WeaponType;
using testing_support::EngineTest;

class WeaponContainerSOTest : public EngineTest {};

TEST_F(WeaponContainerSOTest, TheShippedCatalogueHoldsTheFreeWeaponZeroAndEveryKind) {
  const WeaponContainerSO catalogue = WeaponContainerSO::Load(WeaponContainerSO::kDefaultPath);
  EXPECT_FALSE(engine::Log::contains("data: "));
  ASSERT_EQ(catalogue.container.size(), 10u);

  const WeaponDataSO& first = catalogue.container.front();
  EXPECT_EQ(first.id, 0);
  EXPECT_EQ(first.goldPrice, 0);
  EXPECT_EQ(first.weaponTemplate, "Weapon/Fist");

  std::set<WeaponType> kinds;
  std::set<std::string> templates;
  for (const WeaponDataSO& w : catalogue.container) {
    kinds.insert(w.weaponType);
    templates.insert(w.weaponTemplate);
    EXPECT_TRUE(w.weaponTemplate.starts_with("Weapon/")) << w.id;
  }
  EXPECT_EQ(kinds.size(), 8u);
  // Each of the four weapon classes has a template.
  for (const char* path : {"Weapon/Sword", "Weapon/Claw", "Weapon/Bow", "Weapon/TNTPack"})
    EXPECT_TRUE(templates.contains(path)) << path;
  const auto five = std::ranges::find(catalogue.container, 5, &WeaponDataSO::id);
  ASSERT_NE(five, catalogue.container.end());
  EXPECT_GT(five->goldPrice, 0);
}

TEST_F(WeaponContainerSOTest, EntriesAreReadWithTheirFieldsInCatalogueOrder) {
  const auto document = testing_support::parseJson(R"({"container": [
      {"id": 4, "weaponType": "GreatSword", "goldPrice": 1500, "weaponTemplate": "Weapon/GS",
       "icon": "Icon/GS"},
      {"id": 0, "weaponType": "Fist", "goldPrice": 0, "weaponTemplate": "Weapon/Fist"}]})");
  const WeaponContainerSO catalogue = WeaponContainerSO::FromJson(document, "test");
  ASSERT_EQ(catalogue.container.size(), 2u);
  EXPECT_EQ(catalogue.container[0],
            (WeaponDataSO{4, WeaponType::GreatSword, 1500, "Icon/GS", "Weapon/GS"}));
  EXPECT_EQ(catalogue.container[1], (WeaponDataSO{0, WeaponType::Fist, 0, "", "Weapon/Fist"}));
}

TEST_F(WeaponContainerSOTest, UnsoundEntriesAreLeftOutWithALogLine) {
  const char* unsound[] = {
      R"("Sword")",
      R"({"weaponType": "Sword", "goldPrice": 1, "weaponTemplate": "Weapon/A"})",
      R"({"id": "2", "weaponType": "Sword", "goldPrice": 1, "weaponTemplate": "Weapon/A"})",
      R"({"id": 2, "weaponType": "Mace", "goldPrice": 1, "weaponTemplate": "Weapon/A"})",
      R"({"id": 2, "weaponType": "Sword", "goldPrice": -5, "weaponTemplate": "Weapon/A"})",
      R"({"id": 2, "weaponType": "Sword", "goldPrice": 1.5, "weaponTemplate": "Weapon/A"})",
      R"({"id": 2, "weaponType": "Sword", "goldPrice": 1})",
      // The id of the sound first entry.
      R"({"id": 0, "weaponType": "Sword", "goldPrice": 1, "weaponTemplate": "Weapon/A"})",
  };
  for (const char* entry : unsound) {
    engine::Log::clear();
    const auto document = testing_support::parseJson(
        std::string(R"({"container": [{"id": 0, "weaponType": "Fist", "goldPrice": 0,)") +
        R"( "weaponTemplate": "Weapon/Fist"}, )" + entry + "]}");
    const WeaponContainerSO catalogue = WeaponContainerSO::FromJson(document, "test");
    ASSERT_EQ(catalogue.container.size(), 1u) << entry;
    EXPECT_EQ(catalogue.container[0].weaponTemplate, "Weapon/Fist") << entry;
    // Logged with the file and the entry, and why.
    EXPECT_TRUE(engine::Log::contains("test/container[1]")) << entry;
    EXPECT_TRUE(engine::Log::contains("left out")) << entry;
  }
}

TEST_F(WeaponContainerSOTest, AFileWithoutTheListOrNoFileGivesAnEmptyCatalogue) {
  for (const char* text : {"[]", R"({"container": {}})", R"({"weapons": []})"}) {
    engine::Log::clear();
    EXPECT_TRUE(
        WeaponContainerSO::FromJson(testing_support::parseJson(text), "test").container.empty())
        << text;
    EXPECT_TRUE(engine::Log::contains("has no \"container\" list")) << text;
  }
  EXPECT_TRUE(WeaponContainerSO::Load("data/no_such_catalogue").container.empty());
  EXPECT_TRUE(engine::Log::contains("data: no weapon catalogue at \"data/no_such_catalogue\""));
}

}  // namespace
