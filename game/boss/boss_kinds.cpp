#include "game/boss/boss_kinds.hpp"

#include "engine/assets/content_kinds.hpp"
#include "game/boss/archer_demon.hpp"
#include "game/boss/bear.hpp"
#include "game/boss/boss_template.hpp"

namespace Battle {
namespace {

// The kinds of boss a level may name: a new boss is one line here.
const engine::ContentKinds<BossBuilder> kBossKinds(
    "boss", {
                {"Bear", &buildBoss<Bear, BearAnimator>},
                {"ArcherDemon", &buildBoss<ArcherDemon, ArcherDemonAnimator>},
            });

}  // namespace

const BossBuilder* FindBossKind(const engine::ContentRecord& entry) {
  return kBossKinds.find(entry, "kind");
}

}  // namespace Battle
