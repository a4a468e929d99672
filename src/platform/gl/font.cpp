#include "platform/gl/font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <thread>

#include "platform/log.h"
#include "platform/tasks.h"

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

namespace {
struct MadeGlyph {
  unsigned char *sdf = nullptr;
  int w = 0, h = 0, xoff = 0, yoff = 0;
};

// The distance fields of many glyphs, made on a few threads; each slot is written by one thread.
std::vector<MadeGlyph> MakeDistanceFields(const stbtt_fontinfo &font, const float scale, const std::vector<int> &indices) {
  std::vector<MadeGlyph> made(indices.size());
  const unsigned char onEdge = 128;
  const float distanceScale = 128.0f / static_cast<float>(Font::Spread);
  const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<std::future<void>> jobs;
  for (size_t worker = 0; worker < workers; ++worker) {
    jobs.push_back(std::async(TaskLaunch, [&, worker] {
      for (size_t i = worker; i < indices.size(); i += workers) {
        MadeGlyph &g = made[i];
        g.sdf = stbtt_GetGlyphSDF(&font, scale, indices[i], Font::Spread, onEdge, distanceScale, &g.w, &g.h, &g.xoff,
                                  &g.yoff);
      }
    }));
  }
  for (auto &job : jobs) {
    job.get();
  }
  return made;
}

// Fonts already made in this process, by file and picture prefix: a window opened again (the
// render tests open one per case) reuses them.
std::map<std::string, Font> &MadeFonts() {
  static std::map<std::string, Font> fonts;
  return fonts;
}

// A copied font's reader still points into the other copy's bytes; point it at its own.
void Rebind(std::vector<uint8_t> &data, std::vector<uint8_t> &info) {
  stbtt_InitFont(reinterpret_cast<stbtt_fontinfo *>(info.data()), data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0));
}
} // namespace

std::string Font::SystemPath(const char *file) { return std::string(STARFOLD_FONT_DIR) + "/" + file; }

bool Font::Load(const std::string &path, const std::string &namePrefix) {
  const std::string key = path + '\n' + namePrefix;
  if (const auto it = MadeFonts().find(key); it != MadeFonts().end()) {
    *this = it->second;
    Rebind(data, info);
    return true;
  }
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
  // A label's font size is the em, the size a typographer means.
  scale = stbtt_ScaleForMappingEmToPixels(font, BakeSize);
  int asc = 0;
  int desc = 0;
  int gap = 0;
  stbtt_GetFontVMetrics(font, &asc, &desc, &gap);
  // Metrics are kept in units of the font size (1 = the line's pixel height).
  ascent = static_cast<float>(asc) * scale / BakeSize;
  descent = static_cast<float>(desc) * scale / BakeSize;
  lineGap = static_cast<float>(gap) * scale / BakeSize;
  std::vector<uint32_t> codes;
  std::vector<int> indices;
  for (const uint32_t code : Repertoire()) {
    const int index = stbtt_FindGlyphIndex(font, static_cast<int>(code));
    if (index != 0 || code == ' ') {
      codes.push_back(code);
      indices.push_back(index);
    }
  }
  const std::vector<MadeGlyph> made = MakeDistanceFields(*font, scale, indices);
  for (size_t i = 0; i < codes.size(); ++i) {
    const uint32_t code = codes[i];
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(font, indices[i], &advance, &bearing);
    Glyph glyph;
    glyph.advance = static_cast<float>(advance) * scale / BakeSize;
    const MadeGlyph &g = made[i];
    if (g.sdf != nullptr && g.w > 0 && g.h > 0) {
      Picture picture;
      picture.width = g.w;
      picture.height = g.h;
      picture.pixels.resize(static_cast<size_t>(g.w) * g.h * 4);
      // The distance rides in alpha; rows are flipped to run from the bottom.
      for (int y = 0; y < g.h; ++y) {
        for (int x = 0; x < g.w; ++x) {
          uint8_t *p = &picture.pixels[(static_cast<size_t>(g.h - 1 - y) * g.w + x) * 4];
          p[0] = p[1] = p[2] = 255;
          p[3] = g.sdf[y * g.w + x];
        }
      }
      glyph.pictureName = namePrefix + std::to_string(code);
      glyph.left = static_cast<float>(g.xoff) / BakeSize;
      glyph.bottom = -static_cast<float>(g.yoff + g.h) / BakeSize;
      glyph.width = static_cast<float>(g.w) / BakeSize;
      glyph.height = static_cast<float>(g.h) / BakeSize;
      pictures.emplace_back(glyph.pictureName, std::move(picture));
    }
    if (g.sdf != nullptr) {
      stbtt_FreeSDF(g.sdf, nullptr);
    }
    glyphs[code] = glyph;
  }
  const auto question = glyphs.find('?');
  if (question != glyphs.end()) {
    missing = question->second;
  }
  Font &kept = MadeFonts()[key];
  kept = *this;
  Rebind(kept.data, kept.info);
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
