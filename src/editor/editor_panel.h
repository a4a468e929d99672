#pragma once
// The side panel: the inspector of the selected planet, asteroid belt or black hole, or the
// galaxy's settings when nothing is selected. Its rows are made anew whenever the selection
// changes.
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui.h"

class EditorController;
class EditorRows;

class EditorPanel : public sf::Behaviour {
public:
  sf::Ref<EditorController> controller;
  sf::SceneObject *content = nullptr;
  sf::ScrollView *scrollView = nullptr;
  sf::Label *title = nullptr;

  void Update() override;
  void Rebuild();

private:
  void BuildPlanet(EditorRows &rows);
  void BuildAsteroid(EditorRows &rows);
  void BuildSettings(EditorRows &rows);
  void BuildAlien(EditorRows &rows);

  sf::ObjectId shown = 0;
  bool built = false;
};
