/*
 * Fills the planet window, finds it a place on the screen and leads on to the planet screen.
 * FillPlanetInfo has to come first: it sets selectedPlanet and activeFrame and activates the
 * window, and UpdatePopupScaleAndPosition returns at once without them. That method scales the
 * window, lets PlaceBeside choose the best of many candidate places, and then hides panels still
 * underneath. It runs again whenever the camera's size changes. Panels to be shown again are kept
 * in hidden until OnDisable.
 */
#include "presentation/popup_window_controller.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "galaxy/galaxy_manager.h"
#include "persistence/galaxy_load_info.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/screens.h"
#include "platform/ui.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_controller.h"
#include "presentation/drawing_helper.h"
#include "presentation/popup_button_manager.h"
#include "presentation/ui_factory.h"
#include "presentation/ui_helper.h"
#include "world/building.h"
#include "world/picture_names.h"
#include "world/planet.h"

namespace {
// Accepts a null object, so callers can pass the result of a child search directly.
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
  // The cast gives null for a building that cannot be upgraded, which then stays at Available once
  // built.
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

// Closing the window does not end the subscription, only destruction does. Events that arrive
// while it is closed stop at the ActiveSelf test in UpdatePopupScaleAndPosition.
void PopupWindowController::OnDestroy() { Unsubscribe(); }

void PopupWindowController::FillPlanetInfo(Planet &planet) {
  selectedPlanet = &planet;
  sf::SceneObject &window = Object();
  window.SetActive(true);
  // The same window serves one planet after another, so the parts that depend on the owner are
  // hidden first and the branches below show only what fits this one.
  for (const char *name : FrameNames) {
    UIFactory::SetShown(window.Find(name), false);
  }
  sf::SceneObject *owner = window.Find("PlanetInfo/PlanetOwner");
  UIFactory::SetShown(owner, false);
  UIFactory::SetShown(window.Find("PlanetInfo/AlienIcon"), false);
  UIFactory::SetShown(window.Find("PlayerPlanetInfo"), false);
  UIFactory::SetShown(window.Find("AlienPlanetInfo"), false);

  // FrameNames is indexed by kind of owner: 0 for none, 1 for alien, 2 for the player.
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
  // Remembered because GetActiveFrameWorldRect measures this frame, and the placement works with
  // its size.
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
    // A resource without yield takes no slot. Amounts beginning 3, 0, 2 put 3 into Yield_0 and 2
    // into Yield_1, each with the icon of its own resource.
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
  // Switches off slots left over from a planet with more yields. The walk ends at the first number
  // without a child, so the slots must be numbered without gaps.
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
    // Rows are found by the resource's name, so the children must be named as TypeToString spells
    // them. Unlike the yields, a stock of zero is written too.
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

namespace {
// One panel the placement tries to avoid; givesWay decides whether covering it counts as covered
// or as the lower-ranked overGivingWay.
struct Obstacle {
  sf::Rect rect;
  bool givesWay = false;
};

// Taking a string_view makes these comparisons go by text, not by pointer. The list holds the
// information panel, the entries of HiddenWhileOpen and the progress panel that hangs from the
// star.
bool GivesWay(const std::string_view path) {
  return path == PopupWindowController::InformationPanelPath || path == PopupWindowController::MessagePath ||
         path == PopupWindowController::MinimapPath || path == PopupWindowController::ObjectivePath ||
         path == PopupWindowController::ObjectiveProgressPath;
}

// The heads-up display's panels the window must leave visible, as world rectangles.
std::vector<Obstacle> HudObstacles() {
  static constexpr const char *names[] = {"/Canvas/TopBar",         "/Canvas/NextTurn", PopupWindowController::MessagePath,
                                          PopupWindowController::ObjectivePath, PopupWindowController::ObjectiveProgressPath,
                                          PopupWindowController::MinimapPath,  PopupWindowController::InformationPanelPath,
                                          "/Canvas/ShippingWindow"};
  std::vector<Obstacle> rects;
  for (const char *name : names) {
    const sf::SceneObject *object = sf::Scene::Find(name);
    const sf::RectTransform *rect = object != nullptr ? object->Get<sf::RectTransform>() : nullptr;
    // Panels already hidden for the window are inactive, so when it is placed again they no longer
    // influence the choice.
    if (rect == nullptr || !object->ActiveInHierarchy()) {
      continue;
    }
    // An empty label shows nothing, so its rectangle need not be kept free.
    const sf::Label *label = object->Get<sf::Label>();
    if (label != nullptr && label->text.empty()) {
      continue;
    }
    // The panels are laid out on the screen while the window stands in the world, so they are
    // converted before any areas are compared.
    rects.push_back({UIHelper::ScreenRectToWorld(rect->WorldRect()), GivesWay(name)});
  }
  return rects;
}

struct Placement {
  float x = 0.0f;
  float top = 0.0f;
  float outside = 0.0f; // area of the window outside the view
  float covered = 0.0f;    // area of the heads-up display's lasting panels under it
  float overPlanet = 0.0f; // area of the planet's picture under it
  float overGivingWay = 0.0f; // area of the panels that give way under it
  float distance = 0.0f;
};

// Rectangles that are apart or merely touch share 0. Two of height 2 at the same level, spanning x
// from 0 to 4 and from 3 to 6, share 1 * 2 = 2.
float SharedArea(const sf::Rect &a, const sf::Rect &b) {
  const float w = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
  const float h = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
  return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}
} // namespace

void PopupWindowController::UpdatePopupScaleAndPosition() {
  sf::SceneObject &window = Object();
  const Planet *planet = selectedPlanet.Get();
  const sf::SceneObject *frame = activeFrame.Get();
  if (!window.ActiveSelf() || planet == nullptr || frame == nullptr) {
    return;
  }
  const sf::Rect view = UIHelper::MainCameraRect();
  const sf::Vec2 p = planet->Object().Position().XY();
  // Once the planet has left the view the window closes rather than pointing at nothing.
  if (!view.Contains(p)) {
    window.SetActive(false);
    return;
  }
  const float s = UIHelper::WorldUnitsPerCanvasUnit();
  // Has to come before PlaceBeside, which reads this scale for its margin and measures the frame
  // at its scaled size.
  window.SetLocalScale({s, s, window.LocalScale().z});
  PlaceBeside(p, view, *frame);
  // On a crowded screen the information panel, which shows the same planet, gives way, and so
  // do the message line, the minimap and the objective star while the window is open.
  const sf::Rect placed = GetActiveFrameWorldRect();
  // Compares with the window's rectangle as measured after PlaceBeside moved it, so only panels it
  // really ended up over are hidden.
  const auto overlaps = [&placed](const sf::SceneObject &part) {
    const sf::RectTransform *rect = part.Get<sf::RectTransform>();
    return rect != nullptr && SharedArea(UIHelper::ScreenRectToWorld(rect->WorldRect()), placed) > 0.0f;
  };
  // The objective is under the window where its open progress panel is, not only its star.
  const auto under = [&overlaps](sf::SceneObject *panel) {
    // An inactive panel is left alone and not recorded, so OnDisable will not switch on something
    // that was hidden before the window came.
    if (panel == nullptr || !panel->ActiveSelf()) {
      return false;
    }
    const sf::SceneObject *progress = panel->Path() == ObjectivePath ? sf::Scene::Find(ObjectiveProgressPath) : nullptr;
    return overlaps(*panel) || (progress != nullptr && progress->ActiveSelf() && overlaps(*progress));
  };
  // Not entered in hidden, so closing the window does not bring the information panel back.
  if (sf::SceneObject *info = sf::Scene::Find(InformationPanelPath); under(info)) {
    info->SetActive(false);
  }
  // An entry of hidden belongs to the path at the same index. Nothing is released here: if the
  // window later moves off a panel, that panel stays hidden until the window closes.
  for (size_t i = 0; i < hidden.size(); ++i) {
    if (sf::SceneObject *panel = sf::Scene::Find(HiddenWhileOpen[i]); under(panel)) {
      panel->SetActive(false);
      hidden[i] = panel;
    }
  }
}

void PopupWindowController::OnDisable() {
  // References that are empty or whose object is gone are skipped. Clearing each one keeps a later
  // closing from showing a panel that this opening did not hide.
  for (sf::ObjectRef &panel : hidden) {
    if (sf::SceneObject *object = panel.Get()) {
      object->SetActive(true);
    }
    panel = {};
  }
}

void PopupWindowController::PlaceBeside(const sf::Vec2 p, const sf::Rect &view, const sf::SceneObject &frame) {
  const float s = Object().LocalScale().x;
  const sf::Rect frameRect = GetActiveFrameWorldRect();
  const float w = frameRect.width;
  const float h = frameRect.height;
  const float margin = popupMargin * s;
  // The planet's picture, which the window describes and so must leave in sight.
  const float radius = Planet::Size * 0.5f;
  const sf::Rect disc{p.x - radius, p.y - radius, 2.0f * radius, 2.0f * radius};
  // Beside the planet, right first, at the planet's height or slid up or down to keep clear of the
  // heads-up display; the place that covers the least of it wins.
  const std::vector<Obstacle> obstacles = HudObstacles();
  // Limits for the window's top edge. In a view from y 0 to 20, with h = 6 and margin 1, the top
  // may lie between 7 and 19. Centring on a planet at y = 2 would put it at 5, so it is raised to
  // 7 and the window spans 1 to 7.
  const float lowest = view.YMin() + h + margin;
  const float highest = view.YMax() - margin;
  // Three heights to start with: centred on the planet, just below its picture and just above it.
  std::vector<float> tops{std::clamp(p.y + h / 2.0f, lowest, highest), std::clamp(disc.YMin() - margin, lowest, highest),
                          std::clamp(disc.YMax() + margin + h, lowest, highest)};
  // Each obstacle adds two more heights, one with the window right below it and one right above.
  for (const auto &[o, givesWay] : obstacles) {
    tops.push_back(std::clamp(o.YMin() - margin, lowest, highest));
    tops.push_back(std::clamp(o.YMax() + h + margin, lowest, highest));
  }
  // Right of the planet, left of it, and in line with it for the places above and below. These are
  // not clamped to the view; a place that sticks out is marked down through outside instead.
  std::vector<float> xs{disc.XMax() + w / 2.0f + margin, disc.XMin() - w / 2.0f - margin, p.x};
  for (const auto &[o, givesWay] : obstacles) {
    xs.push_back(std::clamp(o.XMin() - margin - w / 2.0f, view.XMin() + margin + w / 2.0f, view.XMax() - margin - w / 2.0f));
    xs.push_back(std::clamp(o.XMax() + margin + w / 2.0f, view.XMin() + margin + w / 2.0f, view.XMax() - margin - w / 2.0f));
  }
  // Ranked in this order: the part outside the view, the lasting panels covered, the planet
  // covered, the panels that give way covered, the distance from the planet; of places alike in
  // one, the next decides.
  const float slack = 1e-4f * w * h;
  // Areas that differ by no more than a ten-thousandth of the window's own count as equal, so
  // rounding cannot decide a rank: for a 5 by 4 window that is 0.002. A place covering 3 of the
  // minimap beats one covering 1 of the top bar, since lasting panels rank higher.
  const auto worse = [slack](const Placement &a, const Placement &b) {
    const float keys[2][4] = {{a.outside, a.covered, a.overPlanet, a.overGivingWay},
                              {b.outside, b.covered, b.overPlanet, b.overGivingWay}};
    for (int k = 0; k < 4; ++k) {
      if (std::fabs(keys[0][k] - keys[1][k]) > slack) {
        return keys[0][k] > keys[1][k];
      }
    }
    // In an exact tie neither is worse, so the place tried first stays; this is what puts the
    // right side before the left.
    return a.distance > b.distance;
  };
  Placement best;
  bool found = false;
  for (const float x : xs) {
    for (const float top : tops) {
      // A candidate is given by its centre x and its top edge, while the rectangle starts at its
      // lower left corner.
      const sf::Rect placed{x - w / 2.0f, top - h, w, h};
      // The part outside is the whole area less what lies in the view: with 15 of 20 visible it is
      // 5. The max catches results that rounding pushes just below zero.
      Placement candidate{x, top, std::max(0.0f, w * h - SharedArea(placed, view)), 0.0f, SharedArea(placed, disc),
                          0.0f, sf::Vec2::Distance(placed.Center(), p)};
      for (const auto &[o, givesWay] : obstacles) {
        (givesWay ? candidate.overGivingWay : candidate.covered) += SharedArea(placed, o);
      }
      if (!found || worse(best, candidate)) {
        best = candidate;
        found = true;
      }
    }
  }
  // Frames hang from their top edge, so the window's origin goes where that edge lands on `top`.
  const float y = best.top - frame.LocalPosition().y * frame.WorldScale().y;
  // The frame's offset from the window's origin is taken off the wanted top. A frame at local y
  // 100 with world scale 0.02 hangs 2 above the origin, so a top of 9 puts the origin at 7.
  Object().SetPosition({best.x, y, UIHelper::SafeFrontZ});
}

void PopupWindowController::OpenPlanetScene() {
  GalaxyManager *galaxy = GalaxyManager::Instance();
  Planet *planet = selectedPlanet.Get();
  // A popup button still on the map blocks the way to the planet screen, as does a planet that is
  // not the player's. Once SetActivePlanet has run, another press finds an active planet and
  // returns.
  const PopupButtonManager *buttons = PopupButtonManager::Find();
  // Leaving for the planet screen while the end of turn runs would end that sequence half-way.
  if (galaxy == nullptr || galaxy->IsUIBlocked() || planet == nullptr || planet->Owner() != Owner::Player ||
      galaxy->ActivePlanet() != nullptr || (buttons != nullptr && buttons->IsPopupButtonOn())) {
    return;
  }
  if (AudioManager *audio = AudioManager::Instance()) {
    audio->PlayOpenPlanetScene();
  }
  // Closed before the galaxy's root is switched off and the screen changes, so the panels hidden
  // for the window are given back through OnDisable first.
  Object().SetActive(false);
  galaxy->SetActivePlanet(planet);
  galaxy->Object().Root().SetActive(false);
  GalaxyLoadInfo::StoreCamera();
  sf::Screens::Load("Planet");
}
