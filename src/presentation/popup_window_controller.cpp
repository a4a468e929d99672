#include "presentation/popup_window_controller.h"

#include <algorithm>

#include "art/picture_names.h"
#include "front_end/audio_manager.h"
#include "galaxy/galaxy_manager.h"
#include "persistence/galaxy_load_info.h"
#include "platform/camera.h"
#include "platform/screens.h"
#include "platform/ui.h"
#include "presentation/camera_controller.h"
#include "presentation/drawing_helper.h"
#include "presentation/popup_button_manager.h"
#include "presentation/ui_factory.h"
#include "presentation/ui_helper.h"
#include "world/building.h"
#include "world/planet.h"

namespace {
void SetPicture(sf::SceneObject *object, const std::string &picture) {
  if (sf::Image *image = object != nullptr ? object->Get<sf::Image>() : nullptr) {
    image->picture = picture;
  }
}

// The planet window shows the planet screen's symbols: dim when not built, lit when built, with
// the upgrade's star when upgraded.
PlanetScreenIconState IconState(const Planet &planet, const BuildingType type) {
  const Building &building = planet.Buildings(type);
  if (!building.IsBuilt()) {
    return PlanetScreenIconState::Unavailable;
  }
  const auto *upgradable = dynamic_cast<const Upgradable *>(&building);
  return upgradable != nullptr && upgradable->Upgraded() ? PlanetScreenIconState::Upgraded
                                                         : PlanetScreenIconState::Available;
}
} // namespace

void PopupWindowController::Awake() { Object().SetActive(false); }

void PopupWindowController::Start() {
  if (CameraController *camera = CameraController::Main()) {
    camera->onOrthographicSizeChange.Subscribe(this, &PopupWindowController::UpdatePopupScaleAndPosition);
    subscribed = true;
  }
}

void PopupWindowController::Unsubscribe() {
  if (CameraController *camera = CameraController::Main(); camera != nullptr && subscribed) {
    camera->onOrthographicSizeChange.Unsubscribe(this, &PopupWindowController::UpdatePopupScaleAndPosition);
  }
  subscribed = false;
}

void PopupWindowController::OnDestroy() { Unsubscribe(); }

void PopupWindowController::FillPlanetInfo(Planet &planet) {
  selectedPlanet = &planet;
  sf::SceneObject &window = Object();
  window.SetActive(true);
  for (const char *name : FrameNames) {
    UIFactory::SetShown(window.Find(name), false);
  }
  sf::SceneObject *owner = window.Find("PlanetInfo/PlanetOwner");
  UIFactory::SetShown(owner, false);
  UIFactory::SetShown(window.Find("PlanetInfo/AlienIcon"), false);
  UIFactory::SetShown(window.Find("PlayerPlanetInfo"), false);
  UIFactory::SetShown(window.Find("AlienPlanetInfo"), false);

  const char *frameName = FrameNames[0];
  if (planet.Owner() == Owner::Alien) {
    frameName = FrameNames[1];
    UIFactory::SetShown(window.Find("AlienPlanetInfo"), true);
    UIFactory::SetShown(window.Find("PlanetInfo/AlienIcon"), true);
    UIFactory::SetShown(owner, true);
    UIFactory::SetText(owner, "Alien");
  } else if (planet.Owner() == Owner::Player) {
    frameName = FrameNames[2];
    UIFactory::SetShown(window.Find("PlayerPlanetInfo"), true);
    UIFactory::SetShown(owner, true);
    UIFactory::SetText(owner, "Player");
  }
  if (sf::Label *label = UIFactory::LabelOf(owner)) {
    label->color = DrawingHelper::PlanetOwnerColors[static_cast<size_t>(planet.Owner())];
  }
  activeFrame = window.Find(frameName);
  UIFactory::SetShown(activeFrame.Get(), true);

  UIFactory::SetText(window.Find("PlanetInfo/PlanetName"), planet.Object().Name());
  sf::SceneObject *type = window.Find("PlanetInfo/PlanetType");
  UIFactory::SetText(type, Planet::TypeToString(planet.Type()));
  if (sf::Label *label = UIFactory::LabelOf(type)) {
    label->color = DrawingHelper::PlanetTypeColors[static_cast<size_t>(planet.Type())];
  }
  FillYields(planet);
  if (planet.Owner() == Owner::Player) {
    FillInventory(planet);
    FillBuildings(planet, window.Find("PlayerPlanetInfo/Buildings"));
  } else if (planet.Owner() == Owner::Alien) {
    FillBuildings(planet, window.Find("AlienPlanetInfo/Buildings"));
  }
}

void PopupWindowController::FillYields(const Planet &planet) const {
  sf::SceneObject *yields = Object().Find("PlanetInfo/Yields");
  if (yields == nullptr) {
    return;
  }
  int slot = 0;
  const ResourceArray &amounts = planet.Resources().Yields();
  for (int i = 0; i < ResourceTypeCount; ++i) {
    if (amounts[static_cast<size_t>(i)] <= 0) {
      continue;
    }
    sf::SceneObject *entry = yields->Find("Yield_" + std::to_string(slot++));
    if (entry == nullptr) {
      break;
    }
    SetPicture(entry, PictureNames::ResourceIcon(static_cast<ResourceType>(i)));
    UIFactory::SetText(entry->Find("Count"), std::to_string(amounts[static_cast<size_t>(i)]));
    entry->SetActive(true);
  }
  for (sf::SceneObject *rest = yields->Find("Yield_" + std::to_string(slot)); rest != nullptr;
       rest = yields->Find("Yield_" + std::to_string(++slot))) {
    rest->SetActive(false);
  }
}

void PopupWindowController::FillInventory(const Planet &planet) const {
  sf::SceneObject *inventory = Object().Find("PlayerPlanetInfo/Inventory");
  if (inventory == nullptr) {
    return;
  }
  for (int i = 0; i < ResourceTypeCount; ++i) {
    const auto type = static_cast<ResourceType>(i);
    sf::SceneObject *row = inventory->Find(ResourcesBase::TypeToString(type));
    UIFactory::SetText(row != nullptr ? row->Find("Count") : nullptr,
                       std::to_string(planet.Resources().Inventory()[static_cast<size_t>(i)]));
  }
}

void PopupWindowController::FillBuildings(const Planet &planet, sf::SceneObject *buildings) const {
  if (buildings == nullptr) {
    return;
  }
  for (int i = 0; i < BuildingTypeCount; ++i) {
    const auto type = static_cast<BuildingType>(i);
    SetPicture(buildings->Find(Building::TypeToString(type)), PictureNames::PlanetScreenIcon(type, IconState(planet, type)));
  }
}

sf::Rect PopupWindowController::GetActiveFrameWorldRect() const {
  const sf::SceneObject *frame = activeFrame.Get();
  return frame != nullptr ? UIHelper::GetWorldRect(*frame) : sf::Rect{};
}

void PopupWindowController::UpdatePopupScaleAndPosition() {
  sf::SceneObject &window = Object();
  const Planet *planet = selectedPlanet.Get();
  const sf::SceneObject *frame = activeFrame.Get();
  if (!window.ActiveSelf() || planet == nullptr || frame == nullptr) {
    return;
  }
  const sf::Rect view = UIHelper::MainCameraRect();
  const sf::Vec2 p = planet->Object().Position().XY();
  if (!view.Contains(p)) {
    window.SetActive(false);
    return;
  }
  const CameraController *camera = CameraController::Main();
  const float s = camera != nullptr ? camera->CameraScale() : 1.0f;
  window.SetLocalScale({s, s, window.LocalScale().z});
  const sf::Rect frameRect = GetActiveFrameWorldRect();
  const float w = frameRect.width;
  const float h = frameRect.height;
  const float x = view.XMax() - p.x > w + popupMargin ? p.x + w / 2.0f + popupMargin : p.x - w / 2.0f - popupMargin;
  const float top = std::clamp(p.y + h / 2.0f, view.YMin() + h + popupMargin, view.YMax() - popupMargin);
  // Frames hang from their top edge, so the window's origin goes where that edge lands on `top`.
  const float y = top - frame->LocalPosition().y * frame->WorldScale().y;
  window.SetPosition({x, y, UIHelper::SafeFrontZ});
}

void PopupWindowController::OpenPlanetScene() {
  GalaxyManager *galaxy = GalaxyManager::Instance();
  Planet *planet = selectedPlanet.Get();
  const PopupButtonManager *buttons = PopupButtonManager::Find();
  // Leaving for the planet screen while the end of turn runs would end that sequence half-way.
  if (galaxy == nullptr || galaxy->IsUIBlocked() || planet == nullptr || planet->Owner() != Owner::Player ||
      galaxy->ActivePlanet() != nullptr || (buttons != nullptr && buttons->IsPopupButtonOn())) {
    return;
  }
  if (AudioManager *audio = AudioManager::Instance()) {
    audio->PlayOpenPlanetScene();
  }
  Object().SetActive(false);
  galaxy->SetActivePlanet(planet);
  galaxy->Object().Root().SetActive(false);
  GalaxyLoadInfo::StoreCamera();
  sf::Screens::Load("Planet");
}
