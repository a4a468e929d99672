#pragma once
// DejaVu Sans as signed-distance glyphs, so text stays crisp at any size and can be outlined.
// The glyphs are pictures that go into the atlas with the rest; layout is plain data.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/picture.h"
#include "platform/vec.h"

namespace sf {

struct Glyph {
  std::string pictureName; // empty for blanks
  float advance = 0.0f;    // in units of the font size
  float left = 0.0f;       // offset of the picture's lower-left corner from the pen
  float bottom = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

class Font {
public:
  static constexpr float BakeSize = 40.0f; // em in pixels the distances are made at
  static constexpr int Spread = 6;          // pixels of distance on each side of the edge

  static constexpr const char *RegularFile = "DejaVuSans.ttf";
  static constexpr const char *BoldFile = "DejaVuSans-Bold.ttf";
  // Where the system keeps a font file of the family.
  static std::string SystemPath(const char *file);

  // False (with a log line) when the font file cannot be read.
  bool Load(const std::string &path, const std::string &namePrefix);
  const Glyph &Find(uint32_t codepoint) const;
  float Kerning(uint32_t a, uint32_t b) const;
  float Ascent() const { return ascent; }
  float Descent() const { return descent; }
  float LineHeight() const { return ascent - descent + lineGap; }
  bool Loaded() const { return !glyphs.empty(); }
  const std::vector<std::pair<std::string, Picture>> &Pictures() const { return pictures; }

  static std::vector<uint32_t> DecodeUtf8(const std::string &text);

private:
  std::vector<uint8_t> data;
  std::vector<uint8_t> info; // stbtt_fontinfo, kept opaque here
  std::unordered_map<uint32_t, Glyph> glyphs;
  std::vector<std::pair<std::string, Picture>> pictures;
  Glyph missing;
  float scale = 1.0f;
  float ascent = 0.8f;
  float descent = -0.2f;
  float lineGap = 0.0f;
};

} // namespace sf
