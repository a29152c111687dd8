// The development arena with its bots, fought under scripted keys on the manual clock.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "game/bot/ai_character.hpp"
#include "game/character/character_stats.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "match/flow/arena_scene.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::Input;
using engine::Key;

class BotFightTest : public testing_support::EngineTest {};

TEST_F(BotFightTest, TheArenaPutsThreeBotsIntoPlayThatFindAndFightThePlayer) {
  engine::Random::seed(11);
  const auto built = Battle::ArenaScene::Build(scene());
  ASSERT_EQ(built.bots.size(), 3u);
  for (const Battle::AICharacter* bot : built.bots) {
    EXPECT_TRUE(bot->isActive);
    EXPECT_EQ(bot->lifeCount, 3);
  }
  Battle::PlayerController& player = *built.player->playerController;
  // The player stands still; the bots come for it within a few sightings.
  run(12.0);
  const bool hurt = player.lifeCount < 3 || player.stats.currentHealth < player.stats.health;
  EXPECT_TRUE(hurt);
}

TEST_F(BotFightTest, ThePlayerKillsABotWithItsDefaultWeapon) {
  engine::Random::seed(5);
  const auto built = Battle::ArenaScene::Build(scene());
  Battle::PlayerController& player = *built.player->playerController;
  Battle::AICharacter& bot = *built.bots.front();
  // The other bots sit this one out.
  for (Battle::AICharacter* other : built.bots) {
    if (other != &bot) other->Die(true);
  }
  // A sturdier player, so that the duel is decided by who lands more hits over time.
  Battle::CharacterStats tough = player.stats;
  tough.health = tough.currentHealth = 1000.0f;
  player.ApplyNewStats(tough);

  bool pressed = false;
  for (int frame = 0; frame < 60 * 30 && bot.lifeCount == 3; ++frame) {
    const float dx = bot.gameObject().position().x - player.gameObject().position().x;
    Input::injectKeyUp(Key::Left);
    Input::injectKeyUp(Key::Right);
    if (std::fabs(dx) > 0.7f) {
      Input::injectKeyDown(dx > 0.0f ? Key::Right : Key::Left);
    } else if (!pressed) {
      Input::injectKeyDown(Key::F);
    } else {
      Input::injectKeyUp(Key::F);
    }
    pressed = !pressed;
    step();
  }
  Input::injectKeyUp(Key::F);
  EXPECT_EQ(bot.lifeCount, 2);
  EXPECT_EQ(player.infoCharacter.score, Battle::AICharacter::kKillReward);
  // It comes back 2 s later where it first stood.
  run(2.1);
  EXPECT_TRUE(bot.isActive);
  EXPECT_NEAR(bot.gameObject().position().x, bot.spawnPosition.x, 0.2f);
}

}  // namespace
