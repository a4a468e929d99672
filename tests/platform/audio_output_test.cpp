// The OpenAL output, run on openal-soft's wave-file device: channels reach the device, a clip
// ends when its stream has played out, and each channel keeps its own source.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "art/sound_library.h"
#include "platform/files.h"
#include "platform/gl/audio_output.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene.h"

namespace {

// Mean absolute 16-bit sample of the written file past its header.
double Loudness(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  double sum = 0.0;
  size_t count = 0;
  for (size_t i = 64; i + 1 < bytes.size(); i += 2) {
    const auto sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
    sum += std::abs(static_cast<double>(sample));
    ++count;
  }
  return count > 0 ? sum / static_cast<double>(count) : 0.0;
}

TEST(AudioOutput, PlaysChannelsToTheDeviceAndEndsClipsThatPlayedOut) {
  const std::string wave = sf::Files::DataPath("out.wav");
  const std::string config = sf::Files::DataPath("alsoft.conf");
  std::ofstream(config) << "[general]\ndrivers=wave\n[wave]\nfile=" << wave << "\n";
  setenv("ALSOFT_CONF", config.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  SoundLibrary::Register();

  sf::HeadlessBackend backend;
  auto &root = sf::Scene::CreateRoot("Audio");
  auto &ui = root.CreateChild("UI").Add<sf::SoundChannel>();
  auto &battle = root.CreateChild("Battle").Add<sf::SoundChannel>();
  sf::AudioOutput output;
  ASSERT_TRUE(output.Open());
  ui.clip = "buttonClickShort";
  ui.Play();
  battle.clip = "attackLaser";
  battle.Play();

  // The device drains the queue in real time; the channel must go quiet once it has.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while ((ui.IsPlaying() || battle.IsPlaying()) && std::chrono::steady_clock::now() < giveUp) {
    output.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(ui.IsPlaying());
  EXPECT_FALSE(battle.IsPlaying());

  // A clip nobody registered ends at once rather than playing forever.
  ui.clip = "no such clip";
  ui.Play();
  output.Update();
  EXPECT_FALSE(ui.IsPlaying());

  // Silence after the clips, so the file is complete before it is read.
  output.Update();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  sf::Scene::DestroyImmediate(&root);
  output.Update();
  EXPECT_GT(Loudness(wave), 10.0);
}

} // namespace
