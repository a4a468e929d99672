/*
 * Keeps what each channel should be playing and a table of clips by name, without touching a
 * sample itself. Play stamps the channel with game time, and FinishElapsedSounds later compares
 * that stamp with the registered length to end it. Channels join the engine state's registry on
 * construction and leave it on destruction.
 */
#include "platform/audio.h"

#include <map>

#include "platform/engine_state.h"
#include "platform/time.h"

namespace sf {

namespace {
// Enough to check what a channel played in a test without growing through a long session.
constexpr size_t MaxHistory = 256;

struct ClipEntry {
  double seconds = 0.0;
  SoundClips::Opener open;
};

std::map<std::string, ClipEntry> &Clips() {
  static std::map<std::string, ClipEntry> clips;
  return clips;
}

uint64_t NextSerial() {
  static uint64_t next = 1;
  return next++;
}

} // namespace

SoundChannel::SoundChannel() : serial(NextSerial()) { State().soundChannels.Add(*this); }
SoundChannel::~SoundChannel() { State().soundChannels.Remove(*this); }

void SoundChannel::Play() {
  // With an empty clip nothing plays, yet the play is still counted and recorded.
  playing = !clip.empty();
  ++playCount;
  startedAt = Time::Now();
  if (history.size() >= MaxHistory) {
    history.erase(history.begin());
  }
  history.push_back(clip);
}

void SoundChannel::Stop() { playing = false; }

void SoundClips::Register(const std::string &name, const double seconds, Opener open) {
  Clips()[name] = ClipEntry{seconds, std::move(open)};
}

bool SoundClips::Has(const std::string &name) { return Clips().count(name) != 0; }

double SoundClips::Length(const std::string &name) {
  const auto it = Clips().find(name);
  return it != Clips().end() ? it->second.seconds : 0.0;
}

std::unique_ptr<SoundStream> SoundClips::Open(const std::string &name) {
  const auto it = Clips().find(name);
  if (it == Clips().end() || !it->second.open) {
    return nullptr;
  }
  return it->second.open();
}

void FinishElapsedSounds() {
  const double now = Time::Now();
  State().soundChannels.ForEach([now](SoundChannel &channel) {
    // A 2 s clip started at 10 ends on the first call at 12 or later. An unregistered clip has
    // length 0, so it ends on the next call.
    if (channel.IsPlaying() && !channel.loop && now - channel.StartedAt() >= SoundClips::Length(channel.clip)) {
      channel.MarkFinished();
    }
  });
}

const ComponentRegistry<SoundChannel> &SoundChannels() { return State().soundChannels; }

} // namespace sf
