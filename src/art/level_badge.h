#pragma once
// Where the level badge draws its digit, in the badge picture's own coordinates (-1 to 1 across
// and up), so that the digit's size on the map can be worked out.
struct LevelBadgeDigit {
  static constexpr float CentreV = 0.02f;
  static constexpr float HalfWidth = 0.36f;
  static constexpr float HalfHeight = 0.6f;
  static constexpr float Stroke = 0.12f; // half the width of a stroke
  // The picture's natural size in the badge object's units.
  static constexpr float PictureUnits = 1.6f;
  // The digit's height, strokes included, as a share of the picture's height.
  static constexpr float HeightShare = HalfHeight + Stroke;
};
