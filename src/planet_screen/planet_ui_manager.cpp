/*
 * Fills the header labels from the galaxy's active planet at the start, and leads both the back
 * key and the back control through one method, so both play the click sound before leaving.
 */
#include "planet_screen/planet_ui_manager.h"

#include "galaxy/galaxy_manager.h"
#include "planet_screen/buildings_manager.h"
#include "platform/input.h"
#include "presentation/audio_manager.h"
#include "presentation/drawing_helper.h"
#include "presentation/ui_factory.h"
#include "world/planet.h"

void PlanetUIManager::Start() {
  const GalaxyManager *galaxy = GalaxyManager::Instance();
  const Planet *planet = galaxy != nullptr ? galaxy->ActivePlanet() : nullptr;
  // Without a galaxy or an active planet, the labels stay as they were built.
  if (planet == nullptr) {
    return;
  }
  UIFactory::SetText(Object().Find(PlanetNameName), planet->Object().Name());
  sf::SceneObject *typeObject = Object().Find(PlanetTypeName);
  UIFactory::SetText(typeObject, Planet::TypeToString(planet->Type()));
  if (sf::Label *label = UIFactory::LabelOf(typeObject)) {
    // The color table is indexed by the planet type's numeric value.
    label->color = DrawingHelper::PlanetTypeColors[static_cast<size_t>(planet->Type())];
  }
}

void PlanetUIManager::Update() {
  if (sf::Input::State().backPressed) {
    ToGalaxyScene();
  }
}

void PlanetUIManager::ToGalaxyScene() {
  if (AudioManager *audio = AudioManager::Instance()) {
    audio->PlayButtonClickShort();
  }
  BuildingsManager::ToGalaxyScene();
}
