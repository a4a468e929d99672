#pragma once
// The window shapes and interface sizes every screen is laid out at: a phone held sideways from
// 4:3 to 21:9, one held upright, and the smallest and largest interface sizes the options offer.
#include "presentation/volume_controller.h"

struct LayoutShape {
  const char *name;
  int width;
  int height;
};
constexpr LayoutShape LayoutShapes[] = {{"4x3", 1440, 1080},
                                        {"16x9", 1920, 1080},
                                        {"19_5x9", 2340, 1080},
                                        {"21x9", 2520, 1080},
                                        {"Portrait9x19_5", 1080, 2340}};
constexpr float LayoutSizes[] = {VolumeController::MinUIScale, VolumeController::MaxUIScale};
