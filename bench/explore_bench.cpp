// Sight under load: the explored map's disc over seen ground, and a player fleet of 300 gliding
// over a partly explored galaxy, where every glide frame explores and every step end discovers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "galaxy/galaxy_manager.h"
#include "platform/camera.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "presentation/galaxy_screen.h"
#include "world/asteroid.h"
#include "world/explored_texture.h"
#include "world/planet.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {

constexpr sf::Rect Galaxy{-4000.0f, -4000.0f, 8000.0f, 8000.0f};
constexpr int FleetSize = 300;

// A disc of radius 40 cells (800 world units here) on ground already explored: the common case
// of a mover gliding over what it has seen.
void ExploreOverExploredDisc(benchmark::State &state) {
  ExploredTexture map;
  map.Initialize(Galaxy);
  map.Explore({0.0f, 0.0f}, 1000.0f);
  for (auto _ : state) {
    map.Explore({0.0f, 0.0f}, 800.0f);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ExploreOverExploredDisc)->Repetitions(5)->ReportAggregatesOnly(true);

// A mover pushing into unexplored ground: each call uncovers a thin crescent of new cells.
void ExploreIntoNewGround(benchmark::State &state) {
  ExploredTexture map;
  map.Initialize(Galaxy);
  float x = -3500.0f;
  for (auto _ : state) {
    map.Explore({x, 0.0f}, 500.0f);
    x += 6.0f;
    if (x > 3500.0f) {
      state.PauseTiming();
      map.Initialize(Galaxy);
      x = -3500.0f;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(ExploreIntoNewGround)->Repetitions(5)->ReportAggregatesOnly(true);

// 300 player warships spread over the galaxy, a third of which is explored, with hidden planets
// and belts to discover; each flies to random points, one planned step per turn.
class Fleet {
public:
  Fleet() {
    sf::Log::SetEcho(false);
    sf::Scene::CreateRoot("MinimapCamera").Add<sf::Camera>().orthographicSize = 4000.0f;
    galaxy = &AddGalaxyController(sf::Scene::CreateRoot("Galaxy"));
    backend.RunFrames(1);
    galaxy->ExploredTexture().Initialize(galaxy->MinimapCameraRect());
    sf::Random::Seed(99);
    for (int i = 0; i < 40; ++i) {
      PlanetData data;
      data.name = "Planet " + std::to_string(i);
      data.position = RandomPoint();
      Planet::Create(*galaxy->planets, data).Object().SetActive(false);
      Asteroid::Create(*galaxy->asteroids, RandomPoint(), 0.0f, "").SetActive(false);
    }
    for (int x = -4000; x < -1333; x += 400) {
      for (int y = -4000; y <= 4000; y += 400) {
        galaxy->ExploredTexture().Explore({static_cast<float>(x), static_cast<float>(y)}, 600.0f);
      }
    }
    for (int i = 0; i < FleetSize; ++i) {
      Warship &ship = galaxy->warshipsManager->CreateWarship(Owner::Player, WarshipType::AssaultShip, "");
      ship.SetPosition(RandomPoint());
      ships.push_back(&ship);
    }
    PlanTurn();
  }

  // One fixed physics step for the whole fleet: glide, explore, and discover at step ends.
  void FixedStep() {
    for (Warship *ship : ships) {
      ship->MoveOneFrame();
    }
  }

  bool AnyMoving() const {
    for (const Warship *ship : ships) {
      if (ship->isMoving) {
        return true;
      }
    }
    return false;
  }

  // The turn end's planning, which is not part of the fixed step.
  void PlanTurn() {
    for (Warship *ship : ships) {
      SendOn(*ship);
    }
  }

private:
  static sf::Vec2 RandomPoint() {
    return {sf::Random::Range(-3900.0f, 3900.0f), sf::Random::Range(-3900.0f, 3900.0f)};
  }

  static void SendOn(Warship &ship) {
    if (ship.IsArrived()) {
      ship.SetTargetPosition(RandomPoint());
    }
    ship.MoveOneStep();
  }

  sf::HeadlessBackend backend;
  GalaxyManager *galaxy = nullptr;
  std::vector<Warship *> ships;
};

void FleetFixedStep(benchmark::State &state) {
  static Fleet fleet;
  for (auto _ : state) {
    fleet.FixedStep();
    if (!fleet.AnyMoving()) {
      state.PauseTiming();
      fleet.PlanTurn();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(FleetFixedStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
