#pragma once
// Building blocks of the synthesized sounds: a seeded noise source, oscillators, envelopes,
// filters and a small room. All of it is plain arithmetic on floats, so the same inputs give
// the same samples on every run.
#include <cstddef>
#include <cstdint>
#include <vector>

class SynthNoise {
public:
  explicit SynthNoise(uint32_t seed);
  // White noise in -1..1.
  float Next();
  // Uniform in 0..1.
  float Unit();
  // Brownish noise: white noise leaked through an integrator, for rumbles.
  float Brown();

private:
  uint32_t state;
  float brown = 0.0f;
};

// sin(2π × cycles), as close as std::sin of floats and several times cheaper.
float SineOfCycles(float cycles);

// A phase accumulator with the usual waveforms; the band-limited ones keep high notes clean.
class SynthOscillator {
public:
  float Sine(float frequency);
  float Saw(float frequency);
  float Square(float frequency);
  float Triangle(float frequency);
  // Sine with phase modulation, the core of the FM voices.
  float SinePM(float frequency, float phaseOffset);
  void Reset(float startPhase = 0.0f) { phase = startPhase; }

private:
  float Advance(float frequency);
  float phase = 0.0f;
};

// Attack, then exponential decay to silence over the rest of the note.
float PercEnvelope(float t, float attack, float decay);
// Attack, hold at 1, release: a note of a given length.
float GateEnvelope(float t, float attack, float length, float release);
// Smooth 0..1 ramp.
float SmoothStep(float edge0, float edge1, float x);
// Rises smoothly over riseStart..riseEnd, holds at 1, falls smoothly over fallStart..fallEnd.
float SwellEnvelope(float x, float riseStart, float riseEnd, float fallStart, float fallEnd);
float MidiToHz(float note);

class OnePoleLowPass {
public:
  float Process(float in, float cutoffHz);
  // For a cutoff that holds still: its coefficient worked out once, then used every sample.
  static float Tune(float cutoffHz);
  float ProcessTuned(float in, float coefficient);

private:
  float z = 0.0f;
};

class OnePoleHighPass {
public:
  float Process(float in, float cutoffHz);

private:
  OnePoleLowPass low;
};

// Resonant state-variable filter; q around 0.7 is gentle, above 4 it rings.
class StateVariableFilter {
public:
  struct Out {
    float low;
    float band;
    float high;
  };
  Out Process(float in, float cutoffHz, float q);
  // For a cutoff that moves slowly: its tuning worked out once and used for many samples.
  struct Tuning {
    float f;
    float damping;
  };
  static Tuning Tune(float cutoffHz, float q);
  Out Process(float in, const Tuning &tuning);

private:
  float low = 0.0f;
  float band = 0.0f;
};

class FeedbackDelay {
public:
  FeedbackDelay(float seconds, float feedback, float dampHz);
  float Process(float in);

private:
  std::vector<float> line;
  size_t position = 0;
  float feedback;
  float damping;
  OnePoleLowPass damp;
};

// A small Schroeder room: four combs in parallel into two all-passes.
class SynthReverb {
public:
  explicit SynthReverb(float size = 1.0f, float decay = 0.82f);
  float Process(float in);

private:
  struct Line {
    std::vector<float> buffer;
    size_t position = 0;
    float filter = 0.0f;
  };
  Line combs[4];
  Line allPasses[2];
  float decay;
};

// Gentle saturation that keeps peaks below 1.
float SoftClip(float x);
// Scales so the loudest sample reaches the given peak; silence stays silence.
void Normalize(std::vector<float> &samples, float peak);
