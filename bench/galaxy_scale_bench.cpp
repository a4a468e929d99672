// How turns and loading grow with the galaxy: galaxies of 100 to 5,000 planets at Kepler's
// density with 3 warships per planet, loaded on the galaxy screen of the headless backend and
// ended turn by turn as starfold-sim does. The turns' growth is checked as ratios of one run, so
// a loaded machine slows both sides alike; a ratio over its limit fails the program.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bot/turn_driver.h"
#include "galaxy/galaxy_manager.h"
#include "large_galaxy.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_load_info.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/screens.h"
#include "presentation/galaxy_screen.h"
#include "summary.h"

namespace {

const std::string &Document(const int planets) {
  static std::map<int, std::string> texts;
  auto &text = texts[planets];
  if (text.empty()) {
    text = WriteGalaxy(KeplerDensityGalaxy(planets), JsonLayout::Compact);
  }
  return text;
}

// A fresh engine with the galaxy screen loaded from the document, progress going to a
// temporary folder.
std::unique_ptr<sf::HeadlessBackend> LoadGalaxy(const int planets) {
  auto backend = std::make_unique<sf::HeadlessBackend>();
  sf::Log::SetEcho(false);
  sf::Random::SetFixedSeed(7);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starfold-bench-scale";
  std::filesystem::remove_all(dir);
  sf::Files::SetDataDir(dir.string());
  GalaxyLoadInfo::LoadFileString = Document(planets);
  GalaxyLoadInfo::LoadFileSource = "Large_save.json";
  sf::Screens::Register("Galaxy", BuildGalaxyScreen);
  sf::Screens::Load("Galaxy");
  backend->RunFrames(2);
  return backend;
}

double Milliseconds(const std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Load(benchmark::State &state) {
  const int planets = static_cast<int>(state.range(0));
  Document(planets);
  double total = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const auto backend = LoadGalaxy(planets);
    const double milliseconds = Milliseconds(start);
    state.SetIterationTime(milliseconds / 1000.0);
    total += milliseconds;
    sf::Log::Clear();
  }
  if (planets == 1000) {
    RecordFigure("load, 1,000 planets", total / static_cast<double>(state.iterations()), 100.0);
  }
}

// The mean milliseconds of a turn, by planet count, of the turns measured in this run.
std::map<int, double> &TurnMilliseconds() {
  static std::map<int, double> milliseconds;
  return milliseconds;
}

void Turn(benchmark::State &state) {
  const int planets = static_cast<int>(state.range(0));
  const auto backend = LoadGalaxy(planets);
  GalaxyManager &galaxy = *GalaxyManager::Instance();
  double total = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (TurnDriver::EndOneTurn(*backend, galaxy) != TurnDriver::TurnEnd::Ended) {
      state.SkipWithError("the turn did not end, or the galaxy was decided");
      return;
    }
    total += Milliseconds(start);
    sf::Log::Clear();
  }
  const double perTurn = total / static_cast<double>(state.iterations());
  TurnMilliseconds()[planets] = perTurn;
  if (planets == 300) {
    RecordFigure("sim turn, 300 planets / 900 warships", perTurn, 150.0);
  } else if (planets == 1000) {
    RecordFigure("sim turn, 1,000 planets / 3,000 warships", perTurn, 600.0);
  } else if (planets == 5000) {
    RecordFigure("sim turn, 5,000 planets / 15,000 warships", perTurn, 0.0);
  }
}

struct TurnRatio {
  int planets;
  int against;
  double limit;
};

// Records and prints each ratio of turn costs with its limit; false when one is over it.
bool CheckTurnRatios() {
  const std::map<int, double> &turns = TurnMilliseconds();
  bool allWithin = true;
  for (const TurnRatio ratio : {TurnRatio{1000, 100, 12.0}, TurnRatio{5000, 1000, 6.0}}) {
    const auto bigger = turns.find(ratio.planets);
    const auto smaller = turns.find(ratio.against);
    if (bigger == turns.end() || smaller == turns.end() || smaller->second <= 0.0) {
      continue;
    }
    const double times = bigger->second / smaller->second;
    const bool within = times <= ratio.limit;
    allWithin = allWithin && within;
    const std::string measure =
        "sim turn, " + std::to_string(ratio.planets) + " vs " + std::to_string(ratio.against) + " planets";
    RecordFigure(measure, times, ratio.limit, "x");
    std::printf("%s: %.2fx (size exponent %.2f), at most %.1fx: %s\n", measure.c_str(), times,
                std::log(times) / std::log(static_cast<double>(ratio.planets) / ratio.against), ratio.limit,
                within ? "pass" : "FAIL");
  }
  return allWithin;
}

} // namespace

BENCHMARK(Load)->Arg(100)->Arg(300)->Arg(1000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Turn)->Arg(100)->Arg(300)->Arg(1000)->Arg(5000)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 2;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return CheckTurnRatios() ? 0 : 1;
}
