#pragma once
// The galaxy built in code, with the alien player's side registered the way the loader does it,
// every occasional action switched off unless a test turns it on, and a fixed random seed.
#include <string>
#include <vector>

#include "ai/ai_manager.h"
#include "galaxy/galaxy_fixture.h"
#include "platform/random.h"
#include "world/asteroid.h"
#include "world/black_hole.h"

class AIFixture : public GalaxyFixture {
protected:
  void SetUp() override {
    GalaxyFixture::SetUp();
    sf::Random::Seed(7);
    SetAllChances(0.0f);
    sf::Log::Clear();
  }

  AIManager &Ai() { return *AIManager::Of(*galaxy); }

  void SetAllChances(const float chance) {
    for (int work = 0; work < AIRandomWorkCount; ++work) {
      Ai().SetAIRandomWorkChance(static_cast<AIRandomWork>(work), chance);
    }
  }

  void SetPool(const ResourceArray &inventory) {
    const AIManager &ai = Ai();
    std::vector<float> chances(ai.AIRandomWorkChances().begin(), ai.AIRandomWorkChances().end());
    Ai().Init(ai.WarshipModeThreshold(), inventory, ai.SettlingTargetPlanet(), chances, ai.AttackMissionThreshold(),
              ai.DefenseWarshipsMinSize(), ai.AttackWarshipsMaxSize(), ai.ResourceGainMultiplier(),
              ai.SupplyMultiplier(), ai.AttackMission(), ai.AttackMissionWarships());
  }

  Planet &AlienPlanet(const std::string &name, const sf::Vec2 position,
                      const std::initializer_list<BuildingType> built = {}, const ResourceArray yields = {}) {
    Planet &planet = AddPlanet(name, position, Owner::Alien, built, yields);
    // Authored yields are also the defaults that upgrades start from.
    planet.Resources() = ::Resources(yields, yields, {});
    Ai().AddPlanet(planet);
    return planet;
  }

  Warship &AlienWarship(const WarshipType type, const sf::Vec2 position) {
    Warship &warship = AddWarship(Owner::Alien, type, position);
    Ai().AddWarship(warship);
    return warship;
  }

  void AddBlackHole(const sf::Vec2 position) { BlackHole::Create(*galaxy->blackHoles, position, "BlackHole"); }

  void AddAsteroid(const sf::Vec2 position) { Asteroid::Create(*galaxy->asteroids, position, 0.0f, "asteroid/0"); }

  // The alien player's lines, inventory lines included, without their "AI: " prefix.
  static std::vector<std::string> AiLines() {
    std::vector<std::string> lines;
    for (const sf::Log::Line &line : sf::Log::Lines()) {
      if (line.text.rfind("AI: ", 0) == 0) {
        lines.push_back(line.text.substr(4));
      }
    }
    return lines;
  }

  static std::vector<std::string> LinesStartingWith(const std::string &prefix) {
    std::vector<std::string> found;
    for (const std::string &line : AiLines()) {
      if (line.rfind(prefix, 0) == 0) {
        found.push_back(line);
      }
    }
    return found;
  }

  // Ends the turn and lets the whole sequence run, attacks and pauses included.
  void RunTurn() {
    backend.RunFrames(1);
    EndTurn();
    for (int step = 0; step < 200 && galaxy->IsUIBlocked(); ++step) {
      backend.Advance(0.25f);
    }
  }
};
