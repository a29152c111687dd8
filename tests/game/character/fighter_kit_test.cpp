#include "game/character/fighter_kit.hpp"

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_figure.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/character/fighter_content.hpp"
#include "game/character/movement.hpp"
#include "tests/game/character/test_fighter.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/json_text.hpp"

namespace {

using battle_test::TestFighter;

class FighterKitTest : public testing_support::EngineTest {
 protected:
  // Returns a fighter with a core but no model, its root still inactive. Layers are registered
  // before the build because they are looked up by name. One test calls this twice in the same
  // scene, so registering again has to be harmless.
  TestFighter& bare(const Battle::CoreSettings& core = {}) {
    Battle::GameLayers::Register();
    engine::GameObject& root = scene().create("Bot", nullptr, false);
    auto& fighter = root.add<TestFighter>();
    Battle::BuildCore(scene(), fighter, core);
    return fighter;
  }
  static int layer(const char* name) { return Battle::GameLayers::Index(name); }
};

TEST_F(FighterKitTest, TheCoreTreeIsFoundByTheCoresOwnInitialisation) {
  TestFighter& fighter = bare({.body = {.gravityScale = 3.0f},
                               .senses = {.footOffset = 0.3f, .wallRayOffset = {-0.2f, 0.9f}},
                               .hitCollider = {.layer = Battle::GameLayers::kPlayer}});
  engine::GameObject& root = fighter.gameObject();
  root.setActive(true);
  ASSERT_NE(fighter.core, nullptr);
  // Initialize comes after activation; the pointers to movement, senses and combat are checked
  // after both have run.
  fighter.core->Initialize(fighter);

  EXPECT_EQ(root.layer, layer(Battle::GameLayers::kFighter));
  auto* body = root.get<engine::Body>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->type(), engine::BodyType::Dynamic);
  EXPECT_NE(root.get<engine::CapsuleCollider>(), nullptr);

  const Battle::Core& core = *fighter.core;
  EXPECT_EQ(core.gameObject().name(), "Core");
  EXPECT_EQ(core.gameObject().parentObject(), &root);
  ASSERT_NE(core.movement, nullptr);
  ASSERT_NE(core.collisionSenses, nullptr);
  ASSERT_NE(core.combat, nullptr);
  // Movement has to steer the very body on the root, not another one further down the tree.
  EXPECT_EQ(core.movement->rb, body);
  EXPECT_FLOAT_EQ(core.collisionSenses->footOffset, 0.3f);
  EXPECT_EQ(core.collisionSenses->wallRayOffset, glm::vec2(-0.2f, 0.9f));
  // The senses hold a bit mask, not a layer index: index 3, for instance, would be 1 << 3 = 8. The
  // settings above name no ground layer, so this is also the default.
  EXPECT_EQ(core.collisionSenses->groundLayer,
            engine::Layers::bit(layer(Battle::GameLayers::kGround)));
  // The hit collider: a trigger on the hit layer, on the Combat object.
  EXPECT_EQ(core.combat->gameObject().layer, layer(Battle::GameLayers::kPlayer));
  auto* hit = core.combat->gameObject().get<engine::BoxCollider>();
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->isTrigger());
  // Comparing instance ids shows that combat picked up this trigger and not the capsule on the
  // root.
  EXPECT_EQ(core.combat->getColliderInstanceID(), hit->instanceId());
}

TEST_F(FighterKitTest, AHumanoidModelHoldsItsWeaponInTheHandBones) {
  TestFighter& fighter = bare();
  // Just the weapon is given, so the hand bones checked below come from the default names in the
  // settings.
  auto& model =
      Battle::BuildModel<Battle::Character>(scene(), fighter, {.defaultWeapon = "Weapon/Fist"});
  fighter.gameObject().setActive(true);
  EXPECT_EQ(fighter.animatorHandle, &model);
  EXPECT_EQ(model.gameObject().name(), "Model");
  EXPECT_NE(model.gameObject().get<engine::Animator>(), nullptr);
  auto* figure = model.gameObject().get<engine::SkeletonFigure>();
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(figure->hasSkeleton());
  EXPECT_EQ(model.leftHand, figure->boneAnchor("hand_l"));
  EXPECT_EQ(model.rightHand, figure->boneAnchor("hand_r"));
  // Had both lookups fallen back to the model's origin, the two hands would be equal.
  EXPECT_NE(model.leftHand, model.rightHand);
  EXPECT_EQ(model.defaultWeapon, "Weapon/Fist");
}

TEST_F(FighterKitTest, AModelWithoutTheBonesHoldsItsWeaponAtItsOrigin) {
  // Two ways to have no hand bones: a model without a figure, and a figure that lacks the names
  // asked for. Both must end at the same fallback.
  struct Case {
    const char* what;
    Battle::ModelSettings settings;
  };
  const Case cases[] = {
      {"no figure", testing_support::rigModel()},
      {"unknown bones", {.leftHand = "paw_l", .rightHand = "paw_r", .defaultWeapon = {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new fighter for each case, never activated, so the hands must already be set when
    // BuildModel returns.
    TestFighter& fighter = bare();
    auto& model = Battle::BuildModel<Battle::Character>(scene(), fighter, c.settings);
    EXPECT_EQ(model.leftHand, &model.transform());
    EXPECT_EQ(model.rightHand, &model.transform());
  }
}

TEST_F(FighterKitTest, ContentIsReadOverTheDefaultsItDoesNotGive) {
  const engine::ContentRecord data = testing_support::contentRecord(R"({
      "body": {"gravityScale": 3.0, "capsule": {"size": [0.5, 1.6]}},
      "senses": {"groundAheadRayOffset": [0.7, 0.2]},
      "hitCollider": {"layer": "Player"}})",
                                                                    "fighters/test.json");
  const Battle::CoreSettings defaults{.hitCollider = {.offset = {0.0f, 0.9f}}};
  const Battle::CoreSettings read = Battle::ReadCoreSettings(data, defaults);
  EXPECT_FLOAT_EQ(read.body.gravityScale, 3.0f);
  EXPECT_EQ(read.body.capsuleSize, glm::vec2(0.5f, 1.6f));
  EXPECT_EQ(read.body.capsuleOffset, defaults.body.capsuleOffset);
  EXPECT_EQ(read.senses.groundAheadRayOffset, glm::vec2(0.7f, 0.2f));
  EXPECT_FALSE(read.senses.groundLayer.has_value());
  EXPECT_EQ(read.hitCollider.layer, "Player");
  EXPECT_EQ(read.hitCollider.offset, glm::vec2(0.0f, 0.9f));
}

}  // namespace
