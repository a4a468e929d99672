/*
 * Builds the planet screen's object tree in code. BuildPlanetScreen makes the canvas and puts a
 * PlanetScreenFitter on it; its Fit asks PlanetScreenLayout for four rectangles and hands one to
 * each of the Add functions. Each of these creates one named part under the canvas, puts a manager
 * component on it and fills the manager's public pointers. Fit then links the building manager to
 * the other parts and has it show a building. Update runs Fit again when the canvas size changes,
 * so the part names and those pointers must hold up under repeated building.
 */
#include "planet_screen/planet_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "planet_screen/buildings_manager.h"
#include "planet_screen/planet_screen_layout.h"
#include "planet_screen/planet_sprite_loader.h"
#include "planet_screen/planet_ui_manager.h"
#include "planet_screen/planet_view_manager.h"
#include "planet_screen/resources_ui_manager.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/audio_manager.h"
#include "presentation/building_caption.h"
#include "presentation/ui_factory.h"
#include "world/building.h"
#include "world/picture_names.h"
#include "world/resources_base.h"

namespace {
// Sizes in canvas units: controls at least 120 (7 mm on a phone) and text at least 44 (2.5 mm).
// Rows grow from this height so the list shows whole rows: none is cut mid-line at rest.
constexpr float MinItemHeight = 240.0f;
// Rows are created once per build, Item0 to Item7, and handed to the manager as
// buildingWindowItems.
constexpr int ItemCount = 8;
// The building icons: two rows of three cells, each a touch target with the icon over its name.
constexpr int IconColumns = 3;
constexpr float IconCellHeight = 120.0f;
constexpr float IconCellGap = 10.0f;
constexpr float IconCellMaxWidth = 340.0f;
constexpr float IconSize = 64.0f;
constexpr float CaptionHeight = 52.0f;
// 2 * 120 + 10 = 250 units. AddBuildingWindow takes this off the window's height, so a third row
// of icons would run into the window.
constexpr float IconGridHeight = 2.0f * IconCellHeight + IconCellGap;
constexpr float TitleHeight = 90.0f;
constexpr float ButtonWidth = 230.0f;
constexpr float FigureSize = 52.0f;
constexpr float TextSize = 44.0f;
constexpr sf::Color IncrementColor{0.45f, 0.95f, 0.55f, 1.0f};
constexpr sf::Color SupplyUseColor{1.0f, 0.7f, 0.35f, 1.0f};
constexpr sf::Color SupplyProductionColor{0.5f, 0.95f, 0.6f, 1.0f};
constexpr sf::Color PositiveColor{0.9f, 0.95f, 1.0f, 1.0f};
constexpr sf::Color NegativeColor{1.0f, 0.45f, 0.42f, 1.0f};

// Layout rectangles count y down from the top left, while placements count it up, hence the sign
// change: a rectangle at y = 190 gets the offset -190.
UIPlacement FromTopLeft(const sf::Rect &rect) { return {{0.0f, 1.0f}, {rect.x, -rect.y}, {rect.width, rect.height}}; }

// The planet with its buildings standing on it; the spots are laid out for a planet 1100 wide.
PlanetViewManager &AddPlanetView(sf::SceneObject &canvas, const sf::Rect &area) {
  // The layout makes this area a square, so its width serves for both sides.
  const float side = area.width;
  // Spots and building pictures shrink by the same factor. On a planet 550 wide k is 0.5, so the
  // command center stands 95 above the middle and is 95 wide.
  const float k = side / 1100.0f;
  sf::SceneObject &view = UIFactory::CreateElement(canvas, "PlanetView", FromTopLeft(area));
  auto &manager = view.Add<PlanetViewManager>();
  manager.planetPicture =
      UIFactory::CreatePicture(view, "Planet", {{0.5f, 0.5f}, {}, {side, side}}, "").Get<sf::Image>();
  // Same center and size as the planet picture, so the overlay covers it exactly.
  manager.habitableOverlay =
      UIFactory::CreatePicture(view, "HabitableOverlay", {{0.5f, 0.5f}, {}, {side, side}}, "").Get<sf::Image>();
  struct Spot {
    BuildingType type;
    sf::Vec2 offset;
  };
  // Offsets are from the planet's center, with y up. The manager's array holds DrawnBuildingCount
  // entries, and the index below is not checked, so a further building here needs that constant
  // raised too.
  const Spot spots[] = {{BuildingType::CommandCenter, {0.0f, 190.0f}},
                        {BuildingType::Mine, {-210.0f, 20.0f}},
                        {BuildingType::Farm, {200.0f, 30.0f}},
                        {BuildingType::Residence, {-110.0f, -190.0f}},
                        {BuildingType::MilitaryBase, {140.0f, -180.0f}}};
  for (const Spot &spot : spots) {
    const std::string name = Building::TypeToString(spot.type);
    const UIPlacement placement{{0.5f, 0.5f}, {spot.offset.x * k, spot.offset.y * k}, {190.0f * k, 190.0f * k}};
    manager.buildings[static_cast<size_t>(ToIndex(spot.type))] =
        &UIFactory::CreatePicture(view, name, placement, PictureNames::PlanetBuilding(spot.type, false));
    // These three types have a second, upgraded picture in the manager. It takes the same
    // placement as the plain one, so only one of the two should be visible at a time.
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

// Back control, name and type.
PlanetUIManager &AddPlanetUI(sf::SceneObject &canvas, const sf::Rect &area) {
  sf::SceneObject &ui = UIFactory::CreateElement(canvas, "PlanetUI", FromTopLeft(area));
  auto &manager = ui.Add<PlanetUIManager>();
  // The button is a child of the object that carries the manager, so the reference held by the
  // click action goes away together with the manager when Fit rebuilds the part.
  UIFactory::CreateIconButton(ui, "Back", {{0.0f, 1.0f}, {}, {130.0f, 130.0f}}, PictureNames::IconBack,
                              [&manager] { manager.ToGalaxyScene(); });
  // The 160 is the 130 wide back control and a gap of 30. In the narrowest header that shares the
  // planet's column, 560 wide, the text still gets 400.
  const float textWidth = area.width - 160.0f;
  // PlanetUIManager::Start finds both labels by these names, and Fit looks up the type label the
  // same way to give it to the building manager.
  UIFactory::CreateLabel(ui, PlanetUIManager::PlanetNameName, {{0.0f, 1.0f}, {160.0f, 0.0f}, {textWidth, 76.0f}}, "",
                         60.0f, sf::TextAlign::Left);
  UIFactory::CreateLabel(ui, PlanetUIManager::PlanetTypeName, {{0.0f, 1.0f}, {160.0f, -80.0f}, {textWidth, 56.0f}}, "",
                         TextSize, sf::TextAlign::Left);
  return manager;
}

// Stocks and incoming amounts, each beside its resource's icon.
ResourcesUIManager &AddResourceBar(sf::SceneObject &canvas, const sf::Rect &area) {
  sf::SceneObject &bar = UIFactory::CreatePanel(canvas, "Resources", FromTopLeft(area), PictureNames::Panel);
  auto &manager = bar.Add<ResourcesUIManager>();
  // The 24 leaves equal margins of 16: the first entry starts at 16, and the last ends at 16 +
  // (width - 24) - 8 = width - 16, since each entry is 8 narrower than its step.
  const float step = (area.width - 24.0f) / static_cast<float>(ResourceTypeCount);
  for (int i = 0; i < ResourceTypeCount; ++i) {
    const auto type = static_cast<ResourceType>(i);
    const float x = 16.0f + static_cast<float>(i) * step;
    sf::SceneObject &entry = UIFactory::CreateElement(bar, ResourcesBase::TypeToString(type),
                                                      {{0.0f, 0.5f}, {x, 0.0f}, {step - 8.0f, 110.0f}});
    UIFactory::CreatePicture(entry, "Icon", {{0.0f, 0.5f}, {}, {56.0f, 56.0f}}, PictureNames::ResourceIcon(type));
    // The 62 is the 56 wide icon and a gap of 6; the labels below start at the same offset.
    const float textWidth = step - 8.0f - 62.0f;
    // The count hangs from the entry's top and the increment stands on its bottom. Two heights of
    // 54 make 108, which just fits the entry's 110.
    UIFactory::CreateLabel(entry, ResourcesUIManager::CountName, {{0.0f, 1.0f}, {62.0f, 0.0f}, {textWidth, 54.0f}}, "0",
                           TextSize, sf::TextAlign::Left);
    sf::SceneObject &increment =
        UIFactory::CreateLabel(entry, ResourcesUIManager::IncrementName,
                               {{0.0f, 0.0f}, {62.0f, 0.0f}, {textWidth, 54.0f}}, "", TextSize, sf::TextAlign::Left);
    UIFactory::LabelOf(&increment)->color = IncrementColor;
    // The index is the ResourceType, so the manager can reach an entry by type and its labels by
    // name.
    manager.resourcesIcons[static_cast<size_t>(i)] = &entry;
  }
  return manager;
}

// Adds an icon with its amount at the bottom of a row. The amount is a child of the icon, so
// hiding or moving the figure takes both along. It starts 58 from the figure's left and is step -
// 66 wide, which leaves 8 before the next figure.
sf::SceneObject &AddFigure(sf::SceneObject &item, const std::string &name, const float x, const float step,
                           const std::string &picture, const sf::Color color) {
  sf::SceneObject &figure = UIFactory::CreateElement(item, name, {{0.0f, 0.0f}, {x, 12.0f}, {FigureSize, FigureSize}});
  // The icon lets touches through, so that it does not take them from the list underneath.
  UIFactory::AddImage(figure, picture, color).blocksTouches = false;
  const float textWidth = step - FigureSize - 14.0f;
  sf::SceneObject &count = UIFactory::CreateLabel(figure, BuildingsManager::CountName,
                                                  {{0.0f, 0.5f}, {FigureSize + 6.0f, 0.0f}, {textWidth, 54.0f}}, "",
                                                  TextSize, sf::TextAlign::Left);
  // A figure keeps its size: a wider number runs into the gap beside it rather than shrink.
  UIFactory::LabelOf(&count)->overflow = sf::TextOverflow::Overflow;
  return figure;
}

// One row of the list: a description over up to three lines beside its button, and under them
// the cost figures and the supply figure, each a resource icon with its amount.
sf::SceneObject &AddItem(sf::SceneObject &content, const int index, const float width, const float itemHeight) {
  // Rows hang from the content's top, and each is 10 lower than its step to leave a gap. With a
  // step of 240, row 2 starts 480 down and is 230 high.
  const UIPlacement placement{
      {0.5f, 1.0f}, {0.0f, -static_cast<float>(index) * itemHeight}, {width, itemHeight - 10.0f}};
  sf::SceneObject &item =
      UIFactory::CreatePanel(content, "Item" + std::to_string(index), placement, PictureNames::Panel);
  item.Get<sf::Image>()->blocksTouches = false;
  // The 62 is the left margin of 22, the button's right margin of 20 and 20 between text and
  // button. In the lowest row, 230 high, the text ends 164 from the top and the figures begin at
  // 166, so more height here would make them overlap.
  sf::SceneObject &description = UIFactory::CreateLabel(
      item, BuildingsManager::DescriptionName, {{0.0f, 1.0f}, {22.0f, -8.0f}, {width - ButtonWidth - 62.0f, 156.0f}},
      "", TextSize, sf::TextAlign::Left);
  sf::Label &label = *UIFactory::LabelOf(&description);
  label.overflow = sf::TextOverflow::Wrap;
  label.verticalAlign = sf::TextVerticalAlign::Top;
  UIFactory::CreateButton(item, BuildingsManager::ButtonName, {{1.0f, 1.0f}, {-20.0f, -18.0f}, {ButtonWidth, 120.0f}},
                          "");
  // CreateButton puts the caption in a child named "Text", which is reached here by its path to
  // set the size.
  UIFactory::LabelOf(item.Find(std::string(BuildingsManager::ButtonName) + "/Text"))->fontSize = TextSize;
  // The row is divided evenly between its margins of 22, with one column more than the cost
  // figures for the supply figure.
  const float step = (width - 44.0f) / static_cast<float>(BuildingsManager::MaxCostFigures + 1);
  for (int k = 0; k < BuildingsManager::MaxCostFigures; ++k) {
    // The aluminum icon is only what a slot starts with; the slot is named by its number, not by a
    // resource.
    AddFigure(item, BuildingsManager::CostPrefix + std::to_string(k), 22.0f + static_cast<float>(k) * step, step,
              PictureNames::ResourceIcon(ResourceType::Aluminum), sf::Color::White());
  }
  const float supplyX = 22.0f + static_cast<float>(BuildingsManager::MaxCostFigures) * step;
  // Supply use and supply production share one column, so at most one of them can be shown in a
  // row.
  AddFigure(item, BuildingsManager::SupplyUseName, supplyX, step, PictureNames::IconSupply, SupplyUseColor);
  AddFigure(item, BuildingsManager::SupplyProductionName, supplyX, step, PictureNames::IconSupply,
            SupplyProductionColor);
  return item;
}

// The building icons and the window with its scrolling list, on the right.
BuildingsManager &AddBuildingWindow(sf::SceneObject &canvas, const sf::Rect &area) {
  const float windowWidth = area.width;
  const float windowHeight = area.height - IconGridHeight - PlanetScreenLayout::Gap;
  // The right margin is the list's gutter, where its scroll bar shows.
  const float listWidth = windowWidth - 2.0f * sf::ScrollView::Gutter;
  const float listHeight = windowHeight - TitleHeight - 14.0f;
  // As many rows of the minimum height as fit, then stretched to fill the list: a list 800 high
  // gives 3 rows of about 266.7. The lower bound of one row avoids dividing by zero in a list
  // under 240 high, where rows keep 240 and scroll.
  const float rows = std::max(1.0f, std::floor(listHeight / MinItemHeight));
  const float itemHeight = std::max(MinItemHeight, listHeight / rows);
  // Three cells and the two gaps between them share the width: in a window 1000 wide each cell
  // gets (1000 - 20) / 3, about 326.7.
  const float cellWidth = std::min(
      IconCellMaxWidth, (windowWidth - IconCellGap * static_cast<float>(IconColumns - 1)) / static_cast<float>(IconColumns));
  sf::SceneObject &root = UIFactory::CreateElement(canvas, "Buildings", FromTopLeft(area));
  auto &manager = root.Add<BuildingsManager>();
  for (int i = 0; i < BuildingTypeCount; ++i) {
    const auto type = static_cast<BuildingType>(i);
    // Columns count -1, 0, 1 around the center. Icon 4 falls in column 0 of the second row, at x =
    // 0 and y = -130.
    const float x = static_cast<float>(i % IconColumns - 1) * (cellWidth + IconCellGap);
    const float y = -static_cast<float>(i / IconColumns) * (IconCellHeight + IconCellGap);
    sf::SceneObject &icon = UIFactory::CreatePanel(root, "Icon" + std::to_string(i),
                                                   {{0.5f, 1.0f}, {x, y}, {cellWidth, IconCellHeight}}, PictureNames::Panel);
    icon.Add<sf::Button>();
    // The pictures carry their own disc.
    UIFactory::CreatePicture(icon, "Icon", {{0.5f, 1.0f}, {0.0f, -4.0f}, {IconSize, IconSize}}, "");
    UIFactory::CreateLabel(icon, "Caption", {{0.5f, 0.0f}, {0.0f, 2.0f}, {cellWidth - 12.0f, CaptionHeight}},
                           BuildingCaption(type), TextSize);
    manager.buildingIcons[static_cast<size_t>(i)] = &icon;
    // The manager gets the picture name for every state, indexed by building type, so it can
    // change an icon's look without building it again.
    manager.buildingAvailableIcons[static_cast<size_t>(i)] =
        PictureNames::PlanetScreenIcon(type, PlanetScreenIconState::Available);
    manager.buildingUnavailableIcons[static_cast<size_t>(i)] =
        PictureNames::PlanetScreenIcon(type, PlanetScreenIconState::Unavailable);
    manager.buildingLockedIcons[static_cast<size_t>(i)] =
        PictureNames::PlanetScreenIcon(type, PlanetScreenIconState::Locked);
    manager.buildingUpgradedIcons[static_cast<size_t>(i)] =
        PictureNames::PlanetScreenIcon(type, PlanetScreenIconState::Upgraded);
    manager.buildingWindowSprites[static_cast<size_t>(i)] = PictureNames::BuildingWindow(type);
  }
  for (int i = 0; i < ResourceTypeCount; ++i) {
    manager.resourceIcons[static_cast<size_t>(i)] = PictureNames::ResourceIcon(static_cast<ResourceType>(i));
  }
  // The window stands on the area's bottom and the icons hang from its top; the Gap taken off
  // windowHeight is what separates them.
  sf::SceneObject &window = UIFactory::CreatePanel(root, "Window", {{0.5f, 0.0f}, {}, {windowWidth, windowHeight}},
                                                   PictureNames::BuildingWindow(BuildingType::CommandCenter));
  manager.buildingWindow = window.Get<sf::Image>();
  manager.buildingName = UIFactory::LabelOf(&UIFactory::CreateLabel(
      window, "Title", {{0.5f, 1.0f}, {0.0f, -12.0f}, {windowWidth - 60.0f, 76.0f}}, "", 52.0f));
  sf::SceneObject &list =
      UIFactory::CreateElement(window, "List", {{0.5f, 1.0f}, {0.0f, -TitleHeight}, {listWidth, listHeight}});
  manager.scrollView = &list.Add<sf::ScrollView>();
  // ScrollView defines the name for its content, so the object must carry exactly that one. It
  // starts as high as the list, and the manager receives it below along with the row height.
  sf::SceneObject &content =
      UIFactory::CreateElement(list, sf::ScrollView::ContentName, {{0.5f, 1.0f}, {}, {listWidth, listHeight}});
  for (int i = 0; i < ItemCount; ++i) {
    manager.buildingWindowItems.push_back(&AddItem(content, i, listWidth, itemHeight));
  }
  manager.itemsObject = &content;
  manager.itemHeight = itemHeight;
  manager.positiveTextColor = PositiveColor;
  manager.negativeTextColor = NegativeColor;
  return manager;
}
// The layout picks one of several arrangements for the canvas's shape, so the parts cannot just
// stretch with the window: when a window is resized or a phone turned while the screen is open,
// the parts are built again for the new size, on the building the player was looking at.
class PlanetScreenFitter : public sf::Behaviour {
public:
  // Runs once from BuildPlanetScreen, when there is nothing to remove, and again from Update after
  // a size change.
  void Fit() {
    sf::SceneObject &canvas = Object();
    BuildingType shown = BuildingType::CommandCenter;
    if (buildings != nullptr) {
      // Must be read before the loop, which destroys the manager along with the "Buildings" part.
      shown = buildings->ActiveBuildingType();
      // These are the names the four Add functions give their parts; a renamed part must be
      // renamed here too, or the old one would stay under the new.
      for (const char *part : {"PlanetView", "PlanetUI", "Resources", "Buildings"}) {
        // At once, so that nothing finds the old part under the same name for the rest of the frame.
        sf::Scene::DestroyImmediate(canvas.Find(part));
      }
    }
    fittedTo = PlanetScreenLayout::CanvasSize();
    const PlanetScreenLayout layout = PlanetScreenLayout::For(fittedTo.x, fittedTo.y);
    PlanetViewManager &view = AddPlanetView(canvas, layout.planet);
    PlanetUIManager &planetUI = AddPlanetUI(canvas, layout.header);
    ResourcesUIManager &resources = AddResourceBar(canvas, layout.resources);
    // Replaces the pointer to the manager destroyed above.
    buildings = &AddBuildingWindow(canvas, layout.buildings);
    // The building manager works with the other parts, so it gets its links once they all exist
    // and before ShowOnStart uses it.
    buildings->planetViewManager = &view;
    buildings->resourcesUIManager = &resources;
    buildings->planetType = UIFactory::LabelOf(planetUI.Object().Find(PlanetUIManager::PlanetTypeName));
    buildings->ShowOnStart(shown);
  }

  void Update() override {
    // Exact comparison works, since an unchanged screen size and scale give the same floats each
    // time.
    if (PlanetScreenLayout::CanvasSize() != fittedTo) {
      Fit();
    }
  }

private:
  // Null until the first Fit, which is how Fit tells a first build from a rebuild.
  BuildingsManager *buildings = nullptr;
  sf::Vec2 fittedTo;
};
} // namespace

void BuildPlanetScreen() {
  AudioManager::AddToScreen();
  PlanetSpriteLoader::AddToScreen();
  UIFactory::CreateScreenCamera();
  sf::SceneObject &canvas = UIFactory::CreateCanvas("PlanetCanvas", 0);
  UIFactory::CreateBackground(canvas);
  // Fit is called directly, so the parts exist when this function returns instead of after the
  // first Update.
  canvas.Add<PlanetScreenFitter>().Fit();
}
