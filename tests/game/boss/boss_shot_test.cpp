// A boss's shots: where they appear and how they fly, the hit they carry, and that they go
// with the boss's level.
#include "game/boss/boss_shot.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "game/boss/archer_demon.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/projectile/projectile.hpp"
#include "game/weapon/weapon_templates.hpp"
#include "tests/game/boss/boss_fixture.hpp"

namespace {

class BossShotTest : public boss_test::BossFixture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    Battle::registerWeaponTemplates();
  }

  static engine::ObjectPool& shots() {
    return engine::PoolRegistry::current().pool(Battle::Projectile::kPoolName);
  }

  // Whether the object lies somewhere below the test's level.
  bool underLevel(const engine::GameObject& object) const {
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
      if (t == &level->transform()) return true;
    }
    return false;
  }
};

TEST_F(BossShotTest, AShotFliesFromItsPointWithTheBossesHitAndGoesWithTheLevel) {
  struct Case {
    const char* projectile;
    bool pooled;
  } cases[] = {{"Projectile/FireBall", true}, {"Projectile/Rocket", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.projectile);
    Battle::Boss& boss = bossInPlay();
    boss.stats.damage = 23;
    const glm::vec2 down = Battle::DirectionAt(-90.0f);
    Battle::Projectile* shot = Battle::FireBossShot(boss, {.projectileTemplate = c.projectile,
                                                           .from = {1.0f, 6.0f, 0.0f},
                                                           .direction = down,
                                                           .hit = Battle::BossShotHit(boss, 5),
                                                           .pooled = c.pooled});
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shots().isSpawned(shot->gameObject()), c.pooled);
    EXPECT_TRUE(underLevel(shot->gameObject()));
    EXPECT_EQ(shot->gameObject().position(), glm::vec3(1.0f, 6.0f, 0.0f));
    EXPECT_EQ(shot->direction, down);
    EXPECT_EQ(shot->damageInfo.damage, 4);
    EXPECT_EQ(shot->damageInfo.idSender, boss.core->combat->getColliderInstanceID());
    EXPECT_EQ(shot->shooterTargets, boss.layerTarget);
    EXPECT_TRUE(shot->isActive);
    step();
    EXPECT_LT(shot->gameObject().position().y, 6.0f);
    EXPECT_FLOAT_EQ(shot->gameObject().position().x, 1.0f);

    const engine::Handle<engine::GameObject> flying = shot->gameObject().handle();
    const int outBefore = shots().spawnedCount();
    scene().destroy(*level);
    step();
    EXPECT_EQ(flying.get(), nullptr);
    EXPECT_EQ(shots().spawnedCount(), c.pooled ? outBefore - 1 : outBefore);
    level = &scene().create("Level");
  }
}

TEST_F(BossShotTest, ATemplateThatIsNoProjectileIsLoggedAndFiresNothing) {
  Battle::Boss& boss = bossInPlay();
  for (bool pooled : {true, false}) {
    SCOPED_TRACE(pooled);
    engine::Log::clear();
    EXPECT_EQ(Battle::FireBossShot(boss, {.projectileTemplate = "Projectile/Pebble",
                                          .hit = Battle::BossShotHit(boss),
                                          .pooled = pooled}),
              nullptr);
    EXPECT_TRUE(
        engine::Log::contains("boss ArcherDemon: 'Projectile/Pebble' is no projectile to fire"));
  }
  EXPECT_EQ(shots().spawnedCount(), 0);
}

TEST_F(BossShotTest, AimedAndAngledDirectionsAreUnitVectors) {
  struct Case {
    glm::vec3 from, to;
    glm::vec2 expected;
  } aims[] = {{{0, 0, 0}, {3, 4, 0}, {0.6f, 0.8f}},
              {{2, 1, 0}, {-1, 1, 5}, {-1.0f, 0.0f}},
              {{1, 1, 0}, {1, 1, 0}, {1.0f, 0.0f}}};
  for (const Case& c : aims) {
    const glm::vec2 d = Battle::AimAt(c.from, c.to);
    EXPECT_NEAR(d.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(d.y, c.expected.y, 1e-6f);
  }
  EXPECT_EQ(Battle::AimAt({1, 1, 0}, {1, 1, 0}, {-1.0f, 0.0f}), glm::vec2(-1.0f, 0.0f));
  const glm::vec2 fan = Battle::DirectionAt(-150.0f);
  EXPECT_NEAR(fan.x, -std::sqrt(3.0f) / 2.0f, 1e-6f);
  EXPECT_NEAR(fan.y, -0.5f, 1e-6f);
}

TEST_F(BossShotTest, TheDemonArchersArrowGoesBackToItsPoolWithTheLevel) {
  auto& archer = static_cast<Battle::ArcherDemon&>(bossInPlay());
  Battle::Projectile* arrow = archer.LooseArrow();
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(underLevel(arrow->gameObject()));
  scene().destroy(*level);
  step();
  EXPECT_EQ(shots().spawnedCount(), 0);
}

}  // namespace
