#pragma once
// The galaxy screen as the loader meets it, on the headless backend: both cameras, the controller
// set up on its root, the heads-up display, then the loader on "/GalaxySaveAndLoad".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fixture_text.h"
#include "galaxy/galaxy_manager.h"
#include "log_text.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/galaxy_save_and_load.h"
#include "platform/camera.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "presentation/galaxy_screen.h"
#include "presentation/galaxy_ui_manager.h"
#include "presentation/ui_helper.h"
#include "temp_data_dir.h"

class LoaderFixture : public ::testing::Test {
protected:
  void SetUp() override { sf::Log::SetEcho(false); }

  // A fresh engine and galaxy screen; the loader takes the hand-over as the screen starts.
  GalaxySaveAndLoad &StartScreen(const std::string &text, const std::string &source = "test.json") {
    BuildScreen(true);
    GalaxyLoadInfo::LoadFileString = text;
    GalaxyLoadInfo::LoadFileSource = source;
    loader = &sf::Scene::CreateRoot(GalaxySaveAndLoad::ObjectName).Add<GalaxySaveAndLoad>();
    backend->RunFrames(1);
    return *loader;
  }

  // The same with another application version, which is set with the screen before loading.
  bool LoadWithVersion(const std::string &text, const std::string &applicationVersion) {
    BuildScreen(false);
    GalaxyLoadInfo::SetResume();
    loader = &sf::Scene::CreateRoot(GalaxySaveAndLoad::ObjectName).Add<GalaxySaveAndLoad>();
    loader->applicationVersion = applicationVersion;
    sf::Log::Clear();
    return loader->Load(text, "test.json");
  }

  void BuildScreen(const bool withHud) {
    backend = std::make_unique<sf::HeadlessBackend>();
    sf::Log::Clear();
    sf::SceneObject &main = sf::Scene::CreateRoot("MainCamera");
    main.Add<sf::Camera>().isMain = true;
    main.SetPosition({0.0f, 0.0f, -10.0f});
    sf::SceneObject &minimap = sf::Scene::CreateRoot(UIHelper::MinimapCameraName);
    minimap.Add<sf::Camera>().fixedAspect = 1.0f;
    galaxy = &AddGalaxyController(sf::Scene::CreateRoot("Galaxy"));
    if (withHud) {
      sf::Scene::CreateRoot("Canvas").Add<GalaxyUIManager>();
    }
  }

  Planet &PlanetNamed(const std::string &name) const {
    Planet *planet = galaxy->FindPlanet(name);
    EXPECT_NE(planet, nullptr) << name;
    return *planet;
  }

  std::unique_ptr<sf::HeadlessBackend> backend;
  TempDataDir dir;
  GalaxyManager *galaxy = nullptr;
  GalaxySaveAndLoad *loader = nullptr;
};
