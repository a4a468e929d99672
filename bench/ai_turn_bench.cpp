// One alien turn with 20 alien planets and 100 alien warships against 100 player warships, the
// log going to the in-memory sink only. Every turn starts from standing ships and an empty pool,
// so each one gives all its orders again.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ai/ai_manager.h"
#include "galaxy/galaxy_manager.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "presentation/galaxy_screen.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/planet.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {

constexpr int AlienPlanetCount = 20;
constexpr int PlayerPlanetCount = 5;
constexpr int ShipsPerSide = 100;

// The constructor builds the world once, and ResetTurn prepares it again before each timed
// TakeTurn. The object outlives the benchmark's iterations, so whatever a turn changes and
// ResetTurn does not undo carries into the next turn.
class AlienSide {
public:
  AlienSide() {
    sf::Log::SetEcho(false);
    // Seeded before the world is made, so the random draws start from the same point in each new
    // AlienSide.
    sf::Random::Seed(99);
    galaxy = &AddGalaxyController(sf::Scene::CreateRoot("Galaxy"));
    galaxy->SetPackage(3);
    AIManager &ai = *AIManager::Of(*galaxy);
    for (int i = 0; i < AlienPlanetCount; ++i) {
      // Five columns by four rows, 1500 apart: planet 7 is in column 2 and row 1, at (5000,
      // -1500).
      const sf::Vec2 position{2000.0f + 1500.0f * static_cast<float>(i % 5), -3000.0f + 1500.0f * static_cast<float>(i / 5)};
      Planet &planet = MakePlanet("Alien" + std::to_string(i), position, Owner::Alien);
      ai.AddPlanet(planet);
      alienPlanets.push_back(&planet);
    }
    for (int i = 0; i < PlayerPlanetCount; ++i) {
      MakePlanet("Player" + std::to_string(i), {-6000.0f, -3000.0f + 1500.0f * static_cast<float>(i)}, Owner::Player);
    }
    BlackHole::Create(*galaxy->blackHoles, {0.0f, 2500.0f}, "BlackHole");
    Asteroid::Create(*galaxy->asteroids, {0.0f, -2500.0f}, 0.0f, "asteroid/0");
    for (int i = 0; i < ShipsPerSide; ++i) {
      const Planet &near = *alienPlanets[static_cast<size_t>(i % AlienPlanetCount)];
      // Ships go round the planets in turn, so each planet gets five, at offsets from 300 to 740:
      // ship 47 belongs to planet 7 and stands 300 + 2 * 110 = 520 from it along x.
      const sf::Vec2 offset{300.0f + 110.0f * static_cast<float>(i / AlienPlanetCount), 0.0f};
      Warship &alien = galaxy->warshipsManager->CreateWarship(Owner::Alien, WarshipType::Fighter, "");
      alien.SetPosition(near.Object().Position().XY() + offset);
      ai.AddWarship(alien);
      // Every tenth alien ship has been hit and heads for repairs.
      if (i % 10 == 0) {
        // Ships 0, 10, 20 and so on fall to planets 0 and 10 alone, so those two have only damaged
        // ships around them and the other planets have none.
        alien.SetHealth(50);
      }
      Warship &player = galaxy->warshipsManager->CreateWarship(Owner::Player, WarshipType::Destroyer, "");
      // Two rows of 50: ship 73 is in column 23 of the second row, at (-5240, -1880).
      player.SetPosition({-8000.0f + 120.0f * static_cast<float>(i % 50), -2000.0f + 120.0f * static_cast<float>(i / 50)});
    }
  }

  void ResetTurn() {
    AIManager &ai = *AIManager::Of(*galaxy);
    for (Warship *warship : ai.Warships()) {
      warship->CancelMove();
    }
    // Copied out first, so the list passed to Init stands apart from whatever the manager does
    // with its own while Init runs.
    std::vector<float> chances(ai.AIRandomWorkChances().begin(), ai.AIRandomWorkChances().end());
    ai.Init(ai.WarshipModeThreshold(), {}, nullptr, chances, ai.AttackMissionThreshold(), ai.DefenseWarshipsMinSize(),
            ai.AttackWarshipsMaxSize(), ai.ResourceGainMultiplier(), ai.SupplyMultiplier(), nullptr, {});
    sf::Log::Clear();
  }

  AIManager &Ai() { return *AIManager::Of(*galaxy); }

private:
  // Both sides get the same yields, buildings and upgrades; only name, position and owner differ.
  Planet &MakePlanet(const std::string &name, const sf::Vec2 position, const Owner owner) {
    PlanetData data;
    data.name = name;
    data.position = position;
    data.type = PlanetType::Habitable;
    data.owner = owner;
    data.yields = {3, 3, 1, 1, 3};
    data.defaultYields = data.yields;
    data.buildingsUnlocked.fill(true);
    for (const BuildingType type : {BuildingType::CommandCenter, BuildingType::Mine, BuildingType::Farm,
                                    BuildingType::Residence, BuildingType::MilitaryBase}) {
      data.buildings[ToIndex(type)] = true;
    }
    data.upgrades[ToIndex(BuildingType::Mine)] = true;
    data.upgrades[ToIndex(BuildingType::Farm)] = true;
    return Planet::Create(*galaxy->planets, data);
  }

  // Declared first, so the backend exists before the constructor body touches the scene, and is
  // destroyed after the other members.
  sf::HeadlessBackend backend;
  GalaxyManager *galaxy = nullptr;
  std::vector<Planet *> alienPlanets;
};

void BM_AlienTakeTurn(benchmark::State &state) {
  AlienSide side;
  for (auto _ : state) {
    state.PauseTiming();
    side.ResetTurn();
    state.ResumeTiming();
    side.Ai().TakeTurn();
  }
}
BENCHMARK(BM_AlienTakeTurn)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
