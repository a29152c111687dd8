/*
 * Checks the audio source component: its one main clip, the one-shots layered over it, and what
 * happens to both when the source stops or its object goes away. Each source is made on an object
 * in the test scene and plays through the current audio service. The tests look at the result from
 * two sides, the source's own state and the silent backend's list of started sounds and count of
 * live voices.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_service.hpp"
#include "engine/audio/null/silent_audio_backend.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::AudioService;
using engine::AudioSource;

class AudioSourceTest : public testing_support::EngineTest {
 protected:
  // The clip is looked up but not played, so a test can still change the source before calling
  // play.
  AudioSource& makeSource(const char* clipName, bool loop = false) {
    AudioSource& s = scene().create("Speaker").add<AudioSource>();
    s.clip = AudioService::current().clip(clipName);
    s.loop = loop;
    return s;
  }
  engine::SilentAudioBackend& silent() { return *AudioService::current().silent(); }
};

TEST_F(AudioSourceTest, PlaysItsClipUntilItEnds) {
  AudioSource& s = makeSource("Fight");
  s.setVolume(0.7f);
  s.play();
  EXPECT_TRUE(s.isPlaying());
  ASSERT_EQ(silent().started().size(), 1u);
  EXPECT_EQ(silent().started()[0].clip, "Fight");
  EXPECT_FLOAT_EQ(silent().started()[0].volume, 0.7f);
  run(s.clip->lengthSeconds + 0.05);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
  AudioSource& s = makeSource("RainAmbient", true);
  s.play();
  // Three full lengths would have ended a clip that did not loop.
  run(s.clip->lengthSeconds * 3);
  EXPECT_TRUE(s.isPlaying());
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(silent().activeVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayingAgainRestartsRatherThanLayering) {
  AudioSource& s = makeSource("MainTheme", true);
  s.play();
  s.play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(silent().activeVoiceCount(), 1u);
  // The record keeps both starts while one voice is live, so the second play stopped the first
  // voice before starting its own.
  EXPECT_EQ(silent().started().size(), 2u);
}

TEST_F(AudioSourceTest, PauseHoldsAndResumeContinues) {
  AudioSource& s = makeSource("MainTheme", true);
  s.play();
  s.pause();
  // A paused source does not count as playing, so callers need isPaused to tell it from a stopped
  // one.
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  s.resume();
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, VolumeChangesReachThePlayingClip) {
  AudioSource& s = makeSource("MainTheme", true);
  s.play();
  s.setVolume(0.25f);
  ASSERT_EQ(silent().activeVoiceCount(), 1u);
  // The only live voice is the source's.
  const engine::VoiceId id{1};
  ASSERT_NE(silent().voice(id), nullptr);
  EXPECT_FLOAT_EQ(silent().voice(id)->volume, 0.25f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAtTheSourceVolumeTimesTheirScale) {
  AudioSource& s = makeSource("MainTheme", true);
  s.setVolume(0.5f);
  s.play();
  const engine::AudioClip* hit = AudioService::current().clip("eff_be_hit2");
  s.playOneShot(hit, 0.6f);
  s.playOneShot(hit, 1.0f);
  s.playOneShot(nullptr, 1.0f);
  EXPECT_EQ(s.playingOneShotCount(), 2);
  // The main clip and two one-shots make three; the null clip started nothing.
  ASSERT_EQ(silent().started().size(), 3u);
  // Index 0 is the main clip. The first one-shot gets 0.5 times 0.6, which is 0.3, and the second
  // 0.5 times 1.0.
  EXPECT_FLOAT_EQ(silent().started()[1].volume, 0.3f);
  EXPECT_FLOAT_EQ(silent().started()[2].volume, 0.5f);
  EXPECT_TRUE(s.isPlaying()) << "one-shots do not replace the main clip";
  run(hit->lengthSeconds + 0.05);
  EXPECT_EQ(s.playingOneShotCount(), 0);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, StopEndsTheOneShotsToo) {
  AudioSource& s = makeSource("MainTheme", true);
  s.play();
  s.playOneShot(AudioService::current().clip("Execution"), 1.0f);
  s.stop();
  EXPECT_EQ(s.playingOneShotCount(), 0);
  // The backend is asked as well, since the source could forget its voices while they went on
  // sounding.
  EXPECT_EQ(silent().activeVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectSilencesIt) {
  AudioSource& a = makeSource("RainAmbient", true);
  AudioSource& b = makeSource("RainAmbient", true);
  a.play();
  a.playOneShot(AudioService::current().clip("Execution"));
  b.play();
  // Deactivation silences the source at once, with no step before the checks, while the destroyed
  // object below is given one.
  a.gameObject().setActive(false);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_EQ(a.playingOneShotCount(), 0);
  scene().destroy(b.gameObject());
  step();
  // Zero covers both sources, and the one-shot of the first as well.
  EXPECT_EQ(silent().activeVoiceCount(), 0u);
}

}  // namespace
