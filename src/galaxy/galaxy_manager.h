#pragma once
// The controller of the galaxy screen and the owner of all live galaxy state: the containers of
// every planet, hazard, probe, cargo and warship, the turn counter, the galaxy's identity and
// objective, the explored map, the alien player, and what the player is in the middle of doing.
//
// Its set-up runs in Awake (so the loader, added to the screen after it, finds Instance set) and
// its start step in Start, after the loader has built the galaxy.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "galaxy/attack_ready_markers.h"
#include "galaxy/messages.h"
#include "platform/child_components.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/instance.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "platform/vec.h"
#include "world/children_by_x.h"
#include "world/galaxy_map.h"
#include "world/game_history.h"
#include "world/types.h"
#include "world/war_object.h"

class Cargo;
class CargoManager;
class ExploredTexture;
class IAlienPlayer;
class IGalaxyView;
class IProgressSaver;
class Movable;
class Planet;
class SpaceProbe;
class Warship;
class WarshipsManager;
class ResourceMap;
class ResourcesBase;

// How a galaxy ends. Once decided it is neither played on nor saved: only the result panel's
// Close answers.
enum class GalaxyResult { Undecided, Victory, Defeat };

class GalaxyManager : public sf::Behaviour, public IGalaxyMap {
public:
  static constexpr float AIAttackDelay = 1.5f;
  static constexpr float MoveDelay = 1.5f;
  // How long the turn end waits for its save to be kept for good before it plays on regardless;
  // the save's outcome still shows when it comes.
  static constexpr float SaveWaitLimit = 5.0f;
  static constexpr float ExplosionSoundFXDelay = 0.5f;
  static constexpr float SparkSoundFXDelay = 0.5f;
  static constexpr float WarpMoveDelay = 0.5f;
  static constexpr float NotClickDistanceThresholdInch = 0.2f;
  // How far in front of the attacker a shot picture starts: Shot weapons, then Laser and Bomb.
  static constexpr float ShotDistance = 45.0f;
  static constexpr float LaserShotDistance = 90.0f;

  // Names of the root's children that hold the galaxy; the loader and the screen builder use them.
  static constexpr const char *PlanetsName = "Planets";
  static constexpr const char *AsteroidsName = "Asteroids";
  static constexpr const char *BlackHolesName = "BlackHoles";
  static constexpr const char *SpaceProbesName = "SpaceProbes";
  static constexpr const char *CargosName = "Cargos";
  static constexpr const char *WarpDestinationName = "WarpDestination";
  static constexpr const char *WarshipsName = "Warships";
  // Warships and probes whose fatal hit is decided wait here for their explosion to end.
  static constexpr const char *WrecksName = "Wrecks";
  static constexpr const char *GuidanceName = "Guidance";
  static constexpr const char *SelectedName = "Selected";
  static constexpr const char *MoveTargetName = "MoveTarget";

  using AlienPlayerMaker = std::function<std::unique_ptr<IAlienPlayer>(GalaxyManager &galaxy)>;
  // The alien side is made with the controller, by a maker from the layer that wires the screen.
  explicit GalaxyManager(const AlienPlayerMaker &makeAlienPlayer);
  ~GalaxyManager() override;

  static GalaxyManager *Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // --- Scene references: children of the root, bound (or made) in set-up.
  sf::SceneObject *planets = nullptr;
  sf::SceneObject *asteroids = nullptr;
  sf::SceneObject *blackHoles = nullptr;
  sf::SceneObject *spaceProbes = nullptr;
  sf::SceneObject *cargos = nullptr;
  sf::SceneObject *warpDestination = nullptr;
  WarshipsManager *warshipsManager = nullptr;
  sf::SceneObject *wrecks = nullptr;
  sf::SceneObject *selected = nullptr;
  sf::SceneObject *moveTarget = nullptr;

  // --- The world's view of the galaxy (see IGalaxyMap).
  sf::SceneObject *PlanetContainer() const override { return planets; }
  sf::SceneObject *AsteroidContainer() const override { return asteroids; }
  sf::SceneObject *BlackHoleContainer() const override { return blackHoles; }
  sf::SceneObject *SpaceProbeContainer() const override { return spaceProbes; }
  ResourcesBase *AlienResources() const override;
  int TakeWarshipNumber() override { return newWarshipNumber++; }
  const std::string &MaskSprite() const override { return maskSprite; }
  void AlienPlanetGained(Planet &planet) override;
  void AlienPlanetLost(const Planet &planet) override;

  // --- Names of what the rules create that callers hold on to; the rest are named where used.
  std::string animSpaceProbe;
  std::string maskSprite;
  // Indexed directly by a health value 0..100.
  std::vector<std::string> healthSprites;
  // World units across the move target's picture: a little larger than a warship.
  static constexpr float MoveTargetSize = 120.0f;

  // --- Galaxy identity and progress (set by the loader, written back by the autosave).
  const std::string &Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  int Package() const { return package; }
  void SetPackage(const int value) { package = value; }
  int Goal() const { return goal; }
  void SetGoal(const int value) { goal = value; }
  int TurnCount() const { return turnCount; }
  void SetTurnCount(const int value) { turnCount = value; }
  int newWarshipNumber = 0;
  ::ExploredTexture &ExploredTexture() const override { return *exploredTexture; }
  sf::Rect MinimapCameraRect() const override { return minimapCameraRect; }
  void SetMinimapCameraRect(const sf::Rect value) { minimapCameraRect = value; }
  // The alien player, made with the controller.
  IAlienPlayer *AlienPlayer() const { return alienPlayer.get(); }
  // What writes the progress at the end of a turn; none while no loader is on the screen.
  IProgressSaver *ProgressSaver() const { return progressSaver; }
  void SetProgressSaver(IProgressSaver *saver) { progressSaver = saver; }

  // --- Interaction state.
  Planet *ActivePlanet() const { return activePlanet.Get(); }
  void SetActivePlanet(Planet *planet);
  Planet *ProbeLaunchingPlanet() const { return probeLaunchingPlanet.Get(); }
  void SetProbeLaunchingPlanet(Planet *planet);
  Planet *WarpStationPlanet() const { return warpStationPlanet.Get(); }
  void SetWarpStationPlanet(Planet *planet);
  Planet *ProvidingPlanet() const { return providingPlanet.Get(); }
  void SetProvidingPlanet(Planet *planet);
  Warship *ActiveWarship() const { return activeWarship.Get(); }
  void SetActiveWarship(Warship *warship);
  GalaxyResult Result() const { return result; }
  bool IsDecided() const { return result != GalaxyResult::Undecided; }
  bool IsUIBlocked() const { return isUIBlocked; }
  void SetIsUIBlocked(const bool value) { isUIBlocked = value; }
  bool MultiTouching() const { return multiTouching; }
  void SetMultiTouching(const bool value) { multiTouching = value; }
  sf::Vec3 touchStart;
  MessageID MessageToDisplay() const { return messageToDisplay; }
  void SetMessageToDisplay(const MessageID value) { messageToDisplay = value; }
  // Raised after each increment of TurnCount; handlers read TurnCount.
  sf::Event<> onTurnCountChange;
  double firstTurnStartTime = 0.0;
  bool nextTurnGuided = false;

  // Settings, read once in the start step.
  bool attackCancelsMove = true;
  bool providingToSendFood = false;

  // --- Counting and queries.
  int PlayerPlanetCount() const;
  int ColonizedPlanetCount() const;
  int AlienColonizedPlanetCount() const;
  int MiningPlanetCount(::Owner owner) const;
  bool HasMoreThanOnePlanet() const;
  bool IsMineBuilt() const;
  int TotalSupplyProduction(::Owner owner) const;
  int TotalSupplyUse(::Owner owner) const;
  // Both sides as they stand now, for the game's history.
  TurnSample TakeTurnSample() const;
  GameHistory &History() { return history; }
  const GameHistory &History() const { return history; }
  bool IsColonizeObjective() const { return goal > 0; }
  // The first of that name; the empty name is "no reference" and matches nothing.
  Planet *FindPlanet(const std::string &planetName) const;
  Warship *FindWarship(const std::string &warshipName) const;
  static std::string GalaxySizeToString(int size);

  // Every planet, warship, probe and cargo in child order; kept until the container's children
  // change, so the many loops over them cost no rebuild.
  sf::ComponentList<Planet> Planets() const override;
  sf::ComponentList<Warship> Warships() const override;
  sf::ComponentList<SpaceProbe> SpaceProbes() const;
  sf::ComponentList<Cargo> Cargos() const;

  // --- Actions.
  // Decides the galaxy the first time its objective is met or its last player planet is lost.
  void CheckObjective() override;
  void UpdateSupply();
  // The minimap icons of every kind of map object, sized for a galaxy of this half-height.
  void SetMinimapIconScales(float halfHeight);
  void DisplayMessage(MessageID messageID, float time) override;
  // A message's text as shown: the shipping guide names the planet the player settled from.
  std::string MessageText(MessageID messageID) const;
  void ClearMessage(MessageID messageID, bool isTurnEndClear);
  bool IsMessageEmpty() const;
  SpaceProbe *CreateSpaceProbe(Planet &planet, ::Owner owner, std::optional<sf::Vec2> position = {});
  Cargo *CreateCargo(Planet &fromPlanet, Planet &toPlanet, const ResourceMap &resources,
                     std::optional<sf::Vec2> position = {});
  void UpdatePlanetDrawing(Planet &planet) override;
  void DrawMinimapSpaceProbe(SpaceProbe &probe) override;
  void DrawMinimapWarship(Warship &warship) override;
  void DestoryWarpStation() override;
  void DestroyAllCargosTo(Planet &planet) override;

  // --- End of turn.
  // The stepwise end-of-turn sequence; run it as a routine of the heads-up display's object.
  sf::Routine ProcessTurnEnd();
  // Why the arrow may not end the turn now: the command on the map that waits for a tap, or
  // Empty when nothing holds it.
  MessageID TurnEndRefusal() const;
  void ForceTurnEnd();
  void MoveCargos();
  void MoveSpaceProbes();
  void MoveWarships();
  void ProcessProvidingPlanets();
  void SendAllResources(Planet &fromPlanet, Planet &toPlanet);
  void ResetTurnEndPlanets();
  void RepairWarshipsFromSupportShip();
  void RepairWarshipsFromPlanet();
  void RepairDefenseStations();
  void RepairPlanets();

  // --- Combat.
  bool CanAttackWarship(const Planet &planet) const;
  bool CanAttack(const Warship &warship) const;
  bool CanAttack() const;
  bool CanAttackWarship(sf::Vec2 pos, float range, const Warship *self) const;
  // Shows each attack-ready marker exactly when CanAttackWarship or CanAttack holds.
  void RefreshAttackReady();
  void SetActivePlanetForAttack(Planet &planet);
  void ShowAttack(IWarObject &warObject, sf::SceneObject &targetObject, bool isTargetPlanet);
  void Attack(int attack, IWarObject &attacker, IWarObject &target, sf::SceneObject &attackerObject,
              sf::SceneObject &targetObject, bool isPlanetAttack);
  void PlayAttackedAnimation(WeaponType weaponType, sf::SceneObject &targetObject, bool isDestroyed);
  // The hit's effect; a fatal hit also takes a warship or probe out of play at once.
  void ResolveHit(WeaponType weaponType, sf::SceneObject &targetObject, bool isDestroyed);
  // From its fatal hit on, a warship or probe is gone for every rule and for the save: it leaves
  // its container, the alien's lists and the selection, and can no longer be touched. Only its
  // explosion goes on. A planet is left alone: it changes sides when its explosion ends.
  void RetireDestroyed(sf::SceneObject &object);
  // Not on its way out, and not a wreck.
  bool IsInPlay(const sf::SceneObject &object) const;
  void PlayShotAnimation(WeaponType weaponType, sf::SceneObject &attackerObject, sf::Vec2 targetPos);
  sf::Routine DelayedLevelup(sf::Ref<Warship> warship);
  void BlackHoleAttack(Movable *movable, sf::Vec2 moveStartPos, bool arrivedTarget);
  void AsteroidAttackSpaceProbe(Movable *movable, sf::Vec2 moveStartPos, bool arrivedTarget);
  void AsteroidAttackWarship(Movable *movable, sf::Vec2 moveStartPos, bool arrivedTarget);
  sf::SceneObject &CreateHealthMarker(sf::SceneObject &parent, int health) override;
  sf::SceneObject &CreateAttackReady(sf::SceneObject &parent) override;
  sf::SceneObject &CreateProvidingPlanet(sf::SceneObject &parent) override;
  void RunUpdateHealthMarker(sf::SceneObject *healthMarker, int health, float delay) override;

  // --- Player commands: per-frame input, tap routing and the command flows.
  void Update() override;
  void SelectWarship(Warship &warship);
  void DeactivateWarship();
  void ShowSelected(sf::SceneObject &object);
  void ShowPlanetWindow(Planet &planet);
  // What a press on the map closes: the planet window with its hint, the shipping window and,
  // unless kept, the information panel.
  void CloseWindows(bool keepInfoPanel);
  void ShowWarshipMove();
  void ShowWarp(Warship &warship, Planet &planet);
  sf::Routine DelayedMove(sf::Ref<Warship> warship, sf::Ref<Planet> planet);
  void ShowLaunchSpaceProbe();
  void ShowSettleSpaceProbe(SpaceProbe &spaceProbe, const std::vector<Planet *> &planetsInReach);
  void ShowSendCargo(Planet &fromPlanet, const ResourceMap &resources);
  void ShowSelectProvidingTo();
  void CreateProvidingTo(Planet &fromPlanet, Planet &toPlanet);
  void ShowSetupWarpDestination();
  void DrawWarp(Planet &planet, sf::Vec2 destination);
  // True when the spot is free for the purpose; a distance equal to a limit is too close.
  bool IsSpaceFreeSpace(sf::Vec2 p) const;
  bool IsWarshipFreeSpace(sf::Vec2 p) const;
  bool IsWarpDestinationFreeSpace(sf::Vec2 p) const;
  bool IsDefenseStationFreeSpace(const Warship &warship) const;

private:
  static sf::InstanceSlot<GalaxyManager> &Slot();
  // The parts of the attack checks that need no look at the targets.
  static bool MayAttackWarship(const Planet &planet);
  static bool MayAttack(const Warship &warship);

  // A probe launch, warp set-up or shipping-destination choice waits for its popup button.
  bool IsCommandPending() const;
  void OnPointerDown();
  void OnPointerUp();
  void RouteTap();
  void OnPlanetTap(Planet &planet);
  void OnWarshipTap(Warship &warship);
  void OnSpaceProbeTap(SpaceProbe &probe);

  void BindContainers();
  // The parts that touch probes, cargo, routes, hazards and the explored map.
  static std::shared_ptr<::ExploredTexture> MakeExploredTexture();
  void BindMapObjectContainers();
  void ExploreOwnPlanets();
  // The first of the player's probes in reach of a planet to settle, or none.
  SpaceProbe *PlayerProbeThatCanSettle() const;
  SideSample TakeSideSample(::Owner side) const;
  bool IsInBlackHole(sf::Vec2 position) const;
  void AttachHazardChecks(Movable &mover, bool isSpaceProbe);
  enum class DelayedSound { Explosion, ExplosionPlanet, Spark };
  sf::Routine PlayDelayedSound(float delay, DelayedSound sound);
  sf::Routine DelayedHealthMarker(sf::ObjectRef healthMarker, int health, float delay);

  std::string name;
  int package = 0;
  int goal = 0;
  int turnCount = 1;
  std::shared_ptr<::ExploredTexture> exploredTexture;
  GameHistory history;
  std::unique_ptr<IAlienPlayer> alienPlayer;
  sf::Rect minimapCameraRect;
  // The galaxy screen's visual side, made in set-up: popups, windows, panels, map pictures.
  IGalaxyView *view = nullptr;
  IProgressSaver *progressSaver = nullptr;
  AttackReadyMarkers<Planet> planetAttackMarkers;
  AttackReadyMarkers<Warship> warshipAttackMarkers;

  sf::Ref<Planet> activePlanet;
  sf::Ref<Planet> probeLaunchingPlanet;
  sf::Ref<Planet> warpStationPlanet;
  sf::Ref<Planet> providingPlanet;
  sf::Ref<Warship> activeWarship;
  GalaxyResult result = GalaxyResult::Undecided;
  // The player's first planet when the second was settled, for the shipping guide.
  sf::Ref<Planet> shippingGuidePlanet;
  bool isUIBlocked = false;
  bool multiTouching = false;
  MessageID messageToDisplay = MessageID::Empty;

  sf::ChildComponents<Planet> planetList;
  sf::ChildComponents<Warship> warshipList;
  sf::ChildComponents<SpaceProbe> spaceProbeList;
  sf::ChildComponents<Cargo> cargoList;
  // Each arrival is tested against the hazards near its way only.
  mutable ChildrenByX asteroidsByX;
  mutable ChildrenByX blackHolesByX;
};
