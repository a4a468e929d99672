#pragma once
// The fixed colours and line widths of the map (those of the objects the rules make live with
// them), and circles, lines and filled discs drawn with them.
#include <array>

#include "platform/drawing.h"
#include "platform/line_shapes.h"
#include "platform/scene_object.h"
#include "platform/texture.h"
#include "platform/vec.h"

class DrawingHelper {
public:
  // Course, route and move lines: thick and bright enough to follow on a phone.
  static constexpr sf::Color GuidanceColor{1.0f, 0.95f, 0.3f, 0.75f};
  static constexpr float GuidanceWidth = 14.0f;
  static constexpr sf::Color GuidanceCargoColor{0.85f, 0.95f, 1.0f, 0.7f};
  static constexpr float GuidanceCargoWidth = 14.0f;
  static constexpr sf::Color GuidanceWarshipColor{0.55f, 1.0f, 0.6f, 0.8f};
  static constexpr float GuidanceWarshipWidth = 14.0f;
  static constexpr sf::Color CameraRectColor{0.765f, 0.765f, 0.765f, 0.698f};
  // Indexed by Owner: None, Player, Alien.
  static constexpr std::array<sf::Color, 3> PlanetRangeColors{
      sf::Color{0.5f, 0.5f, 0.5f, 1.0f}, sf::Color{0.25f, 0.23f, 0.9f, 1.0f}, sf::Color{0.9f, 0.79f, 0.38f, 1.0f}};
  static constexpr float PlanetRangeWidth = 4.0f;
  static constexpr std::array<sf::Color, 3> PlanetOwnerColors{
      sf::Color{0.5f, 0.5f, 0.5f, 1.0f}, sf::Color{0.5f, 0.5f, 1.0f, 1.0f}, sf::Color{0.9f, 0.9f, 0.45f, 1.0f}};
  // Indexed by PlanetType: Uninhabitable, Terraformable, Habitable.
  static constexpr std::array<sf::Color, 3> PlanetTypeColors{
      sf::Color{0.9f, 0.4f, 0.3f, 1.0f}, sf::Color{0.85f, 0.85f, 0.2f, 1.0f}, sf::Color{0.4f, 0.4f, 0.9f, 1.0f}};
  static constexpr sf::Color BlackHoleRangeColors{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr float BlackHoleRangeWidth = 4.0f;
  static constexpr sf::Color MessageActionColor{1.0f, 0.96f, 0.9f, 1.0f};

  static constexpr int CirclePointCount = sf::CirclePointCount;

  // Closed-loop flag, both widths, both colours and the number of points.
  static void ConfigureLine(sf::Line &line, bool loop, sf::Color color, float width, int count);
  // A closed circle of 90 points in the object's own coordinates, from the top clockwise; the
  // object gets a line if it has none.
  static void DrawCircle(sf::SceneObject &object, float radius, sf::Color color, float width);
  // An open two-point line on the object's line (added if it has none).
  static void DrawLine(sf::SceneObject &object, sf::Vec2 startPos, sf::Vec2 endPos, sf::Color color, float width);
  // Colours the pixels strictly within radius of the centre (all floored), then applies the texture.
  static void DrawFilledCircleOnTexture(sf::Texture &texture, sf::Vec2 center, float radius, sf::Color color);
};
