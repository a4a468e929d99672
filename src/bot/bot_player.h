#pragma once
// A player bot: plays the player's side of a galaxy by itself, through the same taps a person
// makes on the galaxy screen and the planet screen, so the rules stay the screens' own. It is a
// reasonable opponent, not a perfect one: a few clear priorities, each decision logged as a
// "Bot: " line.
//
// Priorities, in the order of a turn: settle with every probe that can; ship a first load to
// new colonies; on each planet terraform, build mine and residence, launch a probe, build farm
// and military base, upgrade the mine, then make warships (keeping aluminum for growth) or start
// providing the capital; let planets with a military base shoot at alien warships; then each
// warship attacks what is in range, or gathers at the capital, or, once the fleet is strong
// enough (in a galaxy won by colonising, once no free world is left in sight), heads for the
// nearest alien planet it has seen. Known hazards are kept off every course,
// a warship turning aside halfway when one stands between it and its goal.
// In a galaxy with defence stations a fighter guards each planet with a military base.
//
// The novice plays with the same hands but as a first-time player does: one building a turn,
// no upgrades, probes and settling in the order planets came into sight, courses straight through
// hazards, and no shot fired until the alien has hit one of its planets or warships.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bot/bot_hands.h"
#include "platform/vec.h"
#include "world/types.h"

class GalaxyManager;
class Planet;
class SpaceProbe;
class Warship;

enum class BotSkill { Novice, Expert };

class BotPlayer {
public:
  // Warships gathered before the fleet sets out against an alien planet.
  static constexpr int FleetSize = 6;
  // How far short of its target the fleet gathers, and how close counts as gathered.
  static constexpr float StagingDistance = 900.0f;
  static constexpr float GatheredDistance = 450.0f;
  // A warship this damaged goes home to be repaired.
  static constexpr int RetreatHealth = 35;
  static constexpr int MaxWarshipsPerPlanetTurn = 4;
  // Warships kept in a galaxy won by colonising, per package level from 0.
  static constexpr int ColonyGuardSize = 2;
  // Aluminum a planet keeps before it upgrades its mine.
  static constexpr int UpgradeReserve = 60;
  // Aluminum a planet keeps when it makes a warship: a probe and a colony's first load.
  static constexpr int GrowthReserve = 35;
  // Aluminum a sender holds before a first load also carries a colony's probe.
  static constexpr int RichSender = 100;
  // Turns before a colony still without its mine, or without its residence where it can have one,
  // and still too poor to build them, is sent another first load.
  static constexpr int ReshipTurns = 8;

  BotPlayer(BotHands &hands, const BotSkill skill) : hands(hands), skill(skill) {}

  // Everything the bot does in one turn, up to (not including) ending it.
  void PlayTurn();

private:
  static GalaxyManager &Galaxy();
  static void Say(const std::string &text);
  static bool OnPlanetScreen();

  // --- Probes.
  void SettleWithProbes();
  bool SettleWith(SpaceProbe &probe);
  std::optional<sf::Vec2> ProbeTarget(const Planet &from) const;
  void AimProbe(const Planet &from);
  std::optional<sf::Vec2> UnexploredSpot(sf::Vec2 from, float middleWeight,
                                         const std::function<bool(sf::Vec2)> &skip) const;

  // --- The planet screen.
  void VisitPlanets();
  // Opens the planet's screen from its window on the map.
  bool OpenPlanetScreen(const Planet &planet);
  // Acts on the open planet screen; true when an action left for the galaxy screen with a
  // warship made (so another visit may make more).
  bool ActOnPlanetScreen(Planet &planet);
  bool ShowBuilding(BuildingType type);
  // The row button of the shown building whose description starts so; none when the row is
  // missing or offers no button (its cost check failed).
  sf::SceneObject *RowButton(const std::string &descriptionStart) const;
  bool TapRowButton(const sf::SceneObject *button) const;
  bool PressRow(BuildingType type, const std::string &descriptionStart);
  bool MakeWarship(const Planet &planet);
  bool StartProviding(const Planet &planet);
  void BackToGalaxy();

  // --- Cargo.
  void ShipToNewColonies();
  std::vector<std::string> Senders(const Planet &to) const;
  bool Ship(const Planet &from, const Planet &to, const std::vector<std::pair<ResourceType, int>> &load);

  // --- Combat and moves.
  void DefendWithPlanets();
  void CommandWarships();
  bool AttackInRange(Warship &warship);
  void MoveWarship(Warship &warship, sf::Vec2 towards, float stopDistance);
  Planet *Capital() const;
  Planet *NearestAlienPlanet(sf::Vec2 from) const;
  bool IsCourseClear(sf::Vec2 from, sf::Vec2 to, float margin) const;
  bool NothingLeftToSettle() const;
  void PlaceDefenseStations();
  bool NeedsDefenseStation(const Planet &planet) const;

  // --- The novice's habits.
  bool IsNovice() const { return skill == BotSkill::Novice; }
  // Notes planets that came into sight since the last turn, and whether the alien has hit back.
  void LookAround();
  // The place of a planet in the order it came into sight; unseen ones come last.
  size_t SightOrder(const Planet &planet) const;
  bool MayAttack() const { return !IsNovice() || provoked; }

  bool Decided() const;

  BotHands &hands;
  const BotSkill skill;
  std::vector<std::string> seenPlanets;
  bool provoked = false;
  bool builtThisTurn = false;
  // The alien planet the fleet goes for, and whether it has gathered and closes in.
  std::string fleetTarget;
  bool closingIn = false;
  // Where the fleet stood when it chose its target: it gathers on that side of the target.
  sf::Vec2 approachFrom{};
  // The unexplored spot the fleet heads for while no alien planet it must conquer is known.
  std::optional<sf::Vec2> searchSpot;
  // The turn each colony was last sent a first load, by planet name.
  std::map<std::string, int> lastShipped;
};
