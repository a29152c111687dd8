#pragma once

#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace testing_support {

// The whole game built as the program builds it and one frame in, on the menu. Header-only:
// the support library itself stands below the game's layers.
class GameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Battle::ArenaScene::BuildGame(scene());
    step();
    game = Battle::GameManager::Instance();
  }

  Battle::GameManager* game = nullptr;
};

}  // namespace testing_support
