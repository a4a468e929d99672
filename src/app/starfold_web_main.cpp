// The game in a browser: once the data folder is read from IndexedDB the canvas opens, and the
// browser's animation frames run the main loop; each screen makes its pictures when it opens.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "app/game_screens.h"
#include "editor/editor_session.h"
#include "platform/engine.h"
#include "platform/screens.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_storage.h"
#include "platform/web/web_text_entry.h"

namespace {
constexpr const char *DataDir = "/data";

// The loading screen's message when the game cannot go on.
EM_JS(void, ShowFailure, (const char *text), {
  if (typeof Module.onAbort === 'function') Module.onAbort(UTF8ToString(text));
});

// The page's address asks for the galaxy editor with "?editor".
EM_JS(int, AsksForEditor, (), { return new URLSearchParams(window.location.search).has('editor') ? 1 : 0; });

struct Game {
  sf::WebBackend backend;
  bool started = false;
};

// Reading the saves from IndexedDB goes back and forth with the page's thread, so it is left to
// finish before that thread is taken for the long first frame: the WebGL canvas, the menu with
// its pictures and its first drawing, all in one animation frame.
EM_BOOL Frame(double, void *userData) {
  Game &game = *static_cast<Game *>(userData);
  if (!game.started) {
    if (!sf::WebStorage::Ready()) {
      return EM_TRUE;
    }
    if (!game.backend.Open()) {
      ShowFailure("this browser could not give it a WebGL canvas.");
      return EM_FALSE;
    }
    RegisterGameScreens();
    sf::WebTextEntry::Install();
    sf::Screens::Load(AsksForEditor() != 0 ? EditorSession::ScreenName : "Start");
    game.started = true;
  }
  // What IndexedDB answered meanwhile reaches the game as part of this frame.
  sf::WebStorage::TellKept();
  sf::Engine::RunOnce(game.backend);
  return EM_TRUE;
}
} // namespace

int main() {
  sf::WebStorage::Open(DataDir);
  // The game lives as long as the page; the runtime stays after main returns.
  static Game game;
  emscripten_request_animation_frame_loop(Frame, &game);
  return 0;
}
