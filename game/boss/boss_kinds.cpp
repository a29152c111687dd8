#include "game/boss/boss_kinds.hpp"

#include "engine/assets/content_kinds.hpp"
#include "game/boss/archer_demon.hpp"
#include "game/boss/bear.hpp"
#include "game/boss/boss_template.hpp"
#include "game/boss/executioner/executioner.hpp"
#include "game/boss/greenmecha/green_mecha.hpp"
#include "game/boss/hornetrequiem/hornet_requiem.hpp"
#include "game/boss/ninetailfox/nine_tail_fox.hpp"
#include "game/boss/renek/renek.hpp"
#include "game/boss/scarycrow/scary_crow.hpp"

namespace Battle {
namespace {

// The kinds of boss a level may name: a new boss is one line here.
const engine::ContentKinds<BossBuilder> kBossKinds(
    "boss", {
                {"Bear", &buildBoss<Bear, BearAnimator>},
                {"ArcherDemon", &buildBoss<ArcherDemon, ArcherDemonAnimator>},
                {"GreenMecha", &buildBoss<GreenMecha, GreenMechaAnimator>},
                {"ScaryCrow", &buildBoss<ScaryCrow, ScaryCrowAnimator>},
                {"NineTailFox", &buildBoss<NineTailFox, NineTailFoxAnimator>},
                {"HornetRequiem", &buildBoss<HornetRequiem, HornetRequiemAnimator>},
                {"Executioner", &buildBoss<Executioner, ExecutionerAnimator>},
                {"Renek", &buildBoss<Renek, RenekAnimator>},
            });

}  // namespace

const BossBuilder* FindBossKind(const engine::ContentRecord& entry) {
  return kBossKinds.find(entry, "kind");
}

}  // namespace Battle
