/*
 * Gives each child black hole a minimap icon and a circle at its range, the radius coming from
 * BlackHole::LocalRadius for all alike.
 */
#include "presentation/black_hole_visualizer.h"

#include "platform/drawing.h"
#include "platform/scene_object.h"
#include "presentation/drawing_helper.h"
#include "presentation/ui_helper.h"
#include "world/black_hole.h"
#include "world/picture_names.h"

void BlackHoleVisualizer::DrawMinimapCircles() const {
  for (auto *blackHole : Object().Children()) {
    UIHelper::SetMinimapCircle(*blackHole, minimapBlackHoleIconScale, PictureNames::MinimapBlackHole);
  }
}

void BlackHoleVisualizer::DrawRangeCircles() const {
  for (auto *blackHole : Object().Children()) {
    // One line per object: a repeated call redraws the existing line instead of adding another.
    if (blackHole->Get<sf::Line>() == nullptr) {
      blackHole->Add<sf::Line>();
    }
    DrawingHelper::DrawCircle(*blackHole, BlackHole::LocalRadius(), DrawingHelper::BlackHoleRangeColors,
                              DrawingHelper::BlackHoleRangeWidth);
  }
}
