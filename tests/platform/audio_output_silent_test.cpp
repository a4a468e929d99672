// The OpenAL output without a sound device: it says so once and sounds end in game time.
#include <cstdlib>
#include <gtest/gtest.h>

#include "art/sound_library.h"
#include "platform/engine.h"
#include "platform/gl/audio_output.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace {

TEST(AudioOutputWithoutDevice, ReportsOnceAndEndsSoundsInGameTime) {
  // No driver of that name exists, so no device can open.
  setenv("ALSOFT_DRIVERS", "none-available", 1);
  SoundLibrary::Register();
  sf::HeadlessBackend backend;
  sf::Log::Clear();
  auto &channel = sf::Scene::CreateRoot("Audio").Add<sf::SoundChannel>();
  sf::AudioOutput output;
  EXPECT_FALSE(output.Open());
  EXPECT_FALSE(output.Available());

  channel.clip = "explosion";
  channel.Play();
  const double length = sf::SoundClips::Length("explosion");
  // Frames stepped without the headless backend, so only the output can end the sound.
  for (double t = 0.0; t < length - 0.1; t += 0.1) {
    sf::Engine::Step(0.1f);
    output.Update();
  }
  EXPECT_TRUE(channel.IsPlaying());
  sf::Engine::Step(0.2f);
  output.Update();
  EXPECT_FALSE(channel.IsPlaying());

  int reports = 0;
  for (const auto &line : sf::Log::Lines()) {
    reports += line.text == "Audio: no sound device, playing silently" ? 1 : 0;
  }
  EXPECT_EQ(reports, 1);
}

} // namespace
