// The game in a browser: the data folder is read from IndexedDB while the canvas opens, then the
// browser's animation frames run the main loop; each screen makes its pictures when it opens.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "app/game_screens.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/screens.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_storage.h"

namespace {
constexpr const char *DataDir = "/data";

enum class Stage { OpenCanvas, WaitForSaves, Playing };

// The page's loading screen shows why the game cannot go on.
EM_JS(void, ShowFailure, (const char *text), {
  if (typeof Module.onAbort === 'function') Module.onAbort(UTF8ToString(text));
});

struct Game {
  sf::WebBackend backend;
  Stage stage = Stage::OpenCanvas;
};

EM_BOOL Frame(double, void *userData) {
  Game &game = *static_cast<Game *>(userData);
  switch (game.stage) {
  case Stage::OpenCanvas:
    if (!game.backend.Open()) {
      ShowFailure("this browser could not give it a WebGL canvas.");
      return EM_FALSE;
    }
    RegisterGameScreens();
    game.stage = Stage::WaitForSaves;
    return EM_TRUE;
  case Stage::WaitForSaves:
    if (!sf::WebStorage::Ready()) {
      return EM_TRUE;
    }
    // Preferences read before the saves arrived were the defaults.
    sf::Preferences::Reload();
    sf::Screens::Load("Start");
    game.stage = Stage::Playing;
    return EM_TRUE;
  case Stage::Playing:
    sf::Engine::RunOnce(game.backend);
    return EM_TRUE;
  }
  return EM_FALSE;
}
} // namespace

int main() {
  sf::WebStorage::Open(DataDir);
  // The game lives as long as the page; the runtime stays after main returns.
  static Game game;
  emscripten_request_animation_frame_loop(Frame, &game);
  return 0;
}
