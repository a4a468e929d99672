/*
 * Marks each child object on the minimap; a belt added after Start needs another
 * DrawMinimapCircles call.
 */
#include "presentation/asteroid_visualizer.h"

#include "platform/scene_object.h"
#include "presentation/ui_helper.h"
#include "world/picture_names.h"

void AsteroidVisualizer::DrawMinimapCircles() const {
  for (auto *asteroid : Object().Children()) {
    UIHelper::SetMinimapCircle(*asteroid, minimapAsteroidIconScale, PictureNames::MinimapAsteroid);
  }
}
