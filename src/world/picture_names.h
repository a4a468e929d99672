#pragma once
// The names under which the game's pictures and animation sets are registered, so game code
// does not spell them out.
#include <string>

#include "world/types.h"

// How a building shows in the planet window: not built, built, built and upgraded.
enum class BuildingIconState { Missing = 0, Built = 1, Upgraded = 2 };
// How a building shows in the planet screen's icon row.
enum class PlanetScreenIconState { Available = 0, Unavailable = 1, Locked = 2, Upgraded = 3 };

struct PictureNames {
  static constexpr int PlanetSpriteCount = 12;
  static constexpr int AsteroidSpriteCount = 4;
  static constexpr int MaxHealth = 100;
  static constexpr int MaxLevel = 5;

  // Map picture of a planet: its palette by sprite index, its look by type; the name ends in the
  // type's digit.
  static std::string Planet(const int spriteIndex, const PlanetType type) {
    return "planet/" + std::to_string(spriteIndex) + "/" + std::to_string(static_cast<int>(type));
  }
  // Belt pictures end in their index's digit.
  static std::string Asteroid(const int index) { return "asteroid/" + std::to_string(index); }
  // A warship standing still, facing along +x.
  static std::string Warship(const WarshipType type, const Owner owner) {
    return "ship/" + Side(owner) + "/" + std::to_string(ToIndex(type));
  }
  static std::string HealthBar(const int health) { return "marker/health/" + std::to_string(health); }
  static std::string LevelBadge(const int level) { return "badge/level/" + std::to_string(level); }
  static std::string MinimapPlanet(const Owner owner) {
    return "minimap/planet/" + std::to_string(static_cast<int>(owner));
  }
  // Index 0 is the defence station's icon, otherwise the owner's.
  static std::string MinimapWarship(const int index) { return "minimap/warship/" + std::to_string(index); }
  static std::string MinimapSpaceProbe(const Owner owner) {
    return "minimap/probe/" + std::to_string(static_cast<int>(owner));
  }
  static std::string ResourceIcon(const ResourceType type) {
    return "icon/resource/" + std::to_string(ToIndex(type));
  }
  // The outline of a resource's icon, for none of it.
  static std::string ResourceIconAbsent(const ResourceType type) { return ResourceIcon(type) + "/none"; }
  // The planet screen: icons in the building row, window backgrounds, buildings on the planet.
  static std::string PlanetScreenIcon(const BuildingType type, const PlanetScreenIconState state) {
    return "planet_screen/icon/" + std::to_string(ToIndex(type)) + "/" + std::to_string(static_cast<int>(state));
  }
  static std::string BuildingWindow(const BuildingType type) {
    return "planet_screen/window/" + std::to_string(ToIndex(type));
  }
  static std::string PlanetBuilding(const BuildingType type, const bool upgraded) {
    return "planet_screen/building/" + std::to_string(ToIndex(type)) + (upgraded ? "/1" : "/0");
  }
  // A shipping-window row: lit when the planet holds some of the resource, dimmed when none.
  static std::string ResourceRow(const ResourceType type, const bool available) {
    return "ui/resource_row/" + std::to_string(ToIndex(type)) + (available ? "/on" : "/off");
  }

  static constexpr const char *SpaceProbe = "probe/0";
  static constexpr const char *Cargo = "cargo";
  static constexpr const char *DefenseStation = "station/defense/0";
  static constexpr const char *BlackHole = "blackhole/0";
  static constexpr const char *SightMask = "mask/circle";
  static constexpr const char *AttackReady = "marker/attack_ready";
  static constexpr const char *ProvidingPlanet = "marker/providing";
  static constexpr const char *MoveTarget = "marker/move_target";
  static constexpr const char *Selection = "marker/selection";
  static constexpr const char *PlayerPlanetHalo = "marker/player_planet_halo";
  static constexpr const char *WarpStation = "warp/station";
  static constexpr const char *WarpDestination = "warp/destination";
  static constexpr const char *MinimapAsteroid = "minimap/asteroid";
  static constexpr const char *MinimapBlackHole = "minimap/blackhole";
  static constexpr const char *MinimapTarget = "minimap/target";
  static constexpr const char *MinimapWarpStation = "minimap/warp_station";
  static constexpr const char *MinimapWarpDestination = "minimap/warp_destination";
  static constexpr const char *MinimapFrame = "minimap/frame";
  // Far nebula (soft, drawn large) and the crisp stars in front of it.
  static constexpr const char *BackgroundNebula = "background/nebula";
  static constexpr const char *BackgroundStars = "background/stars";
  // Sliced frames for the user interface.
  static constexpr const char *Panel = "ui/panel";
  static constexpr const char *Window = "ui/window";
  static constexpr const char *Button = "ui/button";
  static constexpr const char *ButtonPressed = "ui/button_pressed";
  static constexpr const char *PopupButton = "ui/popup_button";
  static constexpr const char *RoundButton = "ui/round_button";
  static constexpr const char *Dimmer = "ui/dimmer";
  static constexpr const char *White = "ui/white";
  static constexpr const char *SliderTrack = "ui/slider_track";
  static constexpr const char *SliderKnob = "ui/slider_knob";
  static constexpr const char *Star = "ui/star";
  static constexpr const char *StarEmpty = "ui/star_empty";
  static constexpr const char *IconNextTurn = "icon/next_turn";
  static constexpr const char *IconMenu = "icon/menu";
  static constexpr const char *IconClose = "icon/close";
  static constexpr const char *IconSupply = "icon/supply";
  static constexpr const char *IconDefense = "icon/defense";
  static constexpr const char *IconBack = "icon/back";
  static constexpr const char *IconAlert = "icon/alert";

  static std::string Side(const Owner owner) { return owner == Owner::Player ? "player" : "alien"; }

  // --- Menu and tutorial.
  static constexpr int MenuGalaxyImageCount = 12;
  static constexpr int MenuIndicatorCount = 6;
  // A galaxy card, by the list entry's ImageIndex.
  static std::string MenuGalaxy(const int imageIndex) { return "menu/galaxy/" + std::to_string(imageIndex); }
  // The feature icons lit by a galaxy's package level.
  static std::string MenuIndicator(const int index, const bool lit) {
    return "menu/indicator/" + std::to_string(index) + (lit ? "/on" : "/off");
  }
  static constexpr int TutorialChapterCount = 5;
  static constexpr int TutorialPageCounts[TutorialChapterCount] = {8, 4, 2, 4, 2};
  static std::string TutorialPage(const int chapter, const int page) {
    return "tutorial/" + std::to_string(chapter) + "/" + std::to_string(page);
  }
  static constexpr const char *MenuCleared = "menu/cleared";
  static constexpr const char *IconSettings = "icon/settings";
  static constexpr const char *IconInfo = "icon/info";
  static constexpr const char *IconArrowLeft = "icon/arrow_left";
  static constexpr const char *IconArrowRight = "icon/arrow_right";
};

// Animation sets; one-shot effects show their pictures in the state named PlayState, which is
// the last state and the one end handlers listen for.
struct AnimationNames {
  static constexpr const char *PlayState = "play";
  static constexpr const char *WaitState = "wait";
  static constexpr const char *IdleState = "idle";
  static constexpr const char *LaunchState = "launch";
  static constexpr const char *MoveState = "move";
  static constexpr const char *LaunchTrigger = "launch";
  static constexpr const char *MoveTrigger = "move";
  static constexpr const char *StopTrigger = "stop";

  static constexpr const char *SpaceProbe = "animSpaceProbe";
  static constexpr const char *Shot = "animShot";
  static constexpr const char *SparkShot = "animSparkShot";
  static constexpr const char *ExplosionShot = "animExplosionShot";
  static constexpr const char *LaserShot = "animLaserShot";
  static constexpr const char *SparkLaserShot = "animSparkLaserShot";
  static constexpr const char *ExplosionLaserShot = "animExplosionLaserShot";
  static constexpr const char *SparkBombShot = "animSparkBombShot";
  static constexpr const char *ExplosionBombShot = "animExplosionBombShot";
  static constexpr const char *WarpActivate = "animWarpActivate";
  static constexpr const char *BlackHole = "blackHoleAnim";
  static constexpr const char *DefenseStation = "DefenseStationAnim";
  // The menu's sliding panel is out while this bool of its animator is set.
  static constexpr const char *ShowBool = "show";

  // "FighterP", "FighterPM", "BomberA", ... (P player, A alien, M moving).
  static std::string Warship(const WarshipType type, const Owner owner, const bool moving) {
    static const char *const prefixes[] = {"", "Fighter", "AssaultShip", "Destroyer", "Bomber", "SupportShip"};
    const int index = ToIndex(type);
    const std::string prefix = index > 0 && index < WarshipTypeCount ? prefixes[index] : "Fighter";
    return prefix + (owner == Owner::Player ? "P" : "A") + (moving ? "M" : "");
  }
};
