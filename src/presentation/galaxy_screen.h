#pragma once
// The "Galaxy" screen: cameras, the galaxy controller and its loader, the heads-up display and
// the popup layer, made in the order the controller's set-up and start rely on.

void BuildGalaxyScreen();
