#pragma once

#include <cmath>
#include <string>

#include <glm/vec3.hpp>

#include "engine/assets/content_record.hpp"
#include "engine/physics/body.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/boss/boss_template.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "tests/game/boss/boss_fixture.hpp"
#include "tests/game/character/test_fighter.hpp"
#include "tests/support/json_text.hpp"

namespace boss_test {

// One boss of class B alone in a wide arena, and targets for it that stay where its blows
// land.
template <class B>
class SingleBossFixture : public BossFixture {
 protected:
  // The boss of `kind` from `content` at x facing right, initialised by its arena and in play.
  B& bossAt(const std::string& kind, const std::string& content, float x) {
    Battle::BossFightArena& a = Battle::BossTemplate::BuildArena(
        scene(), *level,
        testing_support::contentRecord(
            R"({"center": [0, 4], "rangeX": 60, "rangeY": 10, "bosses": [{"kind": ")" + kind +
                R"(", "content": ")" + content + R"(", "position": [)" + std::to_string(x) +
                ", 0]}]}",
            "test arena"));
    a.Initialize();
    auto* boss = dynamic_cast<B*>(a.bosses.at(0));
    boss->Active();
    return *boss;
  }

  // A fighter on the player's layer whose body cannot move: no hit pushes it away.
  battle_test::TestFighter& standingTarget(float x) {
    battle_test::FighterOptions o = battle_test::atPosition(x, 0.0f);
    o.hitLayer = Battle::GameLayers::kPlayer;
    battle_test::TestFighter& f = battle_test::makeFighter(scene(), o);
    f.core->movement->SetBodyType(engine::BodyType::Static);
    return f;
  }

  // A standing target that can take any number of blows.
  battle_test::TestFighter& sturdyTarget(float x) {
    battle_test::TestFighter& f = standingTarget(x);
    f.stats.health = 1.0e6f;
    f.stats.ResetStats();
    return f;
  }

  // Puts the target `dx` in front of the boss, where a moving boss's blows land.
  static void keepBeside(const B& boss, battle_test::TestFighter& target, float dx) {
    const glm::vec3 p = boss.gameObject().position();
    target.gameObject().setLocalPosition({p.x + dx * static_cast<float>(boss.Facing()), p.y, 0.0f});
  }

  // Frames of `dt` for `seconds`, the target kept `dx` in front of the boss.
  void runBeside(const B& boss, battle_test::TestFighter& target, float dx, double seconds,
                 double dt = kFrame) {
    const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
    for (int i = 0; i < frames; ++i) {
      keepBeside(boss, target, dx);
      step(dt);
    }
  }

  static std::string actionShown(const B& boss) {
    return shownState(*boss.animatorHandle->animator, Battle::Boss::kActionLayer);
  }
};

}  // namespace boss_test
