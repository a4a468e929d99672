#include "galaxy/galaxy_sounds.h"

sf::Event<GalaxySound> &GalaxySounds::OnSound() {
  // Never destroyed: a listener may leave after the statics of this file are gone at exit.
  static auto *const onSound = new sf::Event<GalaxySound>();
  return *onSound;
}
