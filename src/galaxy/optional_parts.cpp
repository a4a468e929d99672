/*
 * Saves the galaxy through a scene lookup at the moment of the call; a missing object or component
 * means that nothing is saved, without an error.
 */
#include "galaxy/optional_parts.h"

#include "platform/scene.h"

#if __has_include("persistence/galaxy_save_and_load.h")
#include "persistence/galaxy_save_and_load.h"
#define STARFOLD_HAS_GALAXY_SAVE_AND_LOAD 1
#endif

namespace OptionalParts {

void SaveGalaxy() {
#ifdef STARFOLD_HAS_GALAXY_SAVE_AND_LOAD
  if (sf::SceneObject *loader = sf::Scene::Find("/GalaxySaveAndLoad")) {
    if (GalaxySaveAndLoad *saver = loader->Get<GalaxySaveAndLoad>()) {
      saver->Save();
    }
  }
#endif
}

} // namespace OptionalParts
