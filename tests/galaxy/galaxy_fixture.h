#pragma once
// A small galaxy built in code under the headless backend: the controller on its root, the
// heads-up display on "/Canvas", and helpers that add planets and warships.
#include <gtest/gtest.h>

#include "galaxy/galaxy_manager.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "presentation/galaxy_screen.h"
#include "presentation/galaxy_ui_manager.h"
#include "world/planet.h"
#include "world/warship.h"
#include "world/warships_manager.h"

class GalaxyFixture : public ::testing::Test {
protected:
  void SetUp() override {
    sf::Log::SetEcho(false);
    sf::SceneObject &root = sf::Scene::CreateRoot("Galaxy");
    galaxy = &AddGalaxyController(root);
    sf::SceneObject &canvas = sf::Scene::CreateRoot("Canvas");
    hud = &canvas.Add<GalaxyUIManager>();
    // Set-up is done; the start step runs with the first frame, as after a load.
  }

  Planet &AddPlanet(const std::string &name, const sf::Vec2 position, const Owner owner,
                    const std::initializer_list<BuildingType> built = {}, const ResourceArray yields = {}) {
    PlanetData data;
    data.name = name;
    data.position = position;
    data.type = PlanetType::Habitable;
    data.owner = owner;
    data.yields = yields;
    data.buildingsUnlocked.fill(true);
    data.buildings[ToIndex(BuildingType::CommandCenter)] = owner != Owner::None;
    for (const BuildingType type : built) {
      data.buildings[ToIndex(type)] = true;
    }
    return Planet::Create(*galaxy->planets, data);
  }

  Warship &AddWarship(const Owner owner, const WarshipType type, const sf::Vec2 position) {
    Warship &warship = galaxy->warshipsManager->CreateWarship(owner, type, "");
    warship.SetPosition(position);
    return warship;
  }

  void EndTurn() { hud->NextTurn(); }

  sf::HeadlessBackend backend;
  GalaxyManager *galaxy = nullptr;
  GalaxyUIManager *hud = nullptr;
};
