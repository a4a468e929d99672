#pragma once
// A sound channel: a clip, play, volume and a playing flag. The backend plays what the channel
// asks for; a new Play cuts the clip that was playing on the same channel.
//
// Clips are registered by name with their length and a way to open a stream of their samples,
// so a real backend can play them in chunks and the headless one can end them in game time.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"

namespace sf {

struct SoundChannel : Component {
  SoundChannel();
  ~SoundChannel() override;

  std::string clip;
  float volume = 1.0f;
  bool loop = false;

  void Play();
  void Stop();
  bool IsPlaying() const { return playing; }

  // Written by the backend when the clip has ended.
  void MarkFinished() { playing = false; }
  uint64_t PlayCount() const { return playCount; }
  // Game time of the last Play.
  double StartedAt() const { return startedAt; }
  // Unique for the life of the program, so a backend can tell channels apart after one is freed.
  uint64_t Serial() const { return serial; }
  // Every clip started on this channel, oldest first; the headless backend reads it in tests.
  const std::vector<std::string> &History() const { return history; }

private:
  bool playing = false;
  uint64_t playCount = 0;
  double startedAt = 0.0;
  uint64_t serial;
  std::vector<std::string> history;
};

// Mono samples in -1..1 at SoundClips::SampleRate, read in order from the start of a clip.
class SoundStream {
public:
  virtual ~SoundStream() = default;
  // Fills up to frameCount samples and returns how many it wrote; fewer means the clip ended.
  virtual size_t Read(float *out, size_t frameCount) = 0;
};

class SoundClips {
public:
  static constexpr int SampleRate = 44100;
  using Opener = std::function<std::unique_ptr<SoundStream>()>;

  // Registering a name again replaces the earlier clip.
  static void Register(const std::string &name, double seconds, Opener open);
  static bool Has(const std::string &name);
  // 0 for a clip nobody registered.
  static double Length(const std::string &name);
  // nullptr for a clip nobody registered.
  static std::unique_ptr<SoundStream> Open(const std::string &name);
};

// Ends, in game time, every channel whose clip has run its length (looping channels go on).
// The headless backend calls it every frame; so does a real one that has no sound device.
void FinishElapsedSounds();

template <typename T> class ComponentRegistry;
// Every sound channel on a scene object, in the order they were made.
const ComponentRegistry<SoundChannel> &SoundChannels();

} // namespace sf
