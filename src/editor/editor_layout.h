#pragma once
// Places the editor's panels for the window's shape, every frame. Held sideways: the tool bar
// on top, the palette and the minimap on the left, the side panel on the right. Held upright:
// the tool bar and a palette strip on top, the side panel as a sheet along the bottom, the
// minimap and the status lines above it. The tool bar takes as many rows as its names need, and
// the status lines move into the panel's foot where the map leaves them no room.
#include <vector>

#include "editor/editor_rows.h"
#include "platform/component.h"
#include "platform/scene_object.h"

class EditorLayout : public sf::Behaviour {
public:
  static constexpr float Margin = 20.0f;
  static constexpr float Gap = 12.0f;
  static constexpr float PaletteGap = 10.0f;
  static constexpr float MinToolWidth = 250.0f;
  static constexpr float MaxToolWidth = 270.0f;
  static constexpr float PanelWidth = EditorRows::Width + 40.0f;
  static constexpr float PanelHeadHeight = 90.0f;
  static constexpr float MinimapSize = 380.0f;
  static constexpr float StatusHeight = 336.0f;
  static constexpr float StatusMinWidth = 560.0f;
  static constexpr float StatusMaxWidth = 800.0f;
  static constexpr float SheetShare = 0.36f;

  sf::SceneObject *toolBar = nullptr;
  std::vector<sf::SceneObject *> tools;
  std::vector<sf::SceneObject *> palette;
  sf::SceneObject *minimap = nullptr;
  sf::SceneObject *panel = nullptr;
  sf::SceneObject *list = nullptr;
  sf::SceneObject *status = nullptr;

  void Update() override;

private:
  // Lays the tool bar out across the width; returns its height.
  float PlaceTools(float width, float height) const;
  // Lays the palette out in rows of at most `columns` from its top-left corner; returns its height.
  float PlacePalette(float left, float top, int columns) const;
  void PlaceMinimap(float x, float y, float size) const;
  void PlacePanel(float x, float y, float width, float height, float foot) const;
};
