// The game's CPU per frame (no GL driver) while a full turn end plays: every frame of the
// sequence, ships gliding and fighting, is stepped and its draw list built, on galaxies of 100 and
// 300 planets at Kepler's density with 3 warships per planet. Reports the median and the worst
// frame in CPU time of the game's thread; the worst in wall time beside it, which also holds the
// wait for the disk when the autosave flushes its file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

#include "bot/turn_driver.h"
#include "drawing_kit.h"
#include "galaxy/galaxy_manager.h"
#include "large_galaxy.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_load_info.h"
#include "platform/files.h"
#include "platform/gl/draw_list.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/screens.h"
#include "presentation/galaxy_screen.h"
#include "summary.h"

namespace {

double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

const DrawingKit &Kit() {
  static const DrawingKit kit;
  return kit;
}

void TurnEndFrames(benchmark::State &state) {
  const int planets = static_cast<int>(state.range(0));
  const DrawingKit &kit = Kit();
  sf::HeadlessBackend backend;
  sf::Log::SetEcho(false);
  sf::Random::SetFixedSeed(7);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starfold-bench-frames";
  std::filesystem::remove_all(dir);
  sf::Files::SetDataDir(dir.string());
  SaveData::Galaxy galaxy = KeplerDensityGalaxy(planets);
  // The view opens on the galaxy's centre, among the ships.
  galaxy.Pivot = {0.0f, 0.0f};
  GalaxyLoadInfo::LoadFileString = WriteGalaxy(galaxy, JsonLayout::Compact);
  GalaxyLoadInfo::LoadFileSource = "Large_save.json";
  sf::Screens::Register("Galaxy", BuildGalaxyScreen);
  sf::Screens::Load("Galaxy");
  backend.RunFrames(3);
  GalaxyManager &manager = *GalaxyManager::Instance();

  sf::DrawListBuilder builder(kit.atlas, kit.regular, kit.bold);
  sf::FrameList frame;
  std::vector<double> milliseconds;
  double worstWall = 0.0;
  const auto runFrame = [&](const float seconds) {
    const double cpuStart = ThreadCpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    backend.Advance(seconds);
    builder.Build(frame);
    worstWall = std::max(worstWall, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    milliseconds.push_back(ThreadCpuMilliseconds() - cpuStart);
  };
  for (auto _ : state) {
    if (TurnDriver::EndOneTurn(manager, runFrame) != TurnDriver::TurnEnd::Ended) {
      state.SkipWithError("the turn did not end, or the galaxy was decided");
      break;
    }
    sf::Log::Clear();
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  const double median = milliseconds.empty() ? 0.0 : milliseconds[milliseconds.size() / 2];
  const double worst = milliseconds.empty() ? 0.0 : milliseconds.back();
  state.counters["frames"] = static_cast<double>(milliseconds.size());
  state.counters["median_ms"] = median;
  state.counters["worst_ms"] = worst;
  state.counters["worst_wall_ms"] = worstWall;
  if (planets == 100) {
    RecordFigure("turn-end frame median, 100 / 300", median, 2.0);
    RecordFigure("turn-end frame worst, 100 / 300", worst, 4.0);
  } else if (planets == 300) {
    RecordFigure("turn-end frame median, 300 / 900", median, 4.0);
  }
}

} // namespace

BENCHMARK(TurnEndFrames)->Arg(100)->Arg(300)->Iterations(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
