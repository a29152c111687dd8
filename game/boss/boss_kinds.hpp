#pragma once

namespace engine {
class ContentRecord;
class Scene;
class Transform;
}  // namespace engine

namespace Battle {

class Boss;

// Builds a boss of one kind from a level's boss entry (see BossTemplate), under `parent`.
using BossBuilder = Boss& (*)(engine::Scene& scene, engine::Transform& parent,
                              const engine::ContentRecord& entry);

// The builder of the kind the entry names under "kind"; null, logged with the entry's source
// and the kinds there are, when it names none of them.
const BossBuilder* FindBossKind(const engine::ContentRecord& entry);

}  // namespace Battle
