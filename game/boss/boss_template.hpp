#pragma once

namespace engine {
class ContentRecord;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Battle {

class BossFightArena;

// Builds a boss level's arena and its bosses from the level's "bossArena" record: the box
// ("center", "rangeX", "rangeY"), "offsetCamera", "delay" and "bosses", each a "kind"
// ("Bear", "ArcherDemon") with its template file ("content", under assets/bosses) and its
// "position". A boss of an unknown kind is logged and left out. Main thread.
class BossTemplate {
 public:
  static BossFightArena& BuildArena(engine::Scene& scene, engine::GameObject& level,
                                    const engine::ContentRecord& data);
};

}  // namespace Battle
