/*
 * Runs the mixer backend on SDL's dummy driver with sound files found in the default sound
 * directories. The fixture picks the driver before a test opens its backend, and open reports
 * failure through a null result and an error text. Voices and music are then started, paused,
 * resumed and stopped, with the state read back after the calls.
 */
#include "engine/audio/sdl/mixer_audio_backend.hpp"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_service.hpp"

namespace {

using engine::AudioClip;
using engine::MixerAudioBackend;

// SDL's dummy driver mixes like a real device but sends the sound nowhere.
class MixerAudioBackendTest : public ::testing::Test {
 protected:
  // The last argument replaces a value already set in the environment, so a real device chosen
  // there is not used. It must be set before open, since SDL picks its driver when audio starts.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

  // Takes the first directory that holds name.wav and reads the length from that file. If none
  // does, the test is marked as failed but goes on with an empty clip.
  static AudioClip generated(const std::string& name) {
    for (const auto& dir : engine::AudioService::defaultSoundDirs()) {
      const auto path = dir / (name + ".wav");
      if (std::filesystem::exists(path))
        return AudioClip{name, path, engine::wavLengthSeconds(path)};
    }
    ADD_FAILURE() << "no sound file " << name;
    return {};
  }
};

TEST_F(MixerAudioBackendTest, PlaysPausesAndStopsAVoice) {
  std::string error;
  auto audio = MixerAudioBackend::open(error);
  ASSERT_NE(audio, nullptr) << error;
  const AudioClip rain = generated("RainAmbient");

  // Looped, so the voice cannot run out between two checks however slowly the test runs.
  const auto voice = audio->play(rain, 0.5f, true);
  ASSERT_TRUE(voice);
  EXPECT_TRUE(audio->isPlaying(voice));
  audio->pause(voice);
  EXPECT_TRUE(audio->isPaused(voice));
  EXPECT_FALSE(audio->isPlaying(voice));
  audio->resume(voice);
  EXPECT_TRUE(audio->isPlaying(voice));
  audio->stop(voice);
  // A stopped voice is neither playing nor paused, so both answers must be false.
  EXPECT_FALSE(audio->isPlaying(voice));
  EXPECT_FALSE(audio->isPaused(voice));
}

TEST_F(MixerAudioBackendTest, AStaleIdDoesNotStopTheSoundThatTookItsChannel) {
  std::string error;
  auto audio = MixerAudioBackend::open(error);
  ASSERT_NE(audio, nullptr) << error;
  const AudioClip rain = generated("RainAmbient");
  const auto first = audio->play(rain, 1.0f, true);
  // Frees the channel, so that the next start can take it while the test still holds the first id.
  audio->stop(first);
  const auto second = audio->play(rain, 1.0f, true);
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);
  // A second stop through the old id must leave the new sound alone; matching by channel alone
  // would cut it off.
  audio->stop(first);
  EXPECT_TRUE(audio->isPlaying(second));
  audio->stop(second);
}

TEST_F(MixerAudioBackendTest, PlaysTheMusicTrack) {
  std::string error;
  auto audio = MixerAudioBackend::open(error);
  ASSERT_NE(audio, nullptr) << error;
  audio->playMusic(generated("MainTheme"), 0.4f, true);
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->pauseMusic();
  EXPECT_FALSE(audio->isMusicPlaying());
  audio->resumeMusic();
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->stopMusic();
  EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(MixerAudioBackendTest, AnUnreadableFilePlaysNothing) {
  std::string error;
  auto audio = MixerAudioBackend::open(error);
  ASSERT_NE(audio, nullptr) << error;
  // No file exists at this path. A failed play returns an id that tests as false, and playMusic
  // leaves no music playing.
  const AudioClip missing{"nothing", "/nonexistent/nothing.wav", 0.0};
  EXPECT_FALSE(audio->play(missing, 1.0f, false));
  audio->playMusic(missing, 1.0f, true);
  EXPECT_FALSE(audio->isMusicPlaying());
}

}  // namespace
