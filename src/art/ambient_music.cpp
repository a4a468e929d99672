#include "art/ambient_music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/synth.h"

namespace {
constexpr float Rate = static_cast<float>(sf::SoundClips::SampleRate);
constexpr int PadVoices = 4;
constexpr int BellVoices = 6;
// The slow parts of the music (chords, sweeps, breathing, filter tunings) change every this many
// samples, counted from the track's start so that any chunking streams the same samples.
constexpr size_t ControlStep = 32;
constexpr float BellAttack = 0.004f;
constexpr float BellDecay = 1.1f;
constexpr float BellLife = 6.0f;
const float BellDecayPerSample = std::exp(-1.0f / (BellDecay * Rate));

struct Chord {
  std::array<float, PadVoices> notes;
};

// Notes are MIDI numbers, 12 to the octave. In music0 four chords of 8 s make a 32 s round, heard
// three times in 96 s.
struct TrackStyle {
  const char *name;
  double seconds;
  uint32_t seed;
  float chordSeconds;
  std::vector<Chord> chords;
  // Pentatonic bell notes of the track's key.
  std::vector<float> bellNotes;
  float bellStepSeconds;
  float bellChance;
  float padCutoff;
  // Frequency ratio of the second saw of each pad voice: at 220 Hz, 1.004 gives 220.88 Hz, a slow
  // beat of 0.88 Hz.
  float padDetune;
  float lfoHz;
  float windLevel;
};

const std::array<TrackStyle, AmbientMusic::TrackCount> &Styles() {
  static const std::array<TrackStyle, AmbientMusic::TrackCount> styles{{
      // D minor, drifting: Dm9, Bbmaj7, Fmaj9, C6.
      {"music0", 96.0, 0x5f3a11u, 8.0f,
       {{{50.0f, 57.0f, 60.0f, 64.0f}}, {{46.0f, 53.0f, 57.0f, 62.0f}}, {{53.0f, 57.0f, 60.0f, 67.0f}},
        {{48.0f, 55.0f, 60.0f, 64.0f}}},
       {74.0f, 77.0f, 79.0f, 81.0f, 84.0f, 86.0f}, 0.75f, 0.32f, 900.0f, 1.004f, 0.05f, 0.05f},
      // E lydian, open and bright: Emaj7, F#/E, C#m7, Aadd9.
      {"music1", 104.0, 0x1c0ffeu, 10.0f,
       {{{52.0f, 56.0f, 59.0f, 63.0f}}, {{52.0f, 54.0f, 58.0f, 61.0f}}, {{49.0f, 56.0f, 59.0f, 64.0f}},
        {{45.0f, 52.0f, 59.0f, 61.0f}}},
       {76.0f, 78.0f, 80.0f, 83.0f, 85.0f, 88.0f}, 0.6f, 0.28f, 1300.0f, 1.006f, 0.07f, 0.03f},
      // A minor, deep and slow: Am(add9), Fmaj7, Cmaj7/G, Em7.
      {"music2", 90.0, 0xdee9f1u, 12.0f,
       {{{45.0f, 52.0f, 59.0f, 60.0f}}, {{41.0f, 52.0f, 57.0f, 60.0f}}, {{43.0f, 52.0f, 55.0f, 59.0f}},
        {{40.0f, 50.0f, 55.0f, 59.0f}}},
       {69.0f, 72.0f, 74.0f, 76.0f, 79.0f, 81.0f}, 1.0f, 0.25f, 700.0f, 1.003f, 0.035f, 0.07f},
  }};
  return styles;
}

// Out-of-range tracks are clamped: -1 gives the first style and 3 the last.
const TrackStyle &StyleOf(const int track) {
  return Styles()[static_cast<size_t>(std::clamp(track, 0, AmbientMusic::TrackCount - 1))];
}

struct BellVoice {
  SynthOscillator carrier;
  SynthOscillator modulator;
  float hz = 0.0f;
  float age = -1.0f;
  float level = 0.0f;
  float env = 0.0f;

  float Sample() {
    if (age < 0.0f) {
      return 0.0f;
    }
    // A linear attack, then the exponential decay one factor a sample.
    env = age < BellAttack ? age / BellAttack : env * BellDecayPerSample;
    age += 1.0f / Rate;
    // Past this the bell is below a two-hundredth of its peak and lost under the pads.
    if (age > BellLife) {
      age = -1.0f;
    }
    return carrier.SinePM(hz, 1.6f * env * modulator.Sine(hz * 3.0f)) * env * level;
  }
};

class AmbientTrackStream : public sf::SoundStream {
public:
  explicit AmbientTrackStream(const TrackStyle &style_)
      : style(style_), total(static_cast<size_t>(style_.seconds * static_cast<double>(Rate))), noise(style_.seed),
        echo(style_.bellStepSeconds * 1.5f, 0.5f, 2500.0f), room(1.4f, 0.85f) {
    // Pads and bass start on the first chord's pitches; from zero they would slide up audibly at
    // the opening.
    const Chord &first = style.chords.front();
    for (int v = 0; v < PadVoices; ++v) {
      padHz[static_cast<size_t>(v)] = MidiToHz(first.notes[static_cast<size_t>(v)]);
    }
    bassHz = MidiToHz(first.notes[0] - 12.0f);
  }

  // Returns fewer frames than asked when the track runs out, and 0 from then on.
  size_t Read(float *out, const size_t frameCount) override {
    size_t written = 0;
    while (written < frameCount && position < total) {
      out[written++] = Next();
      ++position;
    }
    return written;
  }

private:
  // The values that change slowly, worked out once per control step.
  void Steer(const float t) {
    const float chordPosition = t / style.chordSeconds;
    const size_t chordIndex = static_cast<size_t>(chordPosition) % style.chords.size();
    if (chordIndex != steeredChord) {
      steeredChord = chordIndex;
      const Chord &chord = style.chords[chordIndex];
      for (size_t v = 0; v < PadVoices; ++v) {
        padTargetHz[v] = MidiToHz(chord.notes[v]);
      }
      bassTargetHz = MidiToHz(chord.notes[0] - 12.0f);
    }
    const float chordPhase = chordPosition - std::floor(chordPosition);
    const float samplesPerStep = static_cast<float>(ControlStep);
    sweep = 0.5f + 0.5f * lfo.Sine(style.lfoHz * samplesPerStep);
    padTuning = StateVariableFilter::Tune(style.padCutoff * (0.6f + 0.8f * sweep), 0.9f);
    // Each chord breathes: a little louder in its middle.
    breath = 0.75f + 0.25f * SineOfCycles(0.5f * chordPhase);
    const float windCutoff = 400.0f + 1400.0f * (0.5f + 0.5f * windLfo.Sine(style.lfoHz * 0.37f * samplesPerStep));
    windTuning = StateVariableFilter::Tune(windCutoff, 1.5f);
    const float length = static_cast<float>(style.seconds);
    // Fade in and out so one track flows into the next.
    fade = SwellEnvelope(t, 0.0f, 3.0f, length - 4.0f, length);
  }

  float Next() {
    const float t = static_cast<float>(position) / Rate;
    if (position % ControlStep == 0) {
      Steer(t);
    }

    // Voices glide briefly to the new chord instead of jumping, which would click.
    float pad = 0.0f;
    for (size_t v = 0; v < PadVoices; ++v) {
      padHz[v] += (padTargetHz[v] - padHz[v]) * 0.00025f;
      pad += padA[v].Saw(padHz[v]) + padB[v].Saw(padHz[v] * style.padDetune);
    }
    const float padFiltered = padFilter.Process(pad, padTuning).low;

    bassHz += (bassTargetHz - bassHz) * 0.00025f;
    const float bass = bassOsc.Sine(bassHz) * (0.6f + 0.4f * sweep);

    const float wind = windFilter.Process(noise.Next(), windTuning).band * style.windLevel;

    TriggerBells(t);
    float bells = 0.0f;
    for (BellVoice &bell : bellVoices) {
      bells += bell.Sample();
    }
    bells += echo.Process(bells) * 0.5f;

    const float dry = padFiltered * 0.07f * breath + bass * 0.12f + wind + bells * 0.09f;
    const float wet = room.Process(dry);
    return SoftClip((dry * 0.7f + wet * 0.6f) * fade * 1.4f);
  }

  void TriggerBells(const float t) {
    const size_t step = static_cast<size_t>(t / style.bellStepSeconds);
    if (step == lastBellStep) {
      return;
    }
    lastBellStep = step;
    // Bells hold back for the first bars, then fall like sparse raindrops.
    if (t < style.chordSeconds * 0.5f || noise.Unit() > style.bellChance) {
      return;
    }
    const size_t noteIndex = static_cast<size_t>(noise.Unit() * static_cast<float>(style.bellNotes.size()));
    BellVoice &bell = bellVoices[nextBell];
    nextBell = (nextBell + 1) % BellVoices;
    bell.hz = MidiToHz(style.bellNotes[std::min(noteIndex, style.bellNotes.size() - 1)]);
    bell.age = 0.0f;
    bell.level = 0.5f + 0.5f * noise.Unit();
    bell.env = 0.0f;
    bell.carrier.Reset();
    bell.modulator.Reset();
  }

  const TrackStyle &style;
  size_t total;
  size_t position = 0;
  SynthNoise noise;
  std::array<SynthOscillator, PadVoices> padA;
  std::array<SynthOscillator, PadVoices> padB;
  std::array<float, PadVoices> padHz{};
  std::array<float, PadVoices> padTargetHz{};
  StateVariableFilter padFilter;
  SynthOscillator lfo;
  SynthOscillator bassOsc;
  float bassHz = 0.0f;
  float bassTargetHz = 0.0f;
  SynthOscillator windLfo;
  StateVariableFilter windFilter;
  // What Steer worked out for the current control step.
  size_t steeredChord = SIZE_MAX;
  float sweep = 0.0f;
  float breath = 0.0f;
  float fade = 0.0f;
  StateVariableFilter::Tuning padTuning{};
  StateVariableFilter::Tuning windTuning{};
  std::array<BellVoice, BellVoices> bellVoices;
  size_t nextBell = 0;
  size_t lastBellStep = 0;
  FeedbackDelay echo;
  SynthReverb room;
};
} // namespace

const char *AmbientMusic::ClipName(const int track) { return StyleOf(track).name; }

double AmbientMusic::Length(const int track) { return StyleOf(track).seconds; }

std::unique_ptr<sf::SoundStream> AmbientMusic::Open(const int track) {
  return std::make_unique<AmbientTrackStream>(StyleOf(track));
}
