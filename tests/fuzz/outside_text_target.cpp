/*
 * Feeds the same bytes to four readers in turn: galaxy document, preferences, cleared record and
 * galaxy list. They share one data folder and process-wide state, so the steps that write also
 * remove their files, and the preferences are reloaded once theirs is gone. Rejected text is a
 * normal result; a value that does not survive writing and reading ends in Broken, which aborts
 * the process.
 */
#include "outside_text_target.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "galaxy/galaxy_invariants.h"
#include "galaxy/galaxy_manager.h"
#include "persistence/achievement_save_and_load.h"
#include "persistence/galaxy_checker.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_list_document.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/galaxy_save_and_load.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/json_parse.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/screens.h"
#include "presentation/galaxy_screen.h"
#include "presentation/ui_helper.h"

namespace {

// Never returns, and callers count on that: the code after a null check uses the pointer without a
// further test.
void Broken(const std::string &what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::abort();
}

// One data folder for the whole run, emptied by the saves themselves (one galaxy per input) and
// removed with what a won input recorded when the run ends.
class RunDataDir {
public:
  RunDataDir() : path(std::filesystem::temp_directory_path() / ("starfold-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~RunDataDir() {
    // The error_code overload reports failure without throwing, which matters in a destructor,
    // where an exception would end the program.
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  RunDataDir(const RunDataDir &) = delete;
  RunDataDir &operator=(const RunDataDir &) = delete;

  const std::filesystem::path path;
};

std::string DataDir() {
  // A function-local static, so the folder is made once, on the first call, and later inputs reuse
  // it.
  static const RunDataDir dir;
  return dir.path.string();
}

// Stops on a failed write, since a full or read-only disk would otherwise look like a fault in the
// reader under test.
void Store(const std::string &path, const std::string &text) {
  if (!sf::Files::WriteAtomic(path, text)) {
    Broken("cannot write " + path);
  }
}

void AsGalaxyDocument(const std::string &text) {
  const ReadResult<SaveData::Galaxy> read = ReadGalaxy(text, "fuzz.json");
  if (!read.Ok()) {
    return;
  }
  {
    // The inner scope destroys the backend before the function returns, so the screen is gone when
    // the preferences step starts.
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
    if (loader->LoadError().empty()) {
      backend.RunFrames(5);
      // Aborts at the first entry, so a galaxy with several broken invariants reports one of them.
      for (const std::string &line : BrokenInvariants(*galaxy)) {
        Broken("invariant: " + line);
      }
      if (const std::string failure = loader->Save(); !failure.empty()) {
        Broken("save failed: " + failure);
      }
      const std::string path = UIHelper::GetSaveFilePath(galaxy->Name());
      const std::optional<std::string> saved = sf::Files::ReadAll(path);
      const ReadResult<SaveData::Galaxy> again = saved ? ReadGalaxy(*saved, path) : ReadResult<SaveData::Galaxy>{};
      if (!again.Ok()) {
        Broken("the save does not read back: " + again.error);
      }
      // The file name comes from the galaxy's own name, which the input chooses, so the same path
      // is used for reading back and for removal.
      std::filesystem::remove(path);
      std::filesystem::remove(GalaxySaveAndLoad::BackupPath(galaxy->Name()));
    }
  }
}

// Every stored value reads as a finite number, and after a change the file reads back whole.
void AsPreferences(const std::string &text) {
  const std::string path = sf::Files::DataPath(sf::Preferences::FileName);
  Store(path, text);
  sf::Preferences::Reload();
  for (const char *name : {"MusicVol", "SoundFXVol", "UIScale"}) {
    // The fallback 0.5 is finite, so a failure here can only come from what the stored text
    // supplied.
    if (!std::isfinite(sf::Preferences::GetFloat(name, 0.5f))) {
      Broken(std::string("preference ") + name + " is not finite");
    }
  }
  const int tutorial = sf::Preferences::GetInt("TutorialIndex", -1);
  // Picks a value that differs from the one read, so the write is a real change: 0 becomes 1,
  // while 7 or a missing value becomes 0.
  sf::Preferences::SetInt("TutorialIndex", tutorial == 0 ? 1 : 0);
  sf::Preferences::SetFloat("MusicVol", 0.25f);
  const std::optional<std::string> written = sf::Files::ReadAll(path);
  rapidjson::Document document;
  // ParseJson yields true on an error, so this branch is the failing one. The test for a missing
  // file comes first and keeps the dereference valid.
  if (!written || sf::ParseJson(document, *written)) {
    Broken("the preferences written do not parse");
  }
  sf::Preferences::Reload();
  // The fallbacks 0.7 and -1 differ from the values written, so a lost entry cannot pass by
  // default. Comparing floats exactly works because 0.25 has an exact binary form.
  if (sf::Preferences::GetFloat("MusicVol", 0.7f) != 0.25f ||
      sf::Preferences::GetInt("TutorialIndex", -1) != (tutorial == 0 ? 1 : 0)) {
    Broken("the preferences written do not read back");
  }
  // The reload after the removal drops the values still in memory, so the next input does not
  // inherit them.
  std::filesystem::remove(path);
  sf::Preferences::Reload();
}

// A victory keeps every galaxy the record held and adds the new one.
void AsClearedRecord(const std::string &text) {
  Store(AchievementSaveAndLoad::FilePath(), text);
  // Whatever the reader could get out of arbitrary text, possibly nothing. The loop below then has
  // nothing to check, and only the new entry is required.
  const std::vector<std::string> before = AchievementSaveAndLoad::Load();
  AchievementSaveAndLoad::SaveCleared("Fuzzed");
  const std::vector<std::string> after = AchievementSaveAndLoad::Load();
  for (const std::string &name : before) {
    if (std::find(after.begin(), after.end(), name) == after.end()) {
      Broken("a victory lost the cleared galaxy " + name);
    }
  }
  if (std::find(after.begin(), after.end(), "Fuzzed") == after.end()) {
    Broken("a victory was not recorded");
  }
  // Removing a file that does not exist is no error, so both paths can be cleared without asking
  // which of them this input produced.
  std::filesystem::remove(AchievementSaveAndLoad::FilePath());
  std::filesystem::remove(AchievementSaveAndLoad::UnreadablePath());
}

// A list that reads is written back to the same list; the checker lists what is wrong with it.
void AsGalaxyList(const std::string &text) {
  const ReadResult<GalaxyList::GalaxyList> read = ReadGalaxyList(text, "GalaxyList.json");
  if (read.Ok()) {
    // Compares the parsed values and not the text, so layout and spacing in the input may differ
    // from what is written.
    const ReadResult<GalaxyList::GalaxyList> again =
        ReadGalaxyList(WriteGalaxyList(*read.value, JsonLayout::Indented), "GalaxyList.json");
    if (!again.Ok() || !(*again.value == *read.value)) {
      Broken("the galaxy list does not read back: " + again.error);
    }
  }
  // The lookup answers with nothing whatever it is asked. The results of these three calls are
  // dropped: they only have to come back, whatever the text, even when the list reader refused it.
  CheckGalaxyListDocument(text, "GalaxyList.json", [](const std::string &) { return std::nullopt; });
  CheckGalaxyDocument(text, "fuzz.json");
  IsGalaxyListText(text);
}

} // namespace

int FuzzOutsideText(const uint8_t *data, const size_t size) {
  // Built from pointer and length, so zero bytes inside the input are kept and no terminator is
  // needed.
  const std::string text(reinterpret_cast<const char *>(data), size);
  sf::Log::SetEcho(false);
  // Must come before the steps below, which build their file paths from the data folder.
  sf::Files::SetDataDir(DataDir());
  AsGalaxyDocument(text);
  AsPreferences(text);
  AsClearedRecord(text);
  AsGalaxyList(text);
  // Messages from this input would otherwise pile up in memory over a long run.
  sf::Log::Clear();
  return 0;
}
