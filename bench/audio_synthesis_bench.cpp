// Synthesis speed: one second of each music track, all effects at once, and what the game pays
// before the first note.
#include <benchmark/benchmark.h>
#include <vector>

#include "art/ambient_music.h"
#include "art/sound_effects.h"
#include "platform/audio.h"

namespace {

void MusicOneSecond(benchmark::State &state) {
  const int track = static_cast<int>(state.range(0));
  std::vector<float> buffer(sf::SoundClips::SampleRate);
  auto stream = AmbientMusic::Open(track);
  for (auto _ : state) {
    if (stream->Read(buffer.data(), buffer.size()) < buffer.size()) {
      state.PauseTiming();
      stream = AmbientMusic::Open(track);
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetLabel(AmbientMusic::ClipName(track));
}
BENCHMARK(MusicOneSecond)->DenseRange(0, AmbientMusic::TrackCount - 1)->Unit(benchmark::kMillisecond);

void AllEffects(benchmark::State &state) {
  for (auto _ : state) {
    size_t samples = 0;
    for (int i = 0; i < SoundEffects::Count; ++i) {
      samples += SoundEffects::Synthesize(static_cast<SoundEffect>(i)).size();
    }
    benchmark::DoNotOptimize(samples);
  }
}
BENCHMARK(AllEffects)->Unit(benchmark::kMillisecond);

// Opening the first track and making its first chunk: the start-up cost of the music.
void MusicFirstChunk(benchmark::State &state) {
  std::vector<float> buffer(4096);
  for (auto _ : state) {
    auto stream = AmbientMusic::Open(0);
    benchmark::DoNotOptimize(stream->Read(buffer.data(), buffer.size()));
  }
}
BENCHMARK(MusicFirstChunk)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
