#pragma once
// Pictures made by code, registered by name; drawing components refer to them by that name and
// the renderer packs them into atlases.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vec.h"

namespace sf {

struct Picture {
  int width = 0;
  int height = 0;
  // RGBA bytes, row by row from the bottom, premultiplied by alpha: a pixel with colour but no
  // alpha adds light to what lies behind it (glows).
  std::vector<uint8_t> pixels;
  // Natural size in the drawing object's local units (a sprite of size 1 x 1 draws this big).
  Vec2 units{1.0f, 1.0f};
  // Nine-slice borders in pixels, kept unstretched when an image is sliced.
  int borderLeft = 0;
  int borderBottom = 0;
  int borderRight = 0;
  int borderTop = 0;
};

class Pictures {
public:
  // Replaces a picture of the same name.
  static void Register(const std::string &name, Picture picture);
  static const Picture *Find(const std::string &name);
  static std::vector<std::string> Names();
  static size_t Count();
  // Rises with every registration, so a renderer knows when to pack again.
  static uint64_t Generation();
  // Names registered after the given generation.
  static std::vector<std::string> NamesSince(uint64_t generation);

  // Pictures are made on demand by whoever registers them: asked for names that are missing, the
  // maker registers what it can and answers whether it registered anything.
  using Maker = std::function<bool(const std::vector<std::string> &names)>;
  static void SetMaker(Maker maker);

  // Where set, a renderer lets a picture's pixels go once it has uploaded them; its size stays,
  // and its maker can make the pixels again.
  static void SetReleaseUploaded(bool release);
  static bool ReleasesUploaded();
  static void ReleasePixels(const std::string &name);
  static bool MakeMissing(const std::vector<std::string> &names);
};

} // namespace sf
