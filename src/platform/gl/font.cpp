#include "platform/gl/font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "platform/log.h"

namespace sf {

namespace {
const stbtt_fontinfo *Info(const std::vector<uint8_t> &storage) {
  return reinterpret_cast<const stbtt_fontinfo *>(storage.data());
}

// Latin text with the accents a galaxy name may carry, and the few symbols the screens use.
std::vector<uint32_t> Repertoire() {
  std::vector<uint32_t> codes;
  for (uint32_t c = 32; c < 127; ++c) {
    codes.push_back(c);
  }
  for (uint32_t c = 160; c < 384; ++c) {
    codes.push_back(c);
  }
  for (const uint32_t c : {0x2013u, 0x2014u, 0x2019u, 0x201cu, 0x201du, 0x2022u, 0x2026u, 0x2190u, 0x2192u, 0x00d7u}) {
    codes.push_back(c);
  }
  return codes;
}
} // namespace

bool Font::Load(const std::string &path, const std::string &namePrefix) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error("Font: cannot read " + path);
    return false;
  }
  data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  info.assign(sizeof(stbtt_fontinfo), 0);
  auto *font = reinterpret_cast<stbtt_fontinfo *>(info.data());
  if (stbtt_InitFont(font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) == 0) {
    Log::Error("Font: " + path + " is not a TrueType font");
    data.clear();
    return false;
  }
  scale = stbtt_ScaleForPixelHeight(font, BakeSize);
  int asc = 0;
  int desc = 0;
  int gap = 0;
  stbtt_GetFontVMetrics(font, &asc, &desc, &gap);
  // Metrics are kept in units of the font size (1 = the line's pixel height).
  ascent = static_cast<float>(asc) * scale / BakeSize;
  descent = static_cast<float>(desc) * scale / BakeSize;
  lineGap = static_cast<float>(gap) * scale / BakeSize;
  const unsigned char onEdge = 128;
  const float distanceScale = 128.0f / static_cast<float>(Spread);
  for (const uint32_t code : Repertoire()) {
    const int index = stbtt_FindGlyphIndex(font, static_cast<int>(code));
    if (index == 0 && code != ' ') {
      continue;
    }
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(font, index, &advance, &bearing);
    Glyph glyph;
    glyph.advance = static_cast<float>(advance) * scale / BakeSize;
    int w = 0;
    int h = 0;
    int xoff = 0;
    int yoff = 0;
    unsigned char *sdf = stbtt_GetGlyphSDF(font, scale, index, Spread, onEdge, distanceScale, &w, &h, &xoff, &yoff);
    if (sdf != nullptr && w > 0 && h > 0) {
      Picture picture;
      picture.width = w;
      picture.height = h;
      picture.pixels.resize(static_cast<size_t>(w) * h * 4);
      // The distance rides in alpha; rows are flipped to run from the bottom.
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          uint8_t *p = &picture.pixels[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
          p[0] = p[1] = p[2] = 255;
          p[3] = sdf[y * w + x];
        }
      }
      glyph.pictureName = namePrefix + std::to_string(code);
      glyph.left = static_cast<float>(xoff) / BakeSize;
      glyph.bottom = -static_cast<float>(yoff + h) / BakeSize;
      glyph.width = static_cast<float>(w) / BakeSize;
      glyph.height = static_cast<float>(h) / BakeSize;
      pictures.emplace_back(glyph.pictureName, std::move(picture));
    }
    if (sdf != nullptr) {
      stbtt_FreeSDF(sdf, nullptr);
    }
    glyphs[code] = glyph;
  }
  const auto question = glyphs.find('?');
  if (question != glyphs.end()) {
    missing = question->second;
  }
  return true;
}

const Glyph &Font::Find(const uint32_t codepoint) const {
  const auto it = glyphs.find(codepoint);
  return it != glyphs.end() ? it->second : missing;
}

float Font::Kerning(const uint32_t a, const uint32_t b) const {
  if (data.empty()) {
    return 0.0f;
  }
  return static_cast<float>(stbtt_GetCodepointKernAdvance(Info(info), static_cast<int>(a), static_cast<int>(b))) *
         scale / BakeSize;
}

std::vector<uint32_t> Font::DecodeUtf8(const std::string &text) {
  std::vector<uint32_t> codes;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<uint8_t>(text[i]);
    uint32_t code = c;
    size_t extra = 0;
    if (c >= 0xf0) {
      code = c & 0x07u;
      extra = 3;
    } else if (c >= 0xe0) {
      code = c & 0x0fu;
      extra = 2;
    } else if (c >= 0xc0) {
      code = c & 0x1fu;
      extra = 1;
    } else if (c >= 0x80) {
      // A stray continuation byte shows as a replacement.
      codes.push_back('?');
      ++i;
      continue;
    }
    if (extra > 0 && i + extra >= text.size()) {
      codes.push_back('?');
      break;
    }
    for (size_t k = 1; k <= extra; ++k) {
      code = (code << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3fu);
    }
    codes.push_back(code);
    i += extra + 1;
  }
  return codes;
}

} // namespace sf
