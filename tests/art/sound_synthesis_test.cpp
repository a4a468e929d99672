// The synthesized effects and music: well-formed, repeatable, and each shaped like what it marks.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "art/ambient_music.h"
#include "art/sound_effects.h"
#include "art/sound_library.h"
#include "art/synth.h"
#include "platform/audio.h"

namespace {
// Checks synthesized sound by measuring sample buffers rather than by comparing them with stored
// recordings. The helpers reduce a buffer to one number each (loudness, share of energy, crossing
// rate), and the tests hold those numbers against loose bounds, so a voice can be retuned without
// breaking them as long as its character stays. Repeatability is checked exactly, sample for
// sample. ReadAll turns a stream into a buffer, which lets streamed clips and music go through the
// same checks as the effects. Times in seconds become sample indexes by multiplying with this
// rate.
constexpr double Rate = sf::SoundClips::SampleRate;

SoundEffect EffectAt(const int i) { return static_cast<SoundEffect>(i); }

// Covers samples from `from` up to but not including `to`; the caller keeps `to` within the
// buffer. The divisor is at least 1, so an empty range gives 0 instead of dividing by zero.
double Rms(const std::vector<float> &s, const size_t from, const size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) {
    sum += static_cast<double>(s[i]) * s[i];
  }
  return std::sqrt(sum / static_cast<double>(std::max<size_t>(1, to - from)));
}

// Share of the energy below a frequency, through two one-pole low-passes.
double LowShare(const std::vector<float> &s, const float hz) {
  // The filters run in series, which makes the cut above hz steeper than one pole gives. They
  // carry state from sample to sample, so they live outside the loop and start fresh for each
  // clip.
  OnePoleLowPass first;
  OnePoleLowPass second;
  double low = 0.0;
  double all = 0.0;
  for (const float x : s) {
    const float y = second.Process(first.Process(x, hz), hz);
    low += static_cast<double>(y) * y;
    all += static_cast<double>(x) * x;
  }
  return low / all;
}

// Energy is the sum of squares, so a result of 0.9 for 0.025 seconds means nine tenths of it falls
// in the first 25 ms.
double EarlyShare(const std::vector<float> &s, const double seconds) {
  const size_t edge = static_cast<size_t>(seconds * Rate);
  double early = 0.0;
  double all = 0.0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double e = static_cast<double>(s[i]) * s[i];
    all += e;
    early += i < edge ? e : 0.0;
  }
  return early / all;
}

// Zero crossings per second over a window: a rough measure of pitch and brightness.
double Crossings(const std::vector<float> &s, const size_t from, const size_t to) {
  int count = 0;
  // Starts one past `from` because each step looks back one sample. Zero counts as positive, so
  // -0.1, 0, 0.1 is one crossing, not two. A pure tone crosses twice a cycle: 100 Hz gives about
  // 200 per second.
  for (size_t i = from + 1; i < to; ++i) {
    count += (s[i - 1] < 0.0f) != (s[i] < 0.0f) ? 1 : 0;
  }
  return count / (static_cast<double>(to - from) / Rate);
}

std::vector<float> ReadAll(sf::SoundStream &stream, const size_t chunk, const size_t limit) {
  std::vector<float> out;
  std::vector<float> buffer(chunk);
  while (out.size() < limit) {
    // The last request is cut to what is left, so the result never passes the limit whatever the
    // chunk size. A short read just continues the loop; only a read of 0 ends the stream early.
    const size_t n = stream.Read(buffer.data(), std::min(chunk, limit - out.size()));
    out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<long>(n));
    if (n == 0) {
      break;
    }
  }
  return out;
}

// The cheap sine and soft clip stand in for the library's on every sample: they must agree with
// it across the turns and levels the voices reach, and the clip must never pass 1.
TEST(SynthMath, CheapSineAndSoftClipAgreeWithTheLibrary) {
  double worstSine = 0.0;
  for (double cycles = -40.0; cycles <= 40.0; cycles += 0.000731) {
    const double exact = std::sin(2.0 * 3.14159265358979323846 * cycles);
    worstSine = std::max(worstSine, std::abs(SineOfCycles(static_cast<float>(cycles)) - exact));
  }
  EXPECT_LT(worstSine, 2e-5) << "the phase in floats is only so exact far from zero";
  // Whole and quarter turns near zero are held to a tighter bound than the sweep, since a float
  // phase is more exact there.
  for (const float quarter : {0.25f, -0.25f, 0.75f, 1.0f, 0.0f}) {
    EXPECT_NEAR(SineOfCycles(quarter), std::sin(2.0 * 3.14159265358979323846 * quarter), 1e-6) << quarter;
  }

  double worstClip = 0.0;
  for (float x = -20.0f; x <= 20.0f; x += 0.0013f) {
    const float clipped = SoftClip(x);
    ASSERT_LE(std::abs(clipped), 1.0f) << x;
    worstClip = std::max(worstClip, std::abs(static_cast<double>(clipped) - std::tanh(static_cast<double>(x))));
    // Below 3 the clip has to follow tanh closely; further out only the looser bound after the
    // loop applies.
    if (std::abs(x) < 3.0f) {
      ASSERT_NEAR(clipped, std::tanh(x), 2e-6) << x;
    }
  }
  EXPECT_LT(worstClip, 3e-4);
}

TEST(SoundEffectSynthesis, EveryEffectIsWellFormedRepeatableAndItsOwn) {
  std::vector<std::vector<float>> made;
  for (int i = 0; i < SoundEffects::Count; ++i) {
    const SoundEffect effect = EffectAt(i);
    const auto samples = SoundEffects::Synthesize(effect);
    const char *name = SoundEffects::ClipName(effect);
    EXPECT_EQ(samples.size(), static_cast<size_t>(SoundEffects::Length(effect) * Rate)) << name;
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float x) { return std::isfinite(x) && std::abs(x) <= 1.0f; }))
        << name;
    EXPECT_GT(Rms(samples, 0, samples.size()), 0.02) << name;
    // The clip fades to silence, so cutting it never clicks.
    EXPECT_LT(std::abs(samples.back()), 1e-3f) << name;
    // Exact equality means that any noise in an effect has to come out the same on each call.
    EXPECT_EQ(samples, SoundEffects::Synthesize(effect)) << name;
    // Comparing with the effects made so far covers every pair once.
    for (const auto &other : made) {
      EXPECT_NE(samples, other) << name;
    }
    made.push_back(samples);
  }
}

TEST(SoundEffectSynthesis, EachEffectSoundsLikeWhatItMarks) {
  const auto click = SoundEffects::Synthesize(SoundEffect::ButtonClickShort);
  EXPECT_LE(SoundEffects::Length(SoundEffect::ButtonClickShort), 0.1);
  EXPECT_GT(EarlyShare(click, 0.025), 0.9);
  EXPECT_LT(LowShare(click, 250.0f), 0.05);

  for (const SoundEffect blast : {SoundEffect::Explosion, SoundEffect::ExplosionPlanet}) {
    const auto samples = SoundEffects::Synthesize(blast);
    EXPECT_GT(LowShare(samples, 250.0f), 0.5) << SoundEffects::ClipName(blast);
    EXPECT_GE(SoundEffects::Length(blast), 1.0);
  }
  EXPECT_GT(SoundEffects::Length(SoundEffect::ExplosionPlanet), SoundEffects::Length(SoundEffect::Explosion));

  // The victory sting climbs: its later half is far higher and brighter than its first note.
  const auto victory = SoundEffects::Synthesize(SoundEffect::Victory);
  // Crossings gives a rate per second, so a window of 0.2 s can be compared with one of 0.1 s. The
  // later window stays inside the clip only if the sting lasts at least 0.4 s.
  const size_t mid = victory.size() / 2;
  EXPECT_GT(Crossings(victory, mid, mid + static_cast<size_t>(0.2 * Rate)),
            2.0 * Crossings(victory, 0, static_cast<size_t>(0.1 * Rate)));
}

TEST(AmbientMusicSynthesis, TracksLastOverAMinuteAndStreamTheSameInAnyChunks) {
  ASSERT_GE(AmbientMusic::TrackCount, 3);
  for (int track = 0; track < AmbientMusic::TrackCount; ++track) {
    EXPECT_GE(AmbientMusic::Length(track), 60.0);
    const size_t head = static_cast<size_t>(3.0 * Rate);
    // One read of three seconds against many of 777 samples: a voice that lost or restarted its
    // state at a chunk edge would differ here.
    const auto whole = ReadAll(*AmbientMusic::Open(track), head, head);
    const auto pieces = ReadAll(*AmbientMusic::Open(track), 777, head);
    EXPECT_EQ(whole, pieces) << AmbientMusic::ClipName(track);
  }
  EXPECT_NE(ReadAll(*AmbientMusic::Open(0), 4096, 44100), ReadAll(*AmbientMusic::Open(1), 4096, 44100));
}

TEST(AmbientMusicSynthesis, ATrackPlaysItsFullLengthWithinRangeAndNeverGoesSilent) {
  const int track = 0;
  // The limit of 200 s has to exceed the track's length, so that the stream's own end sets the
  // size checked next.
  const auto samples = ReadAll(*AmbientMusic::Open(track), 8192, static_cast<size_t>(200.0 * Rate));
  EXPECT_EQ(samples.size(), static_cast<size_t>(AmbientMusic::Length(track) * Rate));
  EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float x) { return std::isfinite(x) && std::abs(x) < 1.0f; }));
  // Windows of five seconds, leaving out the first and last five where the track may fade. A track
  // of 60 s is measured from 5 to 50 s, the last window starting at 45.
  for (double at = 5.0; at + 5.0 < AmbientMusic::Length(track) - 5.0; at += 5.0) {
    const size_t from = static_cast<size_t>(at * Rate);
    EXPECT_GT(Rms(samples, from, from + static_cast<size_t>(5.0 * Rate)), 0.03) << at;
  }
}

TEST(SoundLibraryClips, RegisteredUnderTheirNamesWithTheirLengths) {
  SoundLibrary::Register();
  for (int i = 0; i < SoundEffects::Count; ++i) {
    const char *name = SoundEffects::ClipName(EffectAt(i));
    EXPECT_DOUBLE_EQ(sf::SoundClips::Length(name), SoundEffects::Length(EffectAt(i)));
    // The cap of 16,777,216 samples keeps a stream that never ends from looping forever; a clip
    // cut short by it would fail the comparison.
    const auto streamed = ReadAll(*sf::SoundClips::Open(name), 1000, 1u << 24);
    EXPECT_EQ(streamed, SoundEffects::Synthesize(EffectAt(i))) << name;
  }
  for (const auto &clip : SoundLibrary::MusicClips()) {
    EXPECT_GE(sf::SoundClips::Length(clip), 60.0) << clip;
  }
  // An unknown name is an ordinary answer, a null stream and a length of 0, so callers have to
  // check before reading.
  EXPECT_EQ(sf::SoundClips::Open("no such clip"), nullptr);
  EXPECT_EQ(sf::SoundClips::Length("no such clip"), 0.0);
}

} // namespace
