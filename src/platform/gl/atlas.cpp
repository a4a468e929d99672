#include "platform/gl/atlas.h"

#include <algorithm>
#include <cstring>

namespace sf {

namespace {
// A picture larger than a page is cut to it.
int PaddedWidth(const Picture &picture) { return std::min(picture.width + Atlas::Padding * 2, Atlas::MaxPageSize); }
int PaddedHeight(const Picture &picture) { return std::min(picture.height + Atlas::Padding * 2, Atlas::MaxPageSize); }

// Page sizes from the smallest up, each a power of two on both sides (mipmaps need that on
// WebGL 1): square, then twice as wide.
std::vector<std::pair<int, int>> PageSizes() {
  std::vector<std::pair<int, int>> sizes;
  for (int side = Atlas::MinPageSize; side <= Atlas::MaxPageSize; side *= 2) {
    sizes.emplace_back(side, side);
    if (side < Atlas::MaxPageSize) {
      sizes.emplace_back(side * 2, side);
    }
  }
  return sizes;
}

bool PowerOfTwo(const int side) { return side > 0 && (side & (side - 1)) == 0; }

// A picture of a power-of-two size can fill a page of its own size, where clamping at the edges
// does the padding's work: a page a quarter of the size its padding would need.
bool CanFillAPage(const Picture &picture) {
  return PowerOfTwo(picture.width) && PowerOfTwo(picture.height) && picture.width <= Atlas::MaxPageSize &&
         picture.height <= Atlas::MaxPageSize;
}

// It does when padding would push it past the usual page (a backdrop).
bool FillsAPage(const Picture &picture) {
  return CanFillAPage(picture) &&
         (PaddedWidth(picture) > Atlas::UsualPageSize || PaddedHeight(picture) > Atlas::UsualPageSize);
}
} // namespace

std::vector<Atlas::Spot> Atlas::Shelve(const std::vector<std::pair<std::string, const Picture *>> &pictures,
                                       const std::vector<size_t> &order, const size_t first, const int width,
                                       const int height) {
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  std::vector<Shelf> shelves;
  std::vector<Spot> spots;
  int nextShelfY = 0;
  for (size_t i = first; i < order.size(); ++i) {
    const Picture &picture = *pictures[order[i]].second;
    const int w = PaddedWidth(picture);
    const int h = PaddedHeight(picture);
    if (w > width || h > height) {
      break;
    }
    Shelf *chosen = nullptr;
    for (auto &shelf : shelves) {
      if (shelf.height >= h && shelf.x + w <= width) {
        chosen = &shelf;
        break;
      }
    }
    if (chosen == nullptr) {
      if (nextShelfY + h > height) {
        break;
      }
      shelves.push_back({nextShelfY, h, 0});
      nextShelfY += h;
      chosen = &shelves.back();
    }
    spots.push_back({order[i], chosen->x + Padding, chosen->y + Padding});
    chosen->x += w;
  }
  return spots;
}

void Atlas::Add(const std::vector<std::pair<std::string, const Picture *>> &pictures, const PageFilled &filled) {
  // The page is the picture, row for row.
  const auto pageOfItsOwn = [&](const size_t i) {
    const Picture &picture = *pictures[i].second;
    pages.push_back({picture.width, picture.height, picture.pixels});
    entries[pictures[i].first] = {static_cast<int>(pages.size() - 1), 0.0f, 0.0f, 1.0f, 1.0f, &picture};
    if (filled) {
      filled(pages.size() - 1, {pictures[i].first});
    }
  };
  std::vector<size_t> order;
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (FillsAPage(*pictures[i].second)) {
      pageOfItsOwn(i);
    } else {
      order.push_back(i);
    }
  }
  // So does one that would be packed alone (a menu card made on its own): its padding would
  // take the next page size up, mostly empty.
  if (order.size() == 1 && CanFillAPage(*pictures[order.front()].second)) {
    pageOfItsOwn(order.front());
    return;
  }
  // Tallest first fills shelves tightly; the name breaks ties so packing is repeatable.
  std::sort(order.begin(), order.end(), [&](const size_t a, const size_t b) {
    const int ha = pictures[a].second->height;
    const int hb = pictures[b].second->height;
    return ha != hb ? ha > hb : pictures[a].first < pictures[b].first;
  });
  static const std::vector<std::pair<int, int>> sizes = PageSizes();
  for (size_t first = 0; first < order.size();) {
    // The smallest page that holds all that is left; else a page of the usual size filled as
    // far as it goes (the largest for a picture bigger than that), which keeps the pixels held
    // while a page is filled and the room left empty on the last page small.
    const Picture &next = *pictures[order[first]].second;
    const int fullSide = PaddedWidth(next) > UsualPageSize || PaddedHeight(next) > UsualPageSize ? MaxPageSize : UsualPageSize;
    std::vector<Spot> spots;
    std::pair<int, int> size{fullSide, fullSide};
    for (const auto &candidate : sizes) {
      std::vector<Spot> tried = Shelve(pictures, order, first, candidate.first, candidate.second);
      if (first + tried.size() == order.size() || candidate == size) {
        spots = std::move(tried);
        size = candidate;
        break;
      }
    }
    pages.push_back({size.first, size.second,
                     std::vector<uint8_t>(static_cast<size_t>(size.first) * size.second * 4, 0)});
    std::vector<std::string> names;
    for (const Spot &spot : spots) {
      Place(pictures[spot.index].first, *pictures[spot.index].second, spot.x, spot.y,
            static_cast<int>(pages.size() - 1));
      names.push_back(pictures[spot.index].first);
    }
    if (filled) {
      filled(pages.size() - 1, names);
    }
    first += spots.size();
  }
}

void Atlas::Place(const std::string &name, const Picture &picture, const int x, const int y, const int page) {
  AtlasPage &target = pages[static_cast<size_t>(page)];
  const int w = std::min(picture.width, target.width - Padding * 2);
  const int h = std::min(picture.height, target.height - Padding * 2);
  // Row by row: the picture's row in one copy, its edge pixels repeated into the padding.
  for (int row = -Padding; row < h + Padding; ++row) {
    const int sy = std::clamp(row, 0, h - 1);
    const uint8_t *src = &picture.pixels[static_cast<size_t>(sy) * picture.width * 4];
    uint8_t *dst = &target.pixels[(static_cast<size_t>(y + row) * target.width + x) * 4];
    std::memcpy(dst, src, static_cast<size_t>(w) * 4);
    for (int pad = 1; pad <= Padding; ++pad) {
      std::memcpy(dst - pad * 4, src, 4);
      std::memcpy(dst + (w - 1 + pad) * 4, src + (w - 1) * 4, 4);
    }
  }
  const float width = static_cast<float>(target.width);
  const float height = static_cast<float>(target.height);
  entries[name] = {page,
                   static_cast<float>(x) / width,
                   static_cast<float>(y) / height,
                   static_cast<float>(x + w) / width,
                   static_cast<float>(y + h) / height,
                   &picture};
}

const AtlasEntry *Atlas::Find(const std::string &name) const {
  const auto it = entries.find(name);
  return it != entries.end() ? &it->second : nullptr;
}

void Atlas::ReleasePixels(const size_t page) { std::vector<uint8_t>().swap(pages[page].pixels); }

} // namespace sf
