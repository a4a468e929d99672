#pragma once
// The editor's map drawing, redone every frame so it follows every move and edit: planet
// pictures, minimap icons and range circles of planets and black holes, the galaxy's extent as
// a square on the map and on the minimap, and the marker of the selected object.
#include "platform/component.h"
#include "platform/scene_object.h"

class EditorSaveAndLoad;

class EditorVisualizer : public sf::Behaviour {
public:
  static constexpr const char *ExtentName = "Extent";
  static constexpr const char *MinimapExtentName = "MinimapExtent";
  static constexpr const char *SelectionName = "Selection";

  sf::Ref<EditorSaveAndLoad> editor;
  sf::ObjectRef selected;

  static EditorVisualizer *Find();

  void Update() override { Redraw(); }
  void Redraw() const;

private:
  void DrawPlanets(float halfHeight) const;
  void DrawHazards(float halfHeight) const;
  void DrawExtent() const;
  void DrawSelection() const;
};
