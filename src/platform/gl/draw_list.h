#pragma once
// The frame as data: the scene walked per camera into sorted, batched triangles. No GL here,
// so building the list can be measured and tested on its own.
#include <cstdint>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/gl/atlas.h"
#include "platform/gl/font.h"
#include "platform/texture.h"
#include "platform/vec.h"

namespace sf {

class SceneObject;
struct Animator;
struct Camera;
struct Canvas;
struct Image;
struct Label;
struct Line;
struct RectTransform;
struct ScrollView;
struct Sprite;
struct SpriteMask;

enum class VertexMode : uint8_t { Picture = 0, Text = 1, TextOutline = 2 };
enum class StencilUse : uint8_t { None, Write, Inside, Outside };

struct Vertex {
  float x, y;
  float u, v;
  uint8_t r, g, b, a; // premultiplied tint
  float mode;
};

// A run of triangles that share a texture and stencil use.
struct Batch {
  int page = -1;               // atlas page, or -1 for a written texture
  const Texture *texture = nullptr;
  StencilUse stencil = StencilUse::None;
  Rect scissor{};              // zero size: none
  uint32_t first = 0;          // first index
  uint32_t count = 0;          // index count
};

struct View {
  Rect pixels;                 // viewport on the framebuffer
  Rect world;                  // what it shows, in world units (or pixels for the overlay)
  bool clear = false;
  Color background;
  bool usesMasks = false;
  std::vector<Batch> batches;
};

struct FrameList {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<View> views;
  std::vector<TexturePtr> textures; // written textures used this frame
  size_t DrawCalls() const;
};

class DrawListBuilder {
public:
  DrawListBuilder(const Atlas &atlas, const Font &regular, const Font &bold)
      : atlas(atlas), regular(regular), bold(bold) {}
  // Every active camera by depth, then the screen-space canvases on top.
  void Build(FrameList &frame);
  // Pictures the last frame asked for that the atlas does not hold.
  const std::vector<std::string> &Missing() const { return missing; }

private:
  struct Item {
    float z = 0.0f;
    int order = 0;
    uint32_t sequence = 0;
    int page = -1;
    const Texture *texture = nullptr;
    StencilUse stencil = StencilUse::None;
    Rect scissor{};
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  // The parts of the object being walked that drawing reads.
  struct Parts {
    const Sprite *sprite = nullptr;
    const SpriteMask *mask = nullptr;
    const Line *line = nullptr;
    const RectTransform *rect = nullptr;
    const Image *image = nullptr;
    const Label *label = nullptr;
    const Canvas *canvas = nullptr;
    const ScrollView *scroll = nullptr;
    const Animator *animator = nullptr;
  };
  enum class Kind : uint8_t { Sprite, Mask, Line, Rect, Image, Label, Canvas, Scroll, Animator, Other };

  void Collect(const SceneObject &object);
  void BuildCamera(const Camera &camera, FrameList &frame);
  void BuildOverlay(FrameList &frame);
  void Walk(SceneObject &object, const Camera *camera, Rect scissor, FrameList &frame);
  void AddSprite(SceneObject &object, FrameList &frame);
  void AddMask(SceneObject &object, FrameList &frame);
  void AddLine(SceneObject &object, FrameList &frame);
  void AddImage(SceneObject &object, Rect scissor, FrameList &frame);
  void AddLabel(SceneObject &object, Rect scissor, FrameList &frame);
  void AddScrollBar(const ScrollView &scroll, float z, Rect scissor, FrameList &frame);
  void AddText(const Label &label, Rect rect, float pixelsPerUnit, float z, Rect scissor, FrameList &frame);

  Item &Begin(float z, int order, int page, const Texture *texture, StencilUse stencil, Rect scissor,
              FrameList &frame);
  void Quad(Item &item, FrameList &frame, const Vec2 corners[4], float u0, float v0, float u1, float v1,
            Color tint, VertexMode mode);
  void Flush(View &view, FrameList &frame);
  const AtlasEntry *White() const;
  // The atlas entry of a picture; one it lacks is noted as missing.
  const AtlasEntry *Lookup(const std::string &name);

  const Atlas &atlas;
  const Font &regular;
  const Font &bold;
  std::vector<Item> items;
  std::vector<Vertex> scratchVertices;
  std::vector<uint32_t> scratchIndices;
  uint32_t sequence = 0;
  float pixelWorld = 1.0f; // world units per pixel in the current view
  Rect visible{};          // what the current view shows, for skipping what lies outside
  bool screenSpace = false; // walking the screen-space canvases
  Parts parts;
  std::unordered_map<const std::type_info *, Kind> kinds;
  std::vector<std::string> missing;
};

} // namespace sf
