#include "platform/gl/png_file.h"

#include <cstdlib>
#include <cstring>

#include "platform/gl/quick_zlib.h"

namespace {
// stb's compressor spends several times longer than the rest of the write; stb frees what this
// returns.
unsigned char *CompressForPng(unsigned char *data, const int length, int *outLength, int) {
  const std::vector<uint8_t> stream = sf::QuickZlib(data, static_cast<size_t>(length));
  auto *copy = static_cast<unsigned char *>(std::malloc(stream.size()));
  if (copy != nullptr) {
    std::memcpy(copy, stream.data(), stream.size());
  }
  *outLength = copy != nullptr ? static_cast<int>(stream.size()) : 0;
  return copy;
}
} // namespace

// The one home of the PNG writer's implementation.
#define STBIW_ZLIB_COMPRESS CompressForPng
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace sf {

bool WritePng(const std::string &path, const int width, const int height, const std::vector<uint8_t> &pixels) {
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height * 4) {
    return false;
  }
  // Screenshots are written fast rather than small: a start-up run is timed to its screenshot.
  // Every row takes the difference from the row above, which compresses nearly as well as the
  // best filter chosen row by row, in one pass instead of six.
  stbi_write_force_png_filter = 2;
  // PNG rows run from the top.
  const int stride = width * 4;
  const uint8_t *last = pixels.data() + static_cast<size_t>(height - 1) * stride;
  return stbi_write_png(path.c_str(), width, height, 4, last, -stride) != 0;
}

} // namespace sf
