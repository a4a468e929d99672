#include "platform/audio.h"

namespace sf {

namespace {
// Enough to check what a channel played in a test without growing through a long session.
constexpr size_t MaxHistory = 256;
} // namespace

void SoundChannel::Play() {
  playing = !clip.empty();
  ++playCount;
  if (history.size() >= MaxHistory) {
    history.erase(history.begin());
  }
  history.push_back(clip);
}

void SoundChannel::Stop() { playing = false; }

} // namespace sf
