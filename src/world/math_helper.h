#pragma once
// Plane geometry and random draws shared by the world model; class operations without state.
#include <vector>

#include "platform/vec.h"

class MathHelper {
public:
  static constexpr float TwoPi = 6.2831855f;

  // Distance from point to the segment point1..point2 (to point1 when the segment has no length).
  static float PointToLineSegmentDistance(sf::Vec2 point, sf::Vec2 point1, sf::Vec2 point2);
  // Where the ray from point (inside rect) along unit meets the border of rect; a zero unit
  // vector goes nowhere, so the starting point is returned.
  static sf::Vec2 RayAndRectIntersection(const sf::Rect &rect, sf::Vec2 point, sf::Vec2 unit);
  static sf::Vec2 GetRandomDirectionVector();
  // Turns direction counter-clockwise by angle radians.
  static sf::Vec2 RotateDirectionVector(sf::Vec2 direction, float angle);
  // n distinct integers from 0..size-1 in random order; n is limited to 0..size.
  static std::vector<int> GetRandomIndices(int size, int n);
  // One step nearer the viewer or farther from it: the third coordinate only orders drawing.
  static sf::Vec3 CloserPosition(const sf::Vec3 position) { return {position.x, position.y, position.z - 1.0f}; }
  static sf::Vec3 FartherPosition(const sf::Vec3 position) { return {position.x, position.y, position.z + 1.0f}; }
};
