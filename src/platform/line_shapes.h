#pragma once
// Circles and straight lines set on an object's line, in its own coordinates or the world's.
#include "platform/drawing.h"
#include "platform/scene_object.h"
#include "platform/vec.h"

namespace sf {

constexpr int CirclePointCount = 90;

// Closed-loop flag, both widths, both colours and the number of points.
void ConfigureLine(Line &line, bool loop, Color color, float width, int count);
// A closed circle of 90 points in the object's own coordinates, from the top clockwise; the
// object gets a line if it has none.
void DrawCircle(SceneObject &object, float radius, Color color, float width);
// An open two-point line on the object's line (added if it has none).
void DrawLine(SceneObject &object, Vec2 startPos, Vec2 endPos, Color color, float width);

} // namespace sf
