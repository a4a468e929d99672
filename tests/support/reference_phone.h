#pragma once
// The 6-inch phone every size is judged on: its short side, and the least a touch target and a
// text may measure on it.
struct ReferencePhone {
  static constexpr float ShortSideMm = 63.8f;
  static constexpr float MinTouchMm = 7.0f;
  static constexpr float MinTextMm = 2.5f;
};
