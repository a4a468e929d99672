/*
 * Gives planets their picture, halo, minimap icon, range circle and warp station. Start makes
 * three passes over the children of its object, and children without a Planet are skipped. The
 * methods for a single planet can be called again after its owner changes, because they look for
 * the halo, line or station they made earlier before adding one. Start draws no warp stations;
 * DrawWarpStation adds one to a single planet on request.
 */
#include "presentation/planet_visualizer.h"

#include "platform/drawing.h"
#include "presentation/drawing_helper.h"
#include "presentation/ui_helper.h"
#include "world/picture_names.h"
#include "world/planet.h"

void PlanetVisualizer::Start() {
  DrawMinimapCircles();
  DrawGlowingIcons();
  DrawRangeCircles();
}

void PlanetVisualizer::DrawMinimapCircles() const {
  for (auto *planet : Object().Children()) {
    DrawMinimapCircle(*planet);
  }
}

void PlanetVisualizer::DrawGlowingIcons() const {
  for (auto *planet : Object().Children()) {
    DrawGlowingIcon(*planet);
  }
}

void PlanetVisualizer::DrawRangeCircles() const {
  for (auto *planet : Object().Children()) {
    DrawRangeCircle(*planet);
  }
}

void PlanetVisualizer::DrawMinimapCircle(sf::SceneObject &object) const {
  const Planet *planet = object.Get<Planet>();
  if (planet == nullptr) {
    return;
  }
  // Refreshes the picture and halo too, so one call after a change of owner updates both the map
  // and the minimap.
  DrawGlowingIcon(object);
  UIHelper::SetMinimapCircle(object, minimapPlanetIconScale, PictureNames::MinimapPlanet(planet->Owner()));
}

void PlanetVisualizer::DrawGlowingIcon(sf::SceneObject &object) const {
  const Planet *planet = object.Get<Planet>();
  sf::Sprite *sprite = object.Get<sf::Sprite>();
  if (planet == nullptr || sprite == nullptr) {
    return;
  }
  sprite->picture = PictureNames::Planet(planet->SpriteIndex(), planet->Type());
  // The player's planets stand in a purple halo, the colour the game's messages name them by.
  sf::SceneObject *halo = object.Find(PlayerHaloName);
  // The halo is created once for a planet of any owner and then only switched on or off, so a
  // captured planet needs just another call.
  if (halo == nullptr) {
    halo = &object.CreateChild(PlayerHaloName);
    // In front: the planet's picture carries an atmosphere that would hide a halo behind it.
    halo->SetLocalPosition({0.0f, 0.0f, -0.5f});
    halo->Add<sf::Sprite>().picture = PictureNames::PlayerPlanetHalo;
  }
  halo->SetActive(planet->Owner() == Owner::Player);
}

void PlanetVisualizer::DrawRangeCircle(sf::SceneObject &object) const {
  const Planet *planet = object.Get<Planet>();
  if (planet == nullptr) {
    return;
  }
  sf::Line *line = object.Get<sf::Line>();
  if (line == nullptr) {
    line = &object.Add<sf::Line>();
  }
  const Owner owner = planet->Owner();
  // The owner's enum value is the index into the colour table, so the table has to follow the
  // order of Owner.
  DrawingHelper::DrawCircle(object, planet->Radius(), DrawingHelper::PlanetRangeColors[static_cast<int>(owner)],
                            DrawingHelper::PlanetRangeWidth);
  // An unowned planet keeps its line, merely disabled; the next call after it gains an owner
  // enables it again.
  line->enabled = owner != Owner::None;
}

void PlanetVisualizer::DrawWarpStation(sf::SceneObject &planet) const {
  // The child's name is the only record that a station exists, so a second call leaves the first
  // station alone.
  if (planet.Find(Planet::WarpStationName) != nullptr) {
    return;
  }
  sf::SceneObject &station = planet.CreateChild(Planet::WarpStationName);
  station.SetPosition(planet.Position());
  station.SetLocalScale({WarpStationSize, WarpStationSize, 1.0f});
  station.Add<sf::Sprite>().picture = PictureNames::WarpStation;
  UIHelper::SetMinimapCircle(station, minimapWarpStationIconScale, PictureNames::MinimapWarpStation);
}
