// One movement step of 300 warships packed in a crowded cluster, all with targets: the way-point
// cells against the plain scan over every ship, with the ratio printed after the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "galaxy/galaxy_manager.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "presentation/galaxy_screen.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {

constexpr int ShipCount = 300;

struct Start {
  Warship *ship;
  sf::Vec2 position;
  sf::Vec2 target;
};

// 300 ships on a jittered grid of 105 (about one ship apart) heading for points around the cluster.
class CrowdedCluster {
public:
  CrowdedCluster() {
    sf::Log::SetEcho(false);
    galaxy = &AddGalaxyController(sf::Scene::CreateRoot("Galaxy"));
    sf::Random::Seed(1234);
    for (int i = 0; i < ShipCount; ++i) {
      const float x = static_cast<float>(i % 18 - 9) * 105.0f + sf::Random::Range(-3.0f, 3.0f);
      const float y = static_cast<float>(i / 18 - 8) * 105.0f + sf::Random::Range(-3.0f, 3.0f);
      const float angle = sf::Random::Range(0.0f, 6.2831855f);
      const sf::Vec2 target{3000.0f * std::cos(angle), 3000.0f * std::sin(angle)};
      const Owner owner = i % 4 == 0 ? Owner::Alien : Owner::Player;
      const WarshipType type = i % 3 == 0 ? WarshipType::AssaultShip : WarshipType::Fighter;
      Warship &ship = galaxy->warshipsManager->CreateWarship(owner, type, "");
      starts.push_back({&ship, {x, y}, target});
    }
  }

  void Reset(const bool indexed) const {
    galaxy->warshipsManager->useWayPointIndex = indexed;
    for (const Start &s : starts) {
      s.ship->onArrive.UnsubscribeAll(galaxy);
      s.ship->SetPosition(s.position);
    }
    for (const Start &s : starts) {
      s.ship->SetTargetPosition(s.target);
    }
  }

  GalaxyManager *galaxy = nullptr;
  std::vector<Start> starts;

private:
  sf::HeadlessBackend backend;
};

CrowdedCluster &Cluster() {
  static CrowdedCluster cluster;
  return cluster;
}

// Each repetition is one call, so the median aggregate is the median of one call.
void MoveWarships(benchmark::State &state) {
  const bool indexed = state.range(0) != 0;
  CrowdedCluster &cluster = Cluster();
  cluster.Reset(indexed);
  for (auto _ : state) {
    cluster.galaxy->MoveWarships();
  }
  state.SetLabel(indexed ? "way-point cells" : "all pairs");
}
BENCHMARK(MoveWarships)
    ->ArgName("indexed")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Repetitions(41)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Prints the table as usual and keeps the medians for the ratio.
class MedianReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs) {
      if (run.aggregate_name == "median") {
        medians[run.benchmark_name()] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double indexed = 0.0;
  double plain = 0.0;
  for (const auto &[name, median] : reporter.medians) {
    (name.find("indexed:1") != std::string::npos ? indexed : plain) = median;
  }
  if (indexed > 0.0 && plain > 0.0) {
    std::printf("MoveWarships, %d crowded warships: median %.3f ms with way-point cells, %.3f ms all pairs, "
                "%.1fx faster\n",
                ShipCount, indexed, plain, plain / indexed);
  }
  benchmark::Shutdown();
  return 0;
}
