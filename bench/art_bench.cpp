// Making every picture of the game, as start-up does (goal: under 300 ms in all).
#include <benchmark/benchmark.h>

#include "art/art.h"

static void BM_BuildAllPictures(benchmark::State &state) {
  size_t count = 0;
  for (auto _ : state) {
    const PictureList pictures = Art::Build();
    count = pictures.size();
    benchmark::DoNotOptimize(pictures.data());
  }
  state.counters["pictures"] = static_cast<double>(count);
}
// The pictures are made on several threads, so the wall clock is what counts.
BENCHMARK(BM_BuildAllPictures)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

BENCHMARK_MAIN();
