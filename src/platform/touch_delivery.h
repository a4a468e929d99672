#pragma once
// Internal to the seam: turns the frame's pointer state into taps on UI buttons (screen space
// first, then world-space canvases) or, when no UI took the press, on touch areas.
namespace sf {

void DeliverTouches();

} // namespace sf
