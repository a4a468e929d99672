#pragma once
// The "Galaxy" screen: cameras, the galaxy controller and its loader, the heads-up display and
// the popup layer, made in the order the controller's set-up and start rely on.

class GalaxyManager;
namespace sf {
class SceneObject;
}

void BuildGalaxyScreen();

// The controller on the galaxy's root, with the alien player, after the screen's visual side it
// draws through, which it binds in its set-up. Tests and benchmarks build their galaxies the same way.
GalaxyManager &AddGalaxyController(sf::SceneObject &root);
