// Saving and loading a large progress document: our records to text and back, beside
// nlohmann::json doing the same dump and parse of the same text.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "large_galaxy.h"
#include "persistence/galaxy_document.h"

namespace {

// Built on the first call and kept, so the benchmarks share one record and do not rebuild it on
// each iteration.
const SaveData::Galaxy &Galaxy() {
  static const SaveData::Galaxy galaxy = LargeGalaxy();
  return galaxy;
}

// The compact text of that same record: input for both loaders and for the nlohmann document, and
// the byte count for all four benchmarks.
const std::string &Text() {
  static const std::string text = WriteGalaxy(Galaxy(), JsonLayout::Compact);
  return text;
}

void SaveOurs(benchmark::State &state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteGalaxy(Galaxy(), JsonLayout::Compact));
  }
  // All four count the length of the same text per iteration, so their bytes per second compare
  // directly, even if the nlohmann dump differs in length.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

void SaveNlohmann(benchmark::State &state) {
  // Parsed before the loop, so only the dump is timed. Called without an indent, dump() writes
  // compact text, like JsonLayout::Compact.
  const nlohmann::json document = nlohmann::json::parse(Text());
  for (auto _ : state) {
    benchmark::DoNotOptimize(document.dump());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

void LoadOurs(benchmark::State &state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadGalaxy(Text(), "Large_save.json"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

void LoadNlohmann(benchmark::State &state) {
  for (auto _ : state) {
    // The parsed document is a temporary, so the time includes freeing it as well as building it.
    benchmark::DoNotOptimize(nlohmann::json::parse(Text()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

} // namespace

BENCHMARK(SaveOurs)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveNlohmann)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadOurs)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadNlohmann)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
