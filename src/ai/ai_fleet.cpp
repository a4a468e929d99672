// The alien fleet: which warship to build and when to build several in a row, attack missions
// against player planets, and the orders to idle warships (stand and fight, patrol, defend,
// retreat for repairs, or head for the mission's planet).
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "ai/ai_manager.h"
#include "ai/ai_map_view.h"
#include "galaxy/galaxy_manager.h"
#include "platform/random.h"
#include "world/building.h"
#include "world/math_helper.h"
#include "world/planet.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {
// An undamaged warship patrols; a damaged one goes for repairs.
constexpr int FullHealth = 100;

sf::Vec2 PositionOf(const Planet &planet) { return planet.Object().Position().XY(); }

int SupplyUseOf(const WarshipType type) { return Warship::SupplyUse[ToIndex(type)]; }

const ResourceMap &CostOf(const WarshipType type) { return Warship::Cost[ToIndex(type)]; }
} // namespace

// --- Production.

bool AIManager::QualifiesForWarshipMode(const WarshipType type, const int freeSupply) const {
  // With the usual non-negative thresholds passing them means the ship is affordable; a file with
  // negative ones must not get ships for free, nor build without end.
  return HasMoreThanThreshold(UseFromTempInventory(type)) && resources.HasEnoughCost(CostOf(type)) &&
         freeSupply >= SupplyUseOf(type);
}

// Looks only at supply and cost, both of which pass on an exact match. Unlike
// QualifiesForWarshipMode it ignores the stock thresholds, so it can accept a ship that would run
// the resources down.
bool AIManager::CanAffordWarship(const WarshipType type, const int freeSupply) const {
  return freeSupply >= SupplyUseOf(type) && resources.HasEnoughCost(CostOf(type));
}

// Picks a type in a fixed order of preference: bomber or destroyer first, then assault ship, then
// fighter. Each must pass QualifiesForWarshipMode against the same free supply, and None means
// that no type does. Nothing is built or paid for here.
WarshipType AIManager::CheckWarshipMode() const {
  const int freeSupply = FreeSupply();
  const bool bomberOK = Warship::IsTypeAvailable(WarshipType::Bomber, galaxy.Package()) &&
                        QualifiesForWarshipMode(WarshipType::Bomber, freeSupply);
  const bool destroyerOK = QualifiesForWarshipMode(WarshipType::Destroyer, freeSupply);
  if (bomberOK && destroyerOK) {
    // A number is drawn only when both large types qualify, so the other outcomes leave the random
    // sequence untouched. Were BomberChance 0.3, a draw of 0.25 would give a bomber and 0.7 a
    // destroyer.
    return sf::Random::Value() <= BomberChance ? WarshipType::Bomber : WarshipType::Destroyer;
  }
  if (bomberOK) {
    return WarshipType::Bomber;
  }
  if (destroyerOK) {
    return WarshipType::Destroyer;
  }
  if (QualifiesForWarshipMode(WarshipType::AssaultShip, freeSupply)) {
    return WarshipType::AssaultShip;
  }
  if (QualifiesForWarshipMode(WarshipType::Fighter, freeSupply)) {
    return WarshipType::Fighter;
  }
  return WarshipType::None;
}

// Works down from destroyer to fighter, and a type that loses its draw or cannot be paid for hands
// over to the next. The fighter needs no draw, which makes it the fallback; None comes back only
// when even that is out of reach.
WarshipType AIManager::SelectWarshipToMake() {
  const int freeSupply = FreeSupply();
  // The draw comes first, so it is made even when the ship could not be paid.
  if (RandomPerformWork(AIRandomWork::MakeDestroyer) && CanAffordWarship(WarshipType::Destroyer, freeSupply)) {
    return WarshipType::Destroyer;
  }
  if (RandomPerformWork(AIRandomWork::MakeAssaultShip) && CanAffordWarship(WarshipType::AssaultShip, freeSupply)) {
    return WarshipType::AssaultShip;
  }
  if (CanAffordWarship(WarshipType::Fighter, freeSupply)) {
    return WarshipType::Fighter;
  }
  return WarshipType::None;
}

// Gives each alien planet with a military base an equal chance. Null means there is no such
// planet, and then no random number is drawn.
Planet *AIManager::FindPlanetToMakeWarship() const {
  std::vector<Planet *> bases;
  for (Planet *planet : planets) {
    if (planet->GetIsBuilt(BuildingType::MilitaryBase)) {
      bases.push_back(planet);
    }
  }
  if (bases.empty()) {
    return nullptr;
  }
  // The list size serves as the upper bound, so this relies on the integer Range leaving that
  // bound out: with 3 bases the draw has to be 0, 1 or 2.
  return bases[static_cast<size_t>(sf::Random::Range(0, static_cast<int>(bases.size())))];
}

// Neither supply nor cost is checked here, so the type should come from a check such as
// CheckWarshipMode or SelectWarshipToMake. When there is no base or no warship manager it returns
// false before anything is created or spent.
bool AIManager::MakeWarship(const WarshipType type) {
  Planet *planet = FindPlanetToMakeWarship();
  if (planet == nullptr || galaxy.warshipsManager == nullptr) {
    AILog("No place to make warship");
    return false;
  }
  Warship &warship = galaxy.warshipsManager->CreateWarship(Owner::Alien, type, "");
  warship.SetInitPosition(PositionOf(*planet), Planet::Size);
  AddWarship(warship);
  resources.Use(CostOf(type));
  AILog("Make " + Warship::TypeToString(type) + " " + planet->Object().Name(), &resources);
  return true;
}

// --- Attack missions.

void AIManager::SetAttackMission() {
  // Each call takes one step: try to start a mission, leave the current one running, or end it.
  // After an ending, a new mission can start at the earliest on the next call.
  if (AttackMission() == nullptr) {
    StartAttackMission();
    return;
  }
  // The mission lasts while it still has ships and its target is not alien. A target that has
  // merely lost its owner therefore keeps it going.
  if (!attackMissionWarships.empty() && AttackMission()->Owner() != Owner::Alien) {
    return;
  }
  EndAttackMission();
}

// The ships stay in the fleet. With the mission gone, MoveWarships gives them patrol orders like
// the others.
void AIManager::EndAttackMission() {
  attackMission = nullptr;
  attackMissionWarships.clear();
  AILog("End attack mission");
}

void AIManager::StartAttackMission() {
  const int shipCount = static_cast<int>(warships.size());
  // The size test comes first, so a fleet that is too small uses up no random draw.
  if (shipCount < attackMissionThreshold || !RandomPerformWork(AIRandomWork::SetAttackMission)) {
    return;
  }
  // Keeps the defenders at home before applying the cap. With 3 defenders and a cap of 5, 10 ships
  // give min(7, 5) = 5 and 6 ships give min(3, 5) = 3.
  const int maxFleetSize = std::min(shipCount - defenseWarshipsMinSize, attackWarshipsMaxSize);
  // Tuning that leaves no ship to send (threshold below the defence size) means no mission.
  if (maxFleetSize <= 0) {
    return;
  }
  const AIMapView view(galaxy);
  // No mission is set on entry, so a null target afterwards means that no player planet could be
  // reached by enough ships. The same view then serves to choose the fleet, so both steps judge
  // the ways alike.
  SelectAttackMission(view, maxFleetSize);
  Planet *target = AttackMission();
  if (target == nullptr) {
    return;
  }
  const std::vector<Warship *> fleet = ChooseAttackMissionWarships(view);
  if (static_cast<int>(fleet.size()) < maxFleetSize) {
    // The target was already stored by the selection, so it has to be withdrawn; otherwise a
    // mission without its fleet would remain.
    attackMission = nullptr;
    return;
  }
  attackMissionWarships.clear();
  for (const int index : MathHelper::GetRandomIndices(static_cast<int>(fleet.size()), maxFleetSize)) {
    Warship *warship = fleet[static_cast<size_t>(index)];
    // MoveWarships passes over ships still on their way, so a ship picked in mid-flight gives up
    // its old course first.
    warship->CancelMove();
    attackMissionWarships.push_back(warship);
  }
  AILog("Start attack mission to " + target->Object().Name() + " with " + std::to_string(attackMissionWarships.size()) +
        " warships");
}

void AIManager::SelectAttackMission(const int maxFleetSize) { SelectAttackMission(AIMapView(galaxy), maxFleetSize); }

// Chooses the player planet with the smallest average distance from the ships that have a clear
// way to it. When none qualifies, attackMission keeps the value it had, so the caller must clear
// it beforehand to tell the difference.
void AIManager::SelectAttackMission(const AIMapView &view, const int maxFleetSize) {
  float best = std::numeric_limits<float>::max();
  for (const AIMapView::PlanetEntry &entry : view.Planets()) {
    if (entry.owner != Owner::Player) {
      continue;
    }
    int count = 0;
    float sum = 0.0f;
    for (const Warship *warship : warships) {
      const sf::Vec2 from = warship->CurrentPosition();
      if (view.IsPathClearOfHazards(from, entry.position)) {
        ++count;
        sum += sf::Vec2::Distance(from, entry.position);
      }
    }
    // Too few ships rule a planet out however near it is. For a fleet of 3, a planet reached by
    // two ships at 50 is skipped, while one reached by three at 100, 200 and 300 counts with an
    // average of 200. The test for zero protects the division below when maxFleetSize is zero or
    // less.
    if (count == 0 || count < maxFleetSize) {
      continue;
    }
    const float average = sum / static_cast<float>(count);
    if (average < best) {
      attackMission = entry.planet;
      best = average;
    }
  }
}

// Builds a view for this one call; code that already holds one should use the overload that takes
// it.
std::vector<Warship *> AIManager::ChooseAttackMissionWarships() const {
  return ChooseAttackMissionWarships(AIMapView(galaxy));
}

std::vector<Warship *> AIManager::ChooseAttackMissionWarships(const AIMapView &view) const {
  std::vector<Warship *> fleet;
  const Planet *target = AttackMission();
  if (target == nullptr) {
    return fleet;
  }
  const sf::Vec2 to = PositionOf(*target);
  for (Warship *warship : warships) {
    if (view.IsPathClearOfHazards(warship->CurrentPosition(), to)) {
      fleet.push_back(warship);
    }
  }
  return fleet;
}

// --- Orders to idle warships.

void AIManager::MoveWarships() {
  // Orders move nothing until the movement phase, so one view serves the whole fleet.
  const AIMapView view(galaxy);
  // The loop runs over a copy, so a change to the fleet list cannot disturb the iteration.
  const std::vector<Warship *> ships = warships;
  for (Warship *warship : ships) {
    if (!warship->IsArrived()) {
      continue;
    }
    // A player warship in range: stand and fight in the next attack phase.
    if (view.IsPlayerWarshipInRange(warship->CurrentPosition(), warship->Range())) {
      continue;
    }
    if (AttackMission() != nullptr && IsInAttackMission(*warship)) {
      GiveMissionOrder(view, *warship);
    } else {
      GivePatrolOrder(view, *warship);
    }
  }
}

// Needs a mission with a living target, which MoveWarships checks first. A ship already within
// range of the planet's centre holds its position.
void AIManager::GiveMissionOrder(const AIMapView &view, Warship &warship) {
  const Planet &target = *AttackMission();
  const sf::Vec2 from = warship.CurrentPosition();
  if (sf::Vec2::Distance(from, PositionOf(target)) <= warship.Range()) {
    return;
  }
  const sf::Vec2 point = RandomPositionAroundPlanet(warship, target);
  if (!view.IsPathClearOfHazards(from, point)) {
    // A blocked ship drops out of the mission rather than wait for a clear draw.
    attackMissionWarships.erase(std::remove(attackMissionWarships.begin(), attackMissionWarships.end(), &warship),
                                attackMissionWarships.end());
    return;
  }
  warship.SetTargetPosition(point);
}

// Healthy ships defend a threatened planet nearby or else patrol between the two closest, while
// damaged ones head for a military base. Without a planet to choose from, the ship gets no order,
// whatever its health.
void AIManager::GivePatrolOrder(const AIMapView &view, Warship &warship) {
  const std::vector<Planet *> closest = SelectTwoClosestAlienPlanets(view, warship);
  if (closest.empty()) {
    return;
  }
  if (warship.Health() >= FullHealth) {
    // The list runs from nearest to farthest, so the nearer threatened planet is served first. The
    // return follows even if the way there was blocked, and the ship then waits instead of
    // patrolling.
    for (const Planet *planet : closest) {
      if (view.IsPlayerWarshipInRange(PositionOf(*planet), planet->GlobalRadius())) {
        SetTargetPositionIfSafe(view, warship, *planet);
        return;
      }
    }
    const size_t pick = static_cast<size_t>(sf::Random::Range(0, static_cast<int>(closest.size())));
    SetTargetPositionIfSafe(view, warship, *closest[pick]);
    return;
  }
  if (const Planet *base = ClosestAlienPlanetWithMilitaryBase(view, warship.CurrentPosition())) {
    SetTargetPositionIfSafe(view, warship, *base);
  }
}

void AIManager::SetTargetPositionIfSafe(Warship &warship, const Planet &planet) const {
  SetTargetPositionIfSafe(AIMapView(galaxy), warship, planet);
}

// Draws a single point and tests the way to it. If that is blocked the ship gets no order, and a
// later call tries a new point.
void AIManager::SetTargetPositionIfSafe(const AIMapView &view, Warship &warship, const Planet &planet) {
  const sf::Vec2 point = RandomPositionAroundPlanet(warship, planet);
  if (view.IsPathClearOfHazards(warship.CurrentPosition(), point)) {
    warship.SetTargetPosition(point);
  }
}

sf::Vec2 AIManager::RandomPositionAroundPlanet(const Warship &warship, const Planet &planet) {
  // Staying within 0.6 of the range leaves the planet well inside it: a range of 400 puts the ship
  // at most 240 from the centre.
  const float outer = std::nearbyint(warship.Range() * 0.6f);
  const float distance = sf::Random::Range(Planet::Size, outer);
  const sf::Vec2 direction = MathHelper::GetRandomDirectionVector();
  return PositionOf(planet) + direction * distance;
}

std::vector<Planet *> AIManager::SelectTwoClosestAlienPlanets(const Warship &warship) const {
  return SelectTwoClosestAlienPlanets(AIMapView(galaxy), warship);
}

// Visits alien planets by growing distance along x, which can never exceed the true distance. Once
// that offset passes the second-best distance, no later planet can do better and the search stops.
// The result holds zero, one or two planets, nearest first.
std::vector<Planet *> AIManager::SelectTwoClosestAlienPlanets(const AIMapView &view, const Warship &warship) {
  const sf::Vec2 from = warship.CurrentPosition();
  // The two nearest by distance, the earlier in child order first among equals.
  constexpr size_t None = std::numeric_limits<size_t>::max();
  size_t best = None;
  size_t second = None;
  float bestDistance = std::numeric_limits<float>::max();
  float secondDistance = std::numeric_limits<float>::max();
  // Visits come in order of x, not child order, so equal distances need the index to settle them.
  const auto before = [](const float distance, const size_t index, const float otherDistance, const size_t other) {
    return distance < otherDistance || (distance == otherDistance && index < other);
  };
  const auto &planets = view.Planets();
  view.AlienPlanetsByX().Outward(from.x, [&](const size_t index, const float alongX) {
    // A unit of room keeps rounding from ending the search before a planet as near as the second.
    if (alongX > secondDistance + 1.0f) {
      return false;
    }
    const AIMapView::PlanetEntry &entry = planets[index];
    const float distance = sf::Vec2::Distance(from, entry.position);
    // Already there, or the way runs through a hazard or a player planet's sight. The ways are
    // looked at only for a planet that would be one of the two.
    if (distance <= entry.globalRadius || !before(distance, index, secondDistance, second) ||
        !view.IsPathClearOfHazards(from, entry.position) || view.PlayerPlanetInPath(from, entry.position)) {
      return true;
    }
    // A new best pushes the old one down to second. Distances visited as 300, 200, 250 give best
    // 300, then 200 with 300 second, then 200 with 250 second.
    if (before(distance, index, bestDistance, best)) {
      second = best;
      secondDistance = bestDistance;
      best = index;
      bestDistance = distance;
    } else {
      second = index;
      secondDistance = distance;
    }
    return true;
  });
  std::vector<Planet *> closest;
  for (const size_t index : {best, second}) {
    if (index != None) {
      closest.push_back(planets[index].planet);
    }
  }
  return closest;
}

Planet *AIManager::ClosestAlienPlanetWithMilitaryBase(const sf::Vec2 pos) const {
  return ClosestAlienPlanetWithMilitaryBase(AIMapView(galaxy), pos);
}

// Goes by distance alone and ignores hazards; the way is tested later, in SetTargetPositionIfSafe.
// Null means that no alien planet has a base, and equal distances keep the earlier entry.
Planet *AIManager::ClosestAlienPlanetWithMilitaryBase(const AIMapView &view, const sf::Vec2 pos) {
  Planet *closest = nullptr;
  float closestDistance = std::numeric_limits<float>::max();
  for (const AIMapView::PlanetEntry &entry : view.Planets()) {
    if (entry.owner != Owner::Alien || !entry.planet->GetIsBuilt(BuildingType::MilitaryBase)) {
      continue;
    }
    const float distance = sf::Vec2::Distance(pos, entry.position);
    if (distance < closestDistance) {
      closest = entry.planet;
      closestDistance = distance;
    }
  }
  return closest;
}

bool AIManager::IsPlayerWarshipInRange(const sf::Vec2 pos, const float range) const {
  return AIMapView(galaxy).IsPlayerWarshipInRange(pos, range);
}

// Measures to the planet's centre, and a planet exactly at the range counts. It reads the galaxy's
// planets directly, without building a view.
bool AIManager::IsPlayerPlanetInRange(const Warship &alienWarship) const {
  const sf::Vec2 from = alienWarship.CurrentPosition();
  for (const Planet *planet : galaxy.Planets()) {
    if (planet->Owner() == Owner::Player && sf::Vec2::Distance(from, PositionOf(*planet)) <= alienWarship.Range()) {
      return true;
    }
  }
  return false;
}
