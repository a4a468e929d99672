#include "bot/bot_player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "galaxy/galaxy_manager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/screens.h"
#include "platform/ui.h"
#include "presentation/popup_window_controller.h"
#include "presentation/shipping_window_controller.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/explored_texture.h"
#include "world/math_helper.h"
#include "world/planet.h"
#include "world/space_probe.h"
#include "world/warship.h"

namespace {
constexpr const char *PlanetList = "/PlanetCanvas/Buildings/Window/List";
constexpr const char *PlanetItems = "/PlanetCanvas/Buildings/Window/List/Content";
constexpr const char *PlanetBack = "/PlanetCanvas/PlanetUI/Back";
constexpr const char *ShippingWindowPath = "/Canvas/ShippingWindow";
constexpr int ScreenSwitchFrames = 2;
// Probes and warships keep this far off known hazards, beyond the hazards' own reach.
constexpr float HazardMargin = 80.0f;
// Warships stop this much inside their range of the planet they go for.
constexpr float AttackApproach = 60.0f;
// How strongly the search for unexplored space leans to the middle of the map: a probe flies on
// by itself, while the fleet stops at its spot and should not spend its turns on the rim.
constexpr float ProbeMiddleWeight = 0.5f;
constexpr float FleetMiddleWeight = 1.0f;

sf::Vec2 At(const sf::SceneObject &object) { return object.Position().XY(); }

int Stock(const Planet &planet, const ResourceType type) { return planet.Resources().Inventory()[ToIndex(type)]; }

int YieldSum(const Planet &planet) {
  int sum = 0;
  for (const int yield : planet.Resources().DefaultYields()) {
    sum += yield;
  }
  return sum;
}

// Habitable first, then terraformable; richer before poorer.
int SettleValue(const Planet &planet) {
  const int typeValue = planet.Type() == PlanetType::Habitable ? 100 : planet.Type() == PlanetType::Terraformable ? 50 : 0;
  return typeValue + YieldSum(planet);
}

bool Discovered(const sf::SceneObject &object) { return object.ActiveSelf(); }

// An alien warship out of the player's sight keeps its object active and hides its picture.
bool Seen(const Warship &warship) {
  const sf::SceneObject *sprite = warship.Object().Find("Sprite");
  return warship.Object().ActiveSelf() && (sprite == nullptr || sprite->ActiveSelf());
}

// A colony still without its mine, or without its residence where it can have one; a conquered
// planet may have lost its residence while keeping its mine.
bool Unbuilt(const Planet &planet) {
  return !planet.GetIsBuilt(BuildingType::Mine) ||
         (planet.Type() != PlanetType::Uninhabitable && !planet.GetIsBuilt(BuildingType::Residence));
}

std::string Name(const sf::SceneObject &object) { return object.Name(); }
} // namespace

GalaxyManager &BotPlayer::Galaxy() { return *GalaxyManager::Instance(); }

void BotPlayer::Say(const std::string &text) {
  sf::Log::Info("Bot: turn " + std::to_string(Galaxy().TurnCount()) + ": " + text);
}

bool BotPlayer::OnPlanetScreen() { return sf::Screens::Current() == "Planet"; }

bool BotPlayer::Decided() const {
  const GalaxyManager *galaxy = GalaxyManager::Instance();
  return galaxy == nullptr || galaxy->IsDecided();
}

void BotPlayer::PlayTurn() {
  if (GalaxyManager::Instance() == nullptr || Decided()) {
    return;
  }
  LookAround();
  builtThisTurn = false;
  SettleWithProbes();
  if (!Decided()) {
    ShipToNewColonies();
    VisitPlanets();
  }
  if (!Decided()) {
    DefendWithPlanets();
    PlaceDefenseStations();
    CommandWarships();
  }
  // A visit whose last tap missed its button is left the way a player leaves it.
  for (int tries = 0; tries < 3 && OnPlanetScreen(); ++tries) {
    BackToGalaxy();
  }
}

// --- Probes.

void BotPlayer::SettleWithProbes() {
  for (SpaceProbe *probe : Galaxy().SpaceProbes()) {
    if (probe->Owner() == Owner::Player && probe->CanSettle() && !Decided()) {
      SettleWith(*probe);
    }
  }
}

bool BotPlayer::SettleWith(SpaceProbe &probe) {
  const Planet *best = nullptr;
  for (const Planet *planet : Galaxy().Planets()) {
    const bool reachable = planet->Owner() == Owner::None &&
                           sf::Vec2::Distance(At(planet->Object()), At(probe.Object())) <= probe.Range();
    const bool better = best == nullptr || (IsNovice() ? SightOrder(*planet) < SightOrder(*best)
                                                       : SettleValue(*planet) > SettleValue(*best));
    if (reachable && better) {
      best = planet;
    }
  }
  if (best == nullptr) {
    return false;
  }
  // A planet with no room for a residence only when nothing better is seen ahead on the course.
  if (best->Type() == PlanetType::Uninhabitable && !IsNovice()) {
    for (const Planet *planet : Galaxy().Planets()) {
      if (planet->Owner() == Owner::None && Discovered(planet->Object()) && planet->Type() != PlanetType::Uninhabitable &&
          MathHelper::PointToLineSegmentDistance(At(planet->Object()), At(probe.Object()), probe.TargetPosition()) <=
              probe.Range()) {
        return false;
      }
    }
  }
  const std::string name = Name(best->Object());
  hands.TapObject(probe.Object());
  if (!hands.TapPopup("Settle", At(best->Object()))) {
    return false;
  }
  hands.Wait(ScreenSwitchFrames);
  Say("settle " + name);
  Planet *settled = Galaxy().FindPlanet(name);
  if (OnPlanetScreen() && settled != nullptr) {
    ActOnPlanetScreen(*settled);
  }
  if (OnPlanetScreen()) {
    BackToGalaxy();
  }
  return true;
}

// The nearest unowned planet in sight (for the novice, the one seen first) that no probe is
// already flying past, on a clear course; with none, an unexplored spot on a clear course.
std::optional<sf::Vec2> BotPlayer::ProbeTarget(const Planet &from) const {
  const sf::Vec2 start = At(from.Object());
  const auto coveredByProbe = [this](const sf::Vec2 p) {
    for (const SpaceProbe *probe : Galaxy().SpaceProbes()) {
      if (probe->Owner() == Owner::Player &&
          MathHelper::PointToLineSegmentDistance(p, At(probe->Object()), probe->TargetPosition()) <= probe->Range()) {
        return true;
      }
    }
    return false;
  };
  std::optional<sf::Vec2> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Planet *planet : Galaxy().Planets()) {
    const sf::Vec2 p = At(planet->Object());
    const float distance = IsNovice() ? static_cast<float>(SightOrder(*planet)) : sf::Vec2::Distance(start, p);
    if (planet->Owner() != Owner::None || !Discovered(planet->Object()) || distance >= bestDistance ||
        coveredByProbe(p) || !IsCourseClear(start, p, HazardMargin)) {
      continue;
    }
    best = p;
    bestDistance = distance;
  }
  if (best) {
    return best;
  }
  return UnexploredSpot(start, ProbeMiddleWeight, coveredByProbe);
}

// Unexplored space towards the middle of the map before the rim behind home, the more so the
// greater the weight: the planets lie inside, and a probe flies on past its spot, so one sent
// inwards crosses the most of the map.
std::optional<sf::Vec2> BotPlayer::UnexploredSpot(const sf::Vec2 from, const float middleWeight,
                                                  const std::function<bool(sf::Vec2)> &skip) const {
  const sf::Rect area = Galaxy().MinimapCameraRect();
  const sf::Vec2 middle{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
  constexpr int Steps = 8;
  std::optional<sf::Vec2> best;
  float bestScore = std::numeric_limits<float>::max();
  for (int i = 0; i < Steps; ++i) {
    for (int j = 0; j < Steps; ++j) {
      const sf::Vec2 p{area.x + area.width * (static_cast<float>(i) + 0.5f) / Steps,
                       area.y + area.height * (static_cast<float>(j) + 0.5f) / Steps};
      const float score = sf::Vec2::Distance(from, p) + middleWeight * sf::Vec2::Distance(middle, p);
      if (Galaxy().ExploredTexture().IsExplored(p) || score >= bestScore || skip(p) ||
          !IsCourseClear(from, p, HazardMargin)) {
        continue;
      }
      best = p;
      bestScore = score;
    }
  }
  return best;
}

void BotPlayer::AimProbe(const Planet &from) {
  const std::optional<sf::Vec2> target = ProbeTarget(from);
  if (!target) {
    return;
  }
  // Aim just short of a planet, so the tap falls on open space rather than on the planet.
  const sf::Vec2 start = At(from.Object());
  const sf::Vec2 direction = (*target - start).Normalized();
  const float length = std::max(Warship::MinDistanceToObject, sf::Vec2::Distance(start, *target) - 250.0f);
  const sf::Vec2 point = start + direction * length;
  hands.TapWorld(point);
  if (hands.TapPopup("Launch", point)) {
    Say("launch probe from " + Name(from.Object()));
  }
}

// --- The planet screen.

void BotPlayer::VisitPlanets() {
  std::vector<std::string> names;
  for (const Planet *planet : Galaxy().Planets()) {
    if (planet->Owner() == Owner::Player) {
      names.push_back(Name(planet->Object()));
    }
  }
  for (const std::string &name : names) {
    const int visits = IsNovice() ? 1 : MaxWarshipsPerPlanetTurn;
    for (int visit = 0; visit < visits && !Decided(); ++visit) {
      Planet *planet = Galaxy().FindPlanet(name);
      if (planet == nullptr || planet->Owner() != Owner::Player || !OpenPlanetScreen(*planet)) {
        break;
      }
      const bool again = ActOnPlanetScreen(*planet);
      if (OnPlanetScreen()) {
        BackToGalaxy();
      }
      if (!again) {
        break;
      }
    }
  }
}

bool BotPlayer::OpenPlanetScreen(const Planet &planet) {
  hands.TapObject(planet.Object());
  const sf::SceneObject *window = sf::Scene::Find(std::string("/PopupCanvas/") + PopupWindowController::ObjectName);
  if (window == nullptr || !window->ActiveInHierarchy()) {
    return false;
  }
  for (const char *frame : PopupWindowController::FrameNames) {
    const sf::SceneObject *shown = window->Find(frame);
    if (shown != nullptr && shown->ActiveInHierarchy()) {
      hands.TapObject(*shown);
      break;
    }
  }
  hands.Wait(ScreenSwitchFrames);
  return OnPlanetScreen();
}

bool BotPlayer::ShowBuilding(const BuildingType type) {
  return hands.TapControl("/PlanetCanvas/Buildings/Icon" + std::to_string(ToIndex(type)));
}

sf::SceneObject *BotPlayer::RowButton(const std::string &descriptionStart) const {
  sf::SceneObject *items = sf::Scene::Find(PlanetItems);
  if (items == nullptr) {
    return nullptr;
  }
  for (sf::SceneObject *item : items->Children()) {
    if (!item->ActiveSelf() || BotHands::LabelText(item->Find("Description")).rfind(descriptionStart, 0) != 0) {
      continue;
    }
    sf::SceneObject *button = item->Find("Button");
    return button != nullptr && button->ActiveSelf() ? button : nullptr;
  }
  return nullptr;
}

bool BotPlayer::TapRowButton(const sf::SceneObject *button) const {
  const sf::SceneObject *list = sf::Scene::Find(PlanetList);
  return button != nullptr && list != nullptr && hands.TapInList(*button, *list);
}

bool BotPlayer::PressRow(const BuildingType type, const std::string &descriptionStart) {
  if (!OnPlanetScreen() || !ShowBuilding(type)) {
    return false;
  }
  return TapRowButton(RowButton(descriptionStart));
}

bool BotPlayer::ActOnPlanetScreen(Planet &planet) {
  const std::string name = Name(planet.Object());
  struct Step {
    BuildingType building;
    const char *row;
    const char *said;
  };
  // The novice builds one thing a turn.
  const auto press = [&](const std::initializer_list<Step> steps) {
    for (const Step &step : steps) {
      if (IsNovice() && builtThisTurn) {
        return;
      }
      if (PressRow(step.building, step.row)) {
        Say(step.said + name);
        builtThisTurn = true;
      }
    }
  };
  // Growing comes before arming: what makes a planet count, then a probe while there is somewhere
  // to send it, then the rest. Leaving for the map to aim the probe ends the visit; the next
  // visit goes on from there.
  press({{BuildingType::CommandCenter, "Terraforming planet", "terraform "},
         {BuildingType::Mine, "Build mine", "build mine on "},
         {BuildingType::Residence, "Build residence", "build residence on "}});
  if (!Decided() && planet.GetCommandCenter().Probe() == nullptr && ProbeTarget(planet) &&
      PressRow(BuildingType::CommandCenter, "Launch space probe")) {
    hands.Wait(ScreenSwitchFrames);
    AimProbe(planet);
    return true;
  }
  press({{BuildingType::Farm, "Build farm", "build farm on "},
         {BuildingType::MilitaryBase, "Build military base", "build military base on "}});
  // An upgrade only from a stock that leaves enough for probes and first loads.
  if (!IsNovice() && Stock(planet, ResourceType::Aluminum) >= UpgradeReserve &&
      PressRow(BuildingType::Mine, "Upgrade mine")) {
    Say("upgrade mine on " + name);
  }
  // Making a warship goes back to the galaxy screen too.
  if (MakeWarship(planet)) {
    return true;
  }
  StartProviding(planet);
  return false;
}

bool BotPlayer::MakeWarship(const Planet &planet) {
  if (!planet.GetIsBuilt(BuildingType::MilitaryBase) || !ShowBuilding(BuildingType::MilitaryBase)) {
    return false;
  }
  // Worlds to take rather than settle: bombers, and no cap on the fleet.
  const bool conquest = !Galaxy().IsColonizeObjective() || NothingLeftToSettle();
  int own = 0;
  for (const Warship *warship : Galaxy().Warships()) {
    own += warship->Owner() == Owner::Player ? 1 : 0;
  }
  // Colonising needs the resources more than a fleet; a guard that grows with the galaxy's level
  // is enough while there is somewhere left to settle.
  if (!conquest && own >= ColonyGuardSize * (1 + Galaxy().Package())) {
    return false;
  }
  // A planet that should have a defence station first gets the fighter that becomes it.
  // Taking worlds, bombers first where the galaxy has them: they are the ones made for planets.
  const WarshipType best = conquest && Warship::IsTypeAvailable(WarshipType::Bomber, Galaxy().Package())
                               ? WarshipType::Bomber
                               : WarshipType::Destroyer;
  const WarshipType first = NeedsDefenseStation(planet) ? WarshipType::Fighter : best;
  const WarshipType preference[] = {first, best, WarshipType::Destroyer, WarshipType::AssaultShip, WarshipType::Fighter};
  for (const WarshipType type : preference) {
    // Aluminum pays for probes and first loads, so a warship leaves enough of it for those.
    const int aluminum = Warship::Cost[static_cast<size_t>(ToIndex(type))].Get(ResourceType::Aluminum);
    if (aluminum > 0 && Stock(planet, ResourceType::Aluminum) - aluminum < GrowthReserve) {
      continue;
    }
    const std::string word = Warship::TypeToString(type);
    if (TapRowButton(RowButton("Make " + word))) {
      hands.Wait(ScreenSwitchFrames);
      Say("make " + word + " at " + Name(planet.Object()));
      return true;
    }
  }
  return false;
}

// A producing planet other than the capital sends what it makes to the capital.
bool BotPlayer::StartProviding(const Planet &planet) {
  const Planet *capital = Capital();
  const bool ready = planet.GetIsBuilt(BuildingType::Mine) &&
                     (planet.Type() != PlanetType::Habitable || planet.GetIsBuilt(BuildingType::Residence));
  if (capital == nullptr || capital == &planet || planet.ProvidingTo() != nullptr || !ready || Decided()) {
    return false;
  }
  const std::string capitalName = Name(capital->Object());
  if (!PressRow(BuildingType::CommandCenter, "Automatically send all resources")) {
    return false;
  }
  hands.Wait(ScreenSwitchFrames);
  const Planet *to = Galaxy().FindPlanet(capitalName);
  if (to != nullptr && hands.TapPopup("Send", At(to->Object()))) {
    Say("provide " + Name(planet.Object()) + " to " + capitalName);
    return true;
  }
  hands.TapPopup("Cancel", At(planet.Object()));
  return false;
}

void BotPlayer::BackToGalaxy() {
  hands.TapControl(PlanetBack);
  hands.Wait(ScreenSwitchFrames);
}

// --- Cargo.

// A colony without a mine or a residence gets a first load: enough for a mine and a residence,
// for a probe of its own when the sender is rich, and for terraforming when it needs it; one load at a time. It comes from the capital when the capital's
// route is open, else from the nearest own planet that has the load and an open route.
void BotPlayer::ShipToNewColonies() {
  const Planet *capital = Capital();
  if (capital == nullptr) {
    return;
  }
  std::vector<std::string> colonies;
  for (const Planet *planet : Galaxy().Planets()) {
    const std::string name = Name(planet->Object());
    const auto shipped = lastShipped.find(name);
    const bool loadOnItsWay = shipped != lastShipped.end() && Galaxy().TurnCount() - shipped->second < ReshipTurns;
    const bool cannotPay = Stock(*planet, ResourceType::Aluminum) < 20 || Stock(*planet, ResourceType::Food) < 20;
    if (planet->Owner() == Owner::Player && planet != capital && Unbuilt(*planet) && cannotPay && !loadOnItsWay) {
      colonies.push_back(name);
    }
  }
  for (const std::string &name : colonies) {
    const Planet *to = Galaxy().FindPlanet(name);
    if (to == nullptr || Decided()) {
      continue;
    }
    for (const std::string &from : Senders(*to)) {
      const Planet *sender = Galaxy().FindPlanet(from);
      to = Galaxy().FindPlanet(name);
      if (sender == nullptr || to == nullptr) {
        continue;
      }
      // The probe's share only from a sender that has aluminum to spare.
      const int aluminum = Stock(*sender, ResourceType::Aluminum) >= RichSender ? 40 : 20;
      std::vector<std::pair<ResourceType, int>> load{{ResourceType::Aluminum, aluminum}, {ResourceType::Food, 20}};
      if (to->Type() == PlanetType::Terraformable) {
        load = {{ResourceType::Aluminum, aluminum}, {ResourceType::Deuterium, 20}, {ResourceType::Food, 40}};
      }
      if (Ship(*sender, *to, load)) {
        lastShipped[name] = Galaxy().TurnCount();
        break;
      }
    }
  }
}

// The capital first, then the other own planets that are built up, nearest first: a colony
// still waiting for its own first load has nothing to give.
std::vector<std::string> BotPlayer::Senders(const Planet &to) const {
  const Planet *capital = Capital();
  std::vector<const Planet *> others;
  for (const Planet *planet : Galaxy().Planets()) {
    if (planet->Owner() == Owner::Player && planet != &to && planet != capital && !Unbuilt(*planet)) {
      others.push_back(planet);
    }
  }
  const sf::Vec2 at = At(to.Object());
  std::stable_sort(others.begin(), others.end(), [at](const Planet *a, const Planet *b) {
    return sf::Vec2::Distance(At(a->Object()), at) < sf::Vec2::Distance(At(b->Object()), at);
  });
  std::vector<std::string> names;
  if (capital != nullptr) {
    names.push_back(Name(capital->Object()));
  }
  for (const Planet *planet : others) {
    names.push_back(Name(planet->Object()));
  }
  return names;
}

bool BotPlayer::Ship(const Planet &from, const Planet &to, const std::vector<std::pair<ResourceType, int>> &load) {
  for (const auto &[type, amount] : load) {
    if (Stock(from, type) < amount) {
      return false;
    }
  }
  const std::string toName = Name(to.Object());
  const sf::Vec2 toPosition = At(to.Object());
  hands.TapObject(from.Object());
  if (!BotHands::Shown(ShippingWindowPath)) {
    return false;
  }
  // The rows scroll inside the window's list on a small screen.
  const std::string listPath = std::string(ShippingWindowPath) + "/" + ShippingWindowController::ListName;
  const sf::SceneObject *list = sf::Scene::Find(listPath);
  for (const auto &[type, amount] : load) {
    const std::string row = listPath + "/" + sf::ScrollView::ContentName + "/" + ResourcesBase::TypeToString(type);
    for (int added = 0; added + 10 <= amount; added += 10) {
      const sf::SceneObject *plusTen = sf::Scene::Find(row + "/PlusPlus");
      if (list == nullptr || plusTen == nullptr || !hands.TapInList(*plusTen, *list)) {
        break;
      }
    }
  }
  if (!hands.TapControl(std::string(ShippingWindowPath) + "/Button")) {
    return false;
  }
  if (hands.TapPopup("Send", toPosition)) {
    Say("ship to " + toName + " from " + Name(from.Object()));
    return true;
  }
  hands.TapPopup("Cancel", At(from.Object()));
  return false;
}

// --- Combat and moves.

void BotPlayer::DefendWithPlanets() {
  if (!MayAttack()) {
    return;
  }
  for (Planet *planet : Galaxy().Planets()) {
    if (planet->Owner() != Owner::Player || !Galaxy().CanAttackWarship(*planet) || Decided()) {
      continue;
    }
    const Warship *target = nullptr;
    for (const Warship *warship : Galaxy().Warships()) {
      const bool inReach = warship->Owner() == Owner::Alien && Seen(*warship) &&
                           sf::Vec2::Distance(At(warship->Object()), At(planet->Object())) <= planet->GlobalRadius();
      if (inReach && (target == nullptr || warship->Health() < target->Health())) {
        target = warship;
      }
    }
    if (target == nullptr) {
      continue;
    }
    const std::string targetName = Name(target->Object());
    const sf::Vec2 targetPosition = At(target->Object());
    hands.TapObject(planet->Object());
    hands.TapObject(target->Object());
    if (hands.TapPopup("Attack", targetPosition)) {
      Say(Name(planet->Object()) + " attacks " + targetName);
    }
  }
}

// The fleet gathers at the capital, sets out once it is FleetSize strong, waits at a staging
// point outside the target's reach until FleetSize ships or most of the fleet have come, then
// closes in together, so the planet cannot heal between lone attacks.
void BotPlayer::CommandWarships() {
  const Planet *capital = Capital();
  std::vector<std::string> names;
  int fleet = 0;
  sf::Vec2 positionSum{};
  for (const Warship *warship : Galaxy().Warships()) {
    if (warship->Owner() == Owner::Player && !warship->IsDefenseStation()) {
      names.push_back(Name(warship->Object()));
      fleet += warship->Type() != WarshipType::SupportShip ? 1 : 0;
      positionSum = positionSum + At(warship->Object());
    }
  }
  // Only read once the fleet is FleetSize strong, so never of an empty fleet.
  const sf::Vec2 fleetCentre = names.empty() ? sf::Vec2{} : positionSum * (1.0f / static_cast<float>(names.size()));
  // The fleet keeps its target until the planet is no longer alien, then takes the nearest one
  // to where the ships are, approaching from there.
  const Planet *target = nullptr;
  // Colonising, the fleet guards home until the only worlds left are the alien's.
  const bool setsOut = Galaxy().IsColonizeObjective() ? NothingLeftToSettle() : true;
  if (fleet >= FleetSize && capital != nullptr && MayAttack() && setsOut) {
    const Planet *current = Galaxy().FindPlanet(fleetTarget);
    if (current != nullptr && current->Owner() == Owner::Alien) {
      target = current;
    } else {
      approachFrom = fleetCentre;
      target = NearestAlienPlanet(approachFrom);
    }
  }
  if (target == nullptr || Name(target->Object()) != fleetTarget) {
    fleetTarget = target != nullptr ? Name(target->Object()) : std::string();
    closingIn = false;
  }
  // Conquering asks for every alien planet with a residence: while none is known, the fleet
  // searches unexplored space, taking what it meets on the way.
  const bool searching = fleet >= FleetSize && MayAttack() && !Galaxy().IsColonizeObjective() &&
                         (target == nullptr || !target->GetIsBuilt(BuildingType::Residence));
  if (!searching) {
    searchSpot.reset();
  } else if (!searchSpot || Galaxy().ExploredTexture().IsExplored(*searchSpot)) {
    searchSpot = UnexploredSpot(fleetCentre, FleetMiddleWeight, [](sf::Vec2) { return false; });
    if (searchSpot) {
      Say("fleet searches " + std::to_string(static_cast<int>(searchSpot->x)) + ", " +
          std::to_string(static_cast<int>(searchSpot->y)));
    }
  }
  std::optional<sf::Vec2> staging;
  if (target != nullptr) {
    const sf::Vec2 goal = At(target->Object());
    staging = goal + (approachFrom - goal).Normalized() * StagingDistance;
    int gathered = 0;
    for (const std::string &name : names) {
      const Warship *warship = Galaxy().FindWarship(name);
      gathered += warship != nullptr && sf::Vec2::Distance(At(warship->Object()), *staging) <= GatheredDistance ? 1 : 0;
    }
    if (!closingIn && (gathered >= FleetSize || gathered * 3 >= fleet * 2)) {
      closingIn = true;
      Say("fleet closes in on " + fleetTarget);
    }
  }
  for (const std::string &name : names) {
    Warship *warship = Galaxy().FindWarship(name);
    if (warship == nullptr || Decided() || AttackInRange(*warship)) {
      continue;
    }
    warship = Galaxy().FindWarship(name);
    if (warship == nullptr) {
      continue;
    }
    const Planet *goal = Galaxy().FindPlanet(fleetTarget);
    if (warship->Health() <= RetreatHealth && capital != nullptr) {
      MoveWarship(*warship, At(capital->Object()), capital->GlobalRadius() * 0.8f);
    } else if (searchSpot) {
      MoveWarship(*warship, *searchSpot, GatheredDistance);
    } else if (goal != nullptr && closingIn) {
      MoveWarship(*warship, At(goal->Object()), warship->Range() - AttackApproach);
    } else if (goal != nullptr && staging) {
      MoveWarship(*warship, *staging, GatheredDistance * 0.5f);
    } else if (capital != nullptr) {
      MoveWarship(*warship, At(capital->Object()), capital->GlobalRadius() * 0.8f);
    }
  }
}

// Alien warships first (weakest first), then an alien planet when conquering or when it is the
// only thing in reach.
bool BotPlayer::AttackInRange(Warship &warship) {
  if (warship.TurnEnded() || warship.Type() == WarshipType::SupportShip || !MayAttack()) {
    return false;
  }
  const sf::Vec2 position = At(warship.Object());
  const sf::SceneObject *target = nullptr;
  int targetHealth = std::numeric_limits<int>::max();
  for (const Warship *alien : Galaxy().Warships()) {
    if (alien->Owner() == Owner::Alien && Seen(*alien) &&
        sf::Vec2::Distance(At(alien->Object()), position) <= warship.Range() && alien->Health() < targetHealth) {
      target = &alien->Object();
      targetHealth = alien->Health();
    }
  }
  if (target == nullptr) {
    for (const Planet *planet : Galaxy().Planets()) {
      if (planet->Owner() == Owner::Alien && Discovered(planet->Object()) &&
          sf::Vec2::Distance(At(planet->Object()), position) <= warship.Range()) {
        target = &planet->Object();
        break;
      }
    }
  }
  if (target == nullptr) {
    return false;
  }
  const std::string shipName = Name(warship.Object());
  const std::string targetName = Name(*target);
  const sf::Vec2 targetPosition = At(*target);
  if (Galaxy().ActiveWarship() != &warship) {
    hands.TapObject(warship.Object());
  }
  hands.TapObject(*target);
  if (hands.TapPopup("Attack", targetPosition)) {
    Say(shipName + " attacks " + targetName);
    return true;
  }
  if (Galaxy().ActiveWarship() != nullptr) {
    hands.TapObject(Galaxy().ActiveWarship()->Object());
  }
  return false;
}

// Heads for a point short of the goal, on a course clear of known hazards, unless already there.
void BotPlayer::MoveWarship(Warship &warship, const sf::Vec2 towards, const float stopDistance) {
  const sf::Vec2 position = At(warship.Object());
  const float distance = sf::Vec2::Distance(position, towards);
  if (distance <= stopDistance + Warship::MinDistanceToObject) {
    return;
  }
  const sf::Vec2 direction = (position - towards).Normalized();
  const sf::Vec2 side{-direction.y, direction.x};
  const std::string name = Name(warship.Object());
  // Selects the ship, taps the point and commits; true when the move was given, or when the ship
  // cannot be selected and nothing more is worth trying.
  const auto order = [&](const sf::Vec2 point, const std::string &how) {
    if (Galaxy().ActiveWarship() != &warship) {
      hands.TapObject(warship.Object());
    }
    if (Galaxy().ActiveWarship() != &warship) {
      return true;
    }
    hands.TapWorld(point);
    if (!hands.TapPopup("Move", point)) {
      return false;
    }
    Say("move " + name + how + std::to_string(static_cast<int>(point.x)) + ", " + std::to_string(static_cast<int>(point.y)));
    return true;
  };
  // Spread the ships a little around the goal so their spots do not collide.
  for (const float offset : {0.0f, 0.35f, -0.35f, 0.7f, -0.7f, 1.1f, -1.1f}) {
    const sf::Vec2 goal = towards + (direction + side * offset).Normalized() * stopDistance;
    if (!Galaxy().IsWarshipFreeSpace(goal) || !IsCourseClear(position, goal, HazardMargin)) {
      continue;
    }
    if (sf::Vec2::Distance(warship.TargetPosition(), goal) < Warship::MinDistanceToObject && !warship.IsArrived()) {
      return;
    }
    if (order(goal, " to ")) {
      return;
    }
  }
  // A hazard stands between: halfway along a course turned aside, one side then the other, each
  // still nearer the goal than the ship is.
  for (const float turn : {0.5f, -0.5f, 0.8f, -0.8f}) {
    const sf::Vec2 ahead = (towards - position).Normalized();
    const sf::Vec2 turned{ahead.x * std::cos(turn) - ahead.y * std::sin(turn), ahead.x * std::sin(turn) + ahead.y * std::cos(turn)};
    const sf::Vec2 detour = position + turned * (distance * 0.5f);
    if (Galaxy().MinimapCameraRect().Contains(detour) && Galaxy().IsWarshipFreeSpace(detour) &&
        IsCourseClear(position, detour, HazardMargin) && order(detour, " round a hazard to ")) {
      return;
    }
  }
  if (Galaxy().ActiveWarship() != nullptr) {
    hands.TapObject(Galaxy().ActiveWarship()->Object());
  }
}

// The first player planet with a military base, else the first player planet.
Planet *BotPlayer::Capital() const {
  Planet *first = nullptr;
  for (Planet *planet : Galaxy().Planets()) {
    if (planet->Owner() != Owner::Player) {
      continue;
    }
    if (planet->GetIsBuilt(BuildingType::MilitaryBase)) {
      return planet;
    }
    first = first != nullptr ? first : planet;
  }
  return first;
}

// Of the alien planets the player has seen, those with a residence count for conquest, so they
// come first.
Planet *BotPlayer::NearestAlienPlanet(const sf::Vec2 from) const {
  Planet *best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Planet *planet : Galaxy().Planets()) {
    if (planet->Owner() != Owner::Alien || !Discovered(planet->Object())) {
      continue;
    }
    float score = sf::Vec2::Distance(from, At(planet->Object()));
    score += planet->GetIsBuilt(BuildingType::Residence) ? 0.0f : 4000.0f;
    if (score < bestScore) {
      best = planet;
      bestScore = score;
    }
  }
  return best;
}

bool BotPlayer::IsCourseClear(const sf::Vec2 from, const sf::Vec2 to, const float margin) const {
  if (IsNovice()) {
    return true;
  }
  const auto near = [&](const sf::SceneObject *container, const float range) {
    if (container == nullptr) {
      return false;
    }
    for (const sf::SceneObject *hazard : container->Children()) {
      if (Discovered(*hazard) && MathHelper::PointToLineSegmentDistance(At(*hazard), from, to) <= range + margin) {
        return true;
      }
    }
    return false;
  };
  return !near(Galaxy().asteroids, Asteroid::Range) && !near(Galaxy().blackHoles, BlackHole::Range);
}

// A player planet with a military base and no defence station near it, in a galaxy that has them;
// the expert's habit only.
bool BotPlayer::NeedsDefenseStation(const Planet &planet) const {
  if (IsNovice() || Galaxy().Package() <= 3 || planet.Owner() != Owner::Player ||
      !planet.GetIsBuilt(BuildingType::MilitaryBase)) {
    return false;
  }
  const sf::Vec2 at = At(planet.Object());
  for (const Warship *warship : Galaxy().Warships()) {
    const bool guard = warship->IsDefenseStation() || warship->Type() == WarshipType::Fighter;
    if (warship->Owner() == Owner::Player && guard &&
        sf::Vec2::Distance(At(warship->Object()), at) <= planet.GlobalRadius() * 2.0f) {
      return false;
    }
  }
  return true;
}

// A fighter standing by a planet that has no station yet becomes one where it stands.
void BotPlayer::PlaceDefenseStations() {
  if (IsNovice() || Galaxy().Package() <= 3) {
    return;
  }
  std::vector<std::string> fighters;
  for (const Warship *warship : Galaxy().Warships()) {
    if (warship->Owner() == Owner::Player && warship->Type() == WarshipType::Fighter && !warship->IsDefenseStation() &&
        warship->IsArrived() && !warship->TurnEnded()) {
      fighters.push_back(Name(warship->Object()));
    }
  }
  for (const std::string &name : fighters) {
    const Warship *fighter = Galaxy().FindWarship(name);
    if (fighter == nullptr || Decided()) {
      continue;
    }
    const Planet *guarded = nullptr;
    for (const Planet *planet : Galaxy().Planets()) {
      const bool stationed = [&] {
        for (const Warship *warship : Galaxy().Warships()) {
          if (warship->Owner() == Owner::Player && warship->IsDefenseStation() &&
              sf::Vec2::Distance(At(warship->Object()), At(planet->Object())) <= planet->GlobalRadius() * 2.0f) {
            return true;
          }
        }
        return false;
      }();
      if (planet->Owner() == Owner::Player && planet->GetIsBuilt(BuildingType::MilitaryBase) && !stationed &&
          sf::Vec2::Distance(At(fighter->Object()), At(planet->Object())) <= planet->GlobalRadius() * 2.0f) {
        guarded = planet;
        break;
      }
    }
    if (guarded == nullptr) {
      continue;
    }
    const std::string planetName = Name(guarded->Object());
    if (Galaxy().ActiveWarship() != fighter) {
      hands.TapObject(fighter->Object());
    }
    if (hands.TapControl("/Canvas/WarshipInfo/Defense")) {
      Say("defence station " + name + " at " + planetName);
    } else if (Galaxy().ActiveWarship() != nullptr) {
      hands.TapObject(Galaxy().ActiveWarship()->Object());
    }
  }
}

// --- The novice's habits.

void BotPlayer::LookAround() {
  for (const Planet *planet : Galaxy().Planets()) {
    const std::string name = Name(planet->Object());
    if (Discovered(planet->Object()) && std::find(seenPlanets.begin(), seenPlanets.end(), name) == seenPlanets.end()) {
      seenPlanets.push_back(name);
    }
  }
  if (provoked) {
    return;
  }
  for (const Planet *planet : Galaxy().Planets()) {
    provoked = provoked || (planet->Owner() == Owner::Player && planet->Health() < Planet::MaxHealth);
  }
  // A warship hurt with an alien in reach of it was shot, not struck by a hazard.
  for (const Warship *warship : Galaxy().Warships()) {
    if (warship->Owner() != Owner::Player || warship->Health() >= 100) {
      continue;
    }
    for (const Warship *alien : Galaxy().Warships()) {
      provoked = provoked || (alien->Owner() == Owner::Alien &&
                              sf::Vec2::Distance(At(alien->Object()), At(warship->Object())) <= alien->Range());
    }
  }
  if (provoked) {
    Say("attacked by the alien");
  }
}

size_t BotPlayer::SightOrder(const Planet &planet) const {
  const auto found = std::find(seenPlanets.begin(), seenPlanets.end(), Name(planet.Object()));
  return static_cast<size_t>(found - seenPlanets.begin());
}

// No unowned planet in sight could still have a residence.
bool BotPlayer::NothingLeftToSettle() const {
  for (const Planet *planet : Galaxy().Planets()) {
    if (planet->Owner() == Owner::None && planet->Type() != PlanetType::Uninhabitable && Discovered(planet->Object())) {
      return false;
    }
  }
  return true;
}
