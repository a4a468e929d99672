/*
 * Looks the camera up by name on each call, keeping no pointer.
 */
#include "persistence/galaxy_cameras.h"

sf::Camera *GalaxyCameras::Minimap() { return sf::Camera::FindByName(MinimapName); }
