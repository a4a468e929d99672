/*
 * Parses the input as a galaxy, opens it in the galaxy screen, lets it run, checks its invariants,
 * then saves it and parses the save. Text the reader rejects ends the run early with 0, which is a
 * normal result. A failed check goes to Broken, which does not return. The data folder is shared
 * between inputs, so a finished input removes its save and backup.
 */
#include "galaxy_document_target.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "galaxy/galaxy_invariants.h"
#include "galaxy/galaxy_manager.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/galaxy_save_and_load.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/screens.h"
#include "presentation/galaxy_screen.h"
#include "presentation/ui_helper.h"

namespace {

void Broken(const std::string &what) {
  // The message goes out before the abort. Abort skips static destructors, so the data folder of a
  // failing run stays on disk.
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::abort();
}

// One data folder for the whole run, emptied by the saves themselves (one galaxy per input) and
// removed with what a won input recorded when the run ends.
class RunDataDir {
public:
  // The process id keeps runs side by side out of each other's folder.
  RunDataDir() : path(std::filesystem::temp_directory_path() / ("starfold-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~RunDataDir() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  RunDataDir(const RunDataDir &) = delete;
  RunDataDir &operator=(const RunDataDir &) = delete;

  const std::filesystem::path path;
};

std::string DataDir() {
  // Created on the first call and destroyed at normal exit, so an input that fails to parse before
  // that call creates no folder.
  static const RunDataDir dir;
  return dir.path.string();
}

} // namespace

int FuzzGalaxyDocument(const uint8_t *data, const size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  sf::Log::SetEcho(false);
  const ReadResult<SaveData::Galaxy> read = ReadGalaxy(text, "fuzz.json");
  if (!read.Ok()) {
    return 0;
  }
  sf::Files::SetDataDir(DataDir());
  {
    sf::HeadlessBackend backend;
    sf::Screens::Register("Galaxy", BuildGalaxyScreen);
    GalaxyLoadInfo::LoadFileString = text;
    GalaxyLoadInfo::LoadFileSource = "fuzz.json";
    sf::Screens::Load("Galaxy");
    backend.RunFrames(3);
    GalaxyManager *galaxy = GalaxyManager::Instance();
    GalaxySaveAndLoad *loader = GalaxySaveAndLoad::OnScreen();
    if (galaxy == nullptr || loader == nullptr) {
      Broken("the galaxy screen did not start");
    }
    // Text can parse and still be refused when the screen builds it. Such a galaxy is neither
    // played nor saved.
    if (loader->LoadError().empty()) {
      backend.RunFrames(5);
      for (const std::string &line : BrokenInvariants(*galaxy)) {
        Broken("invariant: " + line);
      }
      if (const std::string failure = loader->Save(); !failure.empty()) {
        Broken("save failed: " + failure);
      }
      const std::string path = UIHelper::GetSaveFilePath(galaxy->Name());
      const std::optional<std::string> saved = sf::Files::ReadAll(path);
      // A missing save becomes a default result, so it meets the same Ok check as an unreadable
      // one.
      const ReadResult<SaveData::Galaxy> again = saved ? ReadGalaxy(*saved, path) : ReadResult<SaveData::Galaxy>{};
      if (!again.Ok()) {
        Broken("the save does not read back: " + again.error);
      }
      std::filesystem::remove(path);
      std::filesystem::remove(GalaxySaveAndLoad::BackupPath(galaxy->Name()));
    }
  }
  sf::Log::Clear();
  return 0;
}
