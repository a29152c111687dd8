#pragma once

#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/character/fighter_content.hpp"
#include "game/character/fighter_kit.hpp"

namespace engine {
class Transform;
}

namespace Battle {

class Boss;
class BossFightArena;

// Builds a boss level's arena and its bosses from the level's "bossArena" record: the box
// ("center", "rangeX", "rangeY"), "offsetCamera", "delay" and "bosses", each a "kind" (one of
// the table in boss_kinds.cpp) with its file ("content", under assets/bosses, whose fields
// assets/bosses/README.md gives), its "position" and its "facing" (-1 for one that starts
// facing left). A boss of an unknown kind is logged and left out. Main thread.
class BossTemplate {
 public:
  static BossFightArena& BuildArena(engine::Scene& scene, engine::GameObject& level,
                                    const engine::ContentRecord& data);

  // The parts every boss shares, from its file, around a boss controller already on an
  // inactive object: body, core and hit collider, the "controller" numbers (the boss reads
  // its own with ReadNumbers), the model with the animator handle `Handle`, the death's
  // "effects" ("fadeOut", "explosion") and its hidden loot chest ("chest": "numOfCoin") beside
  // the boss. The caller activates the object.
  template <class Handle>
  static void Assemble(engine::Scene& scene, Boss& boss, const engine::ContentRecord& data) {
    AssembleBody(scene, boss, data);
    BuildModel<Handle>(scene, boss, ReadModelSettings(data.child("model")));
    AssembleDeath(scene, boss, data);
  }

  // The steps of Assemble before and after the model.
  static void AssembleBody(engine::Scene& scene, Boss& boss, const engine::ContentRecord& data);
  static void AssembleDeath(engine::Scene& scene, Boss& boss, const engine::ContentRecord& data);
  // A level's boss entry: its file loaded, and the inactive object the boss is built on,
  // named by the file and standing at the entry's "position".
  static engine::GameObject& CreateRoot(engine::Scene& scene, engine::Transform& parent,
                                        const engine::ContentRecord& entry,
                                        engine::ContentRecord& data);
  // The entry's "facing" (-1 left, else right), after Assemble.
  static void Face(Boss& boss, const engine::ContentRecord& entry);
};

// The builder of one kind of boss, a line of the table of kinds: the boss of class `B` with
// its animator handle `Handle` and its own parts, from a level's boss entry, awake and in place.
template <class B, class Handle>
Boss& buildBoss(engine::Scene& scene, engine::Transform& parent,
                const engine::ContentRecord& entry) {
  engine::ContentRecord data;
  engine::GameObject& root = BossTemplate::CreateRoot(scene, parent, entry, data);
  B& boss = root.add<B>();
  BossTemplate::Assemble<Handle>(scene, boss, data);
  boss.AssembleParts(scene, data);
  BossTemplate::Face(boss, entry);
  root.setActive(true);
  return boss;
}

}  // namespace Battle
