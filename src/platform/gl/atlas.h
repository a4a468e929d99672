#pragma once
// Packs the registered pictures (and the font's glyphs) onto a few pages, so most of a frame
// draws from one texture. Pictures come in batches as screens need them; each batch goes onto
// pages of its own, each page the smallest power-of-two size that holds its share. Plain data:
// the renderer uploads the pages and then lets their pixels go.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/picture.h"
#include "platform/vec.h"

namespace sf {

struct AtlasEntry {
  int page = 0;
  // Texture coordinates of the picture's corners, v up.
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 0.0f;
  float v1 = 0.0f;
  const Picture *picture = nullptr;
};

struct AtlasPage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels; // RGBA rows from the bottom, premultiplied; empty once uploaded
};

class Atlas {
public:
  static constexpr int MaxPageSize = 2048;
  static constexpr int UsualPageSize = 1024;
  static constexpr int MinPageSize = 64;
  // Pictures are spaced apart with their edge pixels repeated, so filtering never reads a
  // neighbour.
  static constexpr int Padding = 2;

  // Told of each new page once it is filled, with the names placed on it.
  using PageFilled = std::function<void(size_t page, const std::vector<std::string> &names)>;
  // Packs these pictures onto new pages; a name already held moves to its new place. Names must
  // stay registered while the atlas is used.
  void Add(const std::vector<std::pair<std::string, const Picture *>> &pictures, const PageFilled &filled = {});
  const AtlasEntry *Find(const std::string &name) const;
  const std::vector<AtlasPage> &Pages() const { return pages; }
  // Frees a page's pixels once the texture holds them; its size and entries stay.
  void ReleasePixels(size_t page);

private:
  struct Spot {
    size_t index = 0;
    int x = 0;
    int y = 0;
  };
  // Places pictures from the start of the order on one page of the given size, as far as they go.
  static std::vector<Spot> Shelve(const std::vector<std::pair<std::string, const Picture *>> &pictures,
                                  const std::vector<size_t> &order, size_t first, int width, int height);
  void Place(const std::string &name, const Picture &picture, int x, int y, int page);

  std::vector<AtlasPage> pages;
  std::unordered_map<std::string, AtlasEntry> entries;
};

} // namespace sf
