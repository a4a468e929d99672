#include "presentation/galaxy_popup_layout.h"

#include "art/picture_names.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/galaxy_hud_layout.h"
#include "presentation/hold_button_controller.h"
#include "presentation/popup_button_manager.h"
#include "presentation/popup_window_controller.h"
#include "presentation/shipping_window_controller.h"
#include "presentation/ui_factory.h"
#include "world/building.h"
#include "world/resources_base.h"

namespace {
constexpr sf::Vec2 TopCenter{0.5f, 1.0f};
constexpr sf::Vec2 Center{0.5f, 0.5f};
constexpr float Width = GalaxyPopupLayout::WindowWidth;
constexpr float Font = UIFactory::BodyFontSize;

// Frames hang from the window's origin by their top edge.
void AddFrame(sf::SceneObject &window, const char *name, const float height, PopupWindowController &controller) {
  sf::SceneObject &frame = UIFactory::CreatePanel(window, name, {TopCenter, {}, {Width, height}}, PictureNames::Window);
  frame.Add<sf::Button>().AddAction([&controller] { controller.OpenPlanetScene(); });
}

sf::SceneObject &Group(sf::SceneObject &parent, const char *name) {
  return UIFactory::CreateElement(parent, name, {Center, {}, {0.0f, 0.0f}});
}

void AddIconRow(sf::SceneObject &parent, const std::string &prefix, const int count, const float y, const bool counts) {
  const float step = (Width - 60.0f) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float x = -Width / 2.0f + 30.0f + step * (static_cast<float>(i) + 0.5f);
    sf::SceneObject &icon = UIFactory::CreateElement(parent, prefix + std::to_string(i), {Center, {x, y}, {64.0f, 64.0f}});
    UIFactory::AddImage(icon, PictureNames::White).blocksTouches = false;
    if (counts) {
      UIFactory::CreateLabel(icon, "Count", {Center, {0.0f, -60.0f}, {step, 52.0f}}, "0", Font);
    }
  }
}

// Rows from the top: owner, name, type, then the yields with their amounts under them.
void BuildPlanetInfo(sf::SceneObject &window) {
  sf::SceneObject &info = Group(window, "PlanetInfo");
  UIFactory::CreateLabel(info, "PlanetOwner", {Center, {-40.0f, -46.0f}, {Width - 140.0f, 52.0f}}, "", Font,
                         sf::TextAlign::Left);
  UIFactory::CreateElement(info, "AlienIcon", {Center, {Width / 2.0f - 60.0f, -46.0f}, {56.0f, 56.0f}})
      .Add<sf::Image>()
      .picture = PictureNames::MinimapPlanet(Owner::Alien);
  UIFactory::CreateLabel(info, "PlanetName", {Center, {0.0f, -106.0f}, {Width - 40.0f, 60.0f}}, "", 50.0f);
  UIFactory::CreateLabel(info, "PlanetType", {Center, {0.0f, -162.0f}, {Width - 40.0f, 52.0f}}, "", Font);
  AddIconRow(Group(info, "Yields"), "Yield_", ResourceTypeCount, -226.0f, true);
}

void BuildBuildings(sf::SceneObject &parent, const float y) {
  sf::SceneObject &buildings = Group(parent, "Buildings");
  const float step = (Width - 60.0f) / static_cast<float>(BuildingTypeCount);
  for (int i = 0; i < BuildingTypeCount; ++i) {
    const auto type = static_cast<BuildingType>(i);
    const float x = -Width / 2.0f + 30.0f + step * (static_cast<float>(i) + 0.5f);
    sf::SceneObject &icon =
        UIFactory::CreateElement(buildings, Building::TypeToString(type), {Center, {x, y}, {68.0f, 68.0f}});
    UIFactory::AddImage(icon, PictureNames::PlanetScreenIcon(type, PlanetScreenIconState::Unavailable)).blocksTouches = false;
  }
}

void BuildPlayerInfo(sf::SceneObject &window) {
  sf::SceneObject &player = Group(window, "PlayerPlanetInfo");
  sf::SceneObject &inventory = Group(player, "Inventory");
  const float step = (Width - 60.0f) / static_cast<float>(ResourceTypeCount);
  for (int i = 0; i < ResourceTypeCount; ++i) {
    const auto type = static_cast<ResourceType>(i);
    const float x = -Width / 2.0f + 30.0f + step * (static_cast<float>(i) + 0.5f);
    sf::SceneObject &row =
        UIFactory::CreateElement(inventory, ResourcesBase::TypeToString(type), {Center, {x, -360.0f}, {64.0f, 64.0f}});
    UIFactory::AddImage(row, PictureNames::ResourceIcon(type)).blocksTouches = false;
    UIFactory::CreateLabel(row, "Count", {Center, {0.0f, -60.0f}, {step, 52.0f}}, "0", Font);
  }
  BuildBuildings(player, -500.0f);
}

// A row of the cargo list: the resource's picture and the chosen amount, then minus, plus and
// plus ten, each a full-sized touch target.
void BuildShippingRow(sf::SceneObject &content, const ResourceType type, const float y) {
  constexpr float width = GalaxyPopupLayout::ShippingWidth - 40.0f;
  sf::SceneObject &row = UIFactory::CreatePanel(content, ResourcesBase::TypeToString(type),
                                                {TopCenter, {0.0f, y}, {width, UIFactory::TouchSize}},
                                                PictureNames::ResourceRow(type, true));
  UIFactory::CreateLabel(row, "Count", {{0.0f, 0.5f}, {84.0f, 0.0f}, {110.0f, 60.0f}}, "0", 48.0f);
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
  AddFrame(window, "FrameS", 330.0f, controller);
  AddFrame(window, "FrameM", 410.0f, controller);
  AddFrame(window, "FrameL", 570.0f, controller);
  BuildPlanetInfo(window);
  BuildPlayerInfo(window);
  BuildBuildings(Group(window, "AlienPlanetInfo"), -350.0f);
  return canvas;
}

// The lower right corner, over the information panel, which gives way while it is open; as
// tall as its rows, up to the message line, and the rows scroll where the screen is short.
sf::SceneObject &GalaxyPopupLayout::BuildShippingWindow(sf::SceneObject &canvas) {
  sf::SceneObject &window = UIFactory::CreatePanel(canvas, ShippingWindowController::ObjectName,
                                                   {{1.0f, 0.0f}, {-16.0f, 16.0f}, {ShippingWidth, ShippingHeight}},
                                                   PictureNames::Window);
  // The title and the Send button share the top row, so the rows fit a phone held sideways.
  UIFactory::CreateLabel(window, "Title", {{0.0f, 1.0f}, {24.0f, -14.0f}, {ShippingWidth - 290.0f, UIFactory::TouchSize}},
                         "Ship resources", UIFactory::BodyFontSize, sf::TextAlign::Left);
  constexpr float listTop = ShippingListTop;
  constexpr float listBottom = ShippingHeight - ShippingListTop - ShippingRowHeight * ResourceTypeCount;
  sf::SceneObject &list = UIFactory::CreateElement(window, ShippingWindowController::ListName, {TopCenter, {0.0f, -listTop}, {ShippingWidth, 0.0f}});
  auto &listRect = *list.Get<sf::RectTransform>();
  listRect.anchorMin = {0.5f, 0.0f};
  listRect.size.y = -(listTop + listBottom);
  list.Add<sf::ScrollView>().contentHeight = ShippingRowHeight * static_cast<float>(ResourceTypeCount);
  sf::SceneObject &content = UIFactory::CreateElement(list, sf::ScrollView::ContentName, {TopCenter, {}, {ShippingWidth, 0.0f}});
  auto &contentRect = *content.Get<sf::RectTransform>();
  contentRect.anchorMin = {0.5f, 0.0f};
  for (int i = 0; i < ResourceTypeCount; ++i) {
    BuildShippingRow(content, static_cast<ResourceType>(i), -ShippingRowHeight * static_cast<float>(i));
  }
  UIFactory::CreateButton(window, "Button", {{1.0f, 1.0f}, {-16.0f, -14.0f}, {230.0f, UIFactory::TouchSize}}, "Send");
  window.Add<ShippingWindowController>();
  return window;
}
