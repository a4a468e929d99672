#include "art/sound_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "art/synth.h"
#include "platform/audio.h"

namespace {
constexpr float Rate = static_cast<float>(sf::SoundClips::SampleRate);
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

template <typename F> std::vector<float> Render(const double seconds, F &&sample) {
  const size_t count = static_cast<size_t>(seconds * static_cast<double>(Rate));
  std::vector<float> out(count);
  for (size_t i = 0; i < count; ++i) {
    out[i] = sample(static_cast<float>(i) / Rate);
  }
  return out;
}

// A struck metal voice: FM with an inharmonic ratio, the brightness falling with the loudness.
struct Bell {
  SynthOscillator carrier;
  SynthOscillator modulator;
  float Sample(const float t, const float hz, const float ratio, const float index, const float decay) {
    const float env = PercEnvelope(t, 0.002f, decay);
    return carrier.SinePM(hz, index * env * modulator.Sine(hz * ratio)) * env;
  }
};

// A few hammer strikes on plating, each a little higher: something being put together.
std::vector<float> MakeBuild(const double seconds) {
  SynthNoise noise(11);
  Bell bells[3];
  OnePoleHighPass hiss;
  const float strikes[3] = {0.0f, 0.16f, 0.32f};
  const float pitches[3] = {520.0f, 610.0f, 780.0f};
  return Render(seconds, [&](const float t) {
    float s = 0.0f;
    for (int k = 0; k < 3; ++k) {
      const float local = t - strikes[k];
      if (local < 0.0f) {
        continue;
      }
      s += bells[k].Sample(local, pitches[k], 1.41f, 3.0f, 0.09f) * 0.6f;
      s += hiss.Process(noise.Next(), 2500.0f) * PercEnvelope(local, 0.001f, 0.012f) * 0.5f;
    }
    return s;
  });
}

// Tick plus a soft falling blip: a deliberate press.
std::vector<float> MakeButtonClickLong(const double seconds) {
  SynthNoise noise(12);
  SynthOscillator tone;
  StateVariableFilter body;
  return Render(seconds, [&](const float t) {
    const float tick = body.Process(noise.Next(), 3200.0f, 3.0f).band * PercEnvelope(t, 0.0005f, 0.006f);
    const float hz = 1100.0f - 350.0f * SmoothStep(0.0f, 0.12f, t);
    const float blip = tone.Sine(hz) * PercEnvelope(t - 0.01f, 0.004f, 0.06f);
    return tick * 0.8f + blip * 0.6f;
  });
}

// Short and dry: a filtered noise tick over a high sine pulse, gone in a few milliseconds.
std::vector<float> MakeButtonClickShort(const double seconds) {
  SynthNoise noise(13);
  SynthOscillator tone;
  StateVariableFilter body;
  return Render(seconds, [&](const float t) {
    const float tick = body.Process(noise.Next(), 4200.0f, 2.0f).band * PercEnvelope(t, 0.0003f, 0.003f);
    return tick + tone.Sine(2100.0f) * PercEnvelope(t, 0.0005f, 0.008f) * 0.5f;
  });
}

// A rising sonar ping with echoes: a point chosen out in space.
std::vector<float> MakeButtonSpace(const double seconds) {
  Bell ping;
  FeedbackDelay echo(0.11f, 0.45f, 3000.0f);
  return Render(seconds, [&](const float t) {
    const float hz = 880.0f * (1.0f + 0.25f * SmoothStep(0.0f, 0.08f, t));
    const float dry = ping.Sample(t, hz, 2.0f, 1.2f, 0.08f);
    return dry + echo.Process(dry) * 0.6f;
  });
}

// A whoosh climbing away over a rising engine tone: a probe leaving.
std::vector<float> MakeLaunchSpacecraft(const double seconds) {
  SynthNoise noise(15);
  StateVariableFilter sweep;
  SynthOscillator engine;
  OnePoleLowPass soften;
  const float length = static_cast<float>(seconds);
  return Render(seconds, [&](const float t) {
    const float u = t / length;
    const float env = SwellEnvelope(u, 0.0f, 0.15f, 0.6f, 1.0f);
    const float cutoff = 300.0f * std::pow(12.0f, u);
    const float air = sweep.Process(noise.Next(), cutoff, 2.5f).band;
    const float tone = soften.Process(engine.Saw(120.0f + 500.0f * u * u), 1500.0f);
    return (air * 1.2f + tone * 0.35f) * env;
  });
}

// Heavy machinery: a low saw whose filter opens, two clanks and a power-up tone at the end.
std::vector<float> MakeMakeWarship(const double seconds) {
  SynthNoise noise(16);
  SynthOscillator low;
  SynthOscillator lowDetuned;
  SynthOscillator power;
  StateVariableFilter filter;
  Bell clanks[2];
  const float length = static_cast<float>(seconds);
  return Render(seconds, [&](const float t) {
    const float u = t / length;
    const float drone = (low.Saw(70.0f) + lowDetuned.Saw(70.7f)) * 0.5f;
    const float opened = filter.Process(drone, 200.0f + 2200.0f * SmoothStep(0.0f, 0.7f, u), 3.0f).low;
    const float droneEnv = SwellEnvelope(u, 0.0f, 0.05f, 0.75f, 1.0f);
    float s = opened * droneEnv * 0.7f;
    s += clanks[0].Sample(t - 0.05f, 190.0f, 1.73f, 4.0f, 0.12f) * 0.6f;
    s += clanks[1].Sample(t - 0.35f, 240.0f, 1.73f, 4.0f, 0.12f) * 0.6f;
    s += noise.Next() * PercEnvelope(t - 0.05f, 0.001f, 0.02f) * 0.3f;
    const float rise = SwellEnvelope(u, 0.55f, 0.9f, 0.9f, 1.0f);
    s += power.Square(300.0f + 600.0f * SmoothStep(0.55f, 0.95f, u)) * rise * 0.15f;
    return s;
  });
}

// Two soft chimes, a fifth apart: the turn moves on.
std::vector<float> MakeNextTurn(const double seconds) {
  Bell first;
  Bell second;
  SynthReverb room(0.8f, 0.75f);
  return Render(seconds, [&](const float t) {
    const float dry =
        first.Sample(t, MidiToHz(76.0f), 3.5f, 1.0f, 0.35f) + second.Sample(t - 0.14f, MidiToHz(83.0f), 3.5f, 1.0f, 0.4f);
    return dry * 0.6f + room.Process(dry) * 0.5f;
  });
}

// A swoop down into a warm swelling chord: diving to the planet.
std::vector<float> MakeOpenPlanetScene(const double seconds) {
  SynthNoise noise(18);
  StateVariableFilter swoop;
  SynthOscillator voices[3];
  OnePoleLowPass warm;
  const float chord[3] = {MidiToHz(57.0f), MidiToHz(64.0f), MidiToHz(69.0f)};
  const float length = static_cast<float>(seconds);
  return Render(seconds, [&](const float t) {
    const float u = t / length;
    const float air = swoop.Process(noise.Next(), 4000.0f * std::pow(0.1f, u), 2.0f).band * (1.0f - u);
    float pad = 0.0f;
    for (int k = 0; k < 3; ++k) {
      pad += voices[k].Saw(chord[k]);
    }
    const float padEnv = SwellEnvelope(u, 0.1f, 0.5f, 0.7f, 1.0f);
    return air * 0.8f + warm.Process(pad, 1800.0f) * padEnv * 0.25f;
  });
}

// A bright rising arpeggio that lands on the octave: let's go.
std::vector<float> MakePlayGame(const double seconds) {
  SynthOscillator leads[4];
  SynthOscillator sub;
  OnePoleLowPass tone;
  SynthReverb room(1.0f, 0.78f);
  const float notes[4] = {60.0f, 64.0f, 67.0f, 72.0f};
  return Render(seconds, [&](const float t) {
    float s = 0.0f;
    for (int k = 0; k < 4; ++k) {
      const float start = 0.09f * static_cast<float>(k);
      const float decay = k == 3 ? 0.4f : 0.12f;
      s += leads[k].Square(MidiToHz(notes[k])) * PercEnvelope(t - start, 0.005f, decay);
    }
    s = tone.Process(s, 3500.0f) * 0.35f;
    s += sub.Sine(MidiToHz(48.0f)) * PercEnvelope(t - 0.27f, 0.01f, 0.3f) * 0.4f;
    return s + room.Process(s) * 0.4f;
  });
}

// Bubbling and rumbling as a world is reshaped: noise through a wobbling filter over a rising drone.
std::vector<float> MakeTerraforming(const double seconds) {
  SynthNoise noise(20);
  StateVariableFilter bubbles;
  SynthOscillator wobble;
  SynthOscillator drone;
  OnePoleLowPass rumbleFilter;
  const float length = static_cast<float>(seconds);
  return Render(seconds, [&](const float t) {
    const float u = t / length;
    const float env = SwellEnvelope(u, 0.0f, 0.1f, 0.7f, 1.0f);
    const float lfo = 0.5f + 0.5f * wobble.Sine(7.0f + 5.0f * u);
    const float bubbling = bubbles.Process(noise.Next(), 250.0f + 1200.0f * lfo, 6.0f).band;
    const float rumble = rumbleFilter.Process(noise.Brown(), 180.0f);
    const float hum = drone.Triangle(55.0f + 55.0f * u);
    return (bubbling * 0.5f + rumble * 0.6f + hum * 0.3f) * env;
  });
}

// Three quick steps up with a shimmer: something got better.
std::vector<float> MakeUpgrade(const double seconds) {
  Bell notes[3];
  SynthOscillator shimmer;
  SynthReverb room(0.7f, 0.7f);
  const float pitches[3] = {MidiToHz(72.0f), MidiToHz(76.0f), MidiToHz(79.0f)};
  return Render(seconds, [&](const float t) {
    float s = 0.0f;
    for (int k = 0; k < 3; ++k) {
      s += notes[k].Sample(t - 0.07f * static_cast<float>(k), pitches[k], 2.0f, 1.5f, 0.15f);
    }
    s += shimmer.Sine(MidiToHz(91.0f) * (1.0f + 0.01f * std::sin(TwoPi * 12.0f * t))) *
         PercEnvelope(t - 0.14f, 0.02f, 0.15f) * 0.2f;
    return s * 0.6f + room.Process(s) * 0.35f;
  });
}

// Air brushed past: a short band of noise sweeping up and back.
std::vector<float> MakeSwipe(const double seconds) {
  SynthNoise noise(22);
  StateVariableFilter sweep;
  const float length = static_cast<float>(seconds);
  return Render(seconds, [&](const float t) {
    const float u = t / length;
    const float cutoff = 600.0f + 3500.0f * std::sin(std::numbers::pi_v<float> * u);
    return sweep.Process(noise.Next(), cutoff, 1.5f).band * std::sin(std::numbers::pi_v<float> * u);
  });
}

// A freighter's two-tone signal over a soft thruster: cargo on its way.
std::vector<float> MakeShip(const double seconds) {
  SynthNoise noise(23);
  SynthOscillator tone;
  OnePoleLowPass soften;
  StateVariableFilter thrust;
  return Render(seconds, [&](const float t) {
    const float hz = t < 0.12f ? MidiToHz(67.0f) : MidiToHz(74.0f);
    const float env = GateEnvelope(t, 0.005f, 0.1f, 0.02f) + GateEnvelope(t - 0.13f, 0.005f, 0.14f, 0.08f);
    const float signal = soften.Process(tone.Triangle(hz), 2500.0f) * env;
    const float thruster = thrust.Process(noise.Next(), 700.0f, 1.0f).low * SmoothStep(0.0f, 0.1f, t) *
                           (1.0f - SmoothStep(0.2f, 0.5f, t));
    return signal * 0.6f + thruster * 0.4f;
  });
}

// Three long notes falling in minor under a dark filter: the galaxy is lost.
std::vector<float> MakeDefeated(const double seconds) {
  SynthOscillator voices[3][2];
  OnePoleLowPass dark;
  SynthReverb room(1.3f, 0.84f);
  const float notes[3] = {67.0f, 63.0f, 60.0f};
  return Render(seconds, [&](const float t) {
    float s = 0.0f;
    for (int k = 0; k < 3; ++k) {
      const float start = 0.45f * static_cast<float>(k);
      const float hz = MidiToHz(notes[k] - 12.0f);
      const float env = PercEnvelope(t - start, 0.03f, k == 2 ? 0.9f : 0.35f);
      s += (voices[k][0].Saw(hz) + voices[k][1].Saw(hz * 1.006f)) * env;
    }
    s = dark.Process(s, 900.0f) * 0.4f;
    return s + room.Process(s) * 0.5f;
  });
}

// A major arpeggio climbing into a held, brightening chord: the sting that lifts.
std::vector<float> MakeVictory(const double seconds) {
  SynthOscillator leads[4][2];
  SynthOscillator bass;
  StateVariableFilter brighten;
  SynthReverb room(1.2f, 0.82f);
  const float notes[4] = {72.0f, 76.0f, 79.0f, 84.0f};
  const float length = static_cast<float>(seconds);
  return Render(seconds, [&](const float t) {
    const float u = t / length;
    float s = 0.0f;
    for (int k = 0; k < 4; ++k) {
      const float start = 0.12f * static_cast<float>(k);
      const float hz = MidiToHz(notes[k]);
      // Each note rings on to build the final chord.
      const float env = GateEnvelope(t - start, 0.01f, length * 0.55f - start, length * 0.4f);
      s += (leads[k][0].Saw(hz) + leads[k][1].Saw(hz * 1.004f)) * env * 0.5f;
    }
    const float cutoff = 1200.0f + 5000.0f * SmoothStep(0.0f, 0.45f, u);
    s = brighten.Process(s, cutoff, 1.2f).low * 0.35f;
    s += bass.Sine(MidiToHz(48.0f)) * GateEnvelope(t - 0.36f, 0.02f, length * 0.4f, length * 0.4f) * 0.35f;
    return s + room.Process(s) * 0.45f;
  });
}

// Space folding: an FM tone diving down then snapping up through a swept resonance.
std::vector<float> MakeWarp(const double seconds) {
  SynthOscillator carrier;
  SynthOscillator modulator;
  StateVariableFilter resonance;
  SynthNoise noise(26);
  const float length = static_cast<float>(seconds);
  return Render(seconds, [&](const float t) {
    const float u = t / length;
    const float dive = u < 0.55f ? 600.0f * std::pow(0.15f, u / 0.55f) : 90.0f + 2400.0f * SmoothStep(0.55f, 1.0f, u);
    const float fm = carrier.SinePM(dive, 3.0f * modulator.Sine(dive * 1.5f));
    const float air = resonance.Process(noise.Next(), dive * 3.0f, 5.0f).band;
    const float env = SwellEnvelope(u, 0.0f, 0.08f, 0.85f, 1.0f);
    return (fm * 0.5f + air * 0.5f) * env;
  });
}

// A shimmering ascending ping with vibrato: a destination marked in space.
std::vector<float> MakeWarpSetup(const double seconds) {
  Bell pings[2];
  SynthReverb room(0.9f, 0.78f);
  return Render(seconds, [&](const float t) {
    const float vibrato = 1.0f + 0.015f * std::sin(TwoPi * 9.0f * t);
    const float hz = MidiToHz(79.0f) * (1.0f + 0.5f * SmoothStep(0.0f, 0.2f, t)) * vibrato;
    const float dry = pings[0].Sample(t, hz, 1.5f, 2.0f, 0.15f) + pings[1].Sample(t - 0.08f, hz * 1.5f, 1.5f, 1.5f, 0.12f) * 0.5f;
    return dry * 0.6f + room.Process(dry) * 0.4f;
  });
}

// The classic beam: a buzzy tone dropping fast in pitch.
std::vector<float> MakeAttackLaser(const double seconds) {
  SynthOscillator beam;
  SynthOscillator edge;
  OnePoleLowPass soften;
  return Render(seconds, [&](const float t) {
    const float hz = 200.0f + 1700.0f * std::exp(-t / 0.06f);
    const float s = beam.Square(hz) * 0.6f + edge.Saw(hz * 1.5f) * 0.3f;
    return soften.Process(s, 5000.0f) * PercEnvelope(t, 0.002f, 0.12f);
  });
}

// A cannon: a noise crack over a thump that drops in pitch.
std::vector<float> MakeAttack(const double seconds) {
  SynthNoise noise(28);
  OnePoleLowPass crack;
  SynthOscillator thump;
  return Render(seconds, [&](const float t) {
    const float burst = crack.Process(noise.Next(), 200.0f + 4000.0f * std::exp(-t / 0.03f)) * PercEnvelope(t, 0.001f, 0.07f);
    const float low = thump.Sine(45.0f + 120.0f * std::exp(-t / 0.04f)) * PercEnvelope(t, 0.002f, 0.12f);
    return burst * 1.2f + low * 0.9f;
  });
}

// A world breaking up: a long dark rumble, a falling sub-bass and crackling debris.
std::vector<float> MakeExplosionPlanet(const double seconds) {
  SynthNoise noise(29);
  SynthNoise debris(290);
  OnePoleLowPass rumbleFilter;
  OnePoleLowPass rumbleFilter2;
  SynthOscillator sub;
  StateVariableFilter crackle;
  SynthReverb room(1.5f, 0.86f);
  return Render(seconds, [&](const float t) {
    const float body = PercEnvelope(t, 0.02f, 0.9f);
    const float cutoff = 120.0f + 1800.0f * std::exp(-t / 0.25f);
    const float rumble = rumbleFilter2.Process(rumbleFilter.Process(noise.Next(), cutoff), cutoff) * body;
    const float bass = sub.Sine(25.0f + 45.0f * std::exp(-t / 0.5f)) * PercEnvelope(t, 0.01f, 1.1f);
    const float pop = debris.Unit() > 0.9985f - 0.002f * std::exp(-t) ? debris.Next() : 0.0f;
    const float sparks = crackle.Process(pop, 2500.0f, 2.0f).band * PercEnvelope(t - 0.1f, 0.05f, 0.8f);
    const float s = rumble * 2.2f + bass * 0.8f + sparks * 1.5f;
    return s + room.Process(s) * 0.35f;
  });
}

// A ship coming apart: a noise burst whose filter closes over a thump.
std::vector<float> MakeExplosion(const double seconds) {
  SynthNoise noise(30);
  OnePoleLowPass filter;
  OnePoleLowPass filter2;
  SynthOscillator thump;
  SynthReverb room(1.1f, 0.8f);
  return Render(seconds, [&](const float t) {
    const float cutoff = 150.0f + 5000.0f * std::exp(-t / 0.08f);
    const float blast = filter2.Process(filter.Process(noise.Next(), cutoff), cutoff) * PercEnvelope(t, 0.003f, 0.35f);
    const float low = thump.Sine(40.0f + 80.0f * std::exp(-t / 0.08f)) * PercEnvelope(t, 0.003f, 0.25f);
    const float s = blast * 2.0f + low * 0.8f;
    return s + room.Process(s) * 0.3f;
  });
}

// Electric crackle: sparse bright pops and a thin zap.
std::vector<float> MakeSpark(const double seconds) {
  SynthNoise noise(31);
  OnePoleHighPass bright;
  SynthOscillator zap;
  return Render(seconds, [&](const float t) {
    const float env = PercEnvelope(t, 0.001f, 0.07f);
    const float pop = noise.Unit() > 0.93f ? noise.Next() : 0.0f;
    const float crackle = bright.Process(pop, 3000.0f);
    return crackle * env * 1.5f + zap.Square(2600.0f - 1500.0f * t) * env * 0.15f;
  });
}

// Systems locking down: a falling filtered square, a clamp and a steady hum left behind.
std::vector<float> MakeDefenseStation(const double seconds) {
  SynthOscillator fall;
  SynthOscillator hum;
  SynthOscillator humFifth;
  StateVariableFilter filter;
  Bell clamp;
  return Render(seconds, [&](const float t) {
    const float drop = fall.Square(500.0f * std::pow(0.25f, SmoothStep(0.0f, 0.35f, t)));
    const float falling = filter.Process(drop, 2000.0f - 1500.0f * SmoothStep(0.0f, 0.35f, t), 4.0f).low *
                          GateEnvelope(t, 0.01f, 0.3f, 0.08f);
    const float lock = clamp.Sample(t - 0.36f, 160.0f, 2.76f, 5.0f, 0.1f);
    const float steady = (hum.Sine(110.0f) + humFifth.Sine(165.0f) * 0.5f) * GateEnvelope(t - 0.38f, 0.05f, 0.25f, 0.2f);
    return falling * 0.5f + lock * 0.7f + steady * 0.3f;
  });
}

// Two soft low notes, the second a step down: not now, with no alarm in it.
std::vector<float> MakeRefuse(const double seconds) {
  SynthOscillator first;
  SynthOscillator second;
  OnePoleLowPass soften;
  return Render(seconds, [&](const float t) {
    const float a = first.Square(330.0f) * GateEnvelope(t, 0.005f, 0.07f, 0.04f);
    const float b = second.Square(262.0f) * GateEnvelope(t - 0.13f, 0.005f, 0.09f, 0.06f);
    return soften.Process(a + b, 1200.0f);
  });
}

struct Recipe {
  const char *name;
  double seconds;
  float peak;
  std::vector<float> (*make)(double seconds);
};

// In the order of SoundEffect; the peaks keep quiet controls quiet beside the battle.
const std::array<Recipe, SoundEffects::Count> &Recipes() {
  static const std::array<Recipe, SoundEffects::Count> recipes{{
      {"build", 0.65, 0.7f, MakeBuild},
      {"buttonClickLong", 0.22, 0.55f, MakeButtonClickLong},
      {"buttonClickShort", 0.06, 0.5f, MakeButtonClickShort},
      {"buttonSpace", 0.5, 0.55f, MakeButtonSpace},
      {"launchSpacecraft", 1.1, 0.75f, MakeLaunchSpacecraft},
      {"makeWarship", 1.1, 0.8f, MakeMakeWarship},
      {"nextTurn", 0.9, 0.6f, MakeNextTurn},
      {"openPlanetScene", 0.75, 0.65f, MakeOpenPlanetScene},
      {"playGame", 1.0, 0.75f, MakePlayGame},
      {"terraforming", 1.5, 0.75f, MakeTerraforming},
      {"upgrade", 0.7, 0.65f, MakeUpgrade},
      {"swipe", 0.25, 0.45f, MakeSwipe},
      {"ship", 0.5, 0.6f, MakeShip},
      {"defeated", 2.4, 0.8f, MakeDefeated},
      {"victory", 2.2, 0.85f, MakeVictory},
      {"warp", 1.0, 0.75f, MakeWarp},
      {"warpSetup", 0.65, 0.6f, MakeWarpSetup},
      {"attackLaser", 0.35, 0.75f, MakeAttackLaser},
      {"attack", 0.45, 0.85f, MakeAttack},
      {"explosionPlanet", 3.2, 0.95f, MakeExplosionPlanet},
      {"explosion", 1.4, 0.9f, MakeExplosion},
      {"spark", 0.3, 0.6f, MakeSpark},
      {"defenseStation", 0.95, 0.7f, MakeDefenseStation},
      {"refuse", 0.32, 0.45f, MakeRefuse},
  }};
  return recipes;
}

const Recipe &RecipeOf(const SoundEffect effect) { return Recipes()[static_cast<size_t>(effect)]; }
} // namespace

const char *SoundEffects::ClipName(const SoundEffect effect) { return RecipeOf(effect).name; }

double SoundEffects::Length(const SoundEffect effect) { return RecipeOf(effect).seconds; }

std::vector<float> SoundEffects::Synthesize(const SoundEffect effect) {
  const Recipe &recipe = RecipeOf(effect);
  std::vector<float> samples = recipe.make(recipe.seconds);
  Normalize(samples, recipe.peak);
  // A few milliseconds of fade keep the end of every clip free of a click.
  const size_t fade = std::min<size_t>(samples.size(), static_cast<size_t>(Rate * 0.004f));
  for (size_t i = 0; i < fade; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  return samples;
}
