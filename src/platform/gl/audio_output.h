#pragma once
// Sound through OpenAL: every sound channel of the scene becomes a source with its volume, and
// its clip is streamed in small chunks, so even a long music track is never whole in memory.
// Without a sound device the game goes on silently and sounds end in game time instead.
#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "platform/audio.h"

namespace sf {

class AudioOutput {
public:
  AudioOutput() = default;
  AudioOutput(const AudioOutput &) = delete;
  AudioOutput &operator=(const AudioOutput &) = delete;
  ~AudioOutput();

  // Opens the default device; false (said once in the log) when there is none.
  bool Open();
  // Opens it on a thread, as a sound server can take a while to answer; Update plays nothing
  // until it is open.
  void StartOpening();
  bool Available() const { return context != nullptr; }
  // Plays what the channels ask for; called once a frame after the scene has stepped.
  void Update();

  static constexpr int BufferCount = 4;
  static constexpr int ChunkFrames = 4096;

private:
  struct Voice {
    uint64_t serial = 0;
    uint64_t playCount = 0;
    unsigned source = 0;
    unsigned buffers[BufferCount] = {};
    std::unique_ptr<SoundStream> stream;
    bool seen = false;
  };

  Voice &VoiceFor(const SoundChannel &channel);
  void Restart(Voice &voice, SoundChannel &channel);
  void Feed(Voice &voice, SoundChannel &channel);
  // Fills one buffer from the stream; false when the stream had nothing left.
  bool Fill(Voice &voice, SoundChannel &channel, unsigned buffer);
  void Release(Voice &voice);
  void UpdateChannel(SoundChannel &channel);
  struct Opened {
    void *device = nullptr;
    void *context = nullptr;
  };
  static Opened OpenDevice();
  // Keeps what was opened; false, said in the log, when nothing was.
  bool Adopt(Opened opened);

  // ALCdevice and ALCcontext, kept opaque so no AL header leaks to the backend's users.
  void *device = nullptr;
  void *context = nullptr;
  std::future<Opened> opening;
  std::vector<std::unique_ptr<Voice>> voices;
  std::vector<float> scratch;
  std::vector<int16_t> pcm;
};

} // namespace sf
