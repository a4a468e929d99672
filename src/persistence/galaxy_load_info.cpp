/*
 * Chooses the text the galaxy screen loads next and leaves it, with its source, in static fields
 * that outlast the screens. The played shelf decides whether a definition comes from the assets or
 * from the author's folder, and a progress file takes precedence over either when asked for.
 */
#include "persistence/galaxy_load_info.h"

#include "persistence/galaxy_cameras.h"
#include "persistence/galaxy_name.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/files.h"
#include "platform/log.h"

std::string GalaxyLoadInfo::LoadFromAsset(const std::string &name) {
  if (const std::string problem = GalaxyNameProblem(name); !problem.empty()) {
    sf::Log::Error("Cannot load galaxy: " + problem);
    return {};
  }
  const std::string path = DefinitionSource(name);
  std::optional<std::string> text = DefinitionText(name);
  if (!text) {
    sf::Log::Error("Cannot load galaxy: " + (PlayedShelf() == GalaxyShelf::Authored ? path + " cannot be read" : "no asset " + path));
    return {};
  }
  return std::move(*text);
}

std::optional<std::string> GalaxyLoadInfo::DefinitionText(const std::string &name) {
  // Tested before the name becomes part of a path, so an unusable name touches no file.
  if (!IsUsableGalaxyName(name)) {
    return std::nullopt;
  }
  return PlayedShelf() == GalaxyShelf::Authored ? sf::Files::ReadAll(EditedFilePath(name)) : sf::Assets::LoadText("Galaxy/" + name);
}

std::string GalaxyLoadInfo::DefinitionSource(const std::string &name) {
  return PlayedShelf() == GalaxyShelf::Authored ? EditedFilePath(name) : "Galaxy/" + name;
}

void GalaxyLoadInfo::SetFromAsset(const std::string &name) {
  // A failed load stores an empty text, not none, so it is not mistaken for a request to resume.
  LoadFileString = LoadFromAsset(name);
  LoadFileSource = DefinitionSource(name);
}

bool GalaxyLoadInfo::SetFromProgressOrAsset(const std::string &name) {
  if (IsUsableGalaxyName(name)) {
    const std::string path = ProgressFilePath(name);
    if (sf::Files::Exists(path)) {
      if (std::optional<std::string> text = sf::Files::ReadAll(path)) {
        LoadFileString = std::move(*text);
        LoadFileSource = path;
        return true;
      }
      // Starting from the definition would overwrite the progress at the next autosave.
      sf::Log::Error("Cannot read save file " + path);
      // Drops whatever an earlier call handed over, so that text is not loaded in place of the
      // unreadable progress.
      SetResume();
      return false;
    }
  }
  SetFromAsset(name);
  // SetFromAsset has just filled the optional, so it can be dereferenced; an empty text is the
  // sign of failure.
  return !LoadFileString->empty();
}

void GalaxyLoadInfo::StoreCamera() {
  // Without a camera the values stored earlier stay as they are.
  if (const sf::Camera *main = sf::Camera::Main()) {
    Pivot = main->Object().Position().XY();
    MainCameraSize = main->orthographicSize;
  }
  if (const sf::Camera *minimap = GalaxyCameras::Minimap()) {
    HalfHeight = minimap->orthographicSize;
  }
}

void GalaxyLoadInfo::SetResume() {
  LoadFileString.reset();
  LoadFileSource.clear();
}
