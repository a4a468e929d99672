#pragma once
// The container of every warship of both sides: makes warships with their parts, shows their level
// badges and turns them into defence stations. Its fields name the animation sets and pictures.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/component.h"
#include "platform/vec.h"
#include "world/types.h"

class Warship;

class WarshipsManager : public sf::Behaviour {
public:
  // Standing and moving (M) animation sets per type and side (P player, A alien).
  std::string FighterP = "FighterP";
  std::string FighterPM = "FighterPM";
  std::string FighterA = "FighterA";
  std::string FighterAM = "FighterAM";
  std::string AssaultShipP = "AssaultShipP";
  std::string AssaultShipPM = "AssaultShipPM";
  std::string AssaultShipA = "AssaultShipA";
  std::string AssaultShipAM = "AssaultShipAM";
  std::string DestroyerP = "DestroyerP";
  std::string DestroyerPM = "DestroyerPM";
  std::string DestroyerA = "DestroyerA";
  std::string DestroyerAM = "DestroyerAM";
  std::string BomberP = "BomberP";
  std::string BomberPM = "BomberPM";
  std::string BomberA = "BomberA";
  std::string BomberAM = "BomberAM";
  std::string SupportShipP = "SupportShipP";
  std::string SupportShipPM = "SupportShipPM";
  std::string SupportShipA = "SupportShipA";
  std::string SupportShipAM = "SupportShipAM";
  std::string DefenseStationAnim = "DefenseStationAnim";
  // Badge pictures for levels 1 to 5, index level - 1.
  std::array<std::string, 5> levelSprites{"badge/level/1", "badge/level/2", "badge/level/3", "badge/level/4",
                                          "badge/level/5"};

  // Makes a warship under this object; an empty name takes the galaxy's next warship number.
  Warship &CreateWarship(::Owner owner, WarshipType type, const std::string &name);
  void UpdateLevel(Warship &warship) const;
  void MakeDefenseStation(Warship &warship) const;
  // After a load: ships under way show their moving animation.
  void InitializeAnimators() const;

  // The animation set of a type for a side, standing or moving.
  const std::string &AnimationSet(WarshipType type, ::Owner owner, bool moving) const;

  // Whether the way point of a warship other than `except` lies closer than Warship::Size to pos.
  bool IsWayPointTaken(sf::Vec2 pos, const Warship *except) const;
  // The warships report their way points here so that the test above looks only at the cells
  // around a point; the answer is the same as a scan over every warship.
  void Track(const Warship &warship);
  void Untrack(const Warship &warship);
  void WayPointMoved(const Warship &warship);
  // Off: the test scans every warship (kept as the reference the index is measured against).
  bool useWayPointIndex = true;

  void OnDestroy() override;

private:
  using CellKey = uint64_t;
  static CellKey CellOf(sf::Vec2 pos);
  static CellKey MakeKey(int64_t x, int64_t y);
  static int64_t CellCoordinate(float coordinate);
  bool IsTakenByScan(sf::Vec2 pos, const Warship *except) const;
  bool IsTakenInCells(sf::Vec2 pos, const Warship *except) const;
  static bool Takes(const Warship &other, sf::Vec2 pos, const Warship *except);

  std::unordered_map<CellKey, std::vector<const Warship *>> cells;
  std::unordered_map<const Warship *, CellKey> cellOf;
};
