#include "presentation/galaxy_popup_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/building_caption.h"
#include "presentation/galaxy_hud_layout.h"
#include "presentation/hold_button_controller.h"
#include "presentation/popup_button_manager.h"
#include "presentation/popup_window_controller.h"
#include "presentation/shipping_window_controller.h"
#include "presentation/ui_factory.h"
#include "world/building.h"
#include "world/picture_names.h"
#include "world/resources_base.h"

namespace {
constexpr sf::Vec2 TopCenter{0.5f, 1.0f};
constexpr sf::Vec2 Center{0.5f, 0.5f};
constexpr float Width = GalaxyPopupLayout::WindowWidth;
constexpr float Font = UIFactory::BodyFontSize;

constexpr float Pad = 20.0f;
constexpr sf::Color YieldColor{0.55f, 1.0f, 0.6f, 1.0f};
constexpr float IconSize = 52.0f;
constexpr float CountHeight = 52.0f;
// A resource row: each icon with its amount under it.
constexpr float ResourceRowHeight = IconSize + CountHeight + 8.0f;
// A building cell: the icon with its short name under it, two cells to a row.
constexpr float BuildingCellHeight = IconSize + CountHeight + 8.0f;
constexpr int BuildingColumns = 2;
constexpr float NameTop = 14.0f;
constexpr float NameHeight = 60.0f;
constexpr float OwnerRowHeight = 52.0f;
constexpr float YieldsTop = NameTop + NameHeight + OwnerRowHeight + 10.0f;
constexpr float InventoryTop = YieldsTop + ResourceRowHeight;
constexpr float BuildingsHeight =
    BuildingCellHeight * static_cast<float>((BuildingTypeCount + BuildingColumns - 1) / BuildingColumns);

// Frames hang from the window's origin by their top edge.
void AddFrame(sf::SceneObject &window, const char *name, const float height, PopupWindowController &controller) {
  // The window has no size, so its top centre is its origin. All frames thus share one top edge
  // and differ in how far down they reach.
  sf::SceneObject &frame = UIFactory::CreatePanel(window, name, {TopCenter, {}, {Width, height}}, PictureNames::Window);
  frame.Add<sf::Button>().AddAction([&controller] { controller.OpenPlanetScene(); });
}

sf::SceneObject &Group(sf::SceneObject &parent, const char *name) {
  // With zero size and no offset a group's centre is its parent's centre, so nested rows still
  // measure from the window's origin: y = -215 inside "Yields" is 215 below it.
  return UIFactory::CreateElement(parent, name, {Center, {}, {0.0f, 0.0f}});
}

// An icon with a label under it, both centred on x; `top` is the icon's top edge below the window's.
sf::SceneObject &AddIconWithCaption(sf::SceneObject &parent, const std::string &name, const std::string &picture,
                                    const float x, const float top, const float width, const char *labelName,
                                    const std::string &caption) {
  sf::SceneObject &icon =
      UIFactory::CreateElement(parent, name, {Center, {x, -top - IconSize / 2.0f}, {IconSize, IconSize}});
  UIFactory::AddImage(icon, picture).blocksTouches = false;
  UIFactory::CreateLabel(icon, labelName, {Center, {0.0f, -(IconSize + CountHeight) / 2.0f - 4.0f}, {width, CountHeight}},
                         caption, Font);
  return icon;
}

constexpr float ResourceStep = (Width - 2.0f * Pad) / static_cast<float>(ResourceTypeCount);
float ResourceX(const int column) { return -Width / 2.0f + Pad + ResourceStep * (static_cast<float>(column) + 0.5f); }

// The name on top, the owner and the type on the row under it, then the yields with their amounts.
void BuildPlanetInfo(sf::SceneObject &window) {
  sf::SceneObject &info = Group(window, "PlanetInfo");
  UIFactory::CreateLabel(info, "PlanetName", {Center, {0.0f, -NameTop - NameHeight / 2.0f}, {Width - 2.0f * Pad - 120.0f, NameHeight}},
                         "", 50.0f);
  UIFactory::CreateElement(info, "AlienIcon", {Center, {-Width / 2.0f + Pad + 28.0f, -NameTop - NameHeight / 2.0f}, {52.0f, 52.0f}})
      .Add<sf::Image>()
      .picture = PictureNames::MinimapPlanet(Owner::Alien);
  const float rowY = -NameTop - NameHeight - OwnerRowHeight / 2.0f;
  constexpr float ownerWidth = 150.0f;
  UIFactory::CreateLabel(info, "PlanetOwner", {Center, {-Width / 2.0f + Pad + ownerWidth / 2.0f, rowY}, {ownerWidth, OwnerRowHeight}},
                         "", Font, sf::TextAlign::Left);
  constexpr float typeWidth = Width - 2.0f * Pad - ownerWidth - 10.0f;
  UIFactory::CreateLabel(info, "PlanetType", {Center, {Width / 2.0f - Pad - typeWidth / 2.0f, rowY}, {typeWidth, OwnerRowHeight}},
                         "", Font, sf::TextAlign::Right);
  sf::SceneObject &yields = Group(info, "Yields");
  for (int i = 0; i < ResourceTypeCount; ++i) {
    sf::SceneObject &yield =
        AddIconWithCaption(yields, "Yield_" + std::to_string(i), PictureNames::White, ResourceX(i), YieldsTop, ResourceStep, "Count", "0");
    // Green like every other gain, which tells the yields from the stocks under them.
    UIFactory::LabelOf(yield.Find("Count"))->color = YieldColor;
  }
}

// Two to a row, each icon with its short name under it.
void BuildBuildings(sf::SceneObject &parent, const float top) {
  sf::SceneObject &buildings = Group(parent, "Buildings");
  const float cell = (Width - 2.0f * Pad) / static_cast<float>(BuildingColumns);
  for (int i = 0; i < BuildingTypeCount; ++i) {
    const auto type = static_cast<BuildingType>(i);
    const float x = -Width / 2.0f + Pad + cell * (static_cast<float>(i % BuildingColumns) + 0.5f);
    const float y = top + BuildingCellHeight * static_cast<float>(i / BuildingColumns);
    AddIconWithCaption(buildings, Building::TypeToString(type),
                       PictureNames::PlanetScreenIcon(type, PlanetScreenIconState::Unavailable), x, y, cell,
                       "Caption", BuildingCaption(type));
  }
}

void BuildPlayerInfo(sf::SceneObject &window) {
  sf::SceneObject &player = Group(window, "PlayerPlanetInfo");
  sf::SceneObject &inventory = Group(player, "Inventory");
  for (int i = 0; i < ResourceTypeCount; ++i) {
    const auto type = static_cast<ResourceType>(i);
    AddIconWithCaption(inventory, ResourcesBase::TypeToString(type), PictureNames::ResourceIcon(type), ResourceX(i),
                       InventoryTop, ResourceStep, "Count", "0");
  }
  BuildBuildings(player, InventoryTop + ResourceRowHeight + 6.0f);
}

// A row of the cargo list: the resource's picture and the chosen amount, then minus, plus and
// plus ten, each a full-sized touch target.
void BuildShippingRow(sf::SceneObject &content, const ResourceType type, const float y) {
  constexpr float width = GalaxyPopupLayout::ShippingListWidth;
  sf::SceneObject &row = UIFactory::CreatePanel(content, ResourcesBase::TypeToString(type),
                                                {TopCenter, {0.0f, y}, {width, UIFactory::TouchSize}},
                                                PictureNames::ResourceRow(type, true));
  UIFactory::CreateLabel(row, "Count", {{0.0f, 0.5f}, {60.0f, 0.0f}, {88.0f, 60.0f}}, "0", 48.0f);
  const struct {
    const char *name;
    const char *text;
    float x;
  } controls[] = {{"Minus", "-", -262.0f}, {"Plus", "+", -134.0f}, {"PlusPlus", "+10", -6.0f}};
  for (const auto &control : controls) {
    sf::SceneObject &button = UIFactory::CreateButton(
        row, control.name, {{1.0f, 0.5f}, {control.x, 0.0f}, {UIFactory::TouchSize, UIFactory::TouchSize}}, control.text);
    button.Add<HoldButtonController>();
  }
}
} // namespace

sf::SceneObject &GalaxyPopupLayout::BuildPopupCanvas() {
  sf::SceneObject &canvas = sf::Scene::CreateRoot("PopupCanvas");
  canvas.Add<sf::Canvas>().mode = sf::Canvas::Mode::WorldSpace;
  canvas.Add<sf::RectTransform>().size = {0.0f, 0.0f};
  canvas.Add<PopupButtonManager>();

  sf::SceneObject &window = UIFactory::CreateElement(canvas, PopupWindowController::ObjectName, {Center, {}, {0.0f, 0.0f}});
  auto &controller = window.Add<PopupWindowController>();
  // Nobody's planet shows its yields, an alien one its buildings under them, the player's its
  // stocks between the two.
  constexpr float bottom = 14.0f;
  AddFrame(window, "FrameS", InventoryTop + bottom, controller);
  AddFrame(window, "FrameM", InventoryTop + 6.0f + BuildingsHeight + bottom, controller);
  AddFrame(window, "FrameL", InventoryTop + ResourceRowHeight + 6.0f + BuildingsHeight + bottom, controller);
  BuildPlanetInfo(window);
  BuildPlayerInfo(window);
  BuildBuildings(Group(window, "AlienPlanetInfo"), InventoryTop + 6.0f);
  return canvas;
}

float GalaxyPopupLayout::ShippingHeightFor(const float room) {
  const float rows = std::floor((room - ShippingListTop - ShippingListBottom) / ShippingRowHeight);
  return ShippingListTop + ShippingRowHeight * std::clamp(rows, 1.0f, static_cast<float>(ResourceTypeCount)) +
         ShippingListBottom;
}

// The lower right corner, over the information panel, which gives way while it is open; as
// tall as its rows, up to the message line, and the rows scroll where the screen is short.
sf::SceneObject &GalaxyPopupLayout::BuildShippingWindow(sf::SceneObject &canvas) {
  sf::SceneObject &window = UIFactory::CreatePanel(canvas, ShippingWindowController::ObjectName,
                                                   {{1.0f, 0.0f}, {-16.0f, 16.0f}, {ShippingWidth, ShippingHeight}},
                                                   PictureNames::Window);
  // The title and the Send button share the top row, so the rows fit a phone held sideways.
  UIFactory::CreateLabel(window, "Title", {{0.0f, 1.0f}, {24.0f, -14.0f}, {ShippingWidth - 250.0f, UIFactory::TouchSize}},
                         "Ship resources", UIFactory::BodyFontSize, sf::TextAlign::Left);
  constexpr float listTop = ShippingListTop;
  constexpr float listBottom = ShippingListBottom;
  sf::SceneObject &list =
      UIFactory::CreateElement(window, ShippingWindowController::ListName, {TopCenter, {0.0f, -listTop}, {ShippingListWidth, 0.0f}});
  auto &listRect = *list.Get<sf::RectTransform>();
  listRect.anchorMin = {0.5f, 0.0f};
  listRect.size.y = -(listTop + listBottom);
  list.Add<sf::ScrollView>().contentHeight = ShippingRowHeight * static_cast<float>(ResourceTypeCount);
  sf::SceneObject &content =
      UIFactory::CreateElement(list, sf::ScrollView::ContentName, {TopCenter, {}, {ShippingListWidth, 0.0f}});
  auto &contentRect = *content.Get<sf::RectTransform>();
  contentRect.anchorMin = {0.5f, 0.0f};
  for (int i = 0; i < ResourceTypeCount; ++i) {
    BuildShippingRow(content, static_cast<ResourceType>(i), -ShippingRowHeight * static_cast<float>(i));
  }
  UIFactory::CreateButton(window, "Button", {{1.0f, 1.0f}, {-16.0f, -14.0f}, {200.0f, UIFactory::TouchSize}}, "Send");
  window.Add<ShippingWindowController>();
  return window;
}
