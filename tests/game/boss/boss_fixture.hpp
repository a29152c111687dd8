#pragma once

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "game/boss/attack_plan.hpp"
#include "game/boss/boss.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/boss/boss_template.hpp"
#include "game/character/ai_action.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/game_layers.hpp"
#include "game/player/player_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/game_manager.hpp"
#include "tests/game/character/test_fighter.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/json_text.hpp"

namespace boss_test {

using Battle::BossFightArena;

// An action that counts its hooks and ends after `length` seconds.
class CountingAction : public Battle::AIAction {
 public:
  explicit CountingAction(Battle::Controller* owner, float length = 1.0f)
      : AIAction(owner), length(length) {}
  float length;
  float timer = 0.0f;
  int entered = 0;
  int exited = 0;
  void OnActionEnter() override {
    ++entered;
    timer = 0.0f;
  }
  void UpdatePhysic(float) override {}
  void UpdateLogic(float dt) override {
    timer += dt;
    if (timer >= length) ExitAction();
  }
  void ExitAction() override {
    ++exited;
    FinishInQueue();
  }
  void OnPause() override {}
  void OnResume() override {}
};

// One row of a boss's attack table: a target this far off and this roll, and the line they
// pick (its actions and recovery, or the state it switches to).
struct PlanRow {
  float distance;
  int roll;
  std::vector<Battle::AIAction*> queued;
  float recover;
  Battle::State* switchTo;
};

inline void ExpectPlan(const Battle::AttackPlan& plan, const std::vector<PlanRow>& rows) {
  for (const PlanRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "d " << row.distance << " roll " << row.roll);
    const Battle::AttackLine* line = plan.Pick(row.distance * row.distance, row.roll);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->actions, row.queued);
    EXPECT_FLOAT_EQ(line->recover, row.recover);
    EXPECT_EQ(line->switchTo, row.switchTo);
  }
}

// A scene for bosses: the data and game managers (the match RUNNING), the audio, a long ground
// and a level object to build arenas under.
class BossFixture : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Battle::GameLayers::Register();
    Battle::DataManager::CreateInScene(scene()).LoadData();
    game = &scene().create("GameManager").add<Battle::GameManager>();
    game->currentState = Battle::GAMESTATE::RUNNING;
    Battle::AudioManager::CreateInScene(scene());
    battle_test::groundBox(scene(), {0.0f, -0.5f}, {200.0f, 1.0f});
    level = &scene().create("Level");
  }

  // An arena with the bosses given as (kind, x, health), centred at (0, 4), 20 x 10.
  BossFightArena& arena(const std::vector<std::tuple<std::string, float, float>>& bosses,
                        float delay = 1.0f) {
    std::string list;
    for (const auto& [kind, x, health] : bosses) {
      (void)health;
      if (!list.empty()) list += ", ";
      list += R"({"kind": ")" + kind + R"(", "content": ")" + contentOf(kind) +
              R"(", "position": [)" + std::to_string(x) + ", 0]}";
    }
    BossFightArena& a = Battle::BossTemplate::BuildArena(
        scene(), *level,
        testing_support::contentRecord(
            R"({"center": [0, 4], "rangeX": 20, "rangeY": 10, "delay": )" + std::to_string(delay) +
                R"(, "bosses": [)" + list + "]}",
            "test arena"));
    for (std::size_t i = 0; i < bosses.size(); ++i) {
      a.bosses[i]->stats.health = std::get<2>(bosses[i]);
    }
    a.Initialize();
    return a;
  }

  // A kind's file under assets/bosses: "NineTailFox" is "bosses/nine_tail_fox.json".
  static std::string contentOf(const std::string& kind) {
    std::string file;
    for (char c : kind) {
      const bool upper = c >= 'A' && c <= 'Z';
      if (upper && !file.empty()) file += '_';
      file += upper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return "bosses/" + file + ".json";
  }

  static Battle::DamageInfo hit(int damage) {
    Battle::DamageInfo info;
    info.damage = damage;
    info.hitDirection = {1.0f, 0.0f};
    return info;
  }

  Battle::PlayerManager& playerAt(glm::vec2 p) {
    engine::GameObject& o = scene().create("Player");
    o.setLocalPosition({p.x, p.y, 0.0f});
    return o.add<Battle::PlayerManager>();
  }

  // A fighter on the player's layer, standing at x.
  battle_test::TestFighter& seenPlayer(float x) {
    battle_test::FighterOptions o = battle_test::atPosition(x, 0.0f);
    o.hitLayer = Battle::GameLayers::kPlayer;
    return battle_test::makeFighter(scene(), o);
  }

  // A demon archer in play at 0 in an arena of its own: a boss to try a building block on.
  Battle::Boss& bossInPlay() {
    Battle::Boss& boss = *arena({{"ArcherDemon", 0.0f, 100.0f}}).bosses[0];
    boss.isActive = true;
    return boss;
  }

  // A case of a table done: the boss's state and queue let go (they may be the case's own),
  // its arena and the player, if any, gone.
  void takeDown(Battle::Boss& boss, engine::GameObject* player) {
    boss.stateMachine.Clear();
    boss.queueAction.Clear();
    if (player) scene().destroy(*player);
    scene().destroy(boss.arena->gameObject());
    step();
  }

  // The state a layer shows or is fading to.
  static std::string shownState(const engine::Animator& animator, int layer) {
    const auto next = animator.nextState(layer);
    return std::string(next.valid() ? next.name : animator.currentState(layer).name);
  }

  // The arena lets the bosses fight (as once the player is in the box).
  static void activate(BossFightArena& a) {
    for (Battle::Boss* boss : a.bosses) boss->Active();
  }

  Battle::GameManager* game = nullptr;
  engine::GameObject* level = nullptr;
};

}  // namespace boss_test
