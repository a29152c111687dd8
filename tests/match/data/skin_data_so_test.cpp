#include "match/data/skin_data_so.hpp"

#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/json_text.hpp"

namespace {

using Battle::Skin;
using Battle::SkinDataSO;
using testing_support::EngineTest;

class SkinDataSOTest : public EngineTest {};

TEST_F(SkinDataSOTest, TheShippedCatalogueHasExactlyTheSkinsOfTheHumanoidSkeleton) {
  const SkinDataSO catalogue = SkinDataSO::Load(SkinDataSO::kDefaultPath);
  // A catalogue that is not found logs a line with "data: " in it, so this fails before the
  // comparisons below mislead.
  EXPECT_FALSE(engine::Log::contains("data: "));
  const auto skeleton = engine::Resources::loadJson("skeletons/humanoid.json");
  ASSERT_TRUE(skeleton.has_value());
  std::set<std::string> skeletonSkins;
  for (const auto& [name, skin] : skeleton->at("skins").items()) skeletonSkins.insert(name);

  std::set<std::string> catalogueSkins;
  for (const Skin& skin : catalogue.listSkin) catalogueSkins.insert(skin.skinName);
  EXPECT_EQ(catalogueSkins, skeletonSkins);
  // Sets fold repeats, so equal sets alone would still pass if a skin were listed twice; the size
  // of the list rules that out.
  EXPECT_EQ(catalogue.listSkin.size(), skeletonSkins.size());
  ASSERT_FALSE(catalogue.listSkin.empty());
  EXPECT_EQ(catalogue.listSkin.front().skinName, "Base");

  // The ids are the ones the authoring aid gives.
  SkinDataSO renumbered = catalogue;
  // RegenID numbers in place, so it runs on a copy. Equality then means that the shipped ids
  // already count up from 1 in list order.
  renumbered.RegenID();
  EXPECT_EQ(renumbered.listSkin, catalogue.listSkin);
}

TEST_F(SkinDataSOTest, RegenIdNumbersTheEntriesFromOne) {
  SkinDataSO catalogue;
  // The starting ids hold a repeat and a 0, so 1, 2, 3 can only come from the positions in the
  // list.
  catalogue.listSkin = {Skin{"A", 9, ""}, Skin{"B", 9, ""}, Skin{"C", 0, ""}};
  catalogue.RegenID();
  EXPECT_EQ(catalogue.listSkin[0].skinID, 1);
  EXPECT_EQ(catalogue.listSkin[1].skinID, 2);
  EXPECT_EQ(catalogue.listSkin[2].skinID, 3);
}

TEST_F(SkinDataSOTest, UnsoundOrRepeatedEntriesAreLeftOutWithALogLine) {
  const char* unsound[] = {
      R"("Red")",
      R"({"skinID": 2})",
      R"({"skinName": "", "skinID": 2})",
      R"({"skinName": "Red"})",
      R"({"skinName": "Red", "skinID": "2"})",
      R"({"skinName": "Base", "skinID": 2})",
      R"({"skinName": "Red", "skinID": 1})",
  };
  for (const char* entry : unsound) {
    engine::Log::clear();
    const auto document = testing_support::parseJson(
        std::string(R"({"listSkin": [{"skinName": "Base", "skinID": 1, "icon": "Icon/Base"}, )") +
        entry + "]}");
    const SkinDataSO catalogue = SkinDataSO::FromJson(document, "test");
    ASSERT_EQ(catalogue.listSkin.size(), 1u) << entry;
    EXPECT_EQ(catalogue.listSkin[0], (Skin{"Base", 1, "Icon/Base"})) << entry;
    // Logged with the file and the entry, and why.
    EXPECT_TRUE(engine::Log::contains("test/listSkin[1]")) << entry;
    EXPECT_TRUE(engine::Log::contains("left out")) << entry;
  }
}

TEST_F(SkinDataSOTest, AFileWithoutTheListOrNoFileGivesAnEmptyCatalogue) {
  EXPECT_TRUE(SkinDataSO::FromJson(testing_support::parseJson("[]"), "test").listSkin.empty());
  EXPECT_TRUE(engine::Log::contains("has no \"listSkin\" list"));
  EXPECT_TRUE(SkinDataSO::Load("data/no_such_skins").listSkin.empty());
  EXPECT_TRUE(engine::Log::contains("data: no skin catalogue at \"data/no_such_skins\""));
}

}  // namespace
