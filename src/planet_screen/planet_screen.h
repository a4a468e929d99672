#pragma once
// The "Planet" screen: one player planet close up with its buildings, the building icons and
// window, the resource bar and the way back to the galaxy.
void BuildPlanetScreen();
