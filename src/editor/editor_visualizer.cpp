/*
 * Redraws the editor's aids from the current state of the authored objects: range circles, minimap
 * icons, the extent square and the selection marker. Redraw reads the minimap camera's half
 * height, which sets the icon sizes, and runs each drawing step in turn. The steps reuse lines,
 * sprites and root objects where they exist, so it can be called after any change.
 */
#include "editor/editor_visualizer.h"

#include "editor/editor_save_and_load.h"
#include "editor/planet_parameters.h"
#include "platform/camera.h"
#include "platform/drawing.h"
#include "platform/scene.h"
#include "presentation/drawing_helper.h"
#include "presentation/ui_helper.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/picture_names.h"

namespace {

constexpr sf::Color ExtentColor{0.55f, 0.75f, 1.0f, 0.55f};
constexpr float ExtentWidth = 8.0f;
// On the minimap the square is a frame a few pixels wide whatever the galaxy's size.
constexpr float MinimapExtentWidthShare = 0.012f;
constexpr float SelectionZ = -1.0f;

// Finds the root object or makes it on first use, so repeated redraws do not pile up copies.
sf::SceneObject &RootNamed(const char *name) {
  if (sf::SceneObject *found = sf::Scene::Find(std::string("/") + name)) {
    return *found;
  }
  return sf::Scene::CreateRoot(name);
}

void DrawSquare(sf::SceneObject &object, const sf::Rect &rect, const float width) {
  sf::Line *line = object.Get<sf::Line>();
  if (line == nullptr) {
    line = &object.Add<sf::Line>();
  }
  DrawingHelper::ConfigureLine(*line, true, ExtentColor, width, 4);
  line->worldSpace = true;
  // The four corners run anticlockwise from the lower left in world coordinates; the line is
  // configured as closed, so the first corner is not repeated.
  line->points = {{rect.XMin(), rect.YMin(), 0.0f}, {rect.XMax(), rect.YMin(), 0.0f},
                  {rect.XMax(), rect.YMax(), 0.0f}, {rect.XMin(), rect.YMax(), 0.0f}};
}

// How far an object reaches on the map, for its selection marker.
float ReachOf(const sf::SceneObject &object) {
  if (const PlanetParameters *planet = object.Get<PlanetParameters>()) {
    return planet->Radius * Planet::Size;
  }
  // Hazards are told apart by object name alone: anything that is neither a planet nor named
  // BlackHole gets the asteroid's range.
  return object.Name() == "BlackHole" ? BlackHole::Range : Asteroid::Range;
}

} // namespace

EditorVisualizer *EditorVisualizer::Find() {
  sf::SceneObject *object = sf::Scene::Find(std::string("/") + EditorSaveAndLoad::ObjectName);
  return object != nullptr ? object->Get<EditorVisualizer>() : nullptr;
}

void EditorVisualizer::Redraw() const {
  if (!editor || editor->minimapCamera == nullptr) {
    return;
  }
  const float halfHeight = editor->minimapCamera->orthographicSize;
  DrawPlanets(halfHeight);
  DrawHazards(halfHeight);
  DrawExtent();
  DrawSelection();
}

void EditorVisualizer::DrawPlanets(const float halfHeight) const {
  const float iconScale = UIHelper::GetMinimapIconSize(halfHeight, MinimapScaleID::PlanetIcon);
  for (sf::SceneObject *object : editor->planetsObject->Children()) {
    const PlanetParameters *planet = object->Get<PlanetParameters>();
    if (planet == nullptr) {
      continue;
    }
    UIHelper::SetMinimapCircle(*object, iconScale, PictureNames::MinimapPlanet(planet->Owner));
    const auto owner = static_cast<size_t>(planet->Owner);
    // The circle is drawn for unowned planets too, so the colour table needs an entry for
    // Owner::None. Drawing first also ensures there is a line to switch off below.
    DrawingHelper::DrawCircle(*object, planet->Radius, DrawingHelper::PlanetRangeColors[owner],
                              DrawingHelper::PlanetRangeWidth);
    // Set both ways on each redraw, so the ring returns when an unowned planet is given an owner.
    object->Get<sf::Line>()->enabled = planet->Owner != Owner::None;
  }
}

void EditorVisualizer::DrawHazards(const float halfHeight) const {
  const float asteroidScale = UIHelper::GetMinimapIconSize(halfHeight, MinimapScaleID::AsteroidIcon);
  for (sf::SceneObject *asteroid : editor->asteroidsObject->Children()) {
    UIHelper::SetMinimapCircle(*asteroid, asteroidScale, PictureNames::MinimapAsteroid);
  }
  const float blackHoleScale = UIHelper::GetMinimapIconSize(halfHeight, MinimapScaleID::BlackHoleIcon);
  for (sf::SceneObject *blackHole : editor->blackHolesObject->Children()) {
    UIHelper::SetMinimapCircle(*blackHole, blackHoleScale, PictureNames::MinimapBlackHole);
    DrawingHelper::DrawCircle(*blackHole, BlackHole::LocalRadius(), DrawingHelper::BlackHoleRangeColors,
                              DrawingHelper::BlackHoleRangeWidth);
  }
}

void EditorVisualizer::DrawExtent() const {
  const sf::Rect extent = UIHelper::MinimapCameraRect();
  DrawSquare(RootNamed(ExtentName), extent, ExtentWidth);
  sf::SceneObject &minimap = RootNamed(MinimapExtentName);
  minimap.SetLayer(sf::Layer::Minimap);
  // The width grows with the extent: a galaxy 2000 units high gets a line of 24, one 4000 high a
  // line of 48, and both look the same on the minimap.
  DrawSquare(minimap, extent, extent.height * MinimapExtentWidthShare);
}

void EditorVisualizer::DrawSelection() const {
  sf::SceneObject &marker = RootNamed(SelectionName);
  const sf::SceneObject *object = selected.Get();
  // With nothing selected the marker is hidden rather than destroyed, and its sprite is kept for
  // the next selection.
  marker.SetActive(object != nullptr);
  if (object == nullptr) {
    return;
  }
  sf::Sprite *sprite = marker.Get<sf::Sprite>();
  if (sprite == nullptr) {
    marker.Add<sf::Sprite>().picture = PictureNames::Selection;
  }
  const sf::Vec3 position = object->Position();
  // Takes the object's x and y but its own z, which lies between the map plane at 0 and the
  // cameras at -10.
  marker.SetPosition({position.x, position.y, SelectionZ});
  // The scale is 1.2 times the object's full width, so the marker stands clear of it: a reach of
  // 50 gives 120.
  marker.SetLocalScale(2.4f * ReachOf(*object));
}
