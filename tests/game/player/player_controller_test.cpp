/*
 * Plays the player character through whole situations in the arena: running, jumping, dashing,
 * stuns, attacks, death, respawn and restarts. Keys and hits go in through the fixture, the clock
 * is advanced by hand, and the tests read velocity, timers, health, lives and effects back. Hits
 * act at once inside the call, while keys need a frame to be sampled and a physics step to act,
 * hence the short runs after a press. Delayed events are checked just before and just after they
 * are due, measured from the game time of the death or dash. A last fixture builds the player
 * without screens or camera.
 */
#include "game/player/player_controller.hpp"

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_figure.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/null/silent_audio_backend.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/character/character.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/fill_bar.hpp"
#include "game/common/game_layers.hpp"
#include "game/player/input_handle.hpp"
#include "game/player/player_template.hpp"
#include "game/weapon/weapon_templates.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/camera_controller.hpp"
#include "match/flow/game_manager.hpp"
#include "tests/game/character/test_fighter.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace {

using engine::Key;

class PlayerControllerTest : public battle_test::PlayerFixture {
 protected:
  // Counts over the log the silent audio backend has kept so far, so the number grows through a
  // test: the second dash is expected to give 2, not 1.
  int heard(const char* clip) const {
    int n = 0;
    for (const auto& s : engine::AudioService::current().silent()->started()) {
      if (s.clip == clip) ++n;
    }
    return n;
  }
  std::string actionState() const { return battle_test::actionState(*player->character->animator); }
  engine::Collider& ownCollider() const { return *player->gameObject().get<engine::Collider>(); }

  // A killing hit from the left; returns the game time it landed.
  double kill() {
    // 1000 damage is far above the 100 health, so one hit kills provided the player is in play and
    // not invincible. Callers must arrange that first.
    hit(blow(-1.0f, 1000));
    return engine::Time::time();
  }
  engine::ObjectPool& fxPool() const { return *engine::PoolRegistry::current().find("FX"); }
};

// Calls nothing itself: the fixture's scene build has already put the player into play, and this
// pins down the state the other tests start from.
TEST_F(PlayerControllerTest, PuttingIntoPlayFillsTheRecordTheStatsAndTheBar) {
  EXPECT_TRUE(player->isActive);
  EXPECT_EQ(player->lifeCount, 3);
  EXPECT_EQ(player->infoCharacter.id, player->gameObject().instanceId());
  EXPECT_EQ(player->infoCharacter.characterName, "YOU");
  EXPECT_EQ(player->infoCharacter.skin.skinName, "Base");
  EXPECT_TRUE(player->infoCharacter.isPlayer);
  EXPECT_EQ(player->infoCharacter.lifeCount, 3);
  EXPECT_FLOAT_EQ(player->stats.health, 100.0f);
  EXPECT_FLOAT_EQ(player->stats.currentHealth, 100.0f);
  EXPECT_EQ(player->stats.damage, 20);
  ASSERT_NE(player->healthBar, nullptr);
  EXPECT_FLOAT_EQ(player->healthBar->fillbar->fillAmount, 1.0f);
  EXPECT_EQ(player->healthBar->lifeCountTxt->text, "3");
  EXPECT_EQ(player->spawnPos, built.arena.spawn);
  EXPECT_EQ(player->character->spine->skinName(), "Base");
  EXPECT_TRUE(player->isOnGround);
  // This field counts the jumps still available, not the ones made.
  EXPECT_EQ(player->jumpCount, 2);
}

TEST_F(PlayerControllerTest, RunsBothWaysAndTheRootMirrorsTheFacing) {
  const float x0 = player->transform().position().x;
  hold(Key::Right);
  run(0.5);
  EXPECT_NEAR(velocity().x, 5.0f, 1e-3f);
  // At 5 units a second, half a second covers about 2.5 units. The bound of 2 leaves room for the
  // frames before the run takes effect.
  EXPECT_GT(player->transform().position().x, x0 + 2.0f);
  EXPECT_FLOAT_EQ(player->character->animator->getFloat("MoveAmount"), 1.0f);
  release(Key::Right);
  hold(Key::A);
  run(0.2);
  EXPECT_NEAR(velocity().x, -5.0f, 1e-3f);
  EXPECT_EQ(movement().facingDirection, -1);
  // The mirroring is on the manager's transform, the root of the player, and not on the model
  // alone.
  EXPECT_FLOAT_EQ(manager->transform().localScale.x, -1.0f);
  release(Key::A);
  run(0.1);
  EXPECT_NEAR(velocity().x, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(player->character->animator->getFloat("MoveAmount"), 0.0f);
}

TEST_F(PlayerControllerTest, TwoJumpsBeforeLandingAndNoThird) {
  press(Key::Space);
  // Long enough for at least one physics step of 0.02 s to take the latched press.
  run(0.05);
  EXPECT_GT(velocity().y, 8.0f);
  EXPECT_EQ(player->jumpCount, 1);
  EXPECT_FALSE(player->isOnGround);

  // Lets the climb lose speed, so that the second jump shows up as a clear gain over the speed
  // read next.
  run(0.2);
  const float beforeSecond = velocity().y;
  press(Key::Space);
  run(0.05);
  EXPECT_GT(velocity().y, beforeSecond + 3.0f);
  EXPECT_EQ(player->jumpCount, 0);

  run(0.1);
  const float beforeThird = velocity().y;
  press(Key::Space);
  run(0.05);
  // With no jumps left the press changes nothing, and gravity alone keeps lowering the speed.
  EXPECT_LT(velocity().y, beforeThird);
  EXPECT_EQ(player->jumpCount, 0);

  run(2.0);
  EXPECT_TRUE(player->isOnGround);
  // Landing refills both jumps.
  EXPECT_EQ(player->jumpCount, 2);
}

TEST_F(PlayerControllerTest, TheFallIsClampedToTheFastestFall) {
  // High enough to stay airborne throughout: 1.8 s at little more than 10 units a second uses
  // under 20 of the 40 units.
  manager->transform().setPosition({-4.0f, 40.0f, 0.0f});
  run(1.5);
  // Each physics step clamps the speed, then the step's gravity adds a little to it.
  const float fall = velocity().y;
  // The tolerance is one step of gravity, 3 x 9.81 x 0.02, about 0.59, so a reading of -10.59
  // still passes.
  EXPECT_NEAR(fall, -10.0f, 3.0f * 9.81f * 0.02f + 1e-3f);
  run(0.3);
  // An exact match shows that the speed has settled and no longer builds up from step to step.
  EXPECT_FLOAT_EQ(velocity().y, fall);
}

TEST_F(PlayerControllerTest, ADashLastsItsTimeAndTheNextOneWaitsASecond) {
  press(Key::LeftShift);
  run(0.05);
  ASSERT_TRUE(player->isDashing);
  EXPECT_TRUE(player->isInvincible);
  EXPECT_NEAR(velocity().x, 10.0f, 1e-3f);
  EXPECT_TRUE(player->character->spine->ghostTrail());
  EXPECT_EQ(actionState(), "Dash");
  EXPECT_FALSE(player->character->animator->getBool("IsInteracting"));
  EXPECT_EQ(heard("Dash"), 1);
  // dashTimer holds the clock time at which the dash ends, so taking off its length gives the time
  // it began. The checks below are placed relative to that moment.
  const double start = player->dashTimer - player->dashTime;
  EXPECT_DOUBLE_EQ(player->dashRecoveryTimer, start + 1.0);

  runUntil(start + 0.25);
  EXPECT_FALSE(player->isDashing);
  EXPECT_FALSE(player->isInvincible);
  EXPECT_FALSE(player->character->spine->ghostTrail());
  EXPECT_NEAR(velocity().x, 0.0f, 1e-3f);

  runUntil(start + 0.5);
  // Only half of the one-second recovery has passed, so this press is dropped.
  press(Key::LeftShift);
  run(0.1);
  EXPECT_FALSE(player->isDashing);
  // Unchanged: a refused press neither restarts nor extends the recovery.
  EXPECT_DOUBLE_EQ(player->dashRecoveryTimer, start + 1.0);

  runUntil(start + 1.0);
  press(Key::LeftShift);
  run(0.05);
  EXPECT_TRUE(player->isDashing);
  EXPECT_EQ(heard("Dash"), 2);
}

TEST_F(PlayerControllerTest, DuringADashHitsDoNothingAndAfterItTheyLand) {
  press(Key::LeftShift);
  run(0.05);
  ASSERT_TRUE(player->isDashing);
  hit(blow(1.0f, 30));
  EXPECT_FLOAT_EQ(player->stats.currentHealth, 100.0f);
  EXPECT_FALSE(player->isStunning);

  const double start = player->dashTimer - player->dashTime;
  runUntil(start + 0.2);
  // One more frame past the end time, so that the controller has surely noticed it and dropped the
  // invincibility before the hit lands.
  step();
  ASSERT_FALSE(player->isInvincible);
  hit(blow(1.0f, 30));
  // The 30 from the hit in mid-dash was discarded, not deferred, so 100 loses 30 once.
  EXPECT_FLOAT_EQ(player->stats.currentHealth, 70.0f);
  EXPECT_TRUE(player->isStunning);
  EXPECT_FLOAT_EQ(player->healthBar->fillbar->fillAmount, 0.7f);
}

TEST_F(PlayerControllerTest, AStunnedPlayerNeitherRunsJumpsNorDashesButKeepsItsPush) {
  // Stunned for 1 s and pushed left at 3 units a second. The run of 0.3 s below ends well inside
  // the stun.
  hit(blow(-1.0f, 10, 1.0f, 3.0f));
  ASSERT_TRUE(player->isStunning);
  hold(Key::Right);
  press(Key::Space);
  press(Key::LeftShift);
  run(0.3);
  // Right is held and would give +5. Seeing -3 proves that movement does not overwrite the push
  // during a stun.
  EXPECT_NEAR(velocity().x, -3.0f, 0.05f);
  EXPECT_NEAR(velocity().y, 0.0f, 0.05f);
  EXPECT_FALSE(player->isDashing);
  EXPECT_EQ(player->jumpCount, 2);
  release(Key::Right);
}

TEST_F(PlayerControllerTest, WhileAnAttackRunsThePlayerWalksAtAThirdAndCannotJump) {
  battle_test::registerTestWeapon("Test/Weapon", 3);
  player->EquipWeapon("Test/Weapon");
  hold(Key::Right);
  press(Key::F);
  run(0.05);
  ASSERT_TRUE(player->isInteracting);
  EXPECT_EQ(actionState(), "Attack1");
  // The run speed of 5 divided by three, about 1.67.
  EXPECT_NEAR(velocity().x, 5.0f / 3.0f, 1e-3f);
  press(Key::Space);
  run(0.05);
  // The refused jump must not use up one of the two either.
  EXPECT_EQ(player->jumpCount, 2);
  EXPECT_LT(velocity().y, 0.5f);
  release(Key::Right);
  run(1.0);  // the attack is over
  EXPECT_FALSE(player->isInteracting);
}

TEST_F(PlayerControllerTest, AKillingHitFromTheLeftThrowsTheBodyUpAndLeftAndPaysTheOwner) {
  battle_test::TestFighter& killer =
      battle_test::makeFighter(scene(), battle_test::atPosition(8, 0));
  Battle::DamageInfo info = blow(-1.0f, 1000);
  // The reward goes to the owner carried in the damage record, so a hit without one would leave
  // nothing to check on the killer.
  info.owner = killer.handleAs<Battle::Controller>();
  hit(info);
  // Read without advancing a frame: the death is handled inside the damage call, up to the
  // collider, the lives, the reward and the bar. The animation state alone is checked a frame
  // later.
  EXPECT_EQ(velocity(), glm::vec2(-20.0f, 20.0f));
  EXPECT_FALSE(ownCollider().enabled());
  EXPECT_FALSE(player->isActive);
  EXPECT_EQ(player->lifeCount, 2);
  EXPECT_EQ(player->infoCharacter.lifeCount, 2);
  EXPECT_EQ(killer.rewards, std::vector<int>{200});
  EXPECT_EQ(heard("FireExplosion"), 1);
  EXPECT_EQ(heard("eff_be_hit2"), 1);
  EXPECT_FLOAT_EQ(player->healthBar->fillbar->fillAmount, 0.0f);
  EXPECT_EQ(player->healthBar->lifeCountTxt->text, "2");
  EXPECT_FALSE(player->core->gameObject().activeSelf());
  step();
  EXPECT_EQ(actionState(), "Dead");
  // Out of play: further hits are dropped.
  killer.rewards.clear();
  hit(info);
  EXPECT_TRUE(killer.rewards.empty());
}

TEST_F(PlayerControllerTest, ADeathRespawnsAtTheSpawnPointThreeSecondsLaterShieldedForOnePointTwo) {
  manager->transform().setPosition({2.0f, 0.0f, 0.0f});
  run(0.2);
  // Putting the player into play records where it stands as the spawn point, so the move has to
  // come before this call.
  player->Active();  // put into play here: this is the spawn point now
  const glm::vec3 spawn = player->spawnPos;
  auto* camera = Battle::CameraController::Instance();
  const double died = kill();

  // Each event is bracketed by 0.05 s on both sides: the camera lets go at 1 s, the respawn comes
  // at 3 s and the shield ends at 4.2 s after the death.
  runUntil(died + 0.95);
  EXPECT_FALSE(camera->stopFollowing);
  runUntil(died + 1.05);
  EXPECT_TRUE(camera->stopFollowing);
  runUntil(died + 2.95);
  EXPECT_FALSE(player->isActive);

  runUntil(died + 3.05);
  EXPECT_TRUE(player->isActive);
  EXPECT_FALSE(camera->stopFollowing);
  EXPECT_NEAR(player->transform().position().x, spawn.x, 0.05f);
  EXPECT_FLOAT_EQ(player->stats.currentHealth, 100.0f);
  // The life was taken at the moment of death, so the respawn itself costs nothing more.
  EXPECT_EQ(player->lifeCount, 2);
  EXPECT_TRUE(ownCollider().enabled());
  EXPECT_TRUE(player->core->gameObject().activeSelf());
  EXPECT_TRUE(player->isInvincible);
  EXPECT_TRUE(player->shieldFX->activeSelf());
  EXPECT_FLOAT_EQ(player->healthBar->fillbar->fillAmount, 1.0f);
  ASSERT_NE(player->character->currentWeapon, nullptr);
  // The respawn effect does not come out together with the player. It is absent at 3.05 s, spawned
  // by 3.25 s and back in its pool by 4.25 s.
  EXPECT_EQ(fxPool().spawnedCount(), 0);

  runUntil(died + 3.25);
  EXPECT_EQ(fxPool().spawnedCount(), 1);
  runUntil(died + 4.15);
  EXPECT_TRUE(player->isInvincible);
  runUntil(died + 4.25);
  EXPECT_FALSE(player->isInvincible);
  EXPECT_FALSE(player->shieldFX->activeSelf());
  EXPECT_EQ(fxPool().spawnedCount(), 0);
}

TEST_F(PlayerControllerTest, TheThirdDeathTellsTheMatchOnceAndDoesNotRespawn) {
  for (int life = 0; life < 2; ++life) {
    kill();
    // Longer than 3 s to the respawn plus 1.2 s of shield. A shorter run would leave the player
    // shielded, and the next killing hit would do nothing.
    run(4.5);
    ASSERT_TRUE(player->isActive);
    ASSERT_FALSE(player->isInvincible);
  }
  EXPECT_FALSE(engine::Log::contains("out of lives"));
  kill();
  // Well past the 3 s after which the earlier deaths brought the player back.
  run(5.0);
  EXPECT_FALSE(player->isActive);
  EXPECT_EQ(player->lifeCount, 0);
  EXPECT_TRUE(player->infoCharacter.isDie);
  // Counted, not just searched for, because the match must be told one single time.
  EXPECT_EQ(engine::Log::count("match: the player is out of lives"), 1u);
  EXPECT_TRUE(Battle::CameraController::Instance()->stopFollowing);
  EXPECT_EQ(player->healthBar->lifeCountTxt->text, "0");
}

TEST_F(PlayerControllerTest, BackToTheMenuDuringTheShieldLeavesThePlayerUnshielded) {
  const double died = kill();
  // Inside the shield, which lasts from 3 s to 4.2 s after the death.
  runUntil(died + 3.1);
  ASSERT_TRUE(player->isInvincible);
  manager->ResetCharacter(true);
  EXPECT_FALSE(player->isInvincible);
  EXPECT_FALSE(player->shieldFX->activeSelf());
  EXPECT_TRUE(player->isActive);
  EXPECT_EQ(player->lifeCount, 3);
  // Runs past the time the old shield would have ended, in case something still pending from the
  // respawn touches the player after the reset.
  run(2.0);
  EXPECT_FALSE(player->isInvincible);
  EXPECT_FALSE(player->shieldFX->activeSelf());
}

TEST_F(PlayerControllerTest, WithTheMatchStoppedOrPausedPressesAreLost) {
  for (Battle::GAMESTATE state : {Battle::GAMESTATE::STOP, Battle::GAMESTATE::PAUSE}) {
    Battle::GameManager::Instance()->currentState = state;
    press(Key::Space);
    hold(Key::Right);
    run(0.3);
    EXPECT_EQ(player->jumpCount, 2);
    EXPECT_NEAR(velocity().x, 0.0f, 1e-3f);
    Battle::GameManager::Instance()->currentState = Battle::GAMESTATE::RUNNING;
    // The held key is let go before the next frame. It would otherwise be read as a run once the
    // match is running.
    release(Key::Right);
    run(0.3);
    EXPECT_EQ(player->jumpCount, 2);
    EXPECT_TRUE(player->isOnGround);
  }
}

TEST_F(PlayerControllerTest, AKillAddsItsRewardToTheRecord) {
  player->OnKillObject(200);
  player->OnKillObject(100);
  EXPECT_EQ(player->infoCharacter.score, 300);
}

TEST_F(PlayerControllerTest, ASkinIsPutOnTheModel) {
  player->EquipSkin("Knight");
  EXPECT_EQ(player->character->spine->skinName(), "Knight");
  // An unknown name leaves the current skin in place.
  player->EquipSkin("NoSuchSkin");
  EXPECT_EQ(player->character->spine->skinName(), "Knight");
}

TEST_F(PlayerControllerTest, OnePressIsOneJumpEvenWhenAFrameHoldsTwoPhysicsSteps) {
  engine::Input::injectKeyDown(Key::Space);
  step(0.001);  // sampled, not yet seen by a physics step
  engine::Input::injectKeyUp(Key::Space);
  ASSERT_TRUE(manager->input->jumpPressed);
  step(0.045);  // two physics steps see the same latched press
  // Had both steps acted on the press, the second jump would be spent too and the count would be
  // 0.
  EXPECT_EQ(player->jumpCount, 1);
}

TEST_F(PlayerControllerTest, LongFramesFallAsFastAsShortOnes) {
  // Drops the player from the same height with its speed zeroed and returns the distance fallen.
  // The top is read after one frame, so both measurements start from where the body really is.
  auto dropFor = [this](double seconds, double frame) {
    manager->transform().setPosition({-4.0f, 8.0f, 0.0f});
    movement().SetVelocityZero();
    step();
    const float top = player->transform().position().y;
    run(seconds, frame);
    return top - player->transform().position().y;
  };
  const float smooth = dropFor(0.3, 1.0 / 60.0);
  const float jerky = dropFor(0.3, 0.1);  // five physics steps a frame
  EXPECT_GT(smooth, 1.0f);
  // The fall reaches roughly 9 units a second, so 0.2 is about the distance of a single physics
  // step.
  EXPECT_NEAR(jerky, smooth, 0.2f);
}

}  // namespace

namespace {

class PlayerAfterDeathTest : public PlayerControllerTest {};

TEST_F(PlayerAfterDeathTest, ARestartWithinThreeSecondsOfADeathCancelsTheRespawn) {
  const double died = kill();
  runUntil(died + 1.5);
  // Called 1.5 s after the death, while the respawn due at 3 s is still ahead.
  manager->OnPlayLevel({-6.0f, 0.0f, 0.0f});  // the next level, not the menu
  ASSERT_TRUE(player->isActive);
  // Leaves a mark: 70 health would jump back to 100 if the old respawn still fired.
  hit(blow(1.0f, 30));
  run(1.0);  // the stun is over
  hold(Key::Right);
  // Ends 2.9 s after the death. From -6 the run reaches about -4, so a late respawn would also
  // show as a jump back behind -5.
  run(0.4);  // two units away from the spawn point, short of the arena's hazards
  release(Key::Right);
  runUntil(died + 4.5);  // past where the old respawn would have come and gone
  EXPECT_FLOAT_EQ(player->stats.currentHealth, 70.0f);
  EXPECT_GT(player->transform().position().x, -5.0f);
  EXPECT_FALSE(player->isInvincible);
  EXPECT_FALSE(player->shieldFX->activeSelf());
  EXPECT_EQ(player->lifeCount, 3);
}

TEST_F(PlayerAfterDeathTest, TheKillingHitsStunDoesNotHoldTheRespawnedPlayer) {
  // A stun of 10 s would reach far beyond the respawn at 3 s, so it can only be gone if putting
  // the player into play clears it.
  hit(blow(-1.0f, 1000, 10.0f));
  const double died = engine::Time::time();
  ASSERT_TRUE(player->isStunning);
  runUntil(died + 3.05);
  ASSERT_TRUE(player->isActive);
  EXPECT_FALSE(player->isStunning);
  EXPECT_FLOAT_EQ(player->core->combat->stunTimer, 0.0f);
  hold(Key::Right);
  run(0.2);
  release(Key::Right);
  EXPECT_NEAR(velocity().x, 5.0f, 1e-3f);
}

TEST_F(PlayerAfterDeathTest, PuttingIntoPlayClearsStunAndDash) {
  press(Key::LeftShift);
  run(0.05);
  ASSERT_TRUE(player->isDashing);
  // A dash normally discards hits, so its protection is lifted by hand to get stun and dash at the
  // same time.
  player->isInvincible = false;  // let a stunning hit through mid-dash
  hit(blow(-1.0f, 10, 10.0f));
  ASSERT_TRUE(player->isStunning);
  manager->ResetCharacter(false);
  EXPECT_FALSE(player->isStunning);
  EXPECT_FALSE(player->isDashing);
  EXPECT_FALSE(player->isInvincible);
  step();
  // One frame later there is neither dash speed nor push left over from before the reset.
  EXPECT_NEAR(velocity().x, 0.0f, 1e-3f);
  EXPECT_FALSE(player->character->spine->ghostTrail());
}

// Dash and shield share the one invincibility flag, so the end of a dash could switch off the
// shield. One case carries a dash into the death, the other starts one after the respawn.
TEST_F(PlayerAfterDeathTest, TheRespawnShieldHoldsWhateverTheDashDoes) {
  struct Case {
    const char* what;
    bool dieDashing;
    bool dashInShield;
  };
  const Case cases[] = {
      {"died in mid-dash", true, false},
      {"dashed within the shield", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Gives back the lives, so that the death in the previous case does not count towards this
    // one.
    manager->ResetCharacter(true);
    run(1.1);  // the last dash has recovered
    if (c.dieDashing) {
      press(Key::LeftShift);
      run(0.05);
      ASSERT_TRUE(player->isDashing);
      player->isInvincible = false;  // the killing hit must land
    }
    const double died = kill();
    runUntil(died + 3.05);
    ASSERT_TRUE(player->isActive);
    EXPECT_FALSE(player->isDashing);
    if (c.dashInShield) {
      press(Key::LeftShift);
      run(0.05);
      ASSERT_TRUE(player->isDashing);
    }
    // A dash begun shortly after 3.05 s lasts about 0.2 s and is over near 3.3 s, while the shield
    // holds until 4.2 s.
    runUntil(died + 3.9);  // any dash is over, the shield is not
    EXPECT_FALSE(player->isDashing);
    EXPECT_TRUE(player->isInvincible);
    hit(blow(1.0f, 30));
    // The flag alone is not enough: a real hit of 30 has to be discarded as well.
    EXPECT_FLOAT_EQ(player->stats.currentHealth, 100.0f);
    runUntil(died + 4.3);
    EXPECT_FALSE(player->isInvincible);
  }
}

}  // namespace

namespace {

// A scene with the player's managers but without screens or a camera rig, as the mob
// benchmark and the fighter tests build it.
class PlayerWithoutScreensTest : public testing_support::EngineTest {};

// Layers, templates, data and managers are in place before the player is built, as in the full
// scene, so what is lacking is just the screens and the camera. Effects that normally reach them
// must cope with their absence.
TEST_F(PlayerWithoutScreensTest, IsPutIntoPlayAndHitWithoutAnErrorLine) {
  Battle::GameLayers::Register();
  Battle::PlayerTemplate::Register();
  Battle::registerWeaponTemplates();
  Battle::DataManager::CreateInScene(scene()).LoadData();
  scene().create("GameManager").add<Battle::GameManager>().currentState =
      Battle::GAMESTATE::RUNNING;
  Battle::AudioManager::CreateInScene(scene());
  testing_support::groundBox(scene(), {0.0f, -0.5f}, {40.0f, 1.0f});
  // Cleared after the setup, so the final check covers only building, playing and being hit.
  engine::Log::clear();
  Battle::PlayerManager& manager = Battle::PlayerTemplate::Build(scene());
  manager.Initialize();
  manager.OnPlayLevel({0.0f, 0.0f, 0.0f});
  Battle::PlayerController& player = *manager.playerController;
  // Without a screen there is no bar to attach to, and the damage below must get by with this
  // null.
  EXPECT_EQ(player.healthBar, nullptr);
  Battle::DamageInfo blow;
  blow.damage = 10;
  blow.idSender = 9999;
  blow.hitDirection = {1.0f, 0.0f};
  blow.stunTime = 0.6f;
  blow.stunForce = 4.0f;
  player.core->combat->TakeDamage(blow);
  run(1.0);
  EXPECT_LT(player.stats.currentHealth, player.stats.health);
  EXPECT_FALSE(engine::Log::contains("Instance doesn't exist"));
}

}  // namespace
