#pragma once
// The container of every warship of both sides: makes warships with their parts, shows their level
// badges and turns them into defence stations. Its fields name the animation sets and pictures.
#include <array>
#include <string>

#include "platform/component.h"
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
  std::string DefenseStationAnim = "DefenseStation";
  // Badge pictures for levels 1 to 5, index level - 1.
  std::array<std::string, 5> levelSprites{"level/1", "level/2", "level/3", "level/4", "level/5"};

  // Makes a warship under this object; an empty name takes the galaxy's next warship number.
  Warship &CreateWarship(::Owner owner, WarshipType type, const std::string &name);
  void UpdateLevel(Warship &warship) const;
  void MakeDefenseStation(Warship &warship) const;
  // After a load: ships under way show their moving animation.
  void InitializeAnimators() const;

  // The animation set of a type for a side, standing or moving.
  const std::string &AnimationSet(WarshipType type, ::Owner owner, bool moving) const;
};
