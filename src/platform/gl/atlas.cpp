/*
 * Packs pictures into square pages by laying them side by side on horizontal shelves. Build sorts
 * them by height, picks a shelf for each and lets Place copy the pixels and record the texture
 * coordinates that Find returns. Entries point to the caller's pictures, which must outlive them.
 * A new Build drops all earlier pages and entries.
 */
#include "platform/gl/atlas.h"

#include <algorithm>
#include <cstring>

namespace sf {

namespace {
struct Shelf {
  int y = 0;
  int height = 0;
  int x = 0;
};
} // namespace

void Atlas::Build(const std::vector<std::pair<std::string, const Picture *>> &pictures) {
  pages.clear();
  entries.clear();
  std::vector<size_t> order(pictures.size());
  for (size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
  }
  // Tallest first fills shelves tightly; the name breaks ties so packing is repeatable.
  std::sort(order.begin(), order.end(), [&](const size_t a, const size_t b) {
    const int ha = pictures[a].second->height;
    const int hb = pictures[b].second->height;
    return ha != hb ? ha > hb : pictures[a].first < pictures[b].first;
  });
  std::vector<Shelf> shelves;
  int page = -1;
  int nextShelfY = PageSize;
  const auto newPage = [&] {
    pages.push_back({PageSize, std::vector<uint8_t>(static_cast<size_t>(PageSize) * PageSize * 4, 0)});
    ++page;
    // Shelves belong to the current page only, so earlier pages get no more pictures once a new
    // one begins.
    shelves.clear();
    nextShelfY = 0;
  };
  for (const size_t index : order) {
    const auto &[name, picture] = pictures[index];
    const int w = std::min(picture->width + Padding * 2, PageSize);
    const int h = std::min(picture->height + Padding * 2, PageSize);
    Shelf *chosen = nullptr;
    for (auto &shelf : shelves) {
      // Takes the first shelf with room. A 100x50 picture opens a shelf 54 high and uses 104
      // pixels of it; a 60x40 one then needs 64x44, fits the same shelf and has its pixels placed
      // at (106, 2).
      if (shelf.height >= h && shelf.x + w <= PageSize) {
        chosen = &shelf;
        break;
      }
    }
    if (chosen == nullptr) {
      if (page < 0 || nextShelfY + h > PageSize) {
        newPage();
      }
      shelves.push_back({nextShelfY, h, 0});
      nextShelfY += h;
      chosen = &shelves.back();
    }
    Place(name, *picture, chosen->x + Padding, chosen->y + Padding, page);
    chosen->x += w;
  }
}

void Atlas::Place(const std::string &name, const Picture &picture, const int x, const int y, const int page) {
  AtlasPage &target = pages[static_cast<size_t>(page)];
  // The width and height copied are limited to 2044, the page size less the padding on both sides.
  const int w = std::min(picture.width, PageSize - Padding * 2);
  const int h = std::min(picture.height, PageSize - Padding * 2);
  // Row by row: the picture's row in one copy, its edge pixels repeated into the padding.
  for (int row = -Padding; row < h + Padding; ++row) {
    // Rows in the padding reuse the nearest picture row: for h = 40, rows -2 and -1 read row 0,
    // and rows 40 and 41 read row 39.
    const int sy = std::clamp(row, 0, h - 1);
    // The source stride is the picture's full width, even when fewer columns are copied.
    const uint8_t *src = &picture.pixels[static_cast<size_t>(sy) * picture.width * 4];
    uint8_t *dst = &target.pixels[(static_cast<size_t>(y + row) * PageSize + x) * 4];
    std::memcpy(dst, src, static_cast<size_t>(w) * 4);
    for (int pad = 1; pad <= Padding; ++pad) {
      std::memcpy(dst - pad * 4, src, 4);
      std::memcpy(dst + (w - 1 + pad) * 4, src + (w - 1) * 4, 4);
    }
  }
  const float size = static_cast<float>(PageSize);
  // The coordinates leave out the padding. A repeated name replaces the earlier entry.
  entries[name] = {page,
                   static_cast<float>(x) / size,
                   static_cast<float>(y) / size,
                   static_cast<float>(x + w) / size,
                   static_cast<float>(y + h) / size,
                   &picture};
}

const AtlasEntry *Atlas::Find(const std::string &name) const {
  const auto it = entries.find(name);
  return it != entries.end() ? &it->second : nullptr;
}

} // namespace sf
