/*
 * Builds save documents in memory, with sizes set by the planet count. Most attributes follow from
 * the loop index by small remainders, which mixes the cases evenly, while positions come from a
 * generator with a fixed seed. KeplerDensityGalaxy only works out the size of the square and
 * leaves the rest to LargeGalaxy.
 */
#pragma once
// The large progress documents the benchmarks share. Per planet: 3 warships, half a probe, one
// cargo, 0.4 belts and 0.1 black holes, with an explored map of scattered patches.
#include <cmath>
#include <random>
#include <string>

#include "persistence/save_data.h"

// planetCount planets spread over a square of the given half side.
inline SaveData::Galaxy LargeGalaxy(const int planetCount = 100, const float halfSide = 8000.0f) {
  // The fixed seed gives the same positions on every call with the same arguments. They are drawn
  // in sequence, so adding or moving a position() call shifts all the later ones.
  std::mt19937 random(3);
  std::uniform_real_distribution<float> coordinate(-halfSide, halfSide);
  const auto position = [&] { return sf::Vec2{coordinate(random), coordinate(random)}; };
  SaveData::Galaxy galaxy;
  galaxy.Version = "1.1.0";
  galaxy.Package = 4;
  galaxy.TurnCount = 120;
  galaxy.Name = "Large";
  galaxy.Pivot = position();
  galaxy.Center = {0.0f, 0.0f};
  galaxy.HalfHeight = halfSide;
  // Stays above the numbers used in the warship names below: 100 planets give 640, and the last
  // ship is Fighter_299.
  galaxy.NewWarshipNumber = planetCount * 6 + 40;
  galaxy.ExploredTexture.resize(SaveData::ExploredTextureLength);
  for (size_t i = 0; i < galaxy.ExploredTexture.size(); ++i) {
    // Runs of 37 cells share a value and one run in three is explored; the second term shifts the
    // pattern by one run every 9200 cells.
    galaxy.ExploredTexture[i] = static_cast<int16_t>(((i / 37) + (i / 400 / 23)) % 3 == 0 ? 1 : 0);
  }
  for (int i = 0; i < planetCount; ++i) {
    SaveData::Planet planet;
    planet.Name = "Planet" + std::to_string(i);
    planet.Active = i % 2 == 0;
    planet.Type = i % 3;
    planet.Position = position();
    planet.Owner = i % 3;
    planet.SpriteIndex = i % 12;
    planet.Radius = 1.5f + static_cast<float>(i % 10) * 0.1f;
    planet.Attack = 22 + i % 5;
    planet.Health = 40 + i % 61;
    // The remainder wraps the last planet to the first: of 8 planets, Planet7 provides to Planet0.
    planet.ProvidingTo = i % 7 == 0 ? "Planet" + std::to_string((i + 1) % planetCount) : "";
    planet.DefaultYields = {i % 4, i % 3, i % 2, i % 5, i % 4};
    planet.Yields = planet.DefaultYields;
    planet.Inventory = {i * 7 % 999, i * 3 % 999, i % 50, i * 11 % 999, i * 5 % 999};
    planet.Buildings = {true, i % 2 == 0, i % 3 == 0, i % 4 == 0, i % 5 == 0, i == 9};
    planet.Upgrades = {false, i % 4 == 0, i % 6 == 0, false, i % 10 == 0, false};
    galaxy.Planets.push_back(planet);
  }
  for (int i = 0; i < planetCount / 2; ++i) {
    galaxy.SpaceProbes.push_back({position(), 1 + i % 2, position(), i % 3 == 0, "Planet" + std::to_string(i)});
  }
  for (int i = 0; i < planetCount * 3; ++i) {
    galaxy.Warships.push_back({"Fighter_" + std::to_string(i), position(), static_cast<float>(i % 360) + 0.5f, 1 + i % 2,
                               position(), i % 2 == 0, 1 + i % 5, 30 + i % 71, i % 6, 10 + i % 20, 10 + i % 30,
                               i % 25 == 0});
  }
  for (int i = 0; i < planetCount; ++i) {
    galaxy.Cargos.push_back({position(), "Planet" + std::to_string(i), "Planet" + std::to_string((i + 3) % planetCount),
                             {i % 30, i % 20, 0, i % 10, 0}});
  }
  for (int i = 0; i < planetCount * 2 / 5; ++i) {
    galaxy.Asteroids.push_back({i % 2 == 0, position(), i % 4, static_cast<float>(i * 9)});
  }
  for (int i = 0; i < planetCount / 10; ++i) {
    galaxy.BlackHoles.push_back({i % 2 == 0, position()});
  }
  galaxy.AI = SaveData::AI::Defaults();
  // These names exist only from two planets up, which make Fighter_0 to Fighter_5.
  galaxy.AI.AttackMissionWarshipNames = {"Fighter_1", "Fighter_3", "Fighter_5"};
  return galaxy;
}


// A galaxy of planetCount planets at the density of the shipped galaxy Kepler (22 planets in a
// square of half side 5000).
inline SaveData::Galaxy KeplerDensityGalaxy(const int planetCount) {
  // The side grows with the square root, so the area per planet stays the same: 88 planets, four
  // times 22, get a half side of 10000.
  return LargeGalaxy(planetCount, 5000.0f * std::sqrt(static_cast<float>(planetCount) / 22.0f));
}
