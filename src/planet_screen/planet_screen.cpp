/*
 * Builds the planet screen out of UIFactory elements and connects the managers that run it.
 * BuildPlanetScreen makes the canvas, then the Add functions for its regions create the elements,
 * attach a manager component and fill that manager's pointers. Many children take their names from
 * constants of the managers, which look them up by name at run time, so such a child can't be
 * renamed on one side only. The links between regions are set last, when all managers exist. The
 * Add functions read no game state; the managers fill in texts and figures later.
 */
#include "planet_screen/planet_screen.h"

#include <string>

#include "art/picture_names.h"
#include "front_end/audio_manager.h"
#include "planet_screen/buildings_manager.h"
#include "planet_screen/planet_sprite_loader.h"
#include "planet_screen/planet_ui_manager.h"
#include "planet_screen/planet_view_manager.h"
#include "planet_screen/resources_ui_manager.h"
#include "presentation/ui_factory.h"
#include "world/building.h"
#include "world/resources_base.h"

namespace {
// Layout in canvas units of the 1920 x 1080 reference. Controls are at least 110 units (about
// a tenth of the screen's height) and text at least 36 units, for fingers and eyes on a phone.
constexpr float ItemHeight = 200.0f;
// The rows are made once and reused for every building. GetNextAvailableItem returns null for a
// ninth, so a building that needs more rows needs a larger count.
constexpr int ItemCount = 8;
constexpr float WindowWidth = 980.0f;
constexpr float WindowHeight = 740.0f;
constexpr float ListWidth = 940.0f;
// The list shows three full rows of 200 at a time; the others are reached by scrolling. Its top
// offset of 104 plus 620 comes to 724, inside the window's 740.
constexpr float ListHeight = 620.0f;
constexpr float IconSize = 130.0f;
constexpr float FigureSize = 60.0f;
constexpr float FigureStep = 140.0f;
constexpr float TextSize = 38.0f;
constexpr float FigureTextSize = 36.0f;
constexpr sf::Color IncrementColor{0.45f, 0.95f, 0.55f, 1.0f};
constexpr sf::Color SupplyUseColor{1.0f, 0.7f, 0.35f, 1.0f};
constexpr sf::Color SupplyProductionColor{0.5f, 0.95f, 0.6f, 1.0f};
constexpr sf::Color PositiveColor{0.9f, 0.95f, 1.0f, 1.0f};
constexpr sf::Color NegativeColor{1.0f, 0.45f, 0.42f, 1.0f};

// The planet with its buildings standing on it, on the left half.
PlanetViewManager &AddPlanetView(sf::SceneObject &canvas) {
  // Anchored at the lower left corner with negative offsets, so part of the 1100-unit view lies
  // beyond the canvas edge.
  sf::SceneObject &view = UIFactory::CreateElement(canvas, "PlanetView", {{0.0f, 0.0f}, {-80.0f, -110.0f}, {1100.0f, 1100.0f}});
  auto &manager = view.Add<PlanetViewManager>();
  manager.planetPicture = UIFactory::CreatePicture(view, "Planet", {{0.5f, 0.5f}, {}, {1100.0f, 1100.0f}}, "").Get<sf::Image>();
  manager.habitableOverlay = UIFactory::CreatePicture(view, "HabitableOverlay", {{0.5f, 0.5f}, {}, {1100.0f, 1100.0f}}, "").Get<sf::Image>();
  struct Spot {
    BuildingType type;
    sf::Vec2 offset;
  };
  // Offsets run from the planet's centre, with y upwards, so the command center stands at the top.
  // The warp station has no spot here, and its entry in manager.buildings is left untouched.
  const Spot spots[] = {{BuildingType::CommandCenter, {0.0f, 190.0f}},
                        {BuildingType::Mine, {-210.0f, 20.0f}},
                        {BuildingType::Farm, {200.0f, 30.0f}},
                        {BuildingType::Residence, {-110.0f, -190.0f}},
                        {BuildingType::MilitaryBase, {140.0f, -180.0f}}};
  for (const Spot &spot : spots) {
    const std::string name = Building::TypeToString(spot.type);
    const UIPlacement placement{{0.5f, 0.5f}, spot.offset, {190.0f, 190.0f}};
    manager.buildings[static_cast<size_t>(ToIndex(spot.type))] =
        &UIFactory::CreatePicture(view, name, placement, PictureNames::PlanetBuilding(spot.type, false));
    // These are the three types BuildingsManager can upgrade. The second picture has the same
    // placement as the plain one, so showing it changes the building in place.
    if (spot.type == BuildingType::Mine || spot.type == BuildingType::Farm || spot.type == BuildingType::MilitaryBase) {
      sf::SceneObject &upgraded =
          UIFactory::CreatePicture(view, name + " Upgraded", placement, PictureNames::PlanetBuilding(spot.type, true));
      if (spot.type == BuildingType::Mine) {
        manager.MineUpgraded = &upgraded;
      } else if (spot.type == BuildingType::Farm) {
        manager.FarmUpgraded = &upgraded;
      } else {
        manager.MilitaryBaseUpgraded = &upgraded;
      }
    }
  }
  return manager;
}

// Back control, name and type in the upper left.
PlanetUIManager &AddPlanetUI(sf::SceneObject &canvas) {
  sf::SceneObject &ui = UIFactory::CreateElement(canvas, "PlanetUI", {{0.0f, 1.0f}, {30.0f, -24.0f}, {860.0f, 170.0f}});
  auto &manager = ui.Add<PlanetUIManager>();
  UIFactory::CreateIconButton(ui, "Back", {{0.0f, 1.0f}, {}, {130.0f, 130.0f}}, PictureNames::IconBack,
                              [&manager] { manager.ToGalaxyScene(); });
  UIFactory::CreateLabel(ui, PlanetUIManager::PlanetNameName, {{0.0f, 1.0f}, {160.0f, 0.0f}, {700.0f, 80.0f}}, "",
                         64.0f, sf::TextAlign::Left);
  UIFactory::CreateLabel(ui, PlanetUIManager::PlanetTypeName, {{0.0f, 1.0f}, {160.0f, -84.0f}, {700.0f, 56.0f}}, "",
                         42.0f, sf::TextAlign::Left);
  return manager;
}

// Stocks and incoming amounts along the top on the right.
ResourcesUIManager &AddResourceBar(sf::SceneObject &canvas) {
  sf::SceneObject &bar =
      UIFactory::CreatePanel(canvas, "Resources", {{1.0f, 1.0f}, {-30.0f, -24.0f}, {WindowWidth, 120.0f}}, PictureNames::Panel);
  auto &manager = bar.Add<ResourcesUIManager>();
  for (int i = 0; i < ResourceTypeCount; ++i) {
    const auto type = static_cast<ResourceType>(i);
    // Entries are 180 wide at steps of 190, leaving gaps of 10. The fifth starts at 24 + 4 * 190 =
    // 784 and ends at 964, inside the bar's 980.
    const float x = 24.0f + static_cast<float>(i) * 190.0f;
    sf::SceneObject &entry =
        UIFactory::CreateElement(bar, ResourcesBase::TypeToString(type), {{0.0f, 0.5f}, {x, 0.0f}, {180.0f, 110.0f}});
    UIFactory::CreatePicture(entry, "Icon", {{0.0f, 0.5f}, {}, {66.0f, 66.0f}}, PictureNames::ResourceIcon(type));
    UIFactory::CreateLabel(entry, ResourcesUIManager::CountName, {{0.0f, 1.0f}, {74.0f, -4.0f}, {106.0f, 54.0f}}, "0",
                           42.0f, sf::TextAlign::Left);
    sf::SceneObject &increment = UIFactory::CreateLabel(
        entry, ResourcesUIManager::IncrementName, {{0.0f, 0.0f}, {74.0f, 4.0f}, {106.0f, 46.0f}}, "", 36.0f,
        sf::TextAlign::Left);
    UIFactory::LabelOf(&increment)->color = IncrementColor;
    manager.resourcesIcons[static_cast<size_t>(i)] = &entry;
  }
  return manager;
}

// A picture with a count beside it. The label must be called CountName, since BuildingsManager
// writes the number to the child of that name.
sf::SceneObject &AddFigure(sf::SceneObject &item, const std::string &name, const float x, const std::string &picture,
                           const sf::Color color) {
  sf::SceneObject &figure = UIFactory::CreateElement(item, name, {{0.0f, 0.0f}, {x, 14.0f}, {FigureSize, FigureSize}});
  UIFactory::AddImage(figure, picture, color).blocksTouches = false;
  UIFactory::CreateLabel(figure, BuildingsManager::CountName, {{0.5f, 0.5f}, {74.0f, 0.0f}, {84.0f, 50.0f}}, "",
                         FigureTextSize, sf::TextAlign::Left);
  return figure;
}

// One row of the list: description, button, five cost figures and the two supply figures.
sf::SceneObject &AddItem(sf::SceneObject &content, const int index) {
  // Row 3 sits at y = -600 and is 192 high, which leaves a gap of 8 before row 4 at -800.
  const UIPlacement placement{{0.5f, 1.0f}, {0.0f, -static_cast<float>(index) * ItemHeight}, {ListWidth, ItemHeight - 8.0f}};
  sf::SceneObject &item = UIFactory::CreatePanel(content, "Item" + std::to_string(index), placement, PictureNames::Panel);
  item.Get<sf::Image>()->blocksTouches = false;
  sf::SceneObject &description = UIFactory::CreateLabel(item, BuildingsManager::DescriptionName,
                                                        {{0.0f, 1.0f}, {22.0f, -14.0f}, {620.0f, 96.0f}}, "", TextSize,
                                                        sf::TextAlign::Left);
  sf::Label &label = *UIFactory::LabelOf(&description);
  label.overflow = sf::TextOverflow::Wrap;
  label.verticalAlign = sf::TextVerticalAlign::Top;
  UIFactory::CreateButton(item, BuildingsManager::ButtonName, {{1.0f, 1.0f}, {-20.0f, -18.0f}, {240.0f, 112.0f}}, "");
  UIFactory::LabelOf(item.Find(std::string(BuildingsManager::ButtonName) + "/Text"))->fontSize = 42.0f;
  for (int k = 0; k < BuildingsManager::MaxCostFigures; ++k) {
    // The aluminum icon only holds the place; SetupCostUI puts in the picture of the resource it
    // shows.
    AddFigure(item, BuildingsManager::CostPrefix + std::to_string(k), 22.0f + static_cast<float>(k) * FigureStep,
              PictureNames::ResourceIcon(ResourceType::Aluminum), sf::Color::White());
  }
  // One step past the five cost figures: 22 + 5 * 140 = 722. Both supply figures share this spot,
  // which works as long as a row shows just one of them.
  const float supplyX = 22.0f + static_cast<float>(BuildingsManager::MaxCostFigures) * FigureStep;
  AddFigure(item, BuildingsManager::SupplyUseName, supplyX, PictureNames::IconSupply, SupplyUseColor);
  AddFigure(item, BuildingsManager::SupplyProductionName, supplyX, PictureNames::IconSupply, SupplyProductionColor);
  return item;
}

// The icon row and the window with its scrolling list, on the right.
BuildingsManager &AddBuildingWindow(sf::SceneObject &canvas) {
  sf::SceneObject &root = UIFactory::CreateElement(canvas, "Buildings", {{1.0f, 0.0f}, {-30.0f, 26.0f}, {WindowWidth, 900.0f}});
  auto &manager = root.Add<BuildingsManager>();
  for (int i = 0; i < BuildingTypeCount; ++i) {
    const auto type = static_cast<BuildingType>(i);
    // Subtracting 2.5 centres six icons: x runs from -400 to 400 in steps of 160, leaving 30
    // between icons 130 wide. Another number of building types needs another middle value.
    const float x = (static_cast<float>(i) - 2.5f) * 160.0f;
    sf::SceneObject &icon = UIFactory::CreateIconButton(root, "Icon" + std::to_string(i),
                                                        {{0.5f, 1.0f}, {x, 0.0f}, {IconSize, IconSize}}, "");
    // The pictures carry their own disc.
    icon.Get<sf::Image>()->color = sf::Color{1.0f, 1.0f, 1.0f, 0.0f};
    // The inner picture grows to the full button, as the button's own background has been made
    // transparent.
    icon.Find("Icon")->Get<sf::RectTransform>()->size = {IconSize, IconSize};
    manager.buildingIcons[static_cast<size_t>(i)] = &icon;
    manager.buildingAvailableIcons[static_cast<size_t>(i)] = PictureNames::PlanetScreenIcon(type, PlanetScreenIconState::Available);
    manager.buildingUnavailableIcons[static_cast<size_t>(i)] =
        PictureNames::PlanetScreenIcon(type, PlanetScreenIconState::Unavailable);
    manager.buildingLockedIcons[static_cast<size_t>(i)] = PictureNames::PlanetScreenIcon(type, PlanetScreenIconState::Locked);
    manager.buildingUpgradedIcons[static_cast<size_t>(i)] = PictureNames::PlanetScreenIcon(type, PlanetScreenIconState::Upgraded);
    manager.buildingWindowSprites[static_cast<size_t>(i)] = PictureNames::BuildingWindow(type);
  }
  for (int i = 0; i < ResourceTypeCount; ++i) {
    manager.resourceIcons[static_cast<size_t>(i)] = PictureNames::ResourceIcon(static_cast<ResourceType>(i));
  }
  sf::SceneObject &window = UIFactory::CreatePanel(root, "Window", {{0.5f, 0.0f}, {}, {WindowWidth, WindowHeight}},
                                                   PictureNames::BuildingWindow(BuildingType::CommandCenter));
  manager.buildingWindow = window.Get<sf::Image>();
  manager.buildingName = UIFactory::LabelOf(
      &UIFactory::CreateLabel(window, "Title", {{0.5f, 1.0f}, {0.0f, -14.0f}, {WindowWidth - 60.0f, 80.0f}}, "", 52.0f));
  sf::SceneObject &list = UIFactory::CreateElement(window, "List", {{0.5f, 1.0f}, {0.0f, -104.0f}, {ListWidth, ListHeight}});
  manager.scrollView = &list.Add<sf::ScrollView>();
  // ContentName is the name ScrollView publishes for its content child. The starting height is
  // provisional, as FitItems resizes it to the rows in use.
  sf::SceneObject &content =
      UIFactory::CreateElement(list, sf::ScrollView::ContentName, {{0.5f, 1.0f}, {}, {ListWidth, ListHeight}});
  for (int i = 0; i < ItemCount; ++i) {
    // Pushed from the top row down, the order in which GetNextAvailableItem hands out rows and
    // FitItems looks for the lowest.
    manager.buildingWindowItems.push_back(&AddItem(content, i));
  }
  manager.itemsObject = &content;
  // Must match the step used in AddItem, or FitItems would work out a content height that cuts off
  // the last row or leaves a blank.
  manager.itemHeight = ItemHeight;
  manager.positiveTextColor = PositiveColor;
  manager.negativeTextColor = NegativeColor;
  return manager;
}
} // namespace

void BuildPlanetScreen() {
  AudioManager::AddToScreen();
  PlanetSpriteLoader::AddToScreen();
  UIFactory::CreateScreenCamera();
  sf::SceneObject &canvas = UIFactory::CreateCanvas("PlanetCanvas", 0);
  UIFactory::CreateBackground(canvas);
  PlanetViewManager &view = AddPlanetView(canvas);
  PlanetUIManager &planetUI = AddPlanetUI(canvas);
  ResourcesUIManager &resources = AddResourceBar(canvas);
  BuildingsManager &buildings = AddBuildingWindow(canvas);
  // BuildingsManager refreshes the planet view and resource bar after an action. It tests these
  // pointers for null, so a link left out shows as a stale display, not as a crash.
  buildings.planetViewManager = &view;
  buildings.resourcesUIManager = &resources;
  // The label belongs to the planet UI, but Terraform rewrites it when the planet's type changes.
  buildings.planetType = UIFactory::LabelOf(planetUI.Object().Find(PlanetUIManager::PlanetTypeName));
}
