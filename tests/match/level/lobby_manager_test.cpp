/*
 * Enters and leaves the lobby and checks the one scenery object it keeps under its own transform.
 * A theme is a template path; the first in the list is built and the player is moved to its spot.
 * Without a usable theme nothing is built and a message is logged.
 */
#include "match/level/lobby_manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "game/common/lobby_place.hpp"
#include "tests/match/level/level_fixture.hpp"

namespace {

class LobbyManagerTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // Comes after the base SetUp, which creates the lobby object.
    lobby->themes = Battle::LevelTemplates::Register().lobbyThemes;
  }
};

TEST_F(LobbyManagerTest, EnteringTheLobbyBuildsTheFirstThemeAndPutsThePlayerOnItsSpot) {
  // Moved away first, so that standing on the spot afterwards is the lobby's doing.
  player->transform().setPosition({7.0f, 3.0f, 0.0f});
  lobby->OnEnterLobby();
  ASSERT_EQ(lobby->transform().children().size(), 1u);
  engine::GameObject& camp = lobby->transform().children()[0]->gameObject();
  auto* place = camp.get<Battle::LobbyPlace>();
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(player->transform().position(), place->playerPos->position());
  // Entering again builds it anew rather than twice.
  lobby->OnEnterLobby();
  // No step() has run since the second entry, so the old scenery must leave the children at once.
  EXPECT_EQ(lobby->transform().children().size(), 1u);
  EXPECT_TRUE(camp.isDestroyed());
}

TEST_F(LobbyManagerTest, PlayingALevelTakesTheSceneryAway) {
  lobby->OnEnterLobby();
  lobby->OnPlayLevel();
  EXPECT_TRUE(lobby->transform().children().empty());
}

TEST_F(LobbyManagerTest, NoThemeIsLoggedAndBuildsNoLobby) {
  lobby->themes.clear();
  lobby->OnEnterLobby();
  EXPECT_TRUE(lobby->transform().children().empty());
  EXPECT_TRUE(engine::Log::contains("lobby: no theme to build"));
}

TEST_F(LobbyManagerTest, AThemeThatBuildsNoLobbyIsLogged) {
  lobby->themes = {"Lobby/Nowhere"};
  lobby->OnEnterLobby();
  EXPECT_TRUE(lobby->transform().children().empty());
  EXPECT_TRUE(engine::Log::contains("\"Lobby/Nowhere\" builds nothing"));
}

TEST_F(LobbyManagerTest, BackToTheMenuFreesTheLevelAndOpensTheLobby) {
  level_test::registerLevel("Level/Lv 1", level_test::levelData({"Character"}));
  level->LoadLevel(1);
  // Runs past the countdown, so the STOP below is a real change from RUNNING.
  run(3.0);
  game->BackToMenu();
  EXPECT_EQ(game->currentState, Battle::GAMESTATE::STOP);
  EXPECT_TRUE(level->transform().children().empty());
  EXPECT_EQ(lobby->transform().children().size(), 1u);
  EXPECT_TRUE(ui->GetScreen(Battle::ScreenName::MENU)->gameObject().activeSelf());
}

}  // namespace
