#pragma once

#include <string>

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

  static std::string actionShown(const B& boss) {
    return shownState(*boss.animatorHandle->animator, Battle::Boss::kActionLayer);
  }
};

}  // namespace boss_test
