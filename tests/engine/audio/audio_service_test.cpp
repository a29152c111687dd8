#include "engine/audio/audio_service.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/null/silent_audio_backend.hpp"
#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::AudioService;

class AudioServiceTest : public testing_support::EngineTest {
 protected:
  AudioService& audio() { return AudioService::current(); }
  // Works only while the service runs on the silent backend; with a real device the pointer is
  // null.
  engine::SilentAudioBackend& silent() { return *audio().silent(); }
};

// Every clip the game asks for by name, and the clips its templates name.
const char* const kGameSounds[] = {"Dash",
                                   "FireExplosion",
                                   "eff_be_hit2",
                                   "countdown",
                                   "Explosion",
                                   "collect_coin",
                                   "eff_coin_ui",
                                   "eff_collect_coin",
                                   "OnBossDefeat",
                                   "BossDead",
                                   "DropDown",
                                   "missile_launch",
                                   "TimeUp",
                                   "Victory",
                                   "Defeat",
                                   "Ready",
                                   "Fight",
                                   "Execution",
                                   "WinCrowdCheer",
                                   "Special_Powerup2",
                                   "Special_Powerup",
                                   "FlipCard",
                                   "sfx_swing",
                                   "sfx_swing_heavy",
                                   "sfx_impact",
                                   "sfx_impact_heavy",
                                   "sfx_arrow",
                                   "sfx_punch",
                                   "sfx_ground_crash",
                                   "sfx_ice_explosion",
                                   "sfx_swoosh",
                                   "sfx_spin",
                                   "sfx_charge",
                                   "sfx_rocket_deploy",
                                   "sfx_footstep",
                                   "sfx_spike"};
// Kept apart from the other names because these must last longer than 3 seconds, while the others
// must stay below that.
const char* const kLoops[] = {"MainTheme", "He is a Punk", "I Will Find You", "RainAmbient"};

TEST_F(AudioServiceTest, EveryGameSoundIsThere) {
  for (const char* name : kGameSounds) {
    const engine::AudioClip* clip = audio().clip(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name, name);
    // The lower bound catches an empty or unreadable file, whose length would come out as 0.
    EXPECT_GT(clip->lengthSeconds, 0.05) << name;
    EXPECT_LT(clip->lengthSeconds, 3.0) << name;
  }
  for (const char* name : kLoops) {
    const engine::AudioClip* clip = audio().clip(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->lengthSeconds, 3.0) << name;
  }
  // The lookups above must also have left no warning behind.
  EXPECT_FALSE(engine::Log::contains("no sound clip"));
}

TEST_F(AudioServiceTest, TheSameNameGivesTheSameClip) {
  // Pointer equality matters, since callers compare clips by address, as the music test does.
  EXPECT_EQ(audio().clip("Dash"), audio().clip("Dash"));
}

TEST_F(AudioServiceTest, AMissingOrPathLikeNameGivesNoClipAndOneWarning) {
  // Each name is looked up twice with the log emptied before the pair. Both lookups give null, but
  // only the first may warn, so a sound missing in a busy scene does not flood the log.
  for (const char* name : {"NoSuchSound", "../sounds/Dash", "sub/Dash", "", ".."}) {
    engine::Log::clear();
    EXPECT_EQ(audio().clip(name), nullptr) << name;
    EXPECT_EQ(audio().clip(name), nullptr) << name;
    EXPECT_EQ(engine::Log::count("no sound clip named '" + std::string(name) + "'"), 1u) << name;
  }
  EXPECT_FALSE(audio().playOneShot(nullptr, 1.0f));
  audio().playMusic(nullptr, 1.0f, true);
  EXPECT_FALSE(audio().isMusicPlaying());
  // Neither null call reached the backend, so its record of started sounds is still empty.
  EXPECT_TRUE(silent().started().empty());
}

TEST_F(AudioServiceTest, AOneShotIsRecordedAndEndsWithItsLength) {
  const engine::AudioClip* hit = audio().clip("eff_be_hit2");
  const engine::VoiceId voice = audio().playOneShot(hit, 0.6f);
  ASSERT_EQ(silent().started().size(), 1u);
  EXPECT_EQ(silent().started()[0].clip, "eff_be_hit2");
  EXPECT_FLOAT_EQ(silent().started()[0].volume, 0.6f);
  EXPECT_FALSE(silent().started()[0].loop);
  EXPECT_TRUE(audio().backend().isPlaying(voice));
  // The extra 0.05 seconds carries the clock safely past the end of the clip.
  run(hit->lengthSeconds + 0.05);
  EXPECT_FALSE(audio().backend().isPlaying(voice));
}

TEST_F(AudioServiceTest, SoundKeepsRealTimeWhenTheGameIsFrozen) {
  const engine::AudioClip* clip = audio().clip("Execution");
  const engine::VoiceId voice = audio().playOneShot(clip, 1.0f);
  // With the scale at zero the game clock stands still, yet the voice must still end on time, so
  // its length is measured in unscaled time.
  engine::Time::setTimeScale(0.0f);
  run(clip->lengthSeconds + 0.05);
  EXPECT_FALSE(audio().backend().isPlaying(voice));
}

TEST_F(AudioServiceTest, PlaysStopsAndReplacesTheMusicTrack) {
  const engine::AudioClip* menu = audio().clip("MainTheme");
  const engine::AudioClip* fight = audio().clip("He is a Punk");
  audio().playMusic(menu, 0.4f, true);
  EXPECT_TRUE(audio().isMusicPlaying());
  EXPECT_EQ(audio().musicClip(), menu);
  EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4f);
  // Two and a half lengths take the track past its end twice, where one that did not loop would
  // have stopped.
  run(menu->lengthSeconds * 2.5);
  EXPECT_TRUE(audio().isMusicPlaying());

  audio().playMusic(fight, 0.3f, true);
  EXPECT_EQ(audio().musicClip(), fight);
  EXPECT_EQ(silent().music().clip, "He is a Punk");
  // A volume above the range is clamped, so 2.0 is stored as 1.0.
  audio().setMusicVolume(2.0f);
  EXPECT_FLOAT_EQ(audio().musicVolume(), 1.0f);
  audio().pauseMusic();
  EXPECT_FALSE(audio().isMusicPlaying());
  audio().resumeMusic();
  EXPECT_TRUE(audio().isMusicPlaying());
  audio().stopMusic();
  EXPECT_FALSE(audio().isMusicPlaying());
  EXPECT_EQ(audio().musicClip(), fight) << "the last track is remembered for a restart";
}

TEST(AudioServiceFoldersTest, LooksInTheGivenFoldersInOrder) {
  const auto root = testing_support::makeTempDir("dunvale-sounds-");
  const auto first = root / "first";
  const auto second = root / "second";
  std::filesystem::create_directories(first);
  std::filesystem::create_directories(second);
  // Real sound files are borrowed from the first default folder, so their lengths can be read from
  // genuine headers.
  const auto generated = AudioService::defaultSoundDirs().front();
  // Both folders get a "Hit.wav" made from a different sound, so the length as well as the path
  // shows which one was chosen.
  std::filesystem::copy_file(generated / "eff_be_hit2.wav", first / "Hit.wav");
  std::filesystem::copy_file(generated / "Execution.wav", second / "Hit.wav");
  std::ofstream(second / "Theme.ogg") << "not decoded by the silent backend";
  std::ofstream(second / "Broken.wav") << "RIFF but not really";
  {
    // The service lives in an inner scope so that it is gone before its folders are deleted.
    AudioService audio(engine::AudioOptions{.headless = true, .soundDirs = {first, second}});
    const engine::AudioClip* hit = audio.clip("Hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->path, first / "Hit.wav");
    EXPECT_NEAR(hit->lengthSeconds, 0.18, 0.01);
    const engine::AudioClip* theme = audio.clip("Theme");
    ASSERT_NE(theme, nullptr);
    // The first folder has no such name, so the search goes on to the second one and to another
    // extension.
    EXPECT_EQ(theme->path, second / "Theme.ogg");
    EXPECT_EQ(theme->lengthSeconds, 0.0) << "unknown for a compressed file";
    const engine::AudioClip* broken = audio.clip("Broken");
    ASSERT_NE(broken, nullptr);
    // A damaged file still gives a clip, with length 0, rather than counting as missing.
    EXPECT_EQ(broken->lengthSeconds, 0.0);
    EXPECT_EQ(audio.clip("Dash"), nullptr) << "only the given folders are searched";
  }
  std::filesystem::remove_all(root);
  // The failed lookup above leaves a warning, which is cleared so that it cannot reach a later
  // test that reads the log.
  engine::Log::clear();
}

TEST(AudioServiceDeviceTest, FallsBackToSilenceWhenTheDeviceCannotOpen) {
  engine::Log::clear();
  // SDL takes its driver from this variable, and an unknown name makes opening the device fail. It
  // has to be set before the service is constructed.
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  AudioService audio(engine::AudioOptions{.headless = false, .soundDirs = {}});
  // The constructor has already tried the device by now, so the variable can be removed before the
  // checks.
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_NE(audio.silent(), nullptr);
  EXPECT_STREQ(audio.backend().name(), "silent");
  EXPECT_TRUE(engine::Log::contains("cannot open the sound device"));
  // A true result means that the clip was found although no folders were given: an empty list
  // stands for the default ones. A null clip would have given false.
  EXPECT_TRUE(audio.playOneShot(audio.clip("Dash"), 1.0f));
  engine::Log::clear();
}

TEST(AudioServiceDeviceTest, AMachineWithoutItsSoundCardRunsSilentWithOneLineAndNoNoise) {
  engine::Log::clear();
  engine::Log::setPrinting(false);
  // A card no machine has, so ALSA searches for it and fails as on one without a card.
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "hw:99", 1);
  testing::internal::CaptureStderr();
  {
    AudioService audio(engine::AudioOptions{.headless = false, .soundDirs = {}});
    EXPECT_NE(audio.silent(), nullptr);
  }
  const std::string noise = testing::internal::GetCapturedStderr();
  unsetenv("AUDIODEV");
  unsetenv("SDL_AUDIODRIVER");
  engine::Log::setPrinting(true);
  EXPECT_EQ(noise, "");
  EXPECT_EQ(engine::Log::count("playing silently"), 1u);
  EXPECT_EQ(engine::Log::entries().size(), 1u);
  engine::Log::clear();
}

TEST(AudioServiceDeviceTest, OpensTheDeviceWhenNotHeadless) {
  // SDL's dummy driver opens without any hardware, so the real backend can be tested on a machine
  // that has no sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    // The inner scope closes the device before the variable is removed.
    AudioService audio(engine::AudioOptions{.headless = false, .soundDirs = {}});
    EXPECT_EQ(audio.silent(), nullptr);
    EXPECT_STREQ(audio.backend().name(), "sdl_mixer");
    EXPECT_TRUE(audio.playOneShot(audio.clip("Dash"), 1.0f));
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
