/*
 * Drives the silent backend by hand: a test starts clips, moves time on with advance, and reads
 * back the voices, the music state and the record of starts. The clips carry an empty path and a
 * length chosen by the test, so no sound file is needed and timing is exact. Each test owns its
 * backend, so ids and records do not carry over from one test to the next.
 */
#include "engine/audio/null/silent_audio_backend.hpp"

#include <gtest/gtest.h>

namespace {

using engine::AudioClip;
using engine::SilentAudioBackend;
using engine::VoiceId;

AudioClip clipOf(const char* name, double length) {
  return AudioClip{name, {}, length};
}

TEST(SilentAudioBackendTest, RecordsEveryStartWithItsClampedVolume) {
  struct Case {
    float asked;
    float recorded;
  };
  // Volumes are held to 0..1 when recorded: 1.7 becomes 1 and -0.3 becomes 0. A start at volume 0
  // is still a start and must be in the record.
  const Case cases[] = {{0.6f, 0.6f}, {1.0f, 1.0f}, {1.7f, 1.0f}, {-0.3f, 0.0f}, {0.0f, 0.0f}};
  SilentAudioBackend audio;
  const AudioClip hit = clipOf("eff_be_hit2", 0.2);
  for (const Case& c : cases) audio.play(hit, c.asked, false);
  // Fatal on a mismatch, because the loop below indexes started() by the number of cases.
  ASSERT_EQ(audio.started().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(audio.started()[i].clip, "eff_be_hit2");
    EXPECT_FLOAT_EQ(audio.started()[i].volume, cases[i].recorded) << "asked " << cases[i].asked;
    EXPECT_FALSE(audio.started()[i].music);
  }
}

TEST(SilentAudioBackendTest, ALongRunKeepsOnlyTheNewestStarts) {
  SilentAudioBackend audio;
  const AudioClip hit = clipOf("eff_be_hit2", 0.0);
  // Three times the limit, so old starts have to be dropped while the run goes on.
  for (std::size_t i = 0; i < SilentAudioBackend::kMaxKept * 3; ++i) {
    audio.play(hit, static_cast<float>(i % 100) / 100.0f, false);
    audio.advance(0.01);
  }
  EXPECT_LE(audio.started().size(), SilentAudioBackend::kMaxKept);
  // The lower bound leaves room for dropping old starts in batches, but at least three quarters of
  // the limit must remain.
  EXPECT_GE(audio.started().size(), SilentAudioBackend::kMaxKept * 3 / 4);
  // The last i is kMaxKept * 3 - 1, which gives 0.99 while kMaxKept is a multiple of 100; another
  // limit needs another number here.
  EXPECT_FLOAT_EQ(audio.started().back().volume, 0.99f);
  // The clip has length 0, so each voice is over by the advance that follows its start.
  EXPECT_EQ(audio.activeVoiceCount(), 0u);
}

TEST(SilentAudioBackendTest, SoundsEndAfterTheirLengthUnlessLooping) {
  SilentAudioBackend audio;
  const AudioClip clip = clipOf("Dash", 0.3);
  const VoiceId once = audio.play(clip, 1.0f, false);
  const VoiceId looped = audio.play(clip, 1.0f, true);
  audio.advance(0.2);
  EXPECT_TRUE(audio.isPlaying(once));
  // 0.2 + 0.11 = 0.31 is just past the length of 0.3. From then on the id finds no voice, while
  // the looping one plays until it is stopped.
  audio.advance(0.11);
  EXPECT_FALSE(audio.isPlaying(once));
  EXPECT_EQ(audio.voice(once), nullptr);
  audio.advance(10.0);
  EXPECT_TRUE(audio.isPlaying(looped));
  audio.stop(looped);
  EXPECT_FALSE(audio.isPlaying(looped));
  EXPECT_EQ(audio.activeVoiceCount(), 0u);
}

TEST(SilentAudioBackendTest, APausedSoundKeepsItsRemainingTime) {
  SilentAudioBackend audio;
  const VoiceId v = audio.play(clipOf("Explosion", 1.0), 0.7f, false);
  audio.advance(0.6);
  audio.pause(v);
  EXPECT_FALSE(audio.isPlaying(v));
  EXPECT_TRUE(audio.isPaused(v));
  // Time spent paused does not count: 0.6 + 0.35 = 0.95 is still short of 1.0, and the last 0.1
  // takes it past the end.
  audio.advance(5.0);
  audio.resume(v);
  EXPECT_TRUE(audio.isPlaying(v));
  audio.advance(0.35);
  EXPECT_TRUE(audio.isPlaying(v));
  audio.advance(0.1);
  EXPECT_FALSE(audio.isPlaying(v));
}

TEST(SilentAudioBackendTest, AStaleIdTouchesNothing) {
  SilentAudioBackend audio;
  const AudioClip clip = clipOf("Fight", 0.1);
  const VoiceId old = audio.play(clip, 1.0f, false);
  audio.advance(0.2);
  // The first voice has ended, so this start could take over its place. It loops so that it cannot
  // end during the checks.
  const VoiceId fresh = audio.play(clip, 0.5f, true);
  EXPECT_NE(old, fresh);
  audio.stop(old);
  audio.setVolume(old, 0.0f);
  audio.pause(old);
  ASSERT_TRUE(audio.isPlaying(fresh));
  // Still 0.5: the setVolume through the old id must not reach the new voice.
  EXPECT_FLOAT_EQ(audio.voice(fresh)->volume, 0.5f);
  // A default id names no voice.
  EXPECT_FALSE(audio.isPlaying(VoiceId{}));
}

TEST(SilentAudioBackendTest, KeepsTheMusicTrackState) {
  SilentAudioBackend audio;
  audio.playMusic(clipOf("He is a Punk", 6.4), 0.3f, true);
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_EQ(audio.music().clip, "He is a Punk");
  EXPECT_TRUE(audio.music().loop);
  EXPECT_FLOAT_EQ(audio.music().volume, 0.3f);
  ASSERT_FALSE(audio.started().empty());
  EXPECT_TRUE(audio.started().back().music);

  audio.advance(100.0);
  EXPECT_TRUE(audio.isMusicPlaying()) << "a looping track never ends by itself";
  audio.pauseMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeMusic();
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.setMusicVolume(0.8f);
  EXPECT_FLOAT_EQ(audio.music().volume, 0.8f);
  audio.stopMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeMusic();
  EXPECT_FALSE(audio.isMusicPlaying()) << "resuming does not restart a stopped track";

  audio.playMusic(clipOf("Victory", 1.5), 1.0f, false);
  // 1.4 is within the track's 1.5 and 1.6 is past it, so a track that does not loop ends by
  // itself.
  audio.advance(1.4);
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.advance(0.2);
  EXPECT_FALSE(audio.isMusicPlaying());
}

}  // namespace
