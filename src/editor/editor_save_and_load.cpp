/*
 * Turns the scene being edited into a galaxy document and back. BuildDocument gathers planets,
 * asteroids and black holes from their three container objects, the extent from the minimap camera
 * and the rest from the editor's fields; Restore sets the same things from a document. Save and
 * Load connect these with the stored definition through AuthoredGalaxy and leave the outcome in
 * message. What is on the map is recorded only in the scene objects, so a new property has to be
 * added both where they are read and where they are made.
 */
#include "editor/editor_save_and_load.h"

#include "editor/editor_visualizer.h"
#include "editor/planet_parameters.h"
#include "editor/planet_parameters_visualizer.h"
#include "persistence/authored_galaxy.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_save_and_load.h"
#include "platform/camera.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/version.h"
#include "presentation/ui_helper.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/picture_names.h"

namespace {

// A null container counts as empty. The children go at once, so the objects added next don't mix
// with the old ones.
void RemoveChildren(sf::SceneObject *container) {
  if (container == nullptr) {
    return;
  }
  for (sf::SceneObject *child : container->Children()) {
    sf::Scene::DestroyImmediate(child);
  }
}

std::string PictureOf(const sf::SceneObject &object) {
  const sf::Sprite *sprite = object.Get<sf::Sprite>();
  return sprite != nullptr ? sprite->picture : std::string();
}

sf::Vec2 PositionOf(const sf::SceneObject &object) { return object.Position().XY(); }

} // namespace

// The panel calls this too, so loaded and edited planets get their picture in the same way.
std::string EditorSaveAndLoad::PlanetSprite(const int spriteIndex, const PlanetType type) {
  return PictureNames::Planet(spriteIndex, type);
}

EditorSaveAndLoad::EditorSaveAndLoad() {
  for (int i = 0; i < PictureNames::AsteroidSpriteCount; ++i) {
    // Filled in index order, since LoadAsteroid and the panel use a picture's number as its
    // position in this list.
    asteroidSprites.push_back(PictureNames::Asteroid(i));
  }
  blackHoleSprite = PictureNames::BlackHole;
  applicationVersion = std::string(sf::AppVersion);
}

SaveData::Galaxy EditorSaveAndLoad::BuildDocument() const {
  SaveData::Galaxy galaxy;
  galaxy.Version = applicationVersion;
  galaxy.Package = Package;
  galaxy.TurnCount = 0;
  galaxy.Name = GalaxyName;
  galaxy.Goal = Goal;
  if (const sf::Camera *main = sf::Camera::Main()) {
    // The main camera's place becomes the Pivot, to which LoadGalaxy moves the view again. Without
    // a main camera the document keeps its default.
    galaxy.Pivot = PositionOf(main->Object());
  }
  if (minimapCamera != nullptr) {
    galaxy.Center = PositionOf(minimapCamera->Object());
    galaxy.HalfHeight = minimapCamera->orthographicSize;
  }
  // Names made in play go on after the starting warships' own.
  galaxy.NewWarshipNumber = static_cast<int>(Warships.size());
  // Warships have no container in the scene; the list that Restore took from a document is passed
  // on from the field.
  galaxy.Warships = Warships;
  galaxy.ExploredTexture = {0};
  for (const sf::SceneObject *object : planetsObject->Children()) {
    const PlanetParameters *parameters = object->Get<PlanetParameters>();
    // A child without parameters isn't taken for a planet and is left out of the document.
    if (parameters == nullptr) {
      continue;
    }
    SaveData::Planet planet;
    planet.Name = object->Name();
    planet.Active = parameters->Owner == Owner::Player;
    // The type is read from the picture's name, so a planet's picture must come from PlanetSprite
    // for its type to survive saving.
    planet.Type = static_cast<int>(UIHelper::PlanetSpriteNameToPlanetType(PictureOf(*object)));
    planet.Position = PositionOf(*object);
    planet.Owner = static_cast<int>(parameters->Owner);
    planet.SpriteIndex = parameters->SpriteIndex;
    planet.Radius = parameters->Radius;
    // Attack, Health and Yields aren't edited on their own: the first two start from constants,
    // the last from the default yields.
    planet.Attack = Planet::DefaultAttack;
    planet.Health = Planet::MaxHealth;
    planet.DefaultYields = parameters->DefaultYields;
    planet.Yields = parameters->DefaultYields;
    planet.Inventory = parameters->InitialInventory;
    planet.Buildings = parameters->InitialBuildings;
    galaxy.Planets.push_back(planet);
  }
  for (const sf::SceneObject *object : asteroidsObject->Children()) {
    galaxy.Asteroids.push_back({false, PositionOf(*object), UIHelper::AsteroidSpriteNameToIndex(PictureOf(*object)),
                                object->LocalRotation()});
  }
  for (const sf::SceneObject *object : blackHolesObject->Children()) {
    galaxy.BlackHoles.push_back({false, PositionOf(*object)});
  }
  galaxy.AI = AI;
  return galaxy;
}

bool EditorSaveAndLoad::Save() {
  const SaveData::Galaxy galaxy = BuildDocument();
  // An empty string means success, otherwise it holds the reason. The list entry isn't part of the
  // document, so it is handed over beside it.
  if (const std::string problem = AuthoredGalaxy::Save(galaxy, ListEntry); !problem.empty()) {
    message = problem;
    sf::Log::Error(problem);
    return false;
  }
  const std::string path = UIHelper::GetEditorFilePath(GalaxyName);
  message = "Saved " + path;
  sf::Log::Info("Edited galaxy saved into " + path);
  return true;
}

// Nothing in the scene changes until the definition has been found and read, so a failed load
// leaves the present work as it was.
bool EditorSaveAndLoad::Load() {
  const AuthoredGalaxy::Found found = AuthoredGalaxy::FindDefinition(GalaxyName);
  if (!found.definition) {
    // An empty failure means that no galaxy of that name was found, as opposed to a search that
    // went wrong.
    message = found.failure.empty() ? "There is no galaxy \"" + GalaxyName + "\"" : found.failure;
    sf::Log::Error(message);
    return false;
  }
  const AuthoredGalaxy::Definition &definition = *found.definition;
  // Read as the game would, so what loads here also plays.
  const GalaxySaveAndLoad reader;
  const ReadResult<SaveData::Galaxy> read = reader.Read(definition.text, definition.source);
  if (!read.Ok()) {
    message = read.error + "; nothing was opened";
    sf::Log::Error(message);
    return false;
  }
  // Looked up by the name inside the document, which also becomes GalaxyName. A galaxy without an
  // entry in the list gets a default one.
  ListEntry = AuthoredGalaxy::FindEntry(read.value->Name).value_or(GalaxyList::Galaxy{});
  LoadGalaxy(*read.value);
  message = "Loaded " + definition.source;
  sf::Log::Info("Load galaxy from " + definition.source);
  return true;
}

void EditorSaveAndLoad::LoadGalaxy(const SaveData::Galaxy &galaxy) {
  // Restore alone leaves the main view where it is; only this path moves it. z is kept, because
  // the Pivot has just x and y.
  if (sf::Camera *main = sf::Camera::Main()) {
    main->Object().SetPosition({galaxy.Pivot.x, galaxy.Pivot.y, main->Object().Position().z});
  }
  Restore(galaxy);
}

// ListEntry isn't touched, as the document doesn't carry it; Load and Clear set it themselves.
void EditorSaveAndLoad::Restore(const SaveData::Galaxy &galaxy) {
  Package = galaxy.Package;
  GalaxyName = galaxy.Name;
  Goal = galaxy.Goal;
  AI = galaxy.AI;
  Warships = galaxy.Warships;
  SetExtent(galaxy.Center, galaxy.HalfHeight);
  LoadObjects(galaxy);
}

void EditorSaveAndLoad::Clear() {
  SaveData::Galaxy empty;
  // The present extent goes into the empty galaxy, so Restore leaves the square on the map where
  // it was. Without a camera these values don't matter, as SetExtent then returns at once.
  empty.HalfHeight = minimapCamera != nullptr ? minimapCamera->orthographicSize : 0.0f;
  empty.Center = minimapCamera != nullptr ? PositionOf(minimapCamera->Object()) : sf::Vec2{};
  // Shows in the panel as Settle 1; a goal of 0 would read as Conquer.
  empty.Goal = 1;
  empty.AI = SaveData::AI::Defaults();
  Restore(empty);
  ListEntry = GalaxyList::Galaxy{};
}

void EditorSaveAndLoad::SetExtent(const sf::Vec2 center, const float halfHeight) const {
  if (minimapCamera == nullptr) {
    return;
  }
  const sf::Vec3 position = minimapCamera->Object().Position();
  minimapCamera->Object().SetPosition({center.x, center.y, position.z});
  // A half height of 0 or less keeps the camera's present size, so a document without one still
  // leaves a usable view.
  if (halfHeight > 0.0f) {
    minimapCamera->orthographicSize = halfHeight;
  }
}

void EditorSaveAndLoad::LoadObjects(const SaveData::Galaxy &galaxy) {
  RemoveChildren(planetsObject);
  for (const SaveData::Planet &planet : galaxy.Planets) {
    LoadPlanet(planet).SetParent(planetsObject, true);
  }
  // Comes after the loop, when all the new planets are in their container.
  if (auto *labels = planetsObject->Get<PlanetParametersVisualizer>()) {
    labels->AddUIElements();
  }
  RemoveChildren(asteroidsObject);
  for (const SaveData::Asteroid &asteroid : galaxy.Asteroids) {
    LoadAsteroid(asteroid).SetParent(asteroidsObject, true);
  }
  RemoveChildren(blackHolesObject);
  for (const SaveData::BlackHole &blackHole : galaxy.BlackHoles) {
    LoadBlackHole(blackHole).SetParent(blackHolesObject, true);
  }
  // Comes last, so the redraw finds the new objects of all three kinds in place.
  if (EditorVisualizer *visuals = EditorVisualizer::Find()) {
    visuals->Redraw();
  }
}

// Takes back what BuildDocument wrote, except Active, Attack, Health and Yields: those aren't kept
// on the object, and the next save sets them anew.
sf::SceneObject &EditorSaveAndLoad::LoadPlanet(const SaveData::Planet &planet) {
  sf::SceneObject &object = sf::Scene::CreateRoot(planet.Name);
  object.SetLocalScale({Planet::Size, Planet::Size, 1.0f});
  object.Add<sf::Sprite>().picture = PlanetSprite(planet.SpriteIndex, static_cast<PlanetType>(planet.Type));
  object.SetPosition({planet.Position.x, planet.Position.y, 0.0f});
  auto &parameters = object.Add<PlanetParameters>();
  parameters.Owner = static_cast<Owner>(planet.Owner);
  parameters.SpriteIndex = planet.SpriteIndex;
  parameters.Radius = planet.Radius;
  parameters.DefaultYields = planet.DefaultYields;
  parameters.InitialInventory = planet.Inventory;
  parameters.InitialBuildings = planet.Buildings;
  return object;
}

sf::SceneObject &EditorSaveAndLoad::LoadAsteroid(const SaveData::Asteroid &asteroid) {
  sf::SceneObject &object = sf::Scene::CreateRoot("Asteroid");
  object.SetLocalScale({Asteroid::Size, Asteroid::Size, 1.0f});
  // A negative index turns into a huge unsigned number, so one comparison covers both ends: -1, or
  // an index past the list, falls back to picture 0.
  const size_t index = static_cast<size_t>(asteroid.SpriteIndex) < asteroidSprites.size() ? asteroid.SpriteIndex : 0;
  object.Add<sf::Sprite>().picture = asteroidSprites[index];
  object.SetPosition({asteroid.Position.x, asteroid.Position.y, 0.0f});
  object.SetLocalRotation(asteroid.Rotation);
  return object;
}

// Only the position comes from the document; name, scale and picture are the same for every black
// hole.
sf::SceneObject &EditorSaveAndLoad::LoadBlackHole(const SaveData::BlackHole &blackHole) {
  sf::SceneObject &object = sf::Scene::CreateRoot("BlackHole");
  object.SetLocalScale({BlackHole::Size, BlackHole::Size, 1.0f});
  object.Add<sf::Sprite>().picture = blackHoleSprite;
  object.SetPosition({blackHole.Position.x, blackHole.Position.y, 0.0f});
  return object;
}
