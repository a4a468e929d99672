/*
 * Copies the edited galaxy's name, goal and minimap half-height into three labels each frame; a
 * null label is skipped, and without an editor the texts stay unchanged.
 */
#include "editor/galaxy_parameter_visualizer.h"

#include "editor/editor_save_and_load.h"
#include "platform/camera.h"
#include "platform/float_text.h"

void GalaxyParameterVisualizer::Update() {
  if (!editorSaveAndLoad) {
    return;
  }
  if (title != nullptr) {
    title->text = editorSaveAndLoad->GalaxyName;
  }
  if (goal != nullptr) {
    goal->text = std::to_string(editorSaveAndLoad->Goal);
  }
  if (size != nullptr && editorSaveAndLoad->minimapCamera != nullptr) {
    size->text = sf::FloatToText(editorSaveAndLoad->minimapCamera->orthographicSize);
  }
}
