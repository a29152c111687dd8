#pragma once

namespace engine {
class ContentRecord;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Battle {

class Boss;
class BossFightArena;

// Builds a boss level's arena and its bosses from the level's "bossArena" record: the box
// ("center", "rangeX", "rangeY"), "offsetCamera", "delay" and "bosses", each a "kind"
// ("Bear", "ArcherDemon") with its template file ("content", under assets/bosses) and its
// "position" (and "facing" -1 for one that starts facing left). A boss of an unknown kind is logged
// and left out. Main thread.
class BossTemplate {
 public:
  static BossFightArena& BuildArena(engine::Scene& scene, engine::GameObject& level,
                                    const engine::ContentRecord& data);

  // The parts every boss shares, from its template file, around a boss controller already on
  // an inactive object: body, core and hit collider, the "controller" numbers (the boss reads
  // its own with ReadNumbers), the model with the animator handle `Handle`, the death's
  // "effects" ("fadeOut", "explosion") and its hidden loot chest ("chest": "numOfCoin") beside
  // the boss. The caller activates the object. Instantiated for each boss's handle.
  template <class Handle>
  static void Assemble(engine::Scene& scene, Boss& boss, const engine::ContentRecord& data);
};

}  // namespace Battle
