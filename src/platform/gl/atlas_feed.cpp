#include "platform/gl/atlas_feed.h"

#include <algorithm>
#include <string>
#include <utility>


namespace sf {

// The pixels are premultiplied, so plain averages are right; a side already 1 pixel long
// averages in pairs. Made here because a software GL driver's own mipmap generation takes
// several times longer and sits on the way to the first frame.
AtlasFeed::MipChain AtlasFeed::MipLevels(const uint8_t *pixels, const int width, const int height) {
  MipChain levels;
  const uint8_t *above = pixels;
  for (int w = width, h = height; w > 1 || h > 1;) {
    const int nw = std::max(1, w / 2);
    const int nh = std::max(1, h / 2);
    const size_t right = w > 1 ? 4 : 0;
    const size_t down = h > 1 ? static_cast<size_t>(w) * 4 : 0;
    std::vector<uint8_t> level(static_cast<size_t>(nw) * nh * 4);
    for (int y = 0; y < nh; ++y) {
      const uint8_t *top = above + static_cast<size_t>(h > 1 ? 2 * y : y) * w * 4;
      uint8_t *out = &level[static_cast<size_t>(y) * nw * 4];
      for (int i = 0; i < nw * 4; ++i) {
        const size_t x = static_cast<size_t>(i / 4) * (w > 1 ? 8 : 4) + static_cast<size_t>(i % 4);
        out[i] = static_cast<uint8_t>((top[x] + top[x + right] + top[x + down] + top[x + right + down] + 2) / 4);
      }
    }
    levels.push_back(std::move(level));
    above = levels.back().data();
    w = nw;
    h = nh;
  }
  return levels;
}

bool AtlasFeed::Update(const Upload &upload) {
  std::vector<std::pair<std::string, const Picture *>> batch;
  if (Pictures::Generation() != packedGeneration) {
    for (const std::string &name : Pictures::NamesSince(packedGeneration)) {
      // Pixels let go by another renderer are made again when a frame asks for them.
      if (const Picture *picture = Pictures::Find(name); !picture->pixels.empty()) {
        batch.emplace_back(name, picture);
      }
    }
    packedGeneration = Pictures::Generation();
  }
  for (size_t i = 0; i < 2; ++i) {
    const auto &glyphs = fonts[i]->Pictures();
    for (; glyphsPacked[i] < glyphs.size(); ++glyphsPacked[i]) {
      batch.emplace_back(glyphs[glyphsPacked[i]].first, &glyphs[glyphsPacked[i]].second);
    }
  }
  if (batch.empty()) {
    return false;
  }
  // Each page goes up as soon as it is filled and lets its pixels go, as do the pictures on it,
  // so no more than one page is held at a time.
  atlas.Add(batch, [this, &upload](const size_t page, const std::vector<std::string> &names) {
    const AtlasPage &filled = atlas.Pages()[page];
    upload(filled, MipLevels(filled.pixels.data(), filled.width, filled.height));
    atlas.ReleasePixels(page);
    if (Pictures::ReleasesUploaded()) {
      for (const std::string &name : names) {
        Pictures::ReleasePixels(name);
      }
    }
  });
  return true;
}

} // namespace sf
