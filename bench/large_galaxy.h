/*
 * Builds a complete save record in memory, with no scene or game objects behind it. Positions come
 * from one seeded generator and the other values from fixed numbers or the loop index, so repeated
 * calls with the same standard library return equal documents. Objects refer to each other by
 * name, so the name patterns in the loops and in the AI's mission list have to agree. The
 * generator is shared by all the loops, so adding or moving a position draw shifts every position
 * after it.
 */
#pragma once
// The large progress document the benchmarks share: 100 planets, 300 warships, 50 probes,
// 100 cargos, 40 belts, 10 black holes and an explored map of scattered patches.
#include <random>
#include <string>

#include "persistence/save_data.h"

inline SaveData::Galaxy LargeGalaxy() {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> coordinate(-8000.0f, 8000.0f);
  // Braces evaluate from left to right, so x is drawn before y; as plain function arguments their
  // order would be unspecified.
  const auto position = [&] { return sf::Vec2{coordinate(random), coordinate(random)}; };
  SaveData::Galaxy galaxy;
  galaxy.Version = "1.1.0";
  galaxy.Package = 4;
  galaxy.TurnCount = 120;
  galaxy.Name = "Large";
  galaxy.Pivot = position();
  galaxy.Center = {0.0f, 0.0f};
  galaxy.HalfHeight = 8000.0f;
  galaxy.NewWarshipNumber = 640;
  galaxy.ExploredTexture.resize(SaveData::ExploredTextureLength);
  for (size_t i = 0; i < galaxy.ExploredTexture.size(); ++i) {
    // Explored cells come in runs of 37, one run in three, and the pattern shifts by one run every
    // 9200 cells. Cells 0 to 36 give 1, 37 to 110 give 0, and 111 starts the next explored run.
    galaxy.ExploredTexture[i] = static_cast<int16_t>(((i / 37) + (i / 400 / 23)) % 3 == 0 ? 1 : 0);
  }
  for (int i = 0; i < 100; ++i) {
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
    // Every seventh planet supplies its neighbour, such as Planet14 to Planet15; the others supply
    // nobody.
    planet.ProvidingTo = i % 7 == 0 ? "Planet" + std::to_string((i + 1) % 100) : "";
    planet.DefaultYields = {i % 4, i % 3, i % 2, i % 5, i % 4};
    planet.Yields = planet.DefaultYields;
    planet.Inventory = {i * 7 % 999, i * 3 % 999, i % 50, i * 11 % 999, i * 5 % 999};
    planet.Buildings = {true, i % 2 == 0, i % 3 == 0, i % 4 == 0, i % 5 == 0, i == 9};
    planet.Upgrades = {false, i % 4 == 0, i % 6 == 0, false, i % 10 == 0, false};
    galaxy.Planets.push_back(planet);
  }
  for (int i = 0; i < 50; ++i) {
    galaxy.SpaceProbes.push_back({position(), 1 + i % 2, position(), i % 3 == 0, "Planet" + std::to_string(i)});
  }
  for (int i = 0; i < 300; ++i) {
    // The values are matched to the record's fields by position, so this list must follow their
    // declared order.
    galaxy.Warships.push_back({"Fighter_" + std::to_string(i), position(), static_cast<float>(i % 360) + 0.5f, 1 + i % 2,
                               position(), i % 2 == 0, 1 + i % 5, 30 + i % 71, i % 6, 10 + i % 20, 10 + i % 30,
                               i % 25 == 0});
  }
  for (int i = 0; i < 100; ++i) {
    galaxy.Cargos.push_back({position(), "Planet" + std::to_string(i), "Planet" + std::to_string((i + 3) % 100),
                             {i % 30, i % 20, 0, i % 10, 0}});
  }
  for (int i = 0; i < 40; ++i) {
    galaxy.Asteroids.push_back({i % 2 == 0, position(), i % 4, static_cast<float>(i * 9)});
  }
  for (int i = 0; i < 10; ++i) {
    galaxy.BlackHoles.push_back({i % 2 == 0, position()});
  }
  galaxy.AI = SaveData::AI::Defaults();
  // These must be names made by the warship loop above.
  galaxy.AI.AttackMissionWarshipNames = {"Fighter_1", "Fighter_3", "Fighter_5"};
  return galaxy;
}

