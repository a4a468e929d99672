#pragma once
// The background music: slow ambient tracks of pads, a soft bass, scattered bells and a
// breath of wind, generated while they play so no whole track sits in memory.
#include <memory>

#include "platform/audio.h"

class AmbientMusic {
public:
  static constexpr int TrackCount = 3;

  // The clip name of a track, in play order ("music0" is the first to play).
  static const char *ClipName(int track);
  static double Length(int track);
  // A fresh stream from the start of the track; the same samples every time.
  static std::unique_ptr<sf::SoundStream> Open(int track);
};
