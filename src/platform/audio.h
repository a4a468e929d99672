#pragma once
// A sound channel: a clip, play, volume and a playing flag. The backend plays what the channel
// asks for; a new Play cuts the clip that was playing on the same channel.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"

namespace sf {

struct SoundChannel : Component {
  std::string clip;
  float volume = 1.0f;
  bool loop = false;

  void Play();
  void Stop();
  bool IsPlaying() const { return playing; }

  // Written by the backend when the clip has ended.
  void MarkFinished() { playing = false; }
  uint64_t PlayCount() const { return playCount; }
  // Every clip started on this channel, oldest first; the headless backend reads it in tests.
  const std::vector<std::string> &History() const { return history; }

private:
  bool playing = false;
  uint64_t playCount = 0;
  std::vector<std::string> history;
};

} // namespace sf
