#pragma once
// A picture made or written by code, pixel by pixel, then published for drawing.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vec.h"

namespace sf {

class Texture {
public:
  Texture(int width, int height, Color fill = Color::Clear());

  int Width() const { return width; }
  int Height() const { return height; }
  // Pixels are addressed from the lower-left corner; out-of-range writes are ignored.
  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y) const;
  void Fill(Color color);
  // Publishes the pixels written since the last call; the renderer uploads only new versions.
  void Apply() { ++version; }
  uint64_t Version() const { return version; }
  // RGBA bytes, row by row from the bottom.
  const std::vector<uint8_t> &Pixels() const { return pixels; }
  std::vector<uint8_t> &MutablePixels() { return pixels; }

private:
  int width;
  int height;
  std::vector<uint8_t> pixels;
  uint64_t version = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace sf
