// starfold-sim: loads a galaxy document as the menu would hand it over, starts the galaxy screen
// on the headless backend and ends a number of turns through the real end-of-turn sequence in
// simulated time, printing one line per turn. For tests and for galaxy authors. With --check it
// instead lists every problem of galaxy documents and galaxy lists, one line each. With --autoplay
// the player bot plays each seed of a galaxy (or of every shipped galaxy) to its end and a summary
// follows.
#include <chrono>
#include <charconv>
#include <sys/resource.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "bot/autoplay.h"
#include "bot/bot_hands.h"
#include "bot/bot_player.h"
#include "bot/turn_driver.h"
#include "galaxy/galaxy_invariants.h"
#include "galaxy/galaxy_manager.h"
#include "persistence/galaxy_checker.h"
#include "persistence/galaxy_list_document.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/galaxy_save_and_load.h"
#include "persistence/history_csv.h"
#include "planet_screen/planet_screen.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/screens.h"
#include "presentation/galaxy_screen.h"
#include "presentation/ui_helper.h"
#include "world/planet.h"
#include "world/warship.h"

namespace {

constexpr int ExitUsage = 2;
constexpr int ExitNotLoaded = 3;
constexpr int ExitProblemsFound = 3;
constexpr int ExitTurnStuck = 1;
constexpr int ExitNotSaved = 4;
constexpr int ExitAutoplayFailed = 4;
constexpr int ExitInvariantBroken = 5;
// The soak checks the invariants this often, and measures the time per turn over as many turns.
constexpr int SoakCheckTurns = 100;

struct Options {
  std::string galaxyFile;
  int turns = -1;
  std::optional<uint32_t> seed;
  bool autoplay = false;
  uint32_t firstSeed = 1;
  uint32_t lastSeed = 1;
  int turnLimit = Autoplay::DefaultTurnLimit;
  std::string dataDir;
  bool log = false;
  // A soak: the turns go on through victories and defeats (the galaxy starts over), the
  // invariants are checked every 100 turns, and memory and time per turn are reported.
  bool soak = false;
  // The player bot plays the player's side before each turn ends.
  bool bot = false;
  // Where each game's history goes as CSV; none when empty.
  std::string historyFile;
  BotSkill skill = BotSkill::Expert;
};

void Usage() {
  std::fprintf(stderr, "usage: starfold-sim --galaxy FILE --turns N [--seed S] [--data-dir DIR] [--log] [--soak] [--bot] [--history FILE.csv]\n"
                       "       starfold-sim --check FILE...\n"
                       "       starfold-sim --autoplay [--galaxy FILE] [--seeds A..B] [--turn-limit N] [--skill novice|expert]\n"
                       "                     [--data-dir DIR] [--log] [--history FILE.csv]\n");
}

template <typename T> bool ParseNumber(const std::string_view text, T &value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// "A..B" with A <= B, or a single seed "A".
bool ParseSeedRange(const std::string_view text, uint32_t &first, uint32_t &last) {
  const size_t dots = text.find("..");
  if (dots == std::string_view::npos) {
    return ParseNumber(text, first) && ParseNumber(text, last);
  }
  return ParseNumber(text.substr(0, dots), first) && ParseNumber(text.substr(dots + 2), last) && first <= last;
}

std::optional<Options> ParseOptions(const int argc, char **argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--galaxy" && hasValue) {
      options.galaxyFile = argv[++i];
    } else if (arg == "--turns" && hasValue) {
      if (!ParseNumber(argv[++i], options.turns) || options.turns < 0) {
        return std::nullopt;
      }
    } else if (arg == "--seed" && hasValue) {
      uint32_t seed = 0;
      if (!ParseNumber(argv[++i], seed)) {
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--seeds" && hasValue) {
      if (!ParseSeedRange(argv[++i], options.firstSeed, options.lastSeed)) {
        return std::nullopt;
      }
    } else if (arg == "--turn-limit" && hasValue) {
      if (!ParseNumber(argv[++i], options.turnLimit) || options.turnLimit < 1) {
        return std::nullopt;
      }
    } else if (arg == "--data-dir" && hasValue) {
      options.dataDir = argv[++i];
    } else if (arg == "--log") {
      options.log = true;
    } else if (arg == "--soak") {
      options.soak = true;
    } else if (arg == "--bot") {
      options.bot = true;
    } else if (arg == "--history" && hasValue) {
      options.historyFile = argv[++i];
    } else if (arg == "--skill" && hasValue) {
      const std::string_view skill = argv[++i];
      if (skill != "novice" && skill != "expert") {
        return std::nullopt;
      }
      options.skill = skill == "novice" ? BotSkill::Novice : BotSkill::Expert;
    } else {
      return std::nullopt;
    }
  }
  if (options.autoplay) {
    return options;
  }
  if (options.galaxyFile.empty() || options.turns < 0) {
    return std::nullopt;
  }
  return options;
}

// A folder name under the system's temporary folder that does not exist yet; it is made by the
// first save.
std::string NewTemporaryDataDir() {
  std::random_device seed;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  while (true) {
    const std::filesystem::path dir = base / ("starfold-sim-" + std::to_string(seed()));
    if (!std::filesystem::exists(dir)) {
      return dir.string();
    }
  }
}

// What the result panel says once the galaxy is decided; empty while it is not.
std::string Result(const GalaxyManager &galaxy) {
  switch (galaxy.Result()) {
  case GalaxyResult::Victory:
    return "Victory";
  case GalaxyResult::Defeat:
    return "Defeated";
  case GalaxyResult::Undecided:
    break;
  }
  return {};
}

void PrintTurn(const int turn, const GalaxyManager &galaxy) {
  int alienPlanets = 0;
  for (const Planet *planet : galaxy.Planets()) {
    alienPlanets += planet->Owner() == Owner::Alien ? 1 : 0;
  }
  int playerWarships = 0;
  int alienWarships = 0;
  for (const Warship *warship : galaxy.Warships()) {
    playerWarships += warship->Owner() == Owner::Player ? 1 : 0;
    alienWarships += warship->Owner() == Owner::Alien ? 1 : 0;
  }
  std::printf("turn %d: player planets %d, alien planets %d, player warships %d, alien warships %d, probes %zu, "
              "cargos %zu\n",
              turn, galaxy.PlayerPlanetCount(), alienPlanets, playerWarships, alienWarships,
              galaxy.SpaceProbes().size(), galaxy.Cargos().size());
  // A script that kills the simulator knows which turns were saved.
  std::fflush(stdout);
}

// One line naming the file and the reason; the loader's messages may already start with the file.
void ReportNotLoaded(const std::string &file, const std::string &error) {
  const std::string prefix = file + ": ";
  const std::string reason = error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
  std::fprintf(stderr, "starfold-sim: %s: %s\n", file.c_str(), reason.c_str());
}

// The peak resident memory of the process so far, in MB.
long PeakMegabytes() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

double Milliseconds(const std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

void RemoveIfEmpty(const std::string &dir) {
  std::error_code error;
  if (std::filesystem::is_directory(dir, error) && std::filesystem::is_empty(dir, error)) {
    std::filesystem::remove(dir, error);
  }
}

// A listed galaxy's definition: NAME.json beside the list, else the shipped asset.
std::optional<std::string> DefinitionBeside(const std::filesystem::path &list, const std::string &galaxyName) {
  const std::filesystem::path beside = list.parent_path() / (galaxyName + ".json");
  if (sf::Files::Exists(beside.string())) {
    return sf::Files::ReadAll(beside.string());
  }
  return sf::Assets::LoadText("Galaxy/" + galaxyName);
}

int CheckFiles(const int count, char **files) {
  if (count == 0) {
    Usage();
    return ExitUsage;
  }
  bool anyProblem = false;
  for (int i = 0; i < count; ++i) {
    const std::string file = files[i];
    std::vector<GalaxyProblem> problems;
    if (const sf::ReadOutcome read = sf::Files::Read(file); !read.text) {
      problems.push_back({file, "", "cannot be read: " + read.failure});
    } else if (IsGalaxyListText(*read.text)) {
      problems = CheckGalaxyListDocument(*read.text, file, [&file](const std::string &name) {
        return DefinitionBeside(std::filesystem::path(file), name);
      });
    } else {
      problems = CheckGalaxyDocument(*read.text, file);
    }
    for (const GalaxyProblem &problem : problems) {
      std::printf("%s\n", problem.Line().c_str());
    }
    anyProblem = anyProblem || !problems.empty();
  }
  return anyProblem ? ExitProblemsFound : 0;
}

// The history file, opened with its header, or none when no history was asked for.
class HistoryOutput {
public:
  // False with a message when the file cannot be written.
  bool Open(const std::string &path) {
    if (path.empty()) {
      return true;
    }
    file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
      std::fprintf(stderr, "starfold-sim: %s: cannot be written\n", path.c_str());
      return false;
    }
    name = path;
    return Write(HistoryCsvHeader());
  }
  bool Write(const std::string &text) {
    if (file != nullptr && std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
      std::fprintf(stderr, "starfold-sim: %s: cannot be written\n", name.c_str());
      return false;
    }
    return true;
  }
  ~HistoryOutput() {
    if (file != nullptr) {
      std::fclose(file);
    }
  }

private:
  std::FILE *file = nullptr;
  std::string name;
};

struct Game {
  std::string name;
  std::string text;
  std::string source;
};

// The one galaxy file, or every galaxy of the shipped list in menu order.
std::optional<std::vector<Game>> GamesToPlay(const Options &options) {
  std::vector<Game> games;
  if (!options.galaxyFile.empty()) {
    const std::optional<std::string> text = sf::Files::ReadAll(options.galaxyFile);
    if (!text) {
      ReportNotLoaded(options.galaxyFile, "cannot be read");
      return std::nullopt;
    }
    games.push_back({std::filesystem::path(options.galaxyFile).stem().string(), *text, options.galaxyFile});
    return games;
  }
  const std::string listPath = "Galaxy/GalaxyList";
  const std::optional<std::string> listText = sf::Assets::LoadText(listPath);
  const ReadResult<GalaxyList::GalaxyList> list =
      listText ? ReadGalaxyList(*listText, listPath) : ReadResult<GalaxyList::GalaxyList>{};
  if (!list.Ok()) {
    ReportNotLoaded(listPath, list.error.empty() ? "cannot be read" : list.error);
    return std::nullopt;
  }
  for (const GalaxyList::Galaxy &entry : list.value->Galaxies) {
    const std::string text = GalaxyLoadInfo::LoadFromAsset(entry.Name);
    if (text.empty()) {
      ReportNotLoaded("Galaxy/" + entry.Name, "cannot be read");
      return std::nullopt;
    }
    games.push_back({entry.Name, text, "Galaxy/" + entry.Name});
  }
  return games;
}

// One line per seed, then one summary line per galaxy. Every seed plays in a data folder of its
// own, so no game resumes another's save.
int RunAutoplay(const Options &options, const std::string &dataDir) {
  const std::optional<std::vector<Game>> games = GamesToPlay(options);
  if (!games) {
    return ExitNotLoaded;
  }
  HistoryOutput history;
  if (!history.Open(options.historyFile)) {
    return ExitUsage;
  }
  bool failed = false;
  for (const Game &game : *games) {
    std::vector<AutoplayResult> results;
    for (uint32_t seed = options.firstSeed; seed <= options.lastSeed; ++seed) {
      const std::string seedDir = dataDir + "/" + game.name + "_" + std::to_string(seed);
      const AutoplayResult result = Autoplay::Play(game.text, game.source, seed, options.turnLimit, seedDir, options.skill);
      std::printf("%s seed %u: %s\n", game.name.c_str(), seed, result.Describe().c_str());
      std::fflush(stdout);
      failed = failed || result.outcome == AutoplayResult::Outcome::Failed ||
               !history.Write(HistoryCsvRows(game.name, seed, result.history));
      results.push_back(result);
      if (seed == options.lastSeed) {
        break;
      }
    }
    std::printf("%s: %s\n", game.name.c_str(), AutoplaySummary::Of(results).Describe().c_str());
    std::fflush(stdout);
  }
  return failed ? ExitAutoplayFailed : 0;
}

// The resident memory of the process now, in MB: the soak's memory should stay flat.
long ResidentMegabytes() {
  long pages = 0;
  long resident = 0;
  if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
      resident = 0;
    }
    std::fclose(statm);
  }
  return resident * ::sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// What the turn's save did to the files before it. The turn is saved, so the run goes on, as the
// game does.
void PrintSaveNotes(const GalaxySaveAndLoad &loader, const std::string &galaxyName) {
  if (!loader.LastSave().keptAside.empty()) {
    std::printf("progress of a newer version kept aside: %s\n",
                sf::Files::DataPath(loader.LastSave().keptAside).c_str());
  }
  if (!loader.LastSave().backupFailure.empty()) {
    std::fprintf(stderr, "starfold-sim: %s: backup not kept: %s\n", GalaxySaveAndLoad::BackupPath(galaxyName).c_str(),
                 loader.LastSave().backupFailure.c_str());
  }
}

void RemoveTree(const std::string &dir) {
  std::error_code error;
  std::filesystem::remove_all(dir, error);
}

} // namespace

int main(const int argc, char **argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--check") {
    std::error_code error;
    sf::Assets::SetExecutableDir(std::filesystem::canonical("/proc/self/exe", error).parent_path().string());
    return CheckFiles(argc - 2, argv + 2);
  }
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    Usage();
    return ExitUsage;
  }
  sf::Log::SetEcho(options->log);
  sf::Log::SetDetailEcho(options->log);
  const bool temporaryDir = options->dataDir.empty();
  const std::string dataDir = temporaryDir ? NewTemporaryDataDir() : options->dataDir;
  if (options->autoplay) {
    const int status = RunAutoplay(*options, dataDir);
    if (temporaryDir) {
      RemoveTree(dataDir);
    }
    return status;
  }

  sf::HeadlessBackend backend;
  if (options->seed) {
    sf::Random::SetFixedSeed(*options->seed);
  }
  sf::Files::SetDataDir(dataDir);
  if (!temporaryDir) {
    sf::Files::RemoveStaleTemporaries();
  }

  const sf::ReadOutcome read = sf::Files::Read(options->galaxyFile);
  if (!read.text) {
    ReportNotLoaded(options->galaxyFile, "cannot be read: " + read.failure);
    return ExitNotLoaded;
  }
  GalaxyLoadInfo::LoadFileString = *read.text;
  GalaxyLoadInfo::LoadFileSource = options->galaxyFile;
  sf::Screens::Register("Galaxy", BuildGalaxyScreen);
  sf::Screens::Register("Planet", BuildPlanetScreen);
  // Leaving the galaxy ends the game; nothing of the menu is needed.
  sf::Screens::Register("Start", [] {});
  sf::Screens::Load("Galaxy");
  backend.RunFrames(2);

  GalaxyManager *galaxy = GalaxyManager::Instance();
  const GalaxySaveAndLoad *loader = GalaxySaveAndLoad::OnScreen();
  if (galaxy == nullptr || loader == nullptr || !loader->LoadError().empty()) {
    ReportNotLoaded(options->galaxyFile, loader != nullptr ? loader->LoadError() : "the galaxy screen did not start");
    if (temporaryDir) {
      RemoveIfEmpty(dataDir);
    }
    return ExitNotLoaded;
  }

  const std::string progress = UIHelper::GetSaveFilePath(galaxy->Name());
  HistoryOutput history;
  if (!history.Open(options->historyFile)) {
    return ExitUsage;
  }
  // Games count from 1; a soak starts the next one after each result.
  unsigned game = 1;
  BotHands hands(backend);
  std::optional<BotPlayer> bot;
  if (options->bot) {
    bot.emplace(hands, options->skill);
  }
  auto windowStart = std::chrono::steady_clock::now();
  for (int i = 0; i < options->turns; ++i) {
    if (galaxy->IsDecided()) {
      if (!options->soak) {
        break;
      }
      // A fixed seed would make every game after the first a replay of it: each game gets a seed
      // of its own from the run's, so the whole soak stays reproducible.
      std::string seedNote;
      if (options->seed) {
        const auto gameSeed = static_cast<uint32_t>(sf::Random::Range(0, std::numeric_limits<int>::max()));
        sf::Random::SetFixedSeed(gameSeed);
        seedNote = " with seed " + std::to_string(gameSeed);
      }
      std::printf("result: %s at turn %d; starting over%s\n", Result(*galaxy).c_str(), galaxy->TurnCount(),
                  seedNote.c_str());
      ++game;
      // The controller and its galaxy are kept across screens: gone first, as Start over does.
      sf::Scene::Destroy(&galaxy->Object().Root());
      backend.RunFrames(1);
      GalaxyLoadInfo::LoadFileString = *read.text;
      sf::Screens::Load("Galaxy");
      backend.RunFrames(2);
      galaxy = GalaxyManager::Instance();
      if (galaxy == nullptr || GalaxySaveAndLoad::OnScreen() == nullptr) {
        std::fprintf(stderr, "starfold-sim: the galaxy did not start over\n");
        return ExitNotLoaded;
      }
      if (bot) {
        bot.emplace(hands, options->skill);
      }
    }
    if (bot) {
      bot->PlayTurn();
      // The bot's visits to planets rebuild the galaxy screen.
      galaxy = GalaxyManager::Instance();
      if (galaxy == nullptr || sf::Screens::Current() != "Galaxy") {
        std::fprintf(stderr, "starfold-sim: the player bot left the galaxy screen\n");
        return ExitTurnStuck;
      }
    }
    // A galaxy the bot's own play decided ends no turn; the next round starts it over.
    if (!galaxy->IsDecided()) {
      const int turn = galaxy->TurnCount();
      const TurnDriver::TurnEnd end = TurnDriver::EndOneTurn(backend, *galaxy);
      if (end == TurnDriver::TurnEnd::Stuck) {
        std::fprintf(stderr, "starfold-sim: turn %d did not end\n", turn);
        return ExitTurnStuck;
      }
      loader = GalaxySaveAndLoad::OnScreen();
      if (loader != nullptr && !loader->SaveError().empty()) {
        std::fprintf(stderr, "starfold-sim: %s: progress not saved: %s\n", progress.c_str(), loader->SaveError().c_str());
        return ExitNotSaved;
      }
      PrintTurn(turn, *galaxy);
      // Row by row as the turns end, so a long soak keeps every turn, not the bounded record.
      if (!galaxy->History().Empty() &&
          !history.Write(HistoryCsvRows(galaxy->Name(), game, {galaxy->History().Samples().back()}))) {
        return ExitNotSaved;
      }
      if (loader != nullptr) {
        PrintSaveNotes(*loader, galaxy->Name());
      }
    }
    // Every hundredth round is checked however it ended: a galaxy won in a number of turns that
    // divides 100 is decided by the bot exactly on those rounds.
    const int played = i + 1;
    if (options->soak && played % SoakCheckTurns == 0) {
      if (const std::vector<std::string> broken = BrokenInvariants(*galaxy); !broken.empty()) {
        for (const std::string &line : broken) {
          std::fprintf(stderr, "starfold-sim: after %d turns: %s\n", played, line.c_str());
        }
        return ExitInvariantBroken;
      }
      const auto now = std::chrono::steady_clock::now();
      const double perTurn = Milliseconds(now - windowStart) / SoakCheckTurns;
      windowStart = now;
      if (played == SoakCheckTurns || played == options->turns) {
        std::printf("time per turn at %s: %.1f ms\n", played == SoakCheckTurns ? "start" : "end", perTurn);
      }
      if (played == 1000 || played == options->turns) {
        std::printf("peak memory at %d turns: %ld MB, resident %ld MB\n", played, PeakMegabytes(), ResidentMegabytes());
      }
    }
  }
  if (const std::string result = Result(*galaxy); !result.empty()) {
    std::printf("result: %s at turn %d\n", result.c_str(), galaxy->TurnCount());
  }
  std::printf("progress: %s\n", progress.c_str());
  return 0;
}
