#pragma once
// A galaxy built in code whose minimap camera spans x and y from -4000 to 4000, with its explored
// map initialised over that rectangle as the loader does.
#include <gtest/gtest.h>

#include "galaxy/galaxy_fixture.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "world/explored_texture.h"

class MapGalaxyFixture : public GalaxyFixture {
protected:
  static constexpr float HalfSize = 4000.0f;

  void SetUp() override {
    GalaxyFixture::SetUp();
    sf::SceneObject &cameraObject = sf::Scene::CreateRoot("MinimapCamera");
    cameraObject.Add<sf::Camera>().orthographicSize = HalfSize;
    // The controller's start step reads the galaxy's rectangle from the minimap camera.
    backend.RunFrames(1);
    galaxy->ExploredTexture().Initialize(galaxy->MinimapCameraRect());
  }

  // A probe step or a carrier step glides at its speed: 1.5 s covers any single step.
  void GlideOneStep() { backend.Advance(1.5f); }
};
