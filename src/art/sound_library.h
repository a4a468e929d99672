#pragma once
// Puts every synthesized effect and music track into the engine's clip registry under the
// names the audio manager plays them by. Effects are made on first use and then kept.
#include <string>
#include <vector>

class SoundLibrary {
public:
  // Safe to call again; later calls change nothing.
  static void Register();
  // The music clips in play order.
  static std::vector<std::string> MusicClips();
};
