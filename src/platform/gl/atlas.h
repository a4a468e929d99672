#pragma once
// Packs the registered pictures (and the font's glyphs) into a few square pages, so most of a
// frame draws from one texture. Plain data: the renderer uploads the pages.
#include <cstdint>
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
  int size = 0;
  std::vector<uint8_t> pixels; // RGBA rows from the bottom, premultiplied
};

class Atlas {
public:
  static constexpr int PageSize = 2048;
  // Pictures are spaced apart with their edge pixels repeated, so filtering never reads a
  // neighbour.
  static constexpr int Padding = 2;

  // Packs every picture given; names must stay registered while the atlas is used.
  void Build(const std::vector<std::pair<std::string, const Picture *>> &pictures);
  const AtlasEntry *Find(const std::string &name) const;
  const std::vector<AtlasPage> &Pages() const { return pages; }

private:
  void Place(const std::string &name, const Picture &picture, int x, int y, int page);

  std::vector<AtlasPage> pages;
  std::unordered_map<std::string, AtlasEntry> entries;
};

} // namespace sf
