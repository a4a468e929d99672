#pragma once
// The planet screen's building window: a row of six building icons and, for the selected
// building, a scrolling list of rows with a description, cost figures, a supply figure and an
// action button. Every action changes the planet at once and redraws the window, or records a
// command for the galaxy screen and returns there.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "platform/vec.h"
#include "world/resources_base.h"
#include "world/types.h"

class Planet;
class PlanetViewManager;
class ResourceMap;
class ResourcesUIManager;

class BuildingsManager : public sf::Behaviour {
public:
  // Child names of a list item.
  static constexpr const char *DescriptionName = "Description";
  static constexpr const char *ButtonName = "Button";
  static constexpr const char *ButtonTextName = "Text";
  static constexpr const char *CostPrefix = "Cost_";
  static constexpr const char *CountName = "Count";
  static constexpr const char *SupplyUseName = "SupplyUse";
  static constexpr const char *SupplyProductionName = "SupplyProduction";
  static constexpr int MaxCostFigures = 5;

  void Start() override;

  void SetBuildingIcons();
  void SetBuildingIcon(BuildingType type);
  void SelectActiveBuilding(BuildingType type);
  void UpdateBuildingUI(BuildingType type);
  void DeactivateAllItems();
  sf::SceneObject *GetNextAvailableItem();
  void FitItems();
  static sf::Label *GetDescription(const sf::SceneObject &item);
  static sf::Button *GetButton(const sf::SceneObject &item);
  void SetDescription(sf::Label *description, const std::string &text, bool isPosivite) const;
  static void SetButton(sf::Button *button, const std::string &text, std::function<void()> call);
  // With the planet's stock, the figures of what it is short of show in the warning colour.
  void SetupCostUI(const ResourceMap &cost, sf::SceneObject &item, const ResourceArray *stock = nullptr) const;
  static void SetupSupplyUseUI(int supply, sf::SceneObject &item);
  static void SetupSupplyProductionUI(int supply, sf::SceneObject &item);
  // Back to the galaxy in memory.
  static void ToGalaxyScene();

  BuildingType ActiveBuildingType() const { return activeBuildingType; }
  // The building whose window opens when the screen starts.
  void ShowOnStart(const BuildingType type) { activeBuildingType = type; }

  // --- Layout.
  ResourcesUIManager *resourcesUIManager = nullptr;
  PlanetViewManager *planetViewManager = nullptr;
  sf::Label *planetType = nullptr;
  sf::Image *buildingWindow = nullptr;
  sf::Label *buildingName = nullptr;
  // By BuildingType; each has a button and an image (its child "Icon" when it has one).
  std::array<sf::SceneObject *, BuildingTypeCount> buildingIcons{};
  // Top to bottom.
  std::vector<sf::SceneObject *> buildingWindowItems;
  std::array<std::string, BuildingTypeCount> buildingAvailableIcons;
  std::array<std::string, BuildingTypeCount> buildingUnavailableIcons;
  std::array<std::string, BuildingTypeCount> buildingLockedIcons;
  std::array<std::string, BuildingTypeCount> buildingUpgradedIcons;
  std::array<std::string, BuildingTypeCount> buildingWindowSprites;
  std::array<std::string, ResourceTypeCount> resourceIcons;
  sf::Color positiveTextColor = sf::Color::White();
  sf::Color negativeTextColor{1.0f, 0.4f, 0.4f, 1.0f};
  float itemHeight = 200.0f;
  sf::SceneObject *itemsObject = nullptr;
  sf::ScrollView *scrollView = nullptr;

private:
  static Planet *ActivePlanet();
  static sf::Image *IconImage(sf::SceneObject &icon);
  const std::string &IconPicture(const Planet &planet, BuildingType type) const;

  // --- The rows of each building.
  void SetupCommandCenterUI(Planet &planet);
  void SetupMineUI(Planet &planet);
  void SetupFarmUI(Planet &planet);
  void SetupResidenceUI(Planet &planet);
  void SetupMilitaryBaseUI(Planet &planet);
  void SetupWarpStationUI(Planet &planet);
  // The offer of a building not yet standing: a "Build" button when affordable, else what is lacking.
  void OfferBuilding(const Planet &planet, BuildingType type, sf::SceneObject &item, const std::string &offer,
                     const std::string &buildingWord);
  // A row of an upgrade: its cost, and an "Upgrade" button when affordable.
  void SetupUpgradeRow(const Planet &planet, BuildingType type, const std::string &buildingWord);

  // --- The buttons' actions.
  void LaunchSpaceProbe();
  void Terraform();
  void StartProviding();
  void CancelProviding();
  void BuildBuilding(BuildingType type);
  void UpgradeBuilding(BuildingType type);
  void MakeWarship(WarshipType type);
  void MoveWarpStation();
  void BuildWarpStation();

  BuildingType activeBuildingType = BuildingType::CommandCenter;
};
