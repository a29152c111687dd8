/*
 * Plays effects, music and ambience through the manager on a silent backend, then reads back which
 * clips were started and how loud. The manager is never handed the player: it has to find the one
 * in the scene, and an effect's volume falls with the distance between that player and the source
 * passed in. Delays pass in simulated time through run(). Sound and music are switched separately
 * by static settings, where -1 is off and 1 is on.
 */
#include "game/common/audio_manager.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/null/silent_audio_backend.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "game/player/player_manager.hpp"
#include "match/flow/game_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::AudioManager;
using Battle::GameManager;

class AudioManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    audio = &AudioManager::CreateInScene(scene());
    listener = &scene().create("Player").add<Battle::PlayerManager>();
    source = &scene().create("Source").transform();
  }

  // The list of starts grows until cleared, so a test that counts inside a loop calls clearHeard()
  // first.
  const std::vector<engine::SilentAudioBackend::Started>& heard() {
    return engine::AudioService::current().silent()->started();
  }
  void clearHeard() { engine::AudioService::current().silent()->clearStarted(); }

  AudioManager* audio = nullptr;
  Battle::PlayerManager* listener = nullptr;
  engine::Transform* source = nullptr;
};

TEST_F(AudioManagerTest, EveryNameTheFightingCodePlaysIsInTheTable) {
  for (const char* name : {"Dash", "FireExplosion", "eff_be_hit2", "countdown", "Explosion",
                           "collect_coin", "eff_coin_ui", "eff_collect_coin"}) {
    EXPECT_TRUE(audio->soundsFXDic.contains(name)) << name;
  }
  // The listed effects go straight into the dictionary; the separate sounds list stays empty.
  EXPECT_TRUE(audio->sounds.empty());
  EXPECT_FALSE(audio->musics.empty());
  EXPECT_FALSE(audio->ambiences.empty());
}

TEST_F(AudioManagerTest, AnEffectFadesWithTheDistanceFromThePlayer) {
  struct Case {
    float distance;
    float volume;
  };
  // The volume falls in a straight line to zero at 10 units: 0.8 * (1 - 5 / 10) = 0.4 and 0.8 * (1
  // - 7.5 / 10) = 0.2. At 12 it is held at zero instead of going negative.
  for (const Case& c : {Case{0.0f, 0.8f}, Case{5.0f, 0.4f}, Case{7.5f, 0.2f}, Case{10.0f, 0.0f},
                        Case{12.0f, 0.0f}}) {
    SCOPED_TRACE(c.distance);
    clearHeard();
    // Along a diagonal, and the depth does not count.
    listener->transform().localPosition = {1.0f, 2.0f, 0.0f};
    // (0.6, 0.8) has length 1, so the flat distance is exactly c.distance. If the depth of 7
    // counted, 5 units would become about 8.6.
    source->localPosition = {1.0f + c.distance * 0.6f, 2.0f + c.distance * 0.8f, 7.0f};
    audio->PlayOneShot("Dash", 0.8f, 0.0f, source);
    // A start is expected even at zero volume: a distant effect is silent, not skipped.
    ASSERT_EQ(heard().size(), 1u);
    EXPECT_EQ(heard()[0].clip, "Dash");
    EXPECT_NEAR(heard()[0].volume, c.volume, 1e-4f);
  }
  clearHeard();
  listener->transform().localPosition = {50.0f, 0.0f, 0.0f};
  // With no source there is no distance to measure, so a player 50 units away still hears the full
  // volume.
  audio->PlayOneShot("Dash", 0.8f, 0.0f, nullptr);
  ASSERT_EQ(heard().size(), 1u);
  EXPECT_FLOAT_EQ(heard()[0].volume, 0.8f);
}

TEST_F(AudioManagerTest, WithoutAPlayerAnEffectPlaysAtItsVolumeAndNothingIsLogged) {
  scene().destroy(listener->gameObject());
  // Let a frame pass so that the player is gone, then empty the log, so that entries found later
  // come from PlayOneShot.
  step();
  engine::Log::clear();
  clearHeard();
  audio->PlayOneShot("Dash", 0.8f, 0.0f, source);
  ASSERT_EQ(heard().size(), 1u);
  EXPECT_FLOAT_EQ(heard()[0].volume, 0.8f);
  EXPECT_TRUE(engine::Log::entries().empty());
}

TEST_F(AudioManagerTest, UnknownNamesAndMissingClipsPlayNothing) {
  audio->PlayOneShot("no such sound", 1.0f, 0.0f, nullptr);
  // The cast picks the overload that takes a clip instead of a name.
  audio->PlayOneShot(static_cast<const engine::AudioClip*>(nullptr), 1.0f, 0.0f, nullptr);
  audio->PlayMusic("no such track", 1.0f, true);
  EXPECT_TRUE(heard().empty());
}

TEST_F(AudioManagerTest, WithSoundOffNoEffectPlaysDelayedOnesIncluded) {
  GameManager::SoundSetting(-1);
  audio->PlayOneShot("Dash", 1.0f, 0.0f, nullptr);
  audio->PlayOneShot("Dash", 1.0f, 0.3f, nullptr);
  // Longer than the 0.3 s delay, so a delayed effect that slipped through would be heard.
  run(0.5);
  EXPECT_TRUE(heard().empty());

  // The setting counts when the call is made.
  GameManager::SoundSetting(1);
  // Accepted while sound is on, so it still plays after the switch-off: silent at 0.2 s, heard by
  // 0.4 s.
  audio->PlayOneShot("Dash", 1.0f, 0.3f, nullptr);
  GameManager::SoundSetting(-1);
  run(0.2);
  EXPECT_TRUE(heard().empty());
  run(0.2);
  EXPECT_EQ(heard().size(), 1u);
}

TEST_F(AudioManagerTest, ADelayedEffectTakesTheDistanceWhenItPlays) {
  source->localPosition = {2.0f, 0.0f, 0.0f};
  audio->PlayOneShot("FireExplosion", 1.0f, 0.5f, source);
  // Moved during the delay. The distance at the call would give 1 - 2 / 10 = 0.8; the distance on
  // playing gives 1 - 5 / 10 = 0.5.
  source->localPosition = {5.0f, 0.0f, 0.0f};
  // 0.45 s and then 0.55 s in total, on either side of the 0.5 s delay.
  run(0.45);
  EXPECT_TRUE(heard().empty());
  run(0.1);
  ASSERT_EQ(heard().size(), 1u);
  EXPECT_NEAR(heard()[0].volume, 0.5f, 1e-4f);
}

TEST_F(AudioManagerTest, MusicAndAmbienceObeyTheMusicSettingOnly) {
  GameManager::SoundSetting(-1);
  audio->PlayMusic("MainTheme", 0.4f, true);
  EXPECT_TRUE(audio->musicPlayer->isPlaying());
  EXPECT_FLOAT_EQ(audio->musicPlayer->volume(), 0.4f);
  EXPECT_TRUE(audio->musicPlayer->loop);
  audio->PlayAmbience("RainAmbient", 0.5f, true);
  EXPECT_TRUE(audio->ambiencePlayer->isPlaying());

  audio->StopAll();
  EXPECT_FALSE(audio->musicPlayer->isPlaying());
  EXPECT_FALSE(audio->ambiencePlayer->isPlaying());
  // Resuming works after StopAll too, without naming the track again.
  audio->ResumeMusic();
  EXPECT_TRUE(audio->musicPlayer->isPlaying());
  // Silence the resumed track, or the checks with music off would find it still playing.
  audio->StopMusic();

  GameManager::SoundSetting(1);
  GameManager::MusicSetting(-1);
  audio->PlayMusic("MainTheme", 0.4f, true);
  audio->PlayAmbience("RainAmbient", 0.5f, true);
  EXPECT_FALSE(audio->musicPlayer->isPlaying());
  EXPECT_FALSE(audio->ambiencePlayer->isPlaying());
  audio->PlayOneShot("Dash", 1.0f, 0.0f, nullptr);
  EXPECT_EQ(heard().back().clip, "Dash");
}

TEST_F(AudioManagerTest, TheFirstClipOfANameWins) {
  engine::AudioClip first{.name = "twice", .path = {}, .lengthSeconds = 0.1};
  engine::AudioClip second{.name = "twice", .path = {}, .lengthSeconds = 0.2};
  // Created inactive so that the list can be filled first; activation then builds the dictionary
  // from it. The second clip must not overwrite the first.
  engine::GameObject& o = scene().create("Other", nullptr, false);
  auto& other = o.add<AudioManager>();
  other.sounds = {&first, &second};
  o.setActive(true);
  ASSERT_EQ(other.soundsFXDic.size(), 1u);
  EXPECT_EQ(other.soundsFXDic.at("twice"), &first);
}

TEST_F(AudioManagerTest, AMissingListGivesAManagerWithoutClips) {
  // A second manager beside the fixture's. Its own empty table decides, so even a name that the
  // other one knows stays silent.
  auto& bare = AudioManager::CreateInScene(scene(), "audio/no_such_list.json");
  EXPECT_TRUE(bare.soundsFXDic.empty());
  bare.PlayOneShot("Dash", 1.0f, 0.0f, nullptr);
  EXPECT_TRUE(heard().empty());
}

}  // namespace
