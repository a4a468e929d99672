#include "persistence/galaxy_name.h"

std::string ProgressFilePath(const std::string_view galaxyName) {
  return sf::Files::DataDir() + "/" + std::string(galaxyName) + "_save.json";
}

std::string EditedFilePath(const std::string_view galaxyName) {
  return sf::Files::DataDir() + "/" + std::string(galaxyName) + ".json";
}

std::string GalaxyNameProblem(const std::string_view name) {
  if (name.empty()) {
    return "the galaxy name is empty";
  }
  if (name.size() > MaxGalaxyNameBytes) {
    return "the galaxy name is longer than " + std::to_string(MaxGalaxyNameBytes) + " bytes";
  }
  if (name == ReservedGalaxyName) {
    return "the galaxy name \"Achievement\" is reserved for the cleared-galaxies record";
  }
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) {
    return "the galaxy name contains a path separator";
  }
  if (name.find("..") != std::string_view::npos) {
    return "the galaxy name contains \"..\"";
  }
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      return "the galaxy name contains a control character";
    }
  }
  return {};
}

bool IsUsableGalaxyName(const std::string_view name) { return GalaxyNameProblem(name).empty(); }
