#include "match/level/level_templates.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/shape_renderer.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/combat.hpp"
#include "game/common/lobby_place.hpp"
#include "game/player/player_controller.hpp"
#include "match/level/enemy_spawner.hpp"
#include "match/level/level_info.hpp"
#include "match/ui/popup.hpp"
#include "match/ui/popup_manager.hpp"
#include "tests/match/level/level_fixture.hpp"
#include "tests/support/game_test.hpp"

namespace {

using Battle::LevelTemplates;
using testing_support::jsonText;
using testing_support::parseJson;

class LevelTemplatesTest : public level_test::LevelTest {};

// Makes a text key from each solid's x, y and box width, in child order. A solid at (3, 1.2) that
// is 4 wide adds "3.000000,1.200000,4.000000;", and one without a box gets "-" for its width.
// Names and heights are not part of the key, so levels differing only in those count as the same.
// A level without "Solids" gives an empty key.
std::string layoutOf(const engine::GameObject& level) {
  std::string layout;
  const engine::Transform* solids = level.transform().find("Solids");
  if (!solids) return layout;
  for (const engine::Transform* piece : solids->children()) {
    const auto* box = piece->gameObject().get<engine::BoxCollider>();
    const glm::vec3 p = piece->localPosition;
    layout += std::to_string(p.x) + "," + std::to_string(p.y) + "," +
              (box ? std::to_string(box->size().x) : "-") + ";";
  }
  return layout;
}

TEST_F(LevelTemplatesTest, TheCampaignHasTenOrMoreDistinctLevelsThatEachStandOnTheirOwn) {
  const LevelTemplates::Set set = LevelTemplates::Register();
  ASSERT_GE(set.campaignLevels, 10);
  std::set<std::string> layouts;
  // Holds the bot count of the level before, mobs left out, so the comparison below lets the
  // number stay equal or grow but not drop.
  std::size_t lastSpawners = 0;
  constexpr int kFirstMobLevel = 8;
  for (int n = 1; n <= set.campaignLevels; ++n) {
    SCOPED_TRACE(n);
    engine::GameObject* built =
        engine::Resources::instantiate("Level/Lv " + std::to_string(n), &level->transform());
    ASSERT_NE(built, nullptr);
    auto* info = built->get<Battle::LevelInfo>();
    ASSERT_NE(info, nullptr);
    // Templates hand the level over inactive; it is active in the scene only once LoadLevel has
    // taken it.
    EXPECT_FALSE(built->activeSelf());
    ASSERT_NE(info->playerPos, nullptr);
    for (const char* piece : {"Solids/Ground", "Solids/WallLeft", "Solids/WallRight"}) {
      EXPECT_NE(built->transform().find(piece), nullptr) << piece;
    }
    EXPECT_GE(built->transform().find("Solids")->children().size(), 5u);
    EXPECT_GE(built->transform().find("Scenery")->children().size(), 10u);
    EXPECT_NE(built->transform().find("Hazards"), nullptr);
    // More bots as the campaign goes on, never fewer; one skin each besides the player's.
    // Mobs join them from the middle of the campaign on.
    std::size_t bots = 0;
    std::size_t mobs = 0;
    // The conditional picks which counter to raise, so every kind other than Character counts as a
    // mob.
    for (Battle::EnemySpawner* spawner : info->enemySpawners) {
      (spawner->enemyType == Battle::EnemyType::Character ? bots : mobs) += 1;
    }
    EXPECT_GT(bots, 0u);
    EXPECT_GE(bots, lastSpawners);
    EXPECT_LE(bots, 11u);
    lastSpawners = bots;
    if (n < kFirstMobLevel) {
      EXPECT_EQ(mobs, 0u);
    } else {
      EXPECT_GT(mobs, 0u);
    }
    // insert() reports false in .second when the key is already in the set, that is, when an
    // earlier level has the same layout.
    EXPECT_TRUE(layouts.insert(layoutOf(*built)).second) << "the same layout as another level";
    scene().destroy(*built);
  }
  // Read after every level has been built, because faults in a level's pieces are logged while it
  // is being built and would otherwise pass as a slightly emptier level.
  EXPECT_FALSE(engine::Log::contains("content levels/"));
  EXPECT_FALSE(engine::Log::contains("no hazard or pickup kind"));
  // The number just past the last must be unknown, so campaignLevels is the true end of the
  // campaign.
  EXPECT_FALSE(engine::Resources::exists("Level/Lv " + std::to_string(set.campaignLevels + 1)));
  ASSERT_EQ(set.lobbyThemes.size(), 1u);
  EXPECT_EQ(set.lobbyThemes[0], "Lobby/Camp");
}

TEST_F(LevelTemplatesTest, ALevelPlacesItsPiecesAndReadsItsPoints) {
  nlohmann::json data = level_test::levelData({"Character", "Creeper"});
  data["adPoints"] = parseJson("[[-3, 5], [4, 6]]");
  data["hazards"] = parseJson(R"([{"kind": "Lava", "position": [1, 0], "size": [2, 0.6]}])");
  data["scenery"].push_back(
      parseJson(R"({"kind": "polygon", "offset": [2, 3], "points": [[-1, 0], [0, 1], [1, 0]]})"));
  const engine::ContentRecord content(data, "test level");
  engine::GameObject& built = LevelTemplates::BuildLevel(scene(), &level->transform(), content);
  auto* info = built.get<Battle::LevelInfo>();
  EXPECT_EQ(built.name(), "Test Level");
  EXPECT_EQ(info->playerPos->localPosition, glm::vec3(-6.0f, 0.0f, 0.0f));
  ASSERT_EQ(info->enemySpawners.size(), 2u);
  EXPECT_EQ(info->enemySpawners[1]->enemyType, Battle::EnemyType::Creeper);
  EXPECT_EQ(info->enemySpawners[1]->transform().localPosition, glm::vec3(2.0f, 0.0f, 0.0f));
  ASSERT_EQ(info->listPosAdmix.size(), 2u);
  EXPECT_EQ(info->listPosAdmix[1], glm::vec3(4.0f, 6.0f, 0.0f));
  engine::Transform* ground = built.transform().find("Solids/Ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->gameObject().layer, Battle::GameLayers::Index(Battle::GameLayers::kGround));
  EXPECT_EQ(ground->gameObject().get<engine::BoxCollider>()->size(), glm::vec2(30.0f, 2.0f));
  EXPECT_NE(ground->find("Top"), nullptr);
  const engine::Transform* scenery = built.transform().find("Scenery");
  ASSERT_EQ(scenery->children().size(), 2u);
  const engine::Transform* roof = scenery->children()[1];
  EXPECT_EQ(roof->localPosition, glm::vec3(2.0f, 3.0f, 0.0f));
  EXPECT_EQ(roof->gameObject().get<engine::ShapeRenderer>()->points.size(), 3u);
  const engine::Transform* hazards = built.transform().find("Hazards");
  ASSERT_EQ(hazards->children().size(), 1u);
  EXPECT_EQ(hazards->children()[0]->position(), glm::vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(LevelTemplatesTest, PiecesThatDoNotReadAreLoggedAndLeftOut) {
  nlohmann::json data = level_test::levelData({"Dragon", "Character"});
  data["solids"].push_back(parseJson(R"({"name": "Flat", "size": [3, 0]})"));
  data["hazards"] = parseJson(R"([{"kind": "Quicksand", "position": [1, 0]}])");
  data["adPoints"] = "here";
  const engine::ContentRecord content(data, "bad level");
  engine::GameObject& built = LevelTemplates::BuildLevel(scene(), &level->transform(), content);
  step();
  EXPECT_EQ(built.get<Battle::LevelInfo>()->enemySpawners.size(), 1u);
  EXPECT_EQ(built.transform().find("Solids/Flat"), nullptr);
  EXPECT_TRUE(built.transform().find("Hazards")->children().empty());
  EXPECT_TRUE(engine::Log::contains("\"Dragon\" is not a kind of enemy"));
  EXPECT_TRUE(engine::Log::contains("is not a box with a positive size"));
  EXPECT_TRUE(engine::Log::contains("Quicksand"));
  EXPECT_TRUE(engine::Log::contains("\"adPoints\" should be a list"));
}

TEST_F(LevelTemplatesTest, AMissingFileOfTheIndexLeavesOnlyThatLevelOut) {
  const auto dir = testing_support::makeTempDir("levels");
  std::filesystem::create_directories(dir / "levels");
  {
    std::ofstream(dir / "levels/levels.json")
        << R"({"campaign": ["a.json", "gone.json", 3], "lobbies": [{"name": "X", "file": "b.json"}]})";
    std::ofstream(dir / "levels/a.json") << jsonText(level_test::levelData({"Character"}));
  }
  engine::Resources::setAssetsDir(dir);
  const LevelTemplates::Set set = LevelTemplates::Register();
  EXPECT_EQ(set.campaignLevels, 3);
  EXPECT_TRUE(engine::Resources::exists("Level/Lv 1"));
  EXPECT_FALSE(engine::Resources::exists("Level/Lv 2"));
  EXPECT_FALSE(engine::Resources::exists("Level/Lv 3"));
  EXPECT_TRUE(set.lobbyThemes.empty());
  EXPECT_TRUE(engine::Log::contains("\"levels/gone.json\" is missing"));
  level->LoadLevel(2);
  EXPECT_TRUE(engine::Log::contains("back to the menu"));
  level->LoadLevel(1);
  EXPECT_NE(level->currentLevel, nullptr);
  engine::Resources::setAssetsDir({});
  std::filesystem::remove_all(dir);
}

TEST_F(LevelTemplatesTest, ABossLevelMayStandUnderItsOwnNumberBeforeTheOnesBelowIt) {
  const auto dir = testing_support::makeTempDir("levels");
  std::filesystem::create_directories(dir / "levels");
  {
    std::ofstream(dir / "levels/levels.json")
        << R"({"boss": ["a.json", {"level": 7, "file": "a.json"}, {"level": 8}]})";
    std::ofstream(dir / "levels/a.json") << jsonText(level_test::levelData({"Character"}));
  }
  engine::Resources::setAssetsDir(dir);
  LevelTemplates::Register();
  EXPECT_TRUE(engine::Resources::exists("Level/Boss1"));
  EXPECT_FALSE(engine::Resources::exists("Level/Boss2"));
  EXPECT_TRUE(engine::Resources::exists("Level/Boss7"));
  EXPECT_FALSE(engine::Resources::exists("Level/Boss8"));
  EXPECT_TRUE(engine::Log::contains("entry 3 of \"boss\" is not a file name; \"Level/Boss8\""));
  engine::Resources::setAssetsDir({});
  std::filesystem::remove_all(dir);
}

// The whole game, to let the fighters of a campaign level fight alone.
class CampaignHazardsTest : public testing_support::GameTest {
 protected:
  // Plays campaign level `n` for `seconds` with the player out of everybody's sight and
  // reach, and counts the times an enemy that stood on the ground or a platform met a
  // hazard: walked into it by itself.
  int WalkedIntoHazards(int n, double seconds) {
    for (Battle::Popup* popup : Battle::PopupManager::Instance()->popups) {
      if (popup->gameObject().activeSelf()) popup->Hide();
    }
    Battle::DataManager::levelSelect(n);
    game->gameMode = Battle::GAMEMODE::CAMPAIGN;
    game->OnClickPlay();
    step();
    Battle::PlayerController* player = Battle::PlayerManager::Instance()->playerController;
    player->isInvincible = true;
    player->core->Deactive();
    run(Battle::LevelController::kCountdownSettle + Battle::LevelController::kCountdownReady + 0.1);
    EXPECT_EQ(game->currentState, Battle::GAMESTATE::RUNNING);
    const std::vector<engine::Handle<Battle::Controller>> enemies(game->levelController->enemies);
    const engine::LayerMask hazards = Battle::GameLayers::Bit(Battle::GameLayers::kHazard);
    std::set<int> touching;
    std::set<int> standing;
    int walkedIn = 0;
    for (double t = 0.0; t < seconds; t += kFrame) {
      step();
      for (const auto& handle : enemies) {
        Battle::Controller* enemy = handle.get();
        if (!enemy || !enemy->isActive || !enemy->core || !enemy->core->combat) continue;
        const int id = enemy->gameObject().instanceId();
        const auto* hit = enemy->core->combat->gameObject().get<engine::Collider>();
        std::array<engine::Collider*, 4> found{};
        const engine::Bounds box = hit ? hit->bounds() : engine::Bounds{};
        const bool inHazard = hit && engine::PhysicsWorld::instance().overlapBox(
                                         box.center, box.size, 0.0f, hazards, found) > 0;
        if (inHazard && touching.insert(id).second && standing.count(id) > 0) {
          ADD_FAILURE() << enemy->gameObject().name() << " walked into "
                        << found[0]->gameObject().name() << " at x " << box.center.x;
          ++walkedIn;
        }
        if (!inHazard) touching.erase(id);
        // On the ground's top or a platform, not on a pit's floor.
        const bool onTop = enemy->core->collisionSenses &&
                           enemy->core->collisionSenses->IsOnGround() &&
                           enemy->gameObject().position().y > -0.05f;
        if (onTop) {
          standing.insert(id);
        } else {
          standing.erase(id);
        }
      }
    }
    game->BackToMenu();
    step();
    return walkedIn;
  }
};

TEST_F(CampaignHazardsTest, FightersLeftAloneNeverWalkIntoTheSpikesTheDoorTheSawOrTheLava) {
  engine::Random::seed(1);
  // One level for each kind of hazard, for half a match each.
  for (const int n : {6, 7, 14, 16}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(WalkedIntoHazards(n, 30.0), 0);
  }
}

}  // namespace
