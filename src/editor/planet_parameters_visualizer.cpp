/*
 * Builds a small world-space canvas of texts and icons under each planet of the container and then
 * keeps it matched to that planet's authored values. Building happens once per planet, with the
 * canvas itself as the mark that it is done; refreshing runs after it on each call, so a new
 * planet is labelled and filled in the same frame. The two halves share no pointers: the refresh
 * finds its elements again by object name, so the names composed in both places must agree.
 */
#include "editor/planet_parameters_visualizer.h"

#include "editor/planet_parameters.h"
#include "platform/drawing.h"
#include "platform/ui.h"
#include "presentation/ui_factory.h"
#include "presentation/ui_helper.h"
#include "world/picture_names.h"
#include "world/planet.h"

namespace {

// As a pivot this makes a text's position its left edge, so titles of different lengths start in
// the same column.
constexpr sf::Vec2 LeftMiddle{0.0f, 0.5f};
constexpr float IconScale = 0.75f;
// At the icon scale of 0.75 an icon takes up 60 units, which leaves a gap of 10 at the column step
// of 70.
constexpr float IconSize = 80.0f;

// These are parts of object names, not shown texts: "Yield_" plus entry 0 gives "Yield_Aluminum".
// The position in the list must match the numeric value of the resource type, because the same
// index picks the icon and the count.
const char *const ResourceNames[ResourceTypeCount] = {"Aluminum", "Titanium", "Tritanium", "Deuterium", "Food"};
const char *const BuildingNames[BuildingTypeCount] = {"Command Center", "Mine",          "Farm",
                                                      "Residence",      "Military Base", "Warp Station"};

sf::Label &AddText(sf::SceneObject &canvas, const std::string &name, const sf::Vec2 at, const sf::Vec2 box,
                   const float size) {
  sf::SceneObject &object = UIFactory::CreateElement(canvas, name, {{0.5f, 0.5f}, at, box});
  object.Get<sf::RectTransform>()->pivot = LeftMiddle;
  auto &label = object.Add<sf::Label>();
  label.fontSize = size;
  label.align = sf::TextAlign::Left;
  label.outline = true;
  return label;
}

sf::SceneObject &AddIcon(sf::SceneObject &canvas, const std::string &name, const sf::Vec2 at, const std::string &picture) {
  sf::SceneObject &object = UIFactory::CreateElement(canvas, name, {{0.5f, 0.5f}, at, {IconSize, IconSize}});
  object.SetLocalScale(IconScale);
  sf::Image &image = UIFactory::AddImage(object, picture);
  // Labels never stand in the way of picking the planet up.
  image.blocksTouches = false;
  return object;
}

// The count is a child of the icon and so shares its scale of 0.75: font size 44 appears as 33. It
// adds no picture of its own, only black digits with a white outline.
void AddCount(sf::SceneObject &icon) {
  sf::SceneObject &count = UIFactory::CreateElement(icon, "Count", {{0.5f, 0.5f}, {4.0f, -4.0f}, {IconSize, IconSize}});
  auto &label = count.Add<sf::Label>();
  label.fontSize = 44.0f;
  label.color = sf::Color::Black();
  label.outline = true;
  label.outlineColor = sf::Color::White();
}

// The type is worked out from the sprite's picture on each call, so a planet given another picture
// shows its new type at the next refresh. A planet without a sprite passes an empty name on.
PlanetType TypeOf(const sf::SceneObject &planet) {
  const sf::Sprite *sprite = planet.Get<sf::Sprite>();
  return UIHelper::PlanetSpriteNameToPlanetType(sprite != nullptr ? sprite->picture : std::string());
}

} // namespace

// Resolves the picture names once, so that the refresh in each frame only chooses between two
// ready strings per icon.
PlanetParametersVisualizer::PlanetParametersVisualizer() {
  for (int k = 0; k < ResourceTypeCount; ++k) {
    const auto type = static_cast<ResourceType>(k);
    resourceIcons[k] = PictureNames::ResourceIcon(type);
    resourceNonexistIcons[k] = PictureNames::ResourceIconAbsent(type);
  }
  for (int k = 0; k < BuildingTypeCount; ++k) {
    const auto type = static_cast<BuildingType>(k);
    buildingExistIcons[k] = PictureNames::PlanetScreenIcon(type, PlanetScreenIconState::Available);
    buildingNonexistIcons[k] = PictureNames::PlanetScreenIcon(type, PlanetScreenIconState::Locked);
  }
}

// Runs every frame. The search for the canvas by name keeps a planet from getting a second set of
// labels; the refresh afterwards covers old and new planets alike.
void PlanetParametersVisualizer::AddUIElements() {
  for (sf::SceneObject *planet : Object().Children()) {
    if (planet->Find(CanvasName) == nullptr) {
      AddUIElements(*planet);
    }
  }
  UpdateUIElements();
}

void PlanetParametersVisualizer::AddUIElements(sf::SceneObject &planet) const {
  sf::SceneObject &canvas = planet.CreateChild(CanvasName);
  // World units, whatever the planet's own scale.
  const sf::Vec3 scale = planet.LocalScale();
  // The inverse scale cancels the planet's own: a planet scaled by 2 gets a canvas scaled by 0.5,
  // so one label unit stays one world unit. Both factors must be nonzero.
  canvas.SetLocalScale({1.0f / scale.x, 1.0f / scale.y, 1.0f});
  canvas.Add<sf::Canvas>().mode = sf::Canvas::Mode::WorldSpace;
  canvas.Add<sf::RectTransform>().size = {0.0f, 0.0f};
  AddText(canvas, "Title", {xOffset, 0.0f}, {400.0f, 100.0f}, 46.0f);
  AddText(canvas, "Type", {xOffset, yOffsetType}, {300.0f, 100.0f}, 42.0f);
  for (int k = 0; k < ResourceTypeCount; ++k) {
    // Columns start at 50 and advance by 70, so the five resources stand at 50, 120, 190, 260 and
    // 330, and a sixth building at 400.
    const float x = xOffset + xInterval * static_cast<float>(k);
    AddCount(AddIcon(canvas, std::string("Yield_") + ResourceNames[k], {x, yOffsetDefaultYields}, resourceIcons[k]));
    AddCount(AddIcon(canvas, std::string("Inventory_") + ResourceNames[k], {x, yOffsetInitialInventory}, resourceIcons[k]));
  }
  for (int k = 0; k < BuildingTypeCount; ++k) {
    const float x = xOffset + xInterval * static_cast<float>(k);
    AddIcon(canvas, std::string("Building_") + BuildingNames[k], {x, yOffsetInitialBuildings}, buildingExistIcons[k]);
  }
}

void PlanetParametersVisualizer::UpdateUIElements() const {
  for (const sf::SceneObject *planet : Object().Children()) {
    const PlanetParameters *parameters = planet->Get<PlanetParameters>();
    sf::SceneObject *canvas = planet->Find(CanvasName);
    // The canvas is made for children without parameters too; those are passed over here and keep
    // the contents they were built with.
    if (parameters == nullptr || canvas == nullptr) {
      continue;
    }
    UIFactory::SetText(canvas->Find("Title"), planet->Name());
    UIFactory::SetText(canvas->Find("Type"), Planet::TypeToString(TypeOf(*planet)));
    for (int k = 0; k < ResourceTypeCount; ++k) {
      // Both rows follow the same rule and differ only in name prefix and source array. The arrays
      // are reached through pointers, so nothing is copied.
      for (const auto &[prefix, counts] : {std::pair{"Yield_", &parameters->DefaultYields},
                                           std::pair{"Inventory_", &parameters->InitialInventory}}) {
        sf::SceneObject *icon = canvas->Find(std::string(prefix) + ResourceNames[k]);
        if (icon == nullptr) {
          continue;
        }
        const int count = (*counts)[k];
        // A count of 0 shows the absent picture and no digits, while 3 shows the normal picture
        // with "3". The image is used unchecked because AddIcon gives one to each icon it makes.
        icon->Get<sf::Image>()->picture = count == 0 ? resourceNonexistIcons[k] : resourceIcons[k];
        UIFactory::SetText(icon->Find("Count"), count == 0 ? std::string() : std::to_string(count));
      }
    }
    for (int k = 0; k < BuildingTypeCount; ++k) {
      if (sf::SceneObject *icon = canvas->Find(std::string("Building_") + BuildingNames[k])) {
        icon->Get<sf::Image>()->picture = parameters->InitialBuildings[k] ? buildingExistIcons[k] : buildingNonexistIcons[k];
      }
    }
  }
}
