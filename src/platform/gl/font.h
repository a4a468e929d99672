#pragma once
// DejaVu Sans as signed-distance glyphs, so text stays crisp at any size and can be outlined.
// The glyphs are pictures that go into the atlas with the rest; layout is plain data. The common
// glyphs are made when the font loads, the rest of the repertoire when a text first shows them.
#include <cstdint>
#include <deque>
#include <memory>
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
  // Starts making a font on a thread, for a later Load of the same file and prefix.
  static void StartLoading(const std::string &path, const std::string &namePrefix);

  // False (with a log line) when the font file cannot be read. Every font of a file and prefix
  // shares one set of glyphs in the process.
  bool Load(const std::string &path, const std::string &namePrefix);
  // A glyph of the repertoire not made yet is made here.
  const Glyph &Find(uint32_t codepoint) const;
  float Kerning(uint32_t a, uint32_t b) const;
  float Ascent() const;
  float Descent() const;
  float LineHeight() const;
  bool Loaded() const { return face != nullptr; }
  // The glyphs' pictures in the order they were made; new ones are added at the end and the
  // ones before stay where they are.
  const std::deque<std::pair<std::string, Picture>> &Pictures() const;

  static std::vector<uint32_t> DecodeUtf8(const std::string &text);

  struct Face;

private:
  std::shared_ptr<Face> face;
};

} // namespace sf
