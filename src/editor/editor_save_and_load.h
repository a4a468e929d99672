#pragma once
// Writes the authored galaxy as a definition and reads a definition back onto the editor screen.
// The authored objects are the children of three containers; the minimap camera gives the
// galaxy's extent and the main camera the pivot.
#include <string>
#include <vector>

#include "persistence/galaxy_list.h"
#include "persistence/save_data.h"
#include "platform/component.h"
#include "platform/scene_object.h"

namespace sf {
struct Camera;
}

class EditorSaveAndLoad : public sf::Behaviour {
public:
  static constexpr const char *ObjectName = "EditorSaveAndLoad";

  std::string GalaxyName;
  int Goal = 1;
  int Package = 0;
  sf::SceneObject *planetsObject = nullptr;
  sf::SceneObject *asteroidsObject = nullptr;
  sf::SceneObject *blackHolesObject = nullptr;
  sf::Camera *minimapCamera = nullptr;
  // Planet pictures come by sprite index and type; the last character of each name is the digit
  // of its type.
  static std::string PlanetSprite(int spriteIndex, PlanetType type);
  // Indexed by an asteroid's SpriteIndex; the last character of each name is that index.
  std::vector<std::string> asteroidSprites;
  std::string blackHoleSprite;
  std::string applicationVersion;
  // The alien's tuning as loaded or set by the author; a new galaxy starts with the defaults.
  SaveData::AI AI = SaveData::AI::Defaults();
  // The alien's starting warships as loaded: kept, not placed on this screen, so saving a loaded
  // galaxy does not lose them.
  std::vector<SaveData::Warship> Warships;
  // The galaxy's card in the galaxy list (its Name and Package follow the galaxy's).
  GalaxyList::Galaxy ListEntry;

  EditorSaveAndLoad();

  // Writes the definition and its list entry; false, with the reason in Message(), when the name
  // is unusable or a file cannot be written.
  bool Save();
  // Reads the galaxy named GalaxyName: the author's own file when there is one, else the shipped
  // definition. False, with the reason in Message(), when there is neither or it is refused.
  bool Load();
  void LoadGalaxy(const SaveData::Galaxy &galaxy);
  sf::SceneObject &LoadPlanet(const SaveData::Planet &planet);
  sf::SceneObject &LoadAsteroid(const SaveData::Asteroid &asteroid);
  sf::SceneObject &LoadBlackHole(const SaveData::BlackHole &blackHole);

  // The definition of what is on the screen now.
  SaveData::Galaxy BuildDocument() const;
  // Puts the objects and settings of a document back without moving the view (undo and redo).
  void Restore(const SaveData::Galaxy &galaxy);
  // Empties the screen into a new galaxy with the default alien.
  void Clear();

  // What the last save or load said, for the author.
  const std::string &Message() const { return message; }

private:
  void LoadObjects(const SaveData::Galaxy &galaxy);
  void SetExtent(sf::Vec2 center, float halfHeight) const;

  std::string message;
};
