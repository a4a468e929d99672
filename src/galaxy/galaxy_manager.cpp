/*
 * Sets up the galaxy's controller, answers counting and lookup queries over its planets and
 * warships, decides victory or defeat, and handles the warship selection. The constructor makes
 * the alien player, Awake binds the containers and the view, and Start does what needs a filled
 * galaxy. The queries walk the live child lists on each call, so no separate totals have to be
 * kept in step. Whatever is shown goes through the view, which most methods use unchecked and
 * which therefore must be bound first.
 */
#include "galaxy/galaxy_manager.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "galaxy/alien_player.h"
#include "galaxy/anim_end_handlers.h"
#include "galaxy/galaxy_view.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "world/building.h"
#include "world/math_helper.h"
#include "world/picture_names.h"
#include "world/planet.h"
#include "world/resources_collective.h"
#include "world/warp_destination.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {
// One more than the maximum, because zero has a picture too: healths 0..100 need 101.
constexpr int HealthSpriteCount = PictureNames::MaxHealth + 1;

} // namespace

// The maker gets this object while it is still being built. The view, the selection references and
// the component lists are declared after alienPlayer and do not exist yet, so the maker may keep
// the reference but must not query the galaxy through it.
GalaxyManager::GalaxyManager(const AlienPlayerMaker &makeAlienPlayer)
    : animSpaceProbe(AnimationNames::SpaceProbe), maskSprite(PictureNames::SightMask),
      exploredTexture(MakeExploredTexture()), alienPlayer(makeAlienPlayer(*this)) {
  healthSprites.reserve(HealthSpriteCount);
  // Pushed in rising order so that the index is the health itself.
  for (int health = 0; health < HealthSpriteCount; ++health) {
    healthSprites.push_back(PictureNames::HealthBar(health));
  }
  nextTurnGuided = false;
}

GalaxyManager::~GalaxyManager() = default;

// The slot is a local static, made on first use, so it does not depend on the order in which
// globals are initialised.
sf::InstanceSlot<GalaxyManager> &GalaxyManager::Slot() {
  static sf::InstanceSlot<GalaxyManager> slot;
  return slot;
}

GalaxyManager *GalaxyManager::Instance() { return Slot().Get(); }

void GalaxyManager::SetActivePlanet(Planet *planet) { activePlanet = planet; }
void GalaxyManager::SetProbeLaunchingPlanet(Planet *planet) { probeLaunchingPlanet = planet; }
void GalaxyManager::SetWarpStationPlanet(Planet *planet) { warpStationPlanet = planet; }
void GalaxyManager::SetProvidingPlanet(Planet *planet) { providingPlanet = planet; }
void GalaxyManager::SetActiveWarship(Warship *warship) { activeWarship = warship; }

// When another controller is already registered, this one returns with its containers and view
// unbound. That is why Start compares Instance with itself before it touches the view.
void GalaxyManager::Awake() {
  if (Instance() != nullptr) {
    // Re-entered from the planet screen: the surviving controller keeps the galaxy.
    Slot().Claim(*this);
    return;
  }
  Slot().Claim(*this);
  sf::Random::SeedFromClock();
  // Must come before the lines below: it sets selected and moveTarget, which they dereference.
  BindContainers();
  selected->SetActive(false);
  moveTarget->SetActive(false);
  messageToDisplay = MessageID::Empty;
  multiTouching = false;
  activePlanet = nullptr;
  probeLaunchingPlanet = nullptr;
  warpStationPlanet = nullptr;
  providingPlanet = nullptr;
  activeWarship = nullptr;
  result = GalaxyResult::Undecided;
  isUIBlocked = false;
}

// Each container is looked up by name under the root and made if absent, so a prepared scene and
// an empty one both work.
void GalaxyManager::BindContainers() {
  sf::SceneObject &root = Object();
  planets = &root.ChildOrNew(PlanetsName);
  asteroids = &root.ChildOrNew(AsteroidsName);
  blackHoles = &root.ChildOrNew(BlackHolesName);
  spaceProbes = &root.ChildOrNew(SpaceProbesName);
  cargos = &root.ChildOrNew(CargosName);
  warpDestination = &root.ChildOrNew(WarpDestinationName);
  sf::SceneObject &warships = root.ChildOrNew(WarshipsName);
  warshipsManager = &warships.GetOrAdd<WarshipsManager>();
  wrecks = &root.ChildOrNew(WrecksName);
  BindMapObjectContainers();
  view = root.Get<IGalaxyView>();
  // Stops at once, since later calls use the view without a null test.
  if (view == nullptr) {
    sf::Log::Error("GalaxyManager: the galaxy's root has no view to draw through");
    std::abort();
  }
  // The WarpDestination component must be on its container by now, as the result of Get is
  // dereferenced directly.
  view->Build(*planets, *asteroids, *blackHoles, *warpDestination->Get<WarpDestination>(),
              root.ChildOrNew(GuidanceName));

  selected = &root.ChildOrNew(SelectedName);
  selected->GetOrAdd<sf::Sprite>().picture = PictureNames::Selection;
  moveTarget = &root.ChildOrNew(MoveTargetName);
  moveTarget->GetOrAdd<sf::Sprite>().picture = PictureNames::MoveTarget;
  moveTarget->SetLocalScale({MoveTargetSize, MoveTargetSize, 1.0f});
  sf::SceneObject &minimap = moveTarget->ChildOrNew("Minimap");
  minimap.SetLayer(sf::Layer::Minimap);
  minimap.GetOrAdd<sf::Sprite>().picture = PictureNames::MinimapTarget;
}

void GalaxyManager::Start() {
  if (Instance() != this) {
    return;
  }
  minimapCameraRect = view->MinimapCameraRect();
  view->ScaleMoveTargetIcon(*moveTarget);

  ExploreOwnPlanets();
  int visiblePlanets = 0;
  for (const Planet *planet : Planets()) {
    visiblePlanets += planet->Object().ActiveSelf() ? 1 : 0;
  }
  // The opening hints are for a player who sees a single planet. On turn 1 both the objective
  // panel and the message appear, on turns 2 and 3 only the message, from turn 4 on neither.
  if (visiblePlanets == 1) {
    // The objective panel first, so that the planet the hint names is kept clear of it too.
    if (turnCount == 1) {
      view->ShowObjectiveProgress();
    }
    if (turnCount <= 3) {
      DisplayMessage(MessageID::InitTouchPlanet, 20.0f);
      for (const Planet *planet : Planets()) {
        if (planet->Object().ActiveSelf()) {
          view->KeepInSight(planet->Object().Position().XY());
        }
      }
    }
  }
  if (turnCount == 1) {
    firstTurnStartTime = sf::Time::Now();
  }
  // Without a stored value an attack cancels the move and the food option stays off, matching the
  // defaults of the fields.
  attackCancelsMove = sf::Preferences::GetInt("AttackCancelsMove", 1) != 0;
  providingToSendFood = sf::Preferences::GetInt("ProvidingToSendFood", 0) != 0;
}

void GalaxyManager::OnDestroy() { Slot().Release(*this); }

// --- Containers in child order.

sf::ComponentList<Planet> GalaxyManager::Planets() const { return planetList.Of(planets); }

// Before the containers are bound there is no manager, and the list is asked for with null instead
// of dereferencing it.
sf::ComponentList<Warship> GalaxyManager::Warships() const {
  return warshipList.Of(warshipsManager != nullptr ? &warshipsManager->Object() : nullptr);
}

// --- Counting.

ResourcesBase *GalaxyManager::AlienResources() const {
  return alienPlayer != nullptr ? &alienPlayer->Resources() : nullptr;
}

void GalaxyManager::AlienPlanetGained(Planet &planet) {
  if (alienPlayer != nullptr) {
    alienPlayer->AddPlanet(planet);
  }
}

void GalaxyManager::AlienPlanetLost(const Planet &planet) {
  if (alienPlayer != nullptr) {
    alienPlayer->RemovePlanet(planet);
  }
}

int GalaxyManager::PlayerPlanetCount() const {
  const auto all = Planets();
  return static_cast<int>(std::count_if(all.begin(), all.end(), [](const Planet *p) { return p->Owner() == Owner::Player; }));
}

int GalaxyManager::ColonizedPlanetCount() const {
  const auto all = Planets();
  return static_cast<int>(std::count_if(all.begin(), all.end(), [](const Planet *p) { return p->IsColonized(); }));
}

int GalaxyManager::AlienColonizedPlanetCount() const {
  const auto all = Planets();
  return static_cast<int>(std::count_if(all.begin(), all.end(), [](const Planet *p) { return p->IsAlienColonized(); }));
}

int GalaxyManager::MiningPlanetCount(const ::Owner owner) const {
  const auto all = Planets();
  return static_cast<int>(std::count_if(all.begin(), all.end(), [owner](const Planet *p) {
    return p->Owner() == owner && p->GetIsBuilt(BuildingType::Mine);
  }));
}

// The counter rises only for the player's planets, as the owner test comes first, and the walk
// ends at the second one.
bool GalaxyManager::HasMoreThanOnePlanet() const {
  int count = 0;
  for (const Planet *planet : Planets()) {
    if (planet->Owner() == Owner::Player && ++count >= 2) {
      return true;
    }
  }
  return false;
}

bool GalaxyManager::IsMineBuilt() const {
  const auto all = Planets();
  return std::any_of(all.begin(), all.end(), [](const Planet *p) {
    return p->Owner() == Owner::Player && p->GetIsBuilt(BuildingType::Mine);
  });
}

// Each residence adds the same fixed amount, so three of them give three times the default.
int GalaxyManager::TotalSupplyProduction(const ::Owner owner) const {
  int total = 0;
  for (const Planet *planet : Planets()) {
    if (planet->Owner() == owner && planet->GetIsBuilt(BuildingType::Residence)) {
      total += Residence::DefaultSupplyProduction;
    }
  }
  return total;
}

// Use depends on the warship's type; defense stations take no supply.
int GalaxyManager::TotalSupplyUse(const ::Owner owner) const {
  int total = 0;
  for (const Warship *warship : Warships()) {
    if (warship->Owner() == owner && !warship->IsDefenseStation()) {
      total += Warship::SupplyUse[ToIndex(warship->Type())];
    }
  }
  return total;
}

Planet *GalaxyManager::FindPlanet(const std::string &planetName) const {
  if (planetName.empty()) {
    return nullptr;
  }
  for (Planet *planet : Planets()) {
    if (planet->Object().Name() == planetName) {
      return planet;
    }
  }
  return nullptr;
}

Warship *GalaxyManager::FindWarship(const std::string &warshipName) const {
  if (warshipName.empty()) {
    return nullptr;
  }
  for (Warship *warship : Warships()) {
    if (warship->Object().Name() == warshipName) {
      return warship;
    }
  }
  return nullptr;
}

std::string GalaxyManager::GalaxySizeToString(const int size) {
  switch (size) {
  case 0:
    return "Tiny";
  case 1:
    return "Small";
  case 2:
    return "Medium";
  case 3:
    return "Large";
  // Everything outside 0..3 lands here, negative values included.
  default:
    return "X-Large";
  }
}

// --- Objective, supply and messages.

void GalaxyManager::CheckObjective() {
  // The first result stands: a conquest still under way when it is shown changes nothing.
  if (IsDecided()) {
    return;
  }
  // A positive goal asks for that many colonized planets: with a goal of 5, the fifth wins.
  // Otherwise the aim is conquest, met when no alien colony is left. A galaxy whose alien planets
  // are not yet placed would meet it too, so call this only once the galaxy is built.
  const bool accomplished = goal > 0 ? ColonizedPlanetCount() >= goal : AlienColonizedPlanetCount() == 0;
  view->SetObjectiveAccomplished(accomplished);
  // The accomplished test comes first: losing the last planet after winning is still a victory.
  if (accomplished) {
    result = GalaxyResult::Victory;
  } else if (PlayerPlanetCount() == 0) {
    result = GalaxyResult::Defeat;
  } else {
    return;
  }
  // No command answers any more; the end of turn, if running, stops at its next step.
  isUIBlocked = true;
  view->ShowResult(result == GalaxyResult::Victory);
}

void GalaxyManager::UpdateSupply() { view->UpdateSupply(); }

void GalaxyManager::DisplayMessage(const MessageID messageID, const float time) {
  view->DisplayMessage(messageID, time);
}

void GalaxyManager::ClearMessage(const MessageID messageID, const bool isTurnEndClear) {
  view->ClearMessage(messageID, isTurnEndClear);
}

std::string GalaxyManager::MessageText(const MessageID messageID) const {
  // If the planet is no longer there, the guide falls back to its general text.
  if (const Planet *from = shippingGuidePlanet.Get(); messageID == MessageID::GuideShipping && from != nullptr) {
    return Messages::GuideShippingText(from->Object().Name());
  }
  return Messages::Text(messageID);
}

bool GalaxyManager::IsMessageEmpty() const { return view->IsMessageEmpty(); }

// --- Map pictures, drawn by the screen.

void GalaxyManager::UpdatePlanetDrawing(Planet &planet) { view->UpdatePlanetDrawing(planet); }

void GalaxyManager::DrawMinimapWarship(Warship &warship) { view->DrawMinimapWarship(warship); }

// Removes the destination marker, then the station of the first planet that has one built, both as
// a building and as a scene object. The search ends there, so it counts on at most one station in
// the galaxy.
void GalaxyManager::DestoryWarpStation() {
  if (sf::SceneObject *marker = warpDestination->Find("WarpDestination")) {
    sf::Scene::Destroy(marker);
  }
  for (Planet *planet : Planets()) {
    if (planet->GetIsBuilt(BuildingType::WarpStation)) {
      planet->GetWarpStation().Destroy();
      if (sf::SceneObject *station = planet->Object().Find("WarpStation")) {
        sf::Scene::Destroy(station);
      }
      return;
    }
  }
}

// --- Selection.

void GalaxyManager::DeactivateWarship() {
  // The range must be hidden before the reference is cleared, since ActiveWarship reads it. The
  // clean-up below also runs when no warship is active.
  if (Warship *warship = ActiveWarship()) {
    warship->DrawRange(false);
  }
  activeWarship = nullptr;
  moveTarget->SetActive(false);
  selected->SetActive(false);
  view->DestroyAllPopupButtons();
  view->HideWarshipInfo();
  view->DeleteWarshipGuidance();
}

void GalaxyManager::ShowSelected(sf::SceneObject &object) {
  selected->SetPosition(MathHelper::FartherPosition(object.Position()));
  // The frame is a fifth larger than the object, taken from its width for both axes: a scale of
  // 100 gives 120.
  const float scale = 1.2f * object.WorldScale().x;
  selected->SetLocalScale({scale, scale, 1.0f});
  selected->SetActive(true);
}
