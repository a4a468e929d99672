// The galaxy screen as the game builds it, from a shipped galaxy: cameras, the map, the display.
#include <gtest/gtest.h>

#include "galaxy/galaxy_manager.h"
#include "persistence/galaxy_load_info.h"
#include "platform/camera.h"
#include "platform/drawing.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/galaxy_screen.h"
#include "presentation/ui_helper.h"
#include "presentation/volume_controller.h"
#include "world/explored_texture.h"
#include "world/planet.h"

namespace {

// Builds the galaxy screen from the shipped galaxy Cradle on a headless backend and checks the
// scene it leaves, with no pixels read. Each test creates the backend, chooses the galaxy, builds
// the screen and runs two frames, in that order, before it looks up objects by their scene paths.
TEST(GalaxyScreen, OpensAShippedGalaxyWithTheViewOnTheHomePlanet) {
  sf::HeadlessBackend backend;
  GalaxyLoadInfo::SetFromAsset("Cradle");
  BuildGalaxyScreen();
  backend.RunFrames(2);
  GalaxyManager *galaxy = GalaxyManager::Instance();
  ASSERT_NE(galaxy, nullptr);
  Planet *home = nullptr;
  for (Planet *planet : galaxy->Planets()) {
    // With several player-owned planets the last one in the list would be kept; with none, home
    // stays null and the assertion below ends the test before it is dereferenced.
    if (planet->Owner() == Owner::Player) {
      home = planet;
    }
  }
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->Object().ActiveInHierarchy());
  const sf::Camera *main = sf::Camera::Main();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(UIHelper::MainCameraRect().Contains(home->Object().Position().XY()));
  const sf::Sprite *sprite = home->Object().Get<sf::Sprite>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_FALSE(sprite->picture.empty());
  // These two lookups check existence only, so a window that is present but hidden passes.
  EXPECT_NE(sf::Scene::Find("/Canvas/NextTurn"), nullptr);
  EXPECT_NE(sf::Scene::Find("/PopupCanvas/PopupWindow"), nullptr);
  const sf::Image *fog = sf::Scene::Find("/Canvas/Minimap/Explored")->Get<sf::Image>();
  EXPECT_EQ(fog->texture, galaxy->ExploredTexture().Texture());
}

TEST(GalaxyScreen, TheSettingsControlOpensTheOptionsPanel) {
  sf::HeadlessBackend backend;
  GalaxyLoadInfo::SetFromAsset("Cradle");
  BuildGalaxyScreen();
  backend.RunFrames(2);
  sf::SceneObject *panel = sf::Scene::Find(std::string("/Canvas/") + VolumeController::PanelName);
  ASSERT_NE(panel, nullptr);
  // The panel is built with the screen but starts hidden, so the check after the press proves a
  // change.
  EXPECT_FALSE(panel->ActiveInHierarchy());
  sf::Scene::Find("/Canvas/TopBar/Settings")->Get<sf::Button>()->Press();
  // No frame runs after Press(), so the button's handler has to show the panel within that call.
  EXPECT_TRUE(panel->ActiveInHierarchy());
}

} // namespace
