#include "game/common/lobby_place.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/player/player_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using LobbyPlaceTest = testing_support::EngineTest;

TEST_F(LobbyPlaceTest, OpeningTheLobbyPutsThePlayerOnItsSpot) {
  auto& player = scene().create("Player").add<Battle::PlayerManager>();
  engine::GameObject& lobby = scene().create("Lobby");
  lobby.setLocalPosition({10.0f, 2.0f, 0.0f});
  engine::GameObject& spot = scene().create("Spot", &lobby.transform());
  spot.setLocalPosition({1.5f, -1.0f, 0.0f});
  auto& place = lobby.add<Battle::LobbyPlace>();
  place.playerPos = &spot.transform();
  place.ActiveLobby(&player.transform());
  EXPECT_EQ(player.gameObject().position(), glm::vec3(11.5f, 1.0f, 0.0f));
}

}  // namespace
