/*
 * Produces sound one sample at a time: oscillators and noise make the raw signal, envelopes shape
 * it over time, and filters, delay and reverb colour it. The envelopes are pure functions of time,
 * while the classes carry phase, filter memory or delay lines from call to call. One object
 * therefore serves one signal and is called once per sample, in order. Frequencies become phase
 * steps and filter coefficients through the fixed Rate.
 */
#include "art/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio.h"

namespace {
constexpr float Rate = static_cast<float>(sf::SoundClips::SampleRate);
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Smooths the jump of a saw or square at its edge (PolyBLEP).
float Blep(const float t, const float dt) {
  if (t < dt) {
    const float x = t / dt;
    return x + x - x * x - 1.0f;
  }
  if (t > 1.0f - dt) {
    const float x = (t - 1.0f) / dt;
    return x * x + x + x + 1.0f;
  }
  return 0.0f;
}

size_t NextPosition(const size_t position, const size_t length) { return position + 1 == length ? 0 : position + 1; }
} // namespace

float SineOfCycles(const float cycles) {
  // Folded to a quarter turn either side of zero, where the series to the 11th power is as
  // close as the float itself.
  float x = cycles - std::floor(cycles + 0.5f);
  // A sine mirrors around its quarter turn: 0.4 cycles has the same value as 0.1.
  if (x > 0.25f) {
    x = 0.5f - x;
  } else if (x < -0.25f) {
    x = -0.5f - x;
  }
  const float a = TwoPi * x;
  const float a2 = a * a;
  return a * (1.0f + a2 * (-1.0f / 6.0f +
                           a2 * (1.0f / 120.0f +
                                 a2 * (-1.0f / 5040.0f + a2 * (1.0f / 362880.0f + a2 * (-1.0f / 39916800.0f))))));
}

// A state of zero would stay zero under xorshift, so that seed is replaced.
SynthNoise::SynthNoise(const uint32_t seed) : state(seed == 0 ? 0x9e3779b9u : seed) {}

float SynthNoise::Unit() {
  // xorshift32: cheap, and the same sequence everywhere.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // Keeps 24 bits, as many as a float holds exactly, so rounding cannot lift the result to 1.
  return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

float SynthNoise::Next() { return Unit() * 2.0f - 1.0f; }

float SynthNoise::Brown() {
  // The factor 0.995 leaks the sum back towards zero, so it cannot drift away. The scaled result
  // is not confined to -1..1.
  brown = brown * 0.995f + Next() * 0.06f;
  return brown * 3.0f;
}

float SynthOscillator::Advance(const float frequency) {
  const float current = phase;
  phase += frequency / Rate;
  phase -= std::floor(phase);
  return current;
}

float SynthOscillator::Sine(const float frequency) { return SineOfCycles(Advance(frequency)); }

float SynthOscillator::SinePM(const float frequency, const float phaseOffset) {
  return SineOfCycles(Advance(frequency) + phaseOffset / TwoPi);
}

float SynthOscillator::Saw(const float frequency) {
  const float dt = std::clamp(frequency / Rate, 1e-6f, 0.5f);
  const float t = Advance(frequency);
  return 2.0f * t - 1.0f - Blep(t, dt);
}

float SynthOscillator::Square(const float frequency) {
  const float dt = std::clamp(frequency / Rate, 1e-6f, 0.5f);
  const float t = Advance(frequency);
  float half = t + 0.5f;
  half -= std::floor(half);
  // A square jumps twice per cycle, so the half-shifted phase smooths the falling edge at 0.5 just
  // as t smooths the rising one at 0.
  return (t < 0.5f ? 1.0f : -1.0f) + Blep(t, dt) - Blep(half, dt);
}

float SynthOscillator::Triangle(const float frequency) {
  const float t = Advance(frequency);
  return 1.0f - 4.0f * std::abs(t - 0.5f);
}

// The decay is a time constant, not a length: one decay after the attack the level is 0.37, after
// three 0.05. An attack of zero starts at full level.
float PercEnvelope(const float t, const float attack, const float decay) {
  if (t < 0.0f) {
    return 0.0f;
  }
  if (t < attack) {
    return t / attack;
  }
  return std::exp(-(t - attack) / decay);
}

// The length counts from the start and includes the attack; the release comes on top. With length
// 0.5 and release 0.1, t = 0.55 gives 0.5.
float GateEnvelope(const float t, const float attack, const float length, const float release) {
  if (t < 0.0f || t > length + release) {
    return 0.0f;
  }
  if (t < attack) {
    return t / attack;
  }
  if (t < length) {
    return 1.0f;
  }
  return 1.0f - (t - length) / release;
}

float SmoothStep(const float edge0, const float edge1, const float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float SwellEnvelope(const float x, const float riseStart, const float riseEnd, const float fallStart,
                    const float fallEnd) {
  // As a product it stays below 1 throughout if the fall begins before the rise has ended.
  return SmoothStep(riseStart, riseEnd, x) * (1.0f - SmoothStep(fallStart, fallEnd, x));
}

float MidiToHz(const float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

float OnePoleLowPass::Process(const float in, const float cutoffHz) { return ProcessTuned(in, Tune(cutoffHz)); }

float OnePoleLowPass::Tune(const float cutoffHz) {
  // The result lies between 0 and 1, so each sample moves z part of the way to the input and never
  // past it.
  return 1.0f - std::exp(-TwoPi * std::clamp(cutoffHz, 1.0f, Rate * 0.45f) / Rate);
}

float OnePoleLowPass::ProcessTuned(const float in, const float coefficient) {
  z += (in - z) * coefficient;
  return z;
}

float OnePoleHighPass::Process(const float in, const float cutoffHz) { return in - low.Process(in, cutoffHz); }

StateVariableFilter::Tuning StateVariableFilter::Tune(const float cutoffHz, const float q) {
  // Dividing by 4 * Rate instead of 2 * Rate accounts for Process running two passes per sample;
  // with one pass the cutoff would sit about an octave too low.
  return {2.0f * SineOfCycles(std::clamp(cutoffHz, 10.0f, Rate * 0.2f) / (4.0f * Rate)), 1.0f / std::max(q, 0.5f)};
}

StateVariableFilter::Out StateVariableFilter::Process(const float in, const float cutoffHz, const float q) {
  return Process(in, Tune(cutoffHz, q));
}

StateVariableFilter::Out StateVariableFilter::Process(const float in, const Tuning &tuning) {
  // Chamberlin's form, run twice per sample so high cutoffs stay stable.
  float high = 0.0f;
  for (int pass = 0; pass < 2; ++pass) {
    high = in - low - tuning.damping * band;
    band += tuning.f * high;
    low += tuning.f * band;
  }
  return {low, band, high};
}

FeedbackDelay::FeedbackDelay(const float seconds, const float feedback_, const float dampHz_)
    : line(static_cast<size_t>(std::max(1.0f, seconds * Rate))), feedback(feedback_),
      damping(OnePoleLowPass::Tune(dampHz_)) {}

float FeedbackDelay::Process(const float in) {
  const float delayed = line[position];
  // The old sample is read before its slot is overwritten, which makes the delay exactly one line
  // length. Feedback has to stay below 1 for the echoes to die away.
  line[position] = in + damp.ProcessTuned(delayed, damping) * feedback;
  position = NextPosition(position, line.size());
  return delayed;
}

SynthReverb::SynthReverb(const float size, const float decay_) : decay(decay_) {
  // Mutually prime lengths keep the combs from ringing together.
  const int combLengths[4] = {1557, 1617, 1491, 1422};
  const int allPassLengths[2] = {556, 441};
  for (int i = 0; i < 4; ++i) {
    // The size scales only the combs and must leave each at least one sample, since Process reads
    // a slot without checking.
    combs[i].buffer.assign(static_cast<size_t>(static_cast<float>(combLengths[i]) * size), 0.0f);
  }
  for (int i = 0; i < 2; ++i) {
    allPasses[i].buffer.assign(static_cast<size_t>(allPassLengths[i]), 0.0f);
  }
}

float SynthReverb::Process(const float in) {
  float sum = 0.0f;
  for (Line &comb : combs) {
    const float out = comb.buffer[comb.position];
    comb.filter = out * 0.7f + comb.filter * 0.3f;
    comb.buffer[comb.position] = in + comb.filter * decay;
    comb.position = NextPosition(comb.position, comb.buffer.size());
    sum += out;
  }
  float out = sum * 0.25f;
  for (Line &pass : allPasses) {
    const float buffered = pass.buffer[pass.position];
    pass.buffer[pass.position] = out + buffered * 0.5f;
    pass.position = NextPosition(pass.position, pass.buffer.size());
    out = buffered - out * 0.5f;
  }
  return out;
}

float SoftClip(const float x) {
  // tanh by a rational fit, within a millionth up to 3 and a ten-thousandth of 1 where it
  // hands over to the flat top.
  if (x > 4.5f) {
    return 1.0f;
  }
  if (x < -4.5f) {
    return -1.0f;
  }
  // Past the fit's range the quotient grows like x / 28 instead of levelling off, hence the flat
  // ends above.
  const float x2 = x * x;
  return x * (135135.0f + x2 * (17325.0f + x2 * (378.0f + x2))) /
         (135135.0f + x2 * (62370.0f + x2 * (3150.0f + x2 * 28.0f)));
}

void Normalize(std::vector<float> &samples, const float peak) {
  float loudest = 0.0f;
  for (const float s : samples) {
    loudest = std::max(loudest, std::abs(s));
  }
  // Also catches an empty clip, and avoids dividing by zero.
  if (loudest < 1e-9f) {
    return;
  }
  const float gain = peak / loudest;
  for (float &s : samples) {
    s *= gain;
  }
}
