// Screenshots are written with a compressor of our own: every stream it makes inflates to the
// bytes it was given, and a written PNG reads back as the frame, top row first.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "platform/gl/png_file.h"
#include "platform/gl/quick_zlib.h"

namespace {
std::vector<uint8_t> Inflated(const std::vector<uint8_t> &stream) {
  int length = 0;
  char *bytes = stbi_zlib_decode_malloc(reinterpret_cast<const char *>(stream.data()), static_cast<int>(stream.size()), &length);
  if (bytes == nullptr) {
    return {};
  }
  std::vector<uint8_t> out(bytes, bytes + length);
  std::free(bytes);
  return out;
}

std::vector<uint8_t> Noise(const size_t length, uint32_t seed) {
  std::vector<uint8_t> bytes(length);
  for (uint8_t &b : bytes) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<uint8_t>(seed >> 24);
  }
  return bytes;
}

// A block of noise repeated after a gap: matches at exactly the given distance.
std::vector<uint8_t> Repeated(const size_t block, const size_t distance, const size_t copies) {
  std::vector<uint8_t> bytes = Noise(distance, 7);
  const std::vector<uint8_t> head(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(block));
  for (size_t i = 1; i < copies; ++i) {
    bytes.insert(bytes.end(), head.begin(), head.end());
    const std::vector<uint8_t> filler = Noise(distance - block, static_cast<uint32_t>(100 + i));
    bytes.insert(bytes.end(), filler.begin(), filler.end());
  }
  return bytes;
}

TEST(QuickZlib, InflatesToTheSameBytes) {
  struct Case {
    const char *what;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> text;
  for (int i = 0; i < 2000; ++i) {
    const std::string word = "star" + std::to_string(i % 37) + " fold ";
    text.insert(text.end(), word.begin(), word.end());
  }
  const std::vector<Case> cases = {
      {"nothing", {}},
      {"fewer bytes than a match", {1, 2, 3}},
      {"one byte over and over: the longest matches, one byte back", std::vector<uint8_t>(100000, 42)},
      {"noise: no matches at all", Noise(70000, 1)},
      {"text: short matches of every length and distance", text},
      {"matches at the far end of the window", Repeated(300, 32768, 4)},
      {"repeats just beyond the window", Repeated(300, 32769, 4)},
      {"every match length up to the longest", Repeated(258, 1000, 30)},
  };
  for (const Case &c : cases) {
    const std::vector<uint8_t> stream = sf::QuickZlib(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(Inflated(stream), c.bytes) << c.what;
  }
  const std::vector<uint8_t> flat(100000, 42);
  EXPECT_LT(sf::QuickZlib(flat.data(), flat.size()).size(), 1000u) << "long runs are matched";
}

TEST(PngFile, ReadsBackAsTheFrame) {
  constexpr int width = 37;
  constexpr int height = 23;
  // RGBA rows from the bottom, as GL reads them: noise above a band of one colour.
  std::vector<uint8_t> frame = Noise(static_cast<size_t>(width) * height * 4, 3);
  for (size_t i = 0; i < static_cast<size_t>(width) * 5 * 4; ++i) {
    frame[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : 60);
  }
  const std::string path = (std::filesystem::temp_directory_path() / "starfold-png-file-test.png").string();
  ASSERT_TRUE(sf::WritePng(path, width, height, frame));
  int w = 0;
  int h = 0;
  int channels = 0;
  uint8_t *read = stbi_load(path.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(w, width);
  ASSERT_EQ(h, height);
  for (int y = 0; y < height; ++y) {
    const uint8_t *fileRow = read + static_cast<size_t>(y) * width * 4;
    const uint8_t *frameRow = frame.data() + static_cast<size_t>(height - 1 - y) * width * 4;
    EXPECT_EQ(std::vector<uint8_t>(fileRow, fileRow + width * 4), std::vector<uint8_t>(frameRow, frameRow + width * 4))
        << "row " << y << " from the top";
  }
  stbi_image_free(read);
  std::filesystem::remove(path);
}
} // namespace
