/*
 * Registers each effect and music track with the clip registry as a name, a length and a factory
 * that opens a stream. An effect is synthesized when its factory first runs, and every later
 * stream reads that same buffer from its own position.
 */
#include "art/sound_library.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "art/ambient_music.h"
#include "art/sound_effects.h"
#include "platform/audio.h"

namespace {
// Reads a finished clip out of memory shared by everything that plays it.
class BufferStream : public sf::SoundStream {
public:
  explicit BufferStream(std::shared_ptr<const std::vector<float>> samples_) : samples(std::move(samples_)) {}

  size_t Read(float *out, const size_t frameCount) override {
    // Position never passes the size, so the unsigned subtraction cannot wrap. With 100 samples
    // and position 90, a request for 32 returns 10 and the next returns 0.
    const size_t count = std::min(frameCount, samples->size() - position);
    std::memcpy(out, samples->data() + position, count * sizeof(float));
    position += count;
    return count;
  }

private:
  std::shared_ptr<const std::vector<float>> samples;
  size_t position = 0;
};

void RegisterEffect(const SoundEffect effect) {
  // The outer pointer is a slot shared by all copies of the factory, which lets a const lambda
  // fill it once for all of them.
  auto cache = std::make_shared<std::shared_ptr<const std::vector<float>>>();
  sf::SoundClips::Register(SoundEffects::ClipName(effect), SoundEffects::Length(effect), [effect, cache]() {
    if (*cache == nullptr) {
      *cache = std::make_shared<const std::vector<float>>(SoundEffects::Synthesize(effect));
    }
    return std::make_unique<BufferStream>(*cache);
  });
}
} // namespace

void SoundLibrary::Register() {
  static bool registered = false;
  if (registered) {
    return;
  }
  registered = true;
  for (int i = 0; i < SoundEffects::Count; ++i) {
    RegisterEffect(static_cast<SoundEffect>(i));
  }
  for (int track = 0; track < AmbientMusic::TrackCount; ++track) {
    sf::SoundClips::Register(AmbientMusic::ClipName(track), AmbientMusic::Length(track),
                             [track]() { return AmbientMusic::Open(track); });
  }
}

std::vector<std::string> SoundLibrary::MusicClips() {
  std::vector<std::string> clips;
  for (int track = 0; track < AmbientMusic::TrackCount; ++track) {
    clips.emplace_back(AmbientMusic::ClipName(track));
  }
  return clips;
}
