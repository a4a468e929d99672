#pragma once
// What the audio manager's channels started since a mark, oldest first, for scenario tests
// that check a control played its sound. Needs an audio manager on the screen.
#include <string>
#include <vector>

#include "presentation/audio_manager.h"

class AudioRecorder {
public:
  AudioRecorder() { Mark(); }

  // Forgets what was played so far.
  void Mark() {
    uiMark = Count(Channel(&AudioManager::soundUI));
    battleMark = Count(Channel(&AudioManager::soundBattle));
  }

  std::vector<std::string> UI() const { return Since(Channel(&AudioManager::soundUI), uiMark); }
  std::vector<std::string> Battle() const { return Since(Channel(&AudioManager::soundBattle), battleMark); }

private:
  static const sf::SoundChannel *Channel(sf::SoundChannel *AudioManager::*channel) {
    const AudioManager *audio = AudioManager::Instance();
    return audio != nullptr ? audio->*channel : nullptr;
  }

  static uint64_t Count(const sf::SoundChannel *channel) { return channel != nullptr ? channel->PlayCount() : 0; }

  // The channel's history is capped, so the clips since the mark are its last entries.
  static std::vector<std::string> Since(const sf::SoundChannel *channel, const uint64_t mark) {
    if (channel == nullptr) {
      return {};
    }
    const auto &history = channel->History();
    const size_t fresh = static_cast<size_t>(channel->PlayCount() - mark);
    const size_t kept = fresh < history.size() ? fresh : history.size();
    return {history.end() - static_cast<long>(kept), history.end()};
  }

  uint64_t uiMark = 0;
  uint64_t battleMark = 0;
};
