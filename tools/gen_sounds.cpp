// Writes the game's sound clips as small synthesized WAV files (mono, 16-bit, 22 050 Hz) into
// the folder given on the command line. Run by the build; every clip is made from the same
// fixed seed, so builds are reproducible.
//
//   gen_sounds <output folder>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;

// The length is cut to whole samples: 0.05 s gives 1102, not 1102.5.
Samples silence(double seconds) {
  return Samples(static_cast<std::size_t>(seconds * kRate), 0.0);
}

double timeAt(std::size_t i) {
  return static_cast<double>(i) / kRate;
}

// A deterministic noise source, so the files do not change from build to build.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double next() {
    // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. Dropping the low 8
    // bits, the least random ones, leaves 24 bits, which the next line maps to -1 up to just under
    // 1.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
  }

 private:
  std::uint32_t state_;
};

enum class Wave { Sine, Square, Saw, Triangle };

// The phase counts cycles, not radians, and its whole part is dropped. Square stays at 0.6 either
// side of zero while the others span -1 to 1; Triangle runs from -1 at p = 0 to 1 at p = 0.5 and
// back.
double oscillate(Wave wave, double phase) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * p);
    case Wave::Square:
      return p < 0.5 ? 0.6 : -0.6;
    case Wave::Saw:
      return 2.0 * p - 1.0;
    case Wave::Triangle:
      return 1.0 - 4.0 * std::abs(p - 0.5);
  }
  return 0.0;
}

// Quick attack, exponential fall: the shape of most hits and blips.
double pluck(double t, double attack, double decay) {
  // Rises linearly to 1 at the end of the attack, then falls to about 0.37 one decay later. A zero
  // attack skips this division.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// A tone whose pitch glides from `from` to `to` Hz (exponentially) over its length.
void addTone(Samples& out, double start, double length, double from, double to, Wave wave,
             double gain, double attack, double decay) {
  // Phase is summed sample by sample because the pitch moves; multiplying the current frequency by
  // the elapsed time would bend the glide.
  double phase = 0.0;
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(length * kRate);
  // Whatever would run past the buffer is dropped, so callers may start a sound close to the end.
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = timeAt(i);
    // Equal times cover equal musical intervals: a glide from 400 to 100 Hz passes 200 Hz halfway.
    // Both ends must be above zero.
    const double freq = from * std::pow(to / from, t / length);
    phase += freq / kRate;
    out[first + i] += gain * pluck(t, attack, decay) * oscillate(wave, phase);
  }
}

// Noise through a one-pole low-pass whose cut-off glides from `from` to `to` Hz.
void addNoise(Samples& out, double start, double length, double from, double to, double gain,
              double attack, double decay, std::uint32_t seed) {
  Noise noise(seed);
  double low = 0.0;
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(length * kRate);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = timeAt(i);
    const double cutoff = from * std::pow(to / from, t / length);
    // Share of the gap to the new noise value closed per sample: about 0.82 at 6000 Hz but 0.04 at
    // 150 Hz, so a falling cut-off makes the noise both duller and quieter.
    const double k = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
    low += k * (noise.next() - low);
    out[first + i] += gain * pluck(t, attack, decay) * low;
  }
}

// Twelve semitones double the frequency: 12 gives 880 Hz and -12 gives 220 Hz. The divisor must
// stay floating point, or steps within an octave would be lost.
double noteHz(int semitonesFromA4) {
  return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Scales the loudest sample to the given peak, so gains inside a clip matter only relative to each
// other. A largest value of 2.0 with a peak of 0.8 multiplies everything by 0.4; an empty or
// silent clip is left alone, which avoids dividing by zero.
void normalize(Samples& s, double peak) {
  double most = 0.0;
  for (double v : s) most = std::max(most, std::abs(v));
  if (most <= 0.0) return;
  for (double& v : s) v *= peak / most;
}

// Blends the tail into the head so a looping clip has no click at the seam.
void makeSeamless(Samples& s, double seconds) {
  // Limited to half the clip so that head and tail never overlap.
  const auto n = std::min(s.size() / 2, static_cast<std::size_t>(seconds * kRate));
  const std::size_t tail = s.size() - n;
  for (std::size_t i = 0; i < n; ++i) {
    const double w = static_cast<double>(i) / n;
    // At i = 0 the weight is all on the tail, so the first sample equals the one that followed the
    // new last sample, and the loop point continues the original wave. The clip gets shorter by
    // the blended part.
    s[i] = s[i] * w + s[tail + i] * (1.0 - w);
  }
  s.resize(tail);
}

// Writes the low byte first, as WAV requires, whatever the byte order of the machine.
void put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool writeWav(const std::filesystem::path& path, const Samples& s) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  // The header comes before the samples and holds their size, so it is computed up front at two
  // bytes per sample.
  const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk's header make 36.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kRate);
  // Bytes per second, followed by bytes per sample frame and bits per sample; all three must
  // change together with the sample format.
  put32(out, kRate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  for (double v : s) {
    // Clamping before the conversion keeps an overshoot at full scale; a value beyond the 16-bit
    // range would otherwise wrap to the opposite sign.
    const double c = std::clamp(v, -1.0, 1.0);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0))));
  }
  return static_cast<bool>(out);
}

// ---- one-shot effects ----

Samples whoosh(double length, double from, double to, std::uint32_t seed) {
  Samples s = silence(length);
  // The long attack makes it swell: a 0.3 s clip is loudest at about 0.1 s.
  addNoise(s, 0, length, from, to, 1.0, length * 0.35, length * 0.3, seed);
  return s;
}

// Noise that darkens from 6000 to 150 Hz over a sine sinking to 40% of thumpHz, for instance from
// 70 to 28 Hz.
Samples boom(double length, double thumpHz, std::uint32_t seed) {
  Samples s = silence(length);
  addNoise(s, 0, length, 6000, 150, 1.0, 0.005, length * 0.3, seed);
  addTone(s, 0, length, thumpHz, thumpHz * 0.4, Wave::Sine, 0.8, 0.003, length * 0.25);
  return s;
}

Samples impact(double length, double fromHz, std::uint32_t seed) {
  Samples s = silence(length);
  addTone(s, 0, length, fromHz, fromHz * 0.35, Wave::Sine, 1.0, 0.002, length * 0.3);
  // The noise lasts 0.05 s whatever the length, so longer impacts stretch the tone and keep the
  // same sharp start.
  addNoise(s, 0, 0.05, 5000, 1500, 0.6, 0.001, 0.015, seed);
  return s;
}

Samples blips(const std::vector<int>& notes, double step, Wave wave, double decay) {
  // The extra room is for the last note, which sounds for four decays, by when it has faded to
  // about 2%. Notes longer than the step overlap the next: a step of 0.07 s with a decay of 0.06 s
  // gives 0.24 s notes.
  Samples s = silence(step * notes.size() + decay * 4);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const double hz = noteHz(notes[i]);
    addTone(s, step * i, decay * 4, hz, hz, wave, 0.5, 0.004, decay);
  }
  return s;
}

Samples countdownTicks() {
  // Beeps that come faster until the creeper goes off after 1.5 s.
  Samples s = silence(1.5);
  double at = 0.0;
  double gap = 0.3;
  // Starts fall at 0, 0.3, 0.516, 0.672 s and so on until the gap reaches its floor of 0.08 s. The
  // last tick begins near 1.42 s and loses its final few milliseconds to the buffer's end.
  while (at < 1.45) {
    addTone(s, at, 0.08, 1320, 1320, Wave::Square, 0.5, 0.002, 0.03);
    at += gap;
    gap = std::max(0.08, gap * 0.72);
  }
  return s;
}

Samples crowdCheer() {
  Samples s = silence(2.2);
  for (int voice = 0; voice < 6; ++voice) {
    // Each voice starts 0.05 s later, with its own band and seed, so the layers do not repeat the
    // same noise. Voice 0 brightens from 900 to 1400 Hz, while voice 5 stays at 2150 Hz.
    addNoise(s, 0.05 * voice, 2.0, 900 + 250 * voice, 1400 + 150 * voice, 0.5, 0.4, 0.9,
             1000 + voice);
  }
  return s;
}

Samples gong() {
  Samples s = silence(1.6);
  // Ratios that are not whole numbers give the clang of struck metal; higher partials are quieter
  // in proportion.
  for (double ratio : {1.0, 2.76, 5.4}) {
    addTone(s, 0, 1.6, 110 * ratio, 108 * ratio, Wave::Sine, 0.6 / ratio, 0.004, 0.5);
  }
  addNoise(s, 0, 0.1, 4000, 800, 0.3, 0.001, 0.03, 77);
  return s;
}

// ---- loops ----

struct Song {
  // At 120 a beat lasts 0.5 s. The bass line alone sets the loop's length, so lead needs twice as
  // many entries to fill it.
  double bpm;
  std::vector<int> bass;  // one note per beat, semitones from A4; 99 rests
  std::vector<int> lead;  // one note per half beat
  Wave leadWave;
  bool drums;
};

Samples music(const Song& song) {
  const double beat = 60.0 / song.bpm;
  const double length = beat * song.bass.size();
  // Spare room for notes that ring past the loop. Sound reaching further than this is cut off
  // instead of wrapped to the start.
  const double tail = 0.25;
  Samples s = silence(length + tail);
  for (std::size_t i = 0; i < song.bass.size(); ++i) {
    // The rest marker is tested before the shift below, which lowers the bass two octaves: an
    // entry of 0 plays at 110 Hz.
    if (song.bass[i] == 99) continue;
    const double hz = noteHz(song.bass[i] - 24);
    addTone(s, beat * i, beat * 0.95, hz, hz, Wave::Triangle, 0.45, 0.01, beat * 0.5);
  }
  for (std::size_t i = 0; i < song.lead.size(); ++i) {
    if (song.lead[i] == 99) continue;
    const double hz = noteHz(song.lead[i]);
    addTone(s, beat * 0.5 * i, beat * 0.5, hz, hz, song.leadWave, 0.18, 0.005, beat * 0.2);
  }
  if (song.drums) {
    for (std::size_t i = 0; i < song.bass.size(); ++i) {
      // Even beats get a falling thump, odd beats a noise hit, and each half beat a short bright
      // tick. Seeds include the beat so that repeated hits differ slightly.
      if (i % 2 == 0) addTone(s, beat * i, 0.2, 150, 45, Wave::Sine, 0.7, 0.002, 0.08);
      if (i % 2 == 1) addNoise(s, beat * i, 0.15, 3500, 1200, 0.5, 0.002, 0.05, 300 + i);
      addNoise(s, beat * (i + 0.5), 0.05, 9000, 7000, 0.25, 0.001, 0.015, 500 + i);
    }
  }
  // Ring-outs past the loop's end come back in at its start, as they would when looping.
  const auto loopSamples = static_cast<std::size_t>(length * kRate);
  // Adds rather than overwrites, so the opening notes stay; it must run before the resize discards
  // the overhang.
  for (std::size_t i = loopSamples; i < s.size(); ++i) s[i - loopSamples] += s[i];
  s.resize(loopSamples);
  return s;
}

Samples rain() {
  Samples s = silence(4.5);
  // The huge decay holds the envelope flat, so the level is the same at both ends of the loop.
  addNoise(s, 0, 4.5, 2500, 2500, 0.7, 0.001, 1e9, 4242);
  Noise drops(99);
  for (int i = 0; i < 90; ++i) {
    // A draw from -1 to 1 becomes a start from 0 to 4.4 s, so the 0.05 s drop still fits. Time and
    // pitch share one generator, so swapping the two draws changes the clip.
    const double at = (drops.next() + 1.0) * 2.2;
    const double hz = 1800 + 900 * drops.next();
    addTone(s, at, 0.05, hz, hz * 0.6, Wave::Sine, 0.15, 0.001, 0.012);
  }
  makeSeamless(s, 0.5);
  return s;
}

// Fades the last few milliseconds of a one-shot, so one cut off mid-wave does not click.
void fadeOut(Samples& s) {
  // 0.01 s is 220 samples. Counting back from the end, the last sample is multiplied by 0 and the
  // earliest faded one by 219/220.
  const auto n = std::min(s.size(), static_cast<std::size_t>(0.01 * kRate));
  for (std::size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / n;
}

struct Clip {
  // Becomes the file name, so it must be unique: a second clip of the same name would overwrite
  // the first.
  const char* name;
  std::function<Samples()> make;
  double peak = 0.8;
  bool loops = false;
};

std::vector<Clip> clips() {
  using W = Wave;
  return {
      // Sounds the fighting code, the bosses and the screens ask for by name.
      {"Dash", [] { return whoosh(0.3, 600, 4000, 11); }},
      {"FireExplosion", [] { return boom(0.9, 90, 12); }},
      {"Explosion", [] { return boom(1.1, 70, 13); }, 0.9},
      {"eff_be_hit2", [] { return impact(0.18, 220, 14); }},
      {"countdown", [] { return countdownTicks(); }, 0.6},
      {"collect_coin",
       [] {
         return blips({14, 19}, 0.07, W::Square, 0.06);
       },
       0.6},
      {"eff_coin_ui",
       [] {
         return blips({7, 11, 14, 19, 23}, 0.05, W::Sine, 0.05);
       },
       0.6},
      {"eff_collect_coin", [] { return blips({26}, 0.05, W::Sine, 0.04); }, 0.6},
      {"OnBossDefeat",
       [] {
         Samples s = silence(1.3);
         addTone(s, 0, 1.3, 220, 55, W::Saw, 0.5, 0.05, 0.6);
         addNoise(s, 0, 1.3, 1500, 200, 0.5, 0.05, 0.5, 15);
         return s;
       }},
      {"BossDead", [] { return boom(1.6, 55, 16); }, 0.95},
      {"DropDown",
       [] {
         Samples s = silence(0.7);
         addTone(s, 0, 0.4, 1400, 300, W::Sine, 0.4, 0.01, 0.3);
         addTone(s, 0.4, 0.3, 120, 40, W::Sine, 1.0, 0.002, 0.08);
         addNoise(s, 0.4, 0.3, 3000, 200, 0.6, 0.002, 0.07, 17);
         return s;
       }},
      {"missile_launch", [] { return whoosh(0.8, 300, 5000, 18); }},
      {"TimeUp",
       [] {
         Samples s = silence(0.8);
         addTone(s, 0, 0.8, 220, 220, W::Square, 0.6, 0.01, 0.5);
         addTone(s, 0, 0.8, 233, 233, W::Square, 0.4, 0.01, 0.5);
         return s;
       }},
      {"Victory",
       [] {
         return blips({3, 7, 10, 15, 15, 19}, 0.14, W::Square, 0.18);
       }},
      {"Defeat",
       [] {
         return blips({3, 1, -2, -6}, 0.28, W::Triangle, 0.3);
       }},
      {"Ready",
       [] {
         return blips({3, 3}, 0.25, W::Square, 0.08);
       },
       0.6},
      {"Fight",
       [] {
         Samples s = silence(0.7);
         for (int n : {-9, -5, -2, 3}) {
           addTone(s, 0, 0.7, noteHz(n), noteHz(n), W::Saw, 0.3, 0.005, 0.25);
         }
         addNoise(s, 0, 0.3, 6000, 500, 0.5, 0.001, 0.08, 19);
         return s;
       }},
      {"Execution", [] { return gong(); }},
      // The simulated audio ad: a bright jingle of about six seconds.
      {"AudioAdJingle",
       [] {
         return blips({0, 4, 7, 12, 7,  4, 0, 4, 7, 12, 16, 12, 7,  12, 16, 19, 16, 12, 7,  4,
                       0, 4, 7, 12, 12, 7, 4, 0, 4, 7,  12, 16, 12, 7,  4,  7,  12, 12, 12, 0},
                      0.15, W::Triangle, 0.09);
       },
       0.5},
      {"WinCrowdCheer", [] { return crowdCheer(); }, 0.7},
      {"Special_Powerup2",
       [] {
         Samples s = silence(0.7);
         addTone(s, 0, 0.7, 300, 2400, W::Square, 0.4, 0.02, 0.4);
         addTone(s, 0, 0.7, 450, 3600, W::Sine, 0.3, 0.02, 0.4);
         return s;
       }},
      {"Special_Powerup",
       [] {
         return blips({0, 4, 7, 12, 16}, 0.07, W::Square, 0.09);
       },
       0.6},
      {"FlipCard", [] { return whoosh(0.12, 2000, 7000, 20); }, 0.6},
      // Clips that templates name for their weapons, hits and boss moves.
      {"sfx_swing", [] { return whoosh(0.22, 900, 3500, 21); }, 0.6},
      {"sfx_swing_heavy", [] { return whoosh(0.35, 400, 2500, 22); }, 0.7},
      {"sfx_impact", [] { return impact(0.15, 260, 23); }},
      {"sfx_impact_heavy", [] { return impact(0.3, 160, 24); }, 0.9},
      {"sfx_arrow", [] { return whoosh(0.18, 2500, 6000, 25); }, 0.5},
      {"sfx_punch", [] { return impact(0.2, 130, 26); }},
      {"sfx_ground_crash", [] { return boom(0.7, 60, 27); }},
      {"sfx_ice_explosion",
       [] {
         Samples s = boom(0.8, 80, 28);
         addNoise(s, 0, 0.8, 9000, 4000, 0.4, 0.002, 0.25, 29);
         return s;
       }},
      {"sfx_swoosh", [] { return whoosh(0.4, 500, 3000, 30); }, 0.6},
      {"sfx_spin", [] { return whoosh(0.6, 1500, 1500, 31); }, 0.6},
      {"sfx_charge",
       [] {
         Samples s = silence(0.9);
         addTone(s, 0, 0.9, 120, 600, W::Saw, 0.4, 0.3, 0.5);
         return s;
       }},
      {"sfx_rocket_deploy",
       [] {
         Samples s = silence(0.35);
         addTone(s, 0, 0.1, 600, 900, W::Square, 0.3, 0.002, 0.04);
         addNoise(s, 0.05, 0.3, 3000, 800, 0.5, 0.005, 0.1, 32);
         return s;
       }},
      {"sfx_footstep", [] { return impact(0.2, 90, 33); }, 0.7},
      {"sfx_spike",
       [] {
         Samples s = silence(0.3);
         addTone(s, 0, 0.3, 1800, 900, W::Saw, 0.3, 0.001, 0.06);
         addNoise(s, 0, 0.25, 5000, 1500, 0.5, 0.001, 0.05, 34);
         return s;
       }},
      // Music and ambience, made to loop.
      {"MainTheme",
       [] {
         return music({96,
                       {0, 0, -5, -5, -3, -3, -7, -7, 0, 0, -5, -5, -3, -3, -7, -5},
                       {12, 16, 19, 16, 12, 16, 19, 16, 11, 14, 19, 14, 9,  12, 16, 12,
                        7,  11, 14, 11, 5,  9,  12, 9,  12, 16, 19, 24, 14, 11, 7,  99},
                       W::Triangle,
                       false});
       },
       0.6, true},
      {"He is a Punk",
       [] {
         return music({150,
                       {-12, -12, -12, -12, -9, -9, -7, -7, -12, -12, -12, -12, -5, -5, -7, -9},
                       {3, 99, 3, 6, 99, 8, 6, 3, 99, 3, 6, 8, 10, 8, 6, 8,
                        3, 99, 3, 6, 99, 8, 6, 3, 10, 8, 6, 3, 6,  3, 1, 99},
                       W::Square,
                       true});
       },
       0.7, true},
      {"I Will Find You",
       [] {
         return music(
             {120,
              {-12, -12, -12, -12, -16, -16, -14, -14, -12, -12, -11, -11, -16, -16, -14, -13},
              {0, 3, 7, 3,  0,  3, 7, 8, 7, 3, 0, 3, -1, 2, 7, 2,
               0, 3, 7, 12, 11, 7, 3, 7, 8, 7, 3, 0, -1, 2, 5, 99},
              W::Saw,
              true});
       },
       0.7, true},
      {"RainAmbient", [] { return rain(); }, 0.5, true},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_sounds <output folder>\n");
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  std::error_code ec;
  // A folder that already exists is not an error, so the tool can run again over its earlier
  // output.
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    std::fprintf(stderr, "gen_sounds: cannot make %s: %s\n", outDir.c_str(), ec.message().c_str());
    return 1;
  }
  for (const Clip& clip : clips()) {
    Samples s = clip.make();
    normalize(s, clip.peak);
    // Loops skip the fade, since it would leave a dip at each repeat. Coming after normalize, the
    // fade can only lower samples, so the peak is not exceeded.
    if (!clip.loops) fadeOut(s);
    const auto path = outDir / (std::string(clip.name) + ".wav");
    // The first failure ends the run with a non-zero code, which tells the caller; clips written
    // before it stay in the folder.
    if (!writeWav(path, s)) {
      std::fprintf(stderr, "gen_sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
