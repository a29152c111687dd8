#pragma once

// Bots on a flat floor, with the managers they call (data, game, audio), on the manual clock.
#include <glm/vec2.hpp>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "game/bot/ai_character.hpp"
#include "game/bot/bot_template.hpp"
#include "game/character/character_stats.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/game_layers.hpp"
#include "game/player/player_template.hpp"
#include "game/weapon/weapon_templates.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "tests/game/character/test_fighter.hpp"
#include "tests/support/engine_test.hpp"

namespace battle_test {

class BotFixture : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Random::seed(7);
    Battle::GameLayers::Register();
    Battle::PlayerTemplate::Register();  // the "RespawnFX" of the "FX" pool
    Battle::registerWeaponTemplates();
    Battle::BotTemplate::Register();
    Battle::DataManager::CreateInScene(scene()).LoadData();
    game = &scene().create("GameManager").add<Battle::GameManager>();
    game->currentState = Battle::GAMESTATE::RUNNING;
    level = &scene().create("LevelController").add<Battle::LevelController>();
    game->levelController = level;
    Battle::AudioManager::CreateInScene(scene());
    groundBox(scene(), {150.0f, -0.5f}, {400.0f, 1.0f});
  }

  engine::ObjectPool& pool() const {
    return engine::PoolRegistry::current().pool(Battle::BotTemplate::kPool);
  }

  // A bot from the pool standing at `feet`, initialised with 100 health and put into play.
  Battle::AICharacter& spawnBot(glm::vec2 feet, bool active = true) {
    engine::GameObject* o =
        pool().spawn(Battle::BotTemplate::kTemplateName, {feet.x, feet.y, 0.0f});
    auto& bot = *o->get<Battle::AICharacter>();
    bot.Initialize();
    Battle::CharacterStats stats;
    stats.health = 100.0f;
    stats.damage = 20;
    bot.ApplyNewStats(stats);
    if (active) bot.Active();
    return bot;
  }

  // The patrol turns about at random: tests that look ahead set the facing themselves.
  static void face(Battle::AICharacter& bot, int direction) {
    if (bot.Facing() != direction) bot.Turn();
  }
  // No state any more: only the queue and the core tick.
  static void stopThinking(Battle::AICharacter& bot) { bot.stateMachine.Clear(); }

  static Battle::Movement& movement(const Battle::AICharacter& bot) { return *bot.core->movement; }

  Battle::GameManager* game = nullptr;
  Battle::LevelController* level = nullptr;
};

}  // namespace battle_test
