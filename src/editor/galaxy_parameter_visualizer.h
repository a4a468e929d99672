#pragma once
// Shows the galaxy's name, goal and size (the minimap's half-height) every frame.
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui.h"

class EditorSaveAndLoad;

class GalaxyParameterVisualizer : public sf::Behaviour {
public:
  sf::Label *title = nullptr;
  sf::Label *goal = nullptr;
  sf::Label *size = nullptr;
  sf::Ref<EditorSaveAndLoad> editorSaveAndLoad;

  void Update() override;
};
