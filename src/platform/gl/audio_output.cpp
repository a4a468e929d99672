/*
 * Streams the scene's sound channels through OpenAL. Once a frame, Update adopts a device that has
 * finished opening, then gives each channel a voice with one source and four buffers. A change in
 * a channel's play count restarts its voice; otherwise buffers already played are refilled and
 * queued again. Voices whose channel was not met in the pass are freed. Without a device, sounds
 * end by elapsed time.
 */
#include "platform/gl/audio_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/log.h"
#include "platform/registry.h"

namespace sf {

namespace {
ALCdevice *AsDevice(void *device) { return static_cast<ALCdevice *>(device); }
ALCcontext *AsContext(void *context) { return static_cast<ALCcontext *>(context); }

} // namespace

AudioOutput::~AudioOutput() {
  // A device still opening on its thread is waited for and taken over, so it is closed below like
  // one already adopted.
  if (opening.valid()) {
    const Opened opened = opening.get();
    device = opened.device;
    context = opened.context;
  }
  // Sources and buffers need the current context to be deleted, so they go before it.
  for (auto &voice : voices) {
    Release(*voice);
  }
  voices.clear();
  if (context != nullptr) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(AsContext(context));
  }
  if (device != nullptr) {
    alcCloseDevice(AsDevice(device));
  }
}

AudioOutput::Opened AudioOutput::OpenDevice() {
  ALCdevice *opened = alcOpenDevice(nullptr);
  ALCcontext *made = opened != nullptr ? alcCreateContext(opened, nullptr) : nullptr;
  // A failure undoes what was made, in reverse order, so the result holds both pointers or
  // neither; Available can then test the context alone.
  if (made == nullptr || alcMakeContextCurrent(made) == ALC_FALSE) {
    if (made != nullptr) {
      alcDestroyContext(made);
    }
    if (opened != nullptr) {
      alcCloseDevice(opened);
    }
    return {};
  }
  return {opened, made};
}

bool AudioOutput::Adopt(const Opened opened) {
  device = opened.device;
  context = opened.context;
  if (context == nullptr) {
    Log::Info("Audio: no sound device, playing silently");
    return false;
  }
  scratch.resize(ChunkFrames);
  pcm.resize(ChunkFrames);
  return true;
}

bool AudioOutput::Open() { return Adopt(OpenDevice()); }

void AudioOutput::StartOpening() { opening = std::async(std::launch::async, OpenDevice); }

void AudioOutput::Update() {
  if (opening.valid()) {
    // Polls without waiting, so a slow device does not hold up the frame. The get below empties
    // the future, so this block is skipped from then on.
    if (opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      return;
    }
    Adopt(opening.get());
  }
  if (!Available()) {
    FinishElapsedSounds();
    return;
  }
  for (auto &voice : voices) {
    voice->seen = false;
  }
  SoundChannels().ForEach([this](SoundChannel &channel) { UpdateChannel(channel); });
  // Channels that went away with their objects free their sources.
  for (auto it = voices.begin(); it != voices.end();) {
    if (!(*it)->seen) {
      Release(**it);
      it = voices.erase(it);
    } else {
      ++it;
    }
  }
}

AudioOutput::Voice &AudioOutput::VoiceFor(const SoundChannel &channel) {
  for (auto &voice : voices) {
    if (voice->serial == channel.Serial()) {
      return *voice;
    }
  }
  auto voice = std::make_unique<Voice>();
  voice->serial = channel.Serial();
  alGenSources(1, &voice->source);
  alGenBuffers(BufferCount, voice->buffers);
  alSourcef(voice->source, AL_PITCH, 1.0f);
  // Relative to the listener at the default zero position, the sound plays without distance or
  // direction.
  alSourcei(voice->source, AL_SOURCE_RELATIVE, AL_TRUE);
  voices.push_back(std::move(voice));
  return *voices.back();
}

void AudioOutput::UpdateChannel(SoundChannel &channel) {
  Voice &voice = VoiceFor(channel);
  voice.seen = true;
  alSourcef(voice.source, AL_GAIN, std::clamp(channel.volume, 0.0f, 1.0f));
  // The count, not IsPlaying, shows a new request, so a clip started again while still sounding
  // begins anew.
  if (channel.PlayCount() != voice.playCount) {
    voice.playCount = channel.PlayCount();
    Restart(voice, channel);
    return;
  }
  if (!channel.IsPlaying()) {
    if (voice.stream != nullptr) {
      alSourceStop(voice.source);
      alSourcei(voice.source, AL_BUFFER, 0);
      voice.stream.reset();
    }
    return;
  }
  Feed(voice, channel);
}

void AudioOutput::Restart(Voice &voice, SoundChannel &channel) {
  // Playing from the start cuts whatever the source still had queued.
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, 0);
  voice.stream = channel.IsPlaying() ? SoundClips::Open(channel.clip) : nullptr;
  if (voice.stream == nullptr) {
    channel.MarkFinished();
    return;
  }
  int queued = 0;
  for (const unsigned buffer : voice.buffers) {
    if (!Fill(voice, channel, buffer)) {
      break;
    }
    alSourceQueueBuffers(voice.source, 1, &buffer);
    ++queued;
  }
  if (queued == 0) {
    voice.stream.reset();
    channel.MarkFinished();
    return;
  }
  alSourcePlay(voice.source);
}

void AudioOutput::Feed(Voice &voice, SoundChannel &channel) {
  if (voice.stream == nullptr) {
    channel.MarkFinished();
    return;
  }
  ALint processed = 0;
  alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
  bool more = true;
  while (processed-- > 0) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(voice.source, 1, &buffer);
    // After the first failed Fill the remaining played buffers are just unqueued. Fill may have
    // left the stream null, so it must not be called again in this loop.
    if (more && Fill(voice, channel, buffer)) {
      alSourceQueueBuffers(voice.source, 1, &buffer);
    } else {
      more = false;
    }
  }
  ALint queued = 0;
  ALint state = 0;
  alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  if (queued == 0) {
    voice.stream.reset();
    channel.MarkFinished();
  } else if (state != AL_PLAYING) {
    // A long frame let the queue run dry; carry on where the stream is.
    alSourcePlay(voice.source);
  }
}

bool AudioOutput::Fill(Voice &voice, SoundChannel &channel, const unsigned buffer) {
  size_t count = voice.stream->Read(scratch.data(), scratch.size());
  // A looping clip is opened anew at its end. The second read is tried once, so an empty clip ends
  // the sound instead of repeating forever.
  if (count == 0 && channel.loop) {
    voice.stream = SoundClips::Open(channel.clip);
    count = voice.stream != nullptr ? voice.stream->Read(scratch.data(), scratch.size()) : 0;
  }
  if (count == 0) {
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    // Clamping keeps loud samples from wrapping in 16 bits: 1.5 becomes 32767, while 0.5 gives
    // 16383.5, rounded to 16384.
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(scratch[i], -1.0f, 1.0f) * 32767.0f));
  }
  alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(count * sizeof(int16_t)),
               SoundClips::SampleRate);
  return true;
}

void AudioOutput::Release(Voice &voice) {
  // OpenAL refuses to delete buffers still queued on a source, so the source is stopped and
  // detached first.
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, 0);
  alDeleteSources(1, &voice.source);
  alDeleteBuffers(BufferCount, voice.buffers);
}

} // namespace sf
