/*
 * Ties each screen name to the function that builds it; the names must be registered before
 * sf::Screens::Load asks for one.
 */
#include "app/game_screens.h"

#include "front_end/start_screen_layout.h"
#include "front_end/tutorial_screen_layout.h"
#include "planet_screen/planet_screen.h"
#include "platform/screens.h"
#include "presentation/galaxy_screen.h"

void RegisterGameScreens() {
  sf::Screens::Register("Start", BuildStartScreen);
  sf::Screens::Register("Tutorial", BuildTutorialScreen);
  sf::Screens::Register("Galaxy", BuildGalaxyScreen);
  sf::Screens::Register("Planet", BuildPlanetScreen);
}
