/*
 * Builds warship objects part by part, keeps their badge, station and animation visuals, and
 * answers whether a spot is claimed by another ship's way point. The answer comes from two
 * mirrored maps, one from a grid cell to the ships whose way points lie in it, the other from a
 * ship to its cell. Track, WayPointMoved and Untrack keep the maps in step, and the cell search
 * finds only ships reported through them. The exact way point is still read from the ship, so the
 * cells merely narrow the search.
 */
#include "world/warships_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing.h"
#include "platform/line_shapes.h"
#include "platform/physics.h"
#include "platform/scene_object.h"
#include "world/galaxy_map.h"
#include "world/warship.h"

namespace {
// AnimationSet returns a reference, so its fallback needs storage that outlives the call.
const std::string NoAnimation;
} // namespace

Warship &WarshipsManager::CreateWarship(const ::Owner owner, const WarshipType type, const std::string &name) {
  IGalaxyMap *galaxy = IGalaxyMap::Of(Object());
  std::string shipName = name;
  if (shipName.empty()) {
    // A given name uses up no number; without a galaxy every unnamed ship gets number 0.
    const int number = galaxy != nullptr ? galaxy->TakeWarshipNumber() : 0;
    shipName = Warship::MakeName(type, owner, number);
  }

  sf::SceneObject &object = Object().CreateChild(shipName);
  object.SetLocalScale({static_cast<float>(Warship::Size), static_cast<float>(Warship::Size), 1.0f});
  object.Add<sf::KinematicBody>();
  object.Add<sf::TouchArea>();
  Warship &warship = object.Add<Warship>();
  warship.Initialize(type, owner);

  sf::SceneObject &sprite = object.CreateChild("Sprite");
  sprite.Add<sf::Sprite>();
  sf::Animator &animator = sprite.Add<sf::Animator>();
  auto &line = sprite.Add<sf::Line>();
  // In local space the circle drawn below stays around the ship as it moves.
  line.worldSpace = false;
  warship.SetSpriteAnimator(&animator);

  sf::SceneObject &level = object.CreateChild("Level");
  level.Add<sf::Sprite>();
  level.SetLocalScale({0.5f, 0.5f, 0.5f});
  // Just in front of the ship.
  level.SetLocalPosition({0.0f, 0.6f, -1.0f});
  UpdateLevel(warship);

  if (owner == ::Owner::Player) {
    const bool support = type == WarshipType::SupportShip;
    sf::DrawCircle(sprite, warship.LocalRange(), support ? Warship::SupportShipRangeColor : Warship::RangeColor,
                   2.0f);
    // Other types get their circle too, but it starts hidden.
    line.enabled = support;
    Observer::CreateMask(object, warship.LocalObserveRange());
  }
  animator.SetAnimationSet(AnimationSet(type, owner, false));

  if (galaxy != nullptr) {
    galaxy->CreateHealthMarker(object, 100);
    galaxy->CreateAttackReady(object);
    galaxy->DrawMinimapWarship(warship);
  }
  if (owner == ::Owner::Alien) {
    warship.RevealToPlayer();
  }
  return warship;
}

void WarshipsManager::UpdateLevel(Warship &warship) const {
  // Level 0 leaves the picture untouched. Level 1 shows index 0, and a level of 7 is cut to 5 and
  // shows index 4.
  if (warship.Level() <= 0) {
    return;
  }
  sf::SceneObject *badge = warship.Object().Find("Level");
  auto *sprite = badge != nullptr ? badge->Get<sf::Sprite>() : nullptr;
  if (sprite == nullptr) {
    return;
  }
  // A level read from a file may exceed the badges; show the highest one.
  const int index = std::min(warship.Level(), Warship::MaxLevel) - 1;
  sprite->picture = levelSprites[static_cast<size_t>(index)];
}

// Each call adds a station child, so call it once per ship. The flag is set before the minimap
// draws the ship.
void WarshipsManager::MakeDefenseStation(Warship &warship) const {
  warship.SetIsDefenseStation(true);
  warship.CancelMove();
  sf::SceneObject &station = warship.Object().CreateChild("DefenseStation");
  station.Add<sf::Sprite>();
  station.Add<sf::Animator>().SetAnimationSet(DefenseStationAnim);
  station.SetLocalScale(1.0f);
  if (IGalaxyMap *galaxy = IGalaxyMap::Of(Object())) {
    galaxy->DrawMinimapWarship(warship);
  }
}

void WarshipsManager::InitializeAnimators() const {
  for (sf::SceneObject *child : Object().Children()) {
    Warship *warship = child->Get<Warship>();
    // Arrived ships keep the standing set they got when they were created.
    if (warship == nullptr || warship->IsArrived()) {
      continue;
    }
    if (sf::Animator *animator = warship->SpriteAnimator()) {
      animator->SetAnimationSet(AnimationSet(warship->Type(), warship->Owner(), true));
    }
  }
}

const std::string &WarshipsManager::AnimationSet(const WarshipType type, const ::Owner owner,
                                                 const bool moving) const {
  const bool player = owner == ::Owner::Player;
  switch (type) {
  case WarshipType::Fighter:
    return player ? (moving ? FighterPM : FighterP) : (moving ? FighterAM : FighterA);
  case WarshipType::AssaultShip:
    return player ? (moving ? AssaultShipPM : AssaultShipP) : (moving ? AssaultShipAM : AssaultShipA);
  case WarshipType::Destroyer:
    return player ? (moving ? DestroyerPM : DestroyerP) : (moving ? DestroyerAM : DestroyerA);
  case WarshipType::Bomber:
    return player ? (moving ? BomberPM : BomberP) : (moving ? BomberAM : BomberA);
  case WarshipType::SupportShip:
    return player ? (moving ? SupportShipPM : SupportShipP) : (moving ? SupportShipAM : SupportShipA);
  default:
    return NoAnimation;
  }
}

bool WarshipsManager::IsWayPointTaken(const sf::Vec2 pos, const Warship *except) const {
  return useWayPointIndex ? IsTakenInCells(pos, except) : IsTakenByScan(pos, except);
}

// The comparison is strict: ships exactly 100 apart do not collide. A ship being destroyed no
// longer blocks, even while it is still a child or in a cell.
bool WarshipsManager::Takes(const Warship &other, const sf::Vec2 pos, const Warship *except) {
  return &other != except && !other.Object().IsDestroying() &&
         sf::Vec2::Distance(other.wayPoint, pos) < static_cast<float>(Warship::Size);
}

bool WarshipsManager::IsTakenByScan(const sf::Vec2 pos, const Warship *except) const {
  for (size_t i = 0; i < Object().ChildCount(); ++i) {
    const Warship *other = Object().Child(i)->Get<Warship>();
    if (other != nullptr && Takes(*other, pos, except)) {
      return true;
    }
  }
  return false;
}

// Cells are one ship size wide, so every way point closer than that lies in the 3 x 3 cells
// around the point's own cell.
bool WarshipsManager::IsTakenInCells(const sf::Vec2 pos, const Warship *except) const {
  // For x = 250 the cell is 2; way points less than 100 away lie between 150 and 350, so in cells
  // 1 to 3.
  const int64_t cx = CellCoordinate(pos.x);
  const int64_t cy = CellCoordinate(pos.y);
  for (int64_t x = cx - 1; x <= cx + 1; ++x) {
    for (int64_t y = cy - 1; y <= cy + 1; ++y) {
      const auto it = cells.find(MakeKey(x, y));
      if (it == cells.end()) {
        continue;
      }
      for (const Warship *other : it->second) {
        if (Takes(*other, pos, except)) {
          return true;
        }
      }
    }
  }
  return false;
}

WarshipsManager::CellKey WarshipsManager::MakeKey(const int64_t x, const int64_t y) {
  // Going through uint32_t keeps a negative y from spreading its sign bits over the x half. Cell
  // (0, -1) becomes 0x00000000FFFFFFFF.
  return (static_cast<CellKey>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

int64_t WarshipsManager::CellCoordinate(const float coordinate) {
  // Far-off or broken coordinates share the edge cells instead of overflowing.
  constexpr float Limit = 1.0e9f;
  // Rounding down keeps cells equally wide across zero: -50 falls in cell -1 and 50 in cell 0.
  const float cell = std::floor(coordinate / static_cast<float>(Warship::Size));
  // NaN is replaced first because the clamp would not bound it, and converting it to an integer is
  // undefined.
  return static_cast<int64_t>(std::isnan(cell) ? 0.0f : std::clamp(cell, -Limit, Limit));
}

WarshipsManager::CellKey WarshipsManager::CellOf(const sf::Vec2 pos) {
  return MakeKey(CellCoordinate(pos.x), CellCoordinate(pos.y));
}

// Expects a ship that is not tracked yet; otherwise its old cell would keep a pointer that cellOf
// no longer leads to.
void WarshipsManager::Track(const Warship &warship) {
  const CellKey key = CellOf(warship.wayPoint);
  cellOf[&warship] = key;
  cells[key].push_back(&warship);
}

void WarshipsManager::Untrack(const Warship &warship) {
  const auto it = cellOf.find(&warship);
  if (it == cellOf.end()) {
    return;
  }
  // Looks up the recorded cell, since the way point may already have changed. Emptied cells are
  // dropped so the map does not grow with every cell visited.
  auto cell = cells.find(it->second);
  if (cell != cells.end()) {
    std::erase(cell->second, &warship);
    if (cell->second.empty()) {
      cells.erase(cell);
    }
  }
  cellOf.erase(it);
}

void WarshipsManager::WayPointMoved(const Warship &warship) {
  const auto it = cellOf.find(&warship);
  // A move within one cell needs no update, because Takes reads the way point from the ship
  // itself. A ship not yet known gets tracked here.
  if (it != cellOf.end() && it->second == CellOf(warship.wayPoint)) {
    return;
  }
  Untrack(warship);
  Track(warship);
}

void WarshipsManager::OnDestroy() {
  // The maps hold plain pointers to ships; once they are empty, a late Untrack finds nothing and
  // returns.
  cells.clear();
  cellOf.clear();
}
