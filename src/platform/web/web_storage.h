#pragma once
// The data folder of the browser build lives in IndexedDB: it is read once at start, and every
// write of a file into it is stored there at once, so closing the tab loses nothing.
#include <string>

namespace sf {

class WebStorage {
public:
  // Mounts the folder and starts reading what the browser kept of it.
  static void Open(const std::string &dataDir);
  // True once the kept files are in place (or IndexedDB turned out to be unavailable, in which
  // case the game still plays and saves for as long as the tab lives).
  static bool Ready();
  // Stores the folder as it is now; flushes asked for while one runs are joined into one more.
  static void Flush();
};

} // namespace sf
