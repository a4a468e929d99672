// The game: parses the command line, opens the window and runs the main loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_screens.h"
#include "editor/editor_session.h"
#include "persistence/galaxy_load_info.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/gl/gl_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/screens.h"

namespace {
void Usage() {
  std::fprintf(stderr, "usage: starfold [--seed N] [--data-dir DIR] [--window WxH] [--galaxy NAME] [--editor [NAME]]\n"
                       "                [--screenshot FILE [--frames N]] [--stats] [--log]\n");
}

// Splits at the first 'x', so "1280x720" gives 1280 and 720. The options are written only after
// both numbers pass, so a refused text leaves them unchanged.
bool ParseWindowSize(const std::string &text, sf::WindowOptions &options) {
  const size_t x = text.find('x');
  if (x == std::string::npos) {
    return false;
  }
  // atoi gives 0 for text without a leading number, so "x600" fails the minimum below; it ignores
  // what follows the digits, so "800x600abc" counts as 800x600.
  const int w = std::atoi(text.substr(0, x).c_str());
  const int h = std::atoi(text.substr(x + 1).c_str());
  if (w < 320 || h < 240) {
    return false;
  }
  options.width = w;
  options.height = h;
  return true;
}
} // namespace

int main(const int argc, char **argv) {
  sf::WindowOptions window;
  std::string galaxy;
  bool editor = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--seed" && hasValue) {
      sf::Random::SetFixedSeed(static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10)));
    } else if (arg == "--data-dir" && hasValue) {
      sf::Files::SetDataDir(argv[++i]);
    } else if (arg == "--window" && hasValue) {
      if (!ParseWindowSize(argv[++i], window)) {
        std::fprintf(stderr, "starfold: --window wants WIDTHxHEIGHT, at least 320x240\n");
        return 2;
      }
    } else if (arg == "--galaxy" && hasValue) {
      galaxy = argv[++i];
    } else if (arg == "--editor") {
      editor = true;
      EditorSession::ExitScreen.clear();
      // The name is optional: without one the editor opens a new galaxy.
      if (hasValue && std::string(argv[i + 1]).rfind("--", 0) != 0) {
        EditorSession::OpenName = argv[++i];
      }
    } else if (arg == "--screenshot" && hasValue) {
      window.screenshotPath = argv[++i];
    } else if (arg == "--log") {
      sf::Log::SetDetailEcho(true);
    } else if (arg == "--stats") {
      window.showStats = true;
    } else if (arg == "--frames" && hasValue) {
      window.screenshotFrames = std::atoi(argv[++i]);
      if (window.screenshotFrames < 1) {
        std::fprintf(stderr, "starfold: --frames wants a positive number\n");
        return 2;
      }
    } else {
      Usage();
      return 2;
    }
  }
  // What an interrupted save left behind is ours to clear before anything is written.
  sf::Files::RemoveStaleTemporaries();
  std::error_code error;
  sf::Assets::SetExecutableDir(std::filesystem::canonical("/proc/self/exe", error).parent_path().string());

  // A galaxy named on the command line opens at once, resumed when it has progress.
  const bool openGalaxy = !editor && !galaxy.empty() && GalaxyLoadInfo::SetFromProgressOrAsset(galaxy);
  const std::string firstScreen = editor ? EditorSession::ScreenName : openGalaxy ? "Galaxy" : "Start";
  // The fonts and the first screen's pictures are made while the window opens.
  sf::GLBackend::Prepare();
  StartMakingPicturesOf(firstScreen);
  sf::GLBackend backend(window);
  if (!backend.Open()) {
    std::fprintf(stderr, "starfold: no display available (set DISPLAY, or run under xvfb-run)\n");
    return 1;
  }
  RegisterGameScreens();
  sf::Screens::Load(firstScreen);
  sf::Engine::Run(backend);
  return 0;
}
