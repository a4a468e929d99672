// A written screenshot reads back as the frame, top row first.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "platform/gl/png_file.h"

namespace {
// Repeatable noise: the same seed gives the same bytes. The 32-bit state wraps around by design,
// and each byte is taken from its top bits, because the low bits of such a generator repeat after
// short periods.
std::vector<uint8_t> Noise(const size_t length, uint32_t seed) {
  std::vector<uint8_t> bytes(length);
  for (uint8_t &b : bytes) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<uint8_t>(seed >> 24);
  }
  return bytes;
}

TEST(PngFile, ReadsBackAsTheFrame) {
  constexpr int width = 37;
  constexpr int height = 23;
  // RGBA rows from the bottom, as GL reads them: noise above a band of one colour.
  std::vector<uint8_t> frame = Noise(static_cast<size_t>(width) * height * 4, 3);
  // The band is the bottom five rows, 37 * 5 * 4 = 740 bytes: every fourth byte is an opaque
  // alpha, the rest grey.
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
  // The sizes must match before any row is compared, since the row offsets below assume them.
  ASSERT_EQ(w, width);
  ASSERT_EQ(h, height);
  for (int y = 0; y < height; ++y) {
    const uint8_t *fileRow = read + static_cast<size_t>(y) * width * 4;
    // Rows run in opposite directions: file row 0 is frame row 22, the last one.
    const uint8_t *frameRow = frame.data() + static_cast<size_t>(height - 1 - y) * width * 4;
    EXPECT_EQ(std::vector<uint8_t>(fileRow, fileRow + width * 4), std::vector<uint8_t>(frameRow, frameRow + width * 4))
        << "row " << y << " from the top";
  }
  stbi_image_free(read);
  std::filesystem::remove(path);
}
} // namespace
