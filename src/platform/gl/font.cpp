/*
 * Turns a TrueType file into signed-distance glyph pictures and metrics in units of the font size.
 * StartLoading hands MakeFace to std::async and keeps its shared future by path and prefix; Load
 * waits on that future and takes the shared Face. MakeFace makes the common glyphs at once and
 * only notes the indices of the rare ones, which Find makes on first use. Glyphs and pictures
 * therefore grow after loading, for every Font that shares the Face, and a reader of Pictures has
 * to expect new entries at its end.
 */
#include "platform/gl/font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <future>
#include <map>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/tasks.h"

namespace sf {

struct Font::Face {
  std::vector<uint8_t> data;
  // Points into data rather than copying it, so data must stay unchanged for as long as the face
  // is used.
  stbtt_fontinfo info{};
  std::string prefix;
  float scale = 1.0f;
  float ascent = 0.8f;
  float descent = -0.2f;
  float lineGap = 0.0f;
  // Glyph indices of the repertoire's codes not made yet.
  std::unordered_map<uint32_t, int> unmade;
  // Find hands out references to these entries; an unordered_map keeps them valid when later
  // glyphs are added.
  std::unordered_map<uint32_t, Glyph> glyphs;
  // A deque, because adding at the end leaves references to earlier pictures valid, which a vector
  // would not.
  std::deque<std::pair<std::string, Picture>> pictures;
  // A copy of the question mark's glyph, returned for codes the face does not have.
  Glyph missing;
};

namespace {
// What the game's own texts use: printable ASCII and the few symbols the screens show.
std::vector<uint32_t> CommonCodes() {
  std::vector<uint32_t> codes;
  for (uint32_t c = 32; c < 127; ++c) {
    codes.push_back(c);
  }
  for (const uint32_t c : {0x2013u, 0x2014u, 0x2019u, 0x201cu, 0x201du, 0x2022u, 0x2026u, 0x2190u, 0x2192u, 0x00d7u}) {
    codes.push_back(c);
  }
  return codes;
}

// Latin text with the accents a galaxy name may carry: made when first shown.
std::vector<uint32_t> RareCodes() {
  std::vector<uint32_t> codes;
  for (uint32_t c = 160; c < 384; ++c) {
    // CommonCodes already has this one, so it is made at load and must not be listed as unmade
    // too.
    if (c != 0x00d7u) {
      codes.push_back(c);
    }
  }
  return codes;
}

// The raw result of stb_truetype. It owns sdf until AddGlyph frees it; sdf is null for glyphs
// without an outline, such as the space.
struct MadeGlyph {
  unsigned char *sdf = nullptr;
  int w = 0, h = 0, xoff = 0, yoff = 0;
};

MadeGlyph MakeDistanceField(const stbtt_fontinfo &font, const float scale, const int index) {
  const unsigned char onEdge = 128;
  // The edge is stored as 128 and each pixel of distance changes it by 128 / 6, about 21.3. So 3
  // pixels inside gives about 192, 3 pixels outside about 64, and the value reaches 0 at the full
  // spread of 6.
  const float distanceScale = 128.0f / static_cast<float>(Font::Spread);
  MadeGlyph g;
  g.sdf = stbtt_GetGlyphSDF(&font, scale, index, Font::Spread, onEdge, distanceScale, &g.w, &g.h, &g.xoff, &g.yoff);
  return g;
}

// The distance fields of many glyphs, made on a few threads; each slot is written by one thread.
std::vector<MadeGlyph> MakeDistanceFields(const stbtt_fontinfo &font, const float scale, const std::vector<int> &indices) {
  // Sized before the threads start: the vector never grows while they write, so separate slots
  // need no lock.
  std::vector<MadeGlyph> made(indices.size());
  // hardware_concurrency may return 0 when the count is unknown; the clamp then still leaves one
  // worker.
  const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<std::future<void>> jobs;
  for (size_t worker = 0; worker < workers; ++worker) {
    jobs.push_back(std::async(TaskLaunch, [&, worker] {
      // Workers take turns through the list: with 4 of them, worker 1 makes glyphs 1, 5, 9 and so
      // on. This spreads costly and cheap neighbours evenly.
      for (size_t i = worker; i < indices.size(); i += workers) {
        made[i] = MakeDistanceField(font, scale, indices[i]);
      }
    }));
  }
  // The jobs hold references to this function's locals, so each must finish before it returns. get
  // also passes on an exception thrown in a job.
  for (auto &job : jobs) {
    job.get();
  }
  return made;
}

// The glyph's metrics and its picture, the distance riding in alpha with rows from the bottom.
void AddGlyph(Font::Face &face, const uint32_t code, const int index, const MadeGlyph &g) {
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(&face.info, index, &advance, &bearing);
  Glyph glyph;
  glyph.advance = static_cast<float>(advance) * face.scale / Font::BakeSize;
  if (g.sdf != nullptr && g.w > 0 && g.h > 0) {
    Picture picture;
    picture.width = g.w;
    picture.height = g.h;
    picture.pixels.resize(static_cast<size_t>(g.w) * g.h * 4);
    for (int y = 0; y < g.h; ++y) {
      for (int x = 0; x < g.w; ++x) {
        // The library's rows run from the top, so they are flipped here: in a field 36 rows high,
        // row 0 lands in row 35.
        uint8_t *p = &picture.pixels[(static_cast<size_t>(g.h - 1 - y) * g.w + x) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = g.sdf[y * g.w + x];
      }
    }
    glyph.pictureName = face.prefix + std::to_string(code);
    glyph.left = static_cast<float>(g.xoff) / Font::BakeSize;
    // yoff counts downwards from the baseline to the picture's top. With yoff -30 and a height of
    // 36, the lower edge is 6 pixels below the baseline, so bottom is -6 / 40 = -0.15.
    glyph.bottom = -static_cast<float>(g.yoff + g.h) / Font::BakeSize;
    glyph.width = static_cast<float>(g.w) / Font::BakeSize;
    glyph.height = static_cast<float>(g.h) / Font::BakeSize;
    face.pictures.emplace_back(glyph.pictureName, std::move(picture));
  }
  if (g.sdf != nullptr) {
    stbtt_FreeSDF(g.sdf, nullptr);
  }
  // Stored even without a picture: a blank still needs its advance, and its empty pictureName
  // marks it as nothing to draw.
  face.glyphs[code] = glyph;
}

struct MadeFace {
  std::shared_ptr<Font::Face> face;
  std::string error; // why there is none
};

// Runs through std::async, so it does not log but returns the reason for a failure as text, which
// Load logs.
MadeFace MakeFace(const std::string &path, const std::string &prefix) {
  const std::optional<std::string> bytes = Files::ReadAll(path);
  if (!bytes) {
    return {nullptr, "Font: cannot read " + path};
  }
  auto face = std::make_shared<Font::Face>();
  face->prefix = prefix;
  face->data.assign(bytes->begin(), bytes->end());
  // The empty check comes first because the calls after it read the data's header.
  if (face->data.empty() ||
      stbtt_InitFont(&face->info, face->data.data(), stbtt_GetFontOffsetForIndex(face->data.data(), 0)) == 0) {
    return {nullptr, "Font: " + path + " is not a TrueType font"};
  }
  // A label's font size is the em, the size a typographer means.
  face->scale = stbtt_ScaleForMappingEmToPixels(&face->info, Font::BakeSize);
  int asc = 0;
  int desc = 0;
  int gap = 0;
  stbtt_GetFontVMetrics(&face->info, &asc, &desc, &gap);
  // Metrics are kept in units of the font size (1 = the line's pixel height).
  face->ascent = static_cast<float>(asc) * face->scale / Font::BakeSize;
  face->descent = static_cast<float>(desc) * face->scale / Font::BakeSize;
  face->lineGap = static_cast<float>(gap) * face->scale / Font::BakeSize;
  std::vector<uint32_t> codes;
  std::vector<int> indices;
  for (const uint32_t code : CommonCodes()) {
    const int index = stbtt_FindGlyphIndex(&face->info, static_cast<int>(code));
    // Index 0 means the font has no glyph for the code. The space is kept regardless, so that
    // words stay apart.
    if (index != 0 || code == ' ') {
      codes.push_back(code);
      indices.push_back(index);
    }
  }
  // codes, indices and made run in parallel. Only the distance fields are made on several threads;
  // AddGlyph changes the face's containers and so is called from this thread alone.
  const std::vector<MadeGlyph> made = MakeDistanceFields(face->info, face->scale, indices);
  for (size_t i = 0; i < codes.size(); ++i) {
    AddGlyph(*face, codes[i], indices[i], made[i]);
  }
  for (const uint32_t code : RareCodes()) {
    if (const int index = stbtt_FindGlyphIndex(&face->info, static_cast<int>(code)); index != 0) {
      face->unmade[code] = index;
    }
  }
  // Has to follow the common glyphs, which include the question mark. If the font lacks it,
  // missing stays a blank with no advance.
  const auto question = face->glyphs.find('?');
  if (question != face->glyphs.end()) {
    face->missing = question->second;
  }
  return {face, ""};
}

// Fonts of this process by file and picture prefix, made or being made: a window opened again
// (the render tests open one per case) shares them.
std::map<std::string, std::shared_future<MadeFace>> &Faces() {
  static std::map<std::string, std::shared_future<MadeFace>> faces;
  return faces;
}

// The line break keeps path and prefix apart, so that "a" with "bc" and "ab" with "c" get
// different keys.
std::string KeyOf(const std::string &path, const std::string &prefix) { return path + '\n' + prefix; }
} // namespace

std::string Font::SystemPath(const char *file) { return std::string(STARFOLD_FONT_DIR) + "/" + file; }

void Font::StartLoading(const std::string &path, const std::string &namePrefix) {
  auto &slot = Faces()[KeyOf(path, namePrefix)];
  // Looking up a new key leaves an empty future in the map, which is how the first request is told
  // from later ones.
  if (!slot.valid()) {
    slot = std::async(TaskLaunch, MakeFace, path, namePrefix).share();
  }
}

// Blocks until the face is made. A failure stays in the map as well, so loading the same file and
// prefix again logs the error and returns false without reading the file anew.
bool Font::Load(const std::string &path, const std::string &namePrefix) {
  StartLoading(path, namePrefix);
  const MadeFace &made = Faces()[KeyOf(path, namePrefix)].get();
  if (made.face == nullptr) {
    Log::Error(made.error);
  }
  face = made.face;
  return face != nullptr;
}

const Glyph &Font::Find(const uint32_t codepoint) const {
  static const Glyph none;
  if (face == nullptr) {
    return none;
  }
  const auto it = face->glyphs.find(codepoint);
  if (it != face->glyphs.end()) {
    return it->second;
  }
  const auto rare = face->unmade.find(codepoint);
  if (rare == face->unmade.end()) {
    return face->missing;
  }
  // The index is copied out before the erase, which invalidates the iterator.
  const int index = rare->second;
  face->unmade.erase(rare);
  AddGlyph(*face, codepoint, index, MakeDistanceField(face->info, face->scale, index));
  return face->glyphs[codepoint];
}

float Font::Kerning(const uint32_t a, const uint32_t b) const {
  if (face == nullptr) {
    return 0.0f;
  }
  // The library answers in the font's own units; scale turns them into baked pixels and BakeSize
  // into parts of the font size, as with the advance.
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&face->info, static_cast<int>(a), static_cast<int>(b))) *
         face->scale / BakeSize;
}

float Font::Ascent() const { return face != nullptr ? face->ascent : 0.8f; }
float Font::Descent() const { return face != nullptr ? face->descent : -0.2f; }
// Descent is negative below the baseline, so subtracting it adds to the height: 0.8 - (-0.2) + 0 =
// 1.0, which is also the value without a face.
float Font::LineHeight() const { return face != nullptr ? face->ascent - face->descent + face->lineGap : 1.0f; }

const std::deque<std::pair<std::string, Picture>> &Font::Pictures() const {
  static const std::deque<std::pair<std::string, Picture>> none;
  return face != nullptr ? face->pictures : none;
}

// The lead byte gives the length and the top bits, and each further byte adds six. For the bytes
// C3 A9, 0x03 shifted by six is 0xC0, and with 0x29 it makes 0xE9.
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
    // i + extra is the index of the sequence's last byte. When the text ends before it, one
    // question mark stands for the rest, and the loop below never reads past the end.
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
