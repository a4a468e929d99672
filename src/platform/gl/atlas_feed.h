#pragma once
// Keeps an atlas up to date with the registered pictures and the fonts' glyphs: what was
// registered or made since the last look goes onto new pages, each handed to the uploader with
// its smaller levels, and then the page's pixels go, so none are kept twice. No GL here.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gl/atlas.h"
#include "platform/gl/font.h"

namespace sf {

class AtlasFeed {
public:
  using MipChain = std::vector<std::vector<uint8_t>>;
  using Upload = std::function<void(const AtlasPage &page, const MipChain &levels)>;

  AtlasFeed(Atlas &atlas, const Font &regular, const Font &bold) : atlas(atlas), fonts{&regular, &bold} {}
  // True when it packed anything; the new pages are uploaded in order.
  bool Update(const Upload &upload);

  // The smaller levels of a page, each the 2 x 2 average of the one above, down to 1 x 1.
  static MipChain MipLevels(const uint8_t *pixels, int width, int height);

private:
  Atlas &atlas;
  const Font *fonts[2];
  uint64_t packedGeneration = 0;
  size_t glyphsPacked[2] = {0, 0};
};

} // namespace sf
