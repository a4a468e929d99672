#pragma once
// The data folder of the browser build lives in IndexedDB: it is read once at start, and every
// file written into it is stored there at once, in the format Emscripten's IDBFS reads back. A
// write counts as kept only once IndexedDB has committed it; a refusal comes back with its reason,
// and a store the page did not see finish is told to the next start.
#include <string>

#include "platform/files.h"

namespace sf {

class WebStorage {
public:
  // Mounts the folder, starts reading what the browser kept of it, becomes the folder's keeper,
  // and flushes whatever is pending when the page is hidden or closed.
  static void Open(const std::string &dataDir);
  // True once the kept files are in place (or IndexedDB turned out to be unavailable, in which
  // case the game still plays, and every save says that it is not kept).
  static bool Ready();
  // Stores the file as it is now; files changed while a store runs go together into the next one.
  static void Keep(const std::string &path, Files::OnKept onKept);
  // Tells the writers what IndexedDB answered since the last call; once a frame, on the game's turn.
  static void TellKept();
};

} // namespace sf
