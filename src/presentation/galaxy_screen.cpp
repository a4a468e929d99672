#include "presentation/galaxy_screen.h"

#include <memory>
#include <string>

#include "ai/ai_manager.h"
#include "galaxy/galaxy_manager.h"
#include "persistence/galaxy_save_and_load.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_controller.h"
#include "presentation/galaxy_hud_layout.h"
#include "presentation/galaxy_popup_layout.h"
#include "presentation/galaxy_screen_view.h"
#include "presentation/sight_shade.h"
#include "presentation/star_field.h"
#include "presentation/ui_helper.h"
#include "presentation/unexplored_veil.h"

namespace {
// Close enough that planets, ships and the planet window read well on a phone.
constexpr float DefaultMainCameraSize = 700.0f;
constexpr float MainCameraZ = -10.0f;
constexpr sf::Color SpaceColor{0.02f, 0.024f, 0.06f, 1.0f};

sf::Camera &CreateMainCamera() {
  sf::SceneObject &object = sf::Scene::CreateRoot("Main Camera");
  object.SetPosition({0.0f, 0.0f, MainCameraZ});
  auto &camera = object.Add<sf::Camera>();
  camera.isMain = true;
  camera.orthographicSize = DefaultMainCameraSize;
  camera.layers = {sf::Layer::Default};
  camera.background = SpaceColor;
  // Popup sizes follow the zoom relative to this starting half-height.
  object.Add<CameraController>();
  return camera;
}

void CreateMinimapCamera() {
  sf::SceneObject &object = sf::Scene::CreateRoot(UIHelper::MinimapCameraName);
  object.SetPosition({0.0f, 0.0f, MainCameraZ});
  auto &camera = object.Add<sf::Camera>();
  camera.fixedAspect = 1.0f;
  camera.layers = {sf::Layer::Minimap};
  camera.depth = 1;
  camera.background = {0.01f, 0.012f, 0.03f, 1.0f};
}

} // namespace

GalaxyManager &AddGalaxyController(sf::SceneObject &root) {
  root.Add<GalaxyScreenView>();
  return root.Add<GalaxyManager>([](GalaxyManager &galaxy) { return std::make_unique<AIManager>(galaxy); });
}

void BuildGalaxyScreen() {
  AudioManager::AddToScreen();
  sf::Camera &mainCamera = CreateMainCamera();
  CreateMinimapCamera();
  // The display and the popup layer come first: the loader, when it resumes a galaxy, shows a
  // message and may start a command that places popup buttons.
  GalaxyHudLayout::Build(mainCamera.Object().Get<CameraController>());
  GalaxyPopupLayout::BuildPopupCanvas();
  // The controller sets up first (a copy made on re-entry destroys itself), then the loader
  // builds or resumes the galaxy in its own set-up; the controller's start step follows.
  AddGalaxyController(sf::Scene::CreateRoot("Galaxy"));
  // Course and route lines are the player's plans: drawn over the shade of what is out of sight.
  if (sf::SceneObject *guidance = sf::Scene::Find(std::string("/Galaxy/") + GalaxyManager::GuidanceName)) {
    guidance->SetLocalPosition({0.0f, 0.0f, SightShade::PlansZ});
  }
  sf::Scene::CreateRoot("GalaxySaveAndLoad").Add<GalaxySaveAndLoad>();
  StarField::Build(UIHelper::MinimapCameraRect());
  if (const GalaxyManager *galaxy = GalaxyManager::Instance()) {
    UnexploredVeil::Build(UIHelper::MinimapCameraRect(), galaxy->ExploredTexture());
  }
  SightShade::Build(UIHelper::MinimapCameraRect());
}
