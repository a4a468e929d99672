#include "platform/gl/png_file.h"

// The one home of the PNG writer's implementation.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace sf {

bool WritePng(const std::string &path, const int width, const int height, const std::vector<uint8_t> &pixels) {
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height * 4) {
    return false;
  }
  // PNG rows run from the top.
  const int stride = width * 4;
  const uint8_t *last = pixels.data() + static_cast<size_t>(height - 1) * stride;
  return stbi_write_png(path.c_str(), width, height, 4, last, -stride) != 0;
}

} // namespace sf
