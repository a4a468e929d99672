/*
 * Decides which names a galaxy may bear and builds the paths of its files from them. The played
 * shelf is one setting for the whole process, and progress paths follow it while edited
 * definitions stay in the authored folder. The path functions do not check the name, so callers do
 * that first.
 */
#include "persistence/galaxy_name.h"

#include <algorithm>

namespace {

GalaxyShelf &Shelf() {
  static GalaxyShelf shelf = GalaxyShelf::Shipped;
  return shelf;
}

// Folds only the letters A to Z, independent of locale; other bytes compare exactly.
char Lower(const char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithIgnoringCase(const std::string_view text, const std::string_view ending) {
  // The size test comes first because the subtraction would wrap around for a text shorter than
  // the ending.
  return text.size() >= ending.size() && SameFileName(text.substr(text.size() - ending.size()), ending);
}

} // namespace

GalaxyShelf PlayedShelf() { return Shelf(); }
// Paths are worked out anew on each call, so those obtained before a switch still point to the old
// shelf.
void SetPlayedShelf(const GalaxyShelf shelf) { Shelf() = shelf; }

std::string AuthoredFolder() { return sf::Files::DataPath(AuthoredFolderName); }

std::string ProgressFolder() { return Shelf() == GalaxyShelf::Authored ? AuthoredFolder() : sf::Files::DataDir(); }

std::string ProgressFilePath(const std::string_view galaxyName) {
  return ProgressFolder() + "/" + std::string(galaxyName) + "_save.json";
}

std::string EditedFilePath(const std::string_view galaxyName) {
  return AuthoredFolder() + "/" + std::string(galaxyName) + ".json";
}

bool SameFileName(const std::string_view a, const std::string_view b) {
  // Given both ends, std::equal also returns false for different lengths.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const char x, const char y) { return Lower(x) == Lower(y); });
}

std::string GalaxyNameProblem(const std::string_view name) {
  if (name.empty()) {
    return "the galaxy name is empty";
  }
  if (name.size() > MaxGalaxyNameBytes) {
    return "the galaxy name is longer than " + std::to_string(MaxGalaxyNameBytes) + " bytes";
  }
  for (const std::string_view reserved : ReservedFileNames) {
    if (SameFileName(name, reserved)) {
      return "the galaxy name \"" + std::string(reserved) + "\" is reserved for a file of the game";
    }
  }
  // A galaxy "Cradle_save" would have Cradle_save.json as its definition, which is the progress
  // file of "Cradle".
  for (const std::string_view ending : ReservedNameEndings) {
    if (EndsWithIgnoringCase(name, ending)) {
      return "the galaxy name ends in \"" + std::string(ending) + "\", which names another file of the galaxy";
    }
  }
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) {
    return "the galaxy name contains a path separator";
  }
  if (name.find("..") != std::string_view::npos) {
    return "the galaxy name contains \"..\"";
  }
  for (const char c : name) {
    // Where char is signed, bytes of non-ASCII letters are negative and would pass for control
    // characters without the cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      return "the galaxy name contains a control character";
    }
  }
  return {};
}

bool IsUsableGalaxyName(const std::string_view name) { return GalaxyNameProblem(name).empty(); }
