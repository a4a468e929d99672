/*
 * Turns the scene into the vertices, indices and batches of one frame. Build makes a view per
 * active camera, in depth order, and a last one for the screen-space canvases. For each view, Walk
 * goes down the object tree, Collect sorts an object's components into parts, and the Add methods
 * append items to scratch arrays. Flush then sorts the items, copies their geometry into the frame
 * and joins neighbours of equal state into batches. These steps share the parts, items and scratch
 * arrays, so one view is flushed before the next begins.
 */
#include "platform/gl/draw_list.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/drawing.h"
#include "platform/gl/text_layout.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sf {

namespace {
constexpr float DegreesToRadians = 0.017453292f;
// Drawn tinted where a flat colour is wanted: lines, scroll bars and images without a picture
// name.
const std::string WhitePicture = "ui/white";

// Clamps first, then rounds to the nearest step, so 0.5 gives 128 and 1.2 gives 255 instead of
// wrapping.
uint8_t Byte(const float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

bool HasSize(const Rect &r) { return r.width > 0.0f && r.height > 0.0f; }

// Whether points, widened by a margin, reach into a rectangle.
template <typename Points> bool Reaches(const Points &points, const size_t count, const float margin, const Rect &r) {
  // The bounds start inside out, so without points nothing is reached. Comparing bounds can accept
  // a slanted shape that just misses the rectangle, but it does not drop one that shows.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (size_t i = 0; i < count; ++i) {
    x0 = std::min(x0, points[i].x);
    y0 = std::min(y0, points[i].y);
    x1 = std::max(x1, points[i].x);
    y1 = std::max(y1, points[i].y);
  }
  return x1 + margin >= r.x && y1 + margin >= r.y && x0 - margin <= r.XMax() && y0 - margin <= r.YMax();
}

Rect Intersect(const Rect &a, const Rect &b) {
  // A rectangle without size means no clipping, so the other one is returned as it is. The walks
  // start with an empty scissor and rely on this.
  if (!HasSize(a)) {
    return b;
  }
  if (!HasSize(b)) {
    return a;
  }
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax());
  const float y1 = std::min(a.YMax(), b.YMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.001f, y1 - y0)};
}

// Position, rotation and scale of an object in the world, for placing its corners.
struct Placement {
  Vec2 position;
  float cosine = 1.0f;
  float sine = 0.0f;
  Vec2 scale{1.0f, 1.0f};
  float z = 0.0f;

  explicit Placement(const SceneObject &object) {
    const Vec3 p = object.Position();
    const Vec3 s = object.WorldScale();
    const float angle = object.Rotation() * DegreesToRadians;
    position = p.XY();
    z = p.z;
    cosine = std::cos(angle);
    sine = std::sin(angle);
    scale = {s.x, s.y};
  }
  // Scales, then turns, then moves. At position (10, 5) with 90 degrees and scale 2, the point (1,
  // 0) becomes (2, 0), then (0, 2), then (10, 7).
  Vec2 Apply(const Vec2 local) const {
    const Vec2 scaled{local.x * scale.x, local.y * scale.y};
    return {position.x + scaled.x * cosine - scaled.y * sine, position.y + scaled.x * sine + scaled.y * cosine};
  }
};

// An animator's frame name sits in a per-thread string that the next call overwrites, so the
// returned reference must be used before then. An animator whose set is not found leaves the
// sprite's own picture in place.
const std::string &PictureOf(const Animator *animator, const Sprite &sprite) {
  if (animator != nullptr) {
    if (AnimationSet::Find(animator->AnimationSetName()) != nullptr) {
      static thread_local std::string frame;
      frame = animator->CurrentFrame();
      return frame;
    }
  }
  return sprite.picture;
}

} // namespace

size_t FrameList::DrawCalls() const {
  size_t count = 0;
  for (const auto &view : views) {
    count += view.batches.size();
  }
  return count;
}

const AtlasEntry *DrawListBuilder::White() const { return atlas.Find(WhitePicture); }

// Notes a name the atlas does not hold, once per Build however many objects use it, and returns
// null so that the caller draws nothing. Empty names are not noted.
const AtlasEntry *DrawListBuilder::Lookup(const std::string &name) {
  const AtlasEntry *entry = atlas.Find(name);
  if (entry == nullptr && !name.empty() && std::find(missing.begin(), missing.end(), name) == missing.end()) {
    missing.push_back(name);
  }
  return entry;
}

// One pass over the components; each concrete type is classified once and then known by its
// type's address, since a cast per part and component cost more than the drawing.
void DrawListBuilder::Collect(const SceneObject &object) {
  parts = Parts{};
  for (const auto &component : object.Components()) {
    const Component *c = component.get();
    const std::type_info *type = &typeid(*c);
    auto found = kinds.find(type);
    if (found == kinds.end()) {
      // The order of the tests decides for a type that fits several kinds: the first match wins
      // and is kept in kinds.
      const Kind kind = dynamic_cast<const Sprite *>(c) != nullptr          ? Kind::Sprite
                        : dynamic_cast<const SpriteMask *>(c) != nullptr    ? Kind::Mask
                        : dynamic_cast<const Line *>(c) != nullptr          ? Kind::Line
                        : dynamic_cast<const RectTransform *>(c) != nullptr ? Kind::Rect
                        : dynamic_cast<const Image *>(c) != nullptr         ? Kind::Image
                        : dynamic_cast<const Label *>(c) != nullptr         ? Kind::Label
                        : dynamic_cast<const Canvas *>(c) != nullptr        ? Kind::Canvas
                        : dynamic_cast<const ScrollView *>(c) != nullptr    ? Kind::Scroll
                        : dynamic_cast<const Animator *>(c) != nullptr      ? Kind::Animator
                                                                            : Kind::Other;
      found = kinds.emplace(type, kind).first;
    }
    // The first part of a kind counts, as a lookup by type would find it.
    switch (found->second) {
    // The kind was found by dynamic_cast for this exact type, so a static_cast is enough from here
    // on.
    case Kind::Sprite:
      parts.sprite = parts.sprite != nullptr ? parts.sprite : static_cast<const Sprite *>(c);
      break;
    case Kind::Mask:
      parts.mask = parts.mask != nullptr ? parts.mask : static_cast<const SpriteMask *>(c);
      break;
    case Kind::Line:
      parts.line = parts.line != nullptr ? parts.line : static_cast<const Line *>(c);
      break;
    case Kind::Rect:
      parts.rect = parts.rect != nullptr ? parts.rect : static_cast<const RectTransform *>(c);
      break;
    case Kind::Image:
      parts.image = parts.image != nullptr ? parts.image : static_cast<const Image *>(c);
      break;
    case Kind::Label:
      parts.label = parts.label != nullptr ? parts.label : static_cast<const Label *>(c);
      break;
    case Kind::Canvas:
      parts.canvas = parts.canvas != nullptr ? parts.canvas : static_cast<const Canvas *>(c);
      break;
    case Kind::Scroll:
      parts.scroll = parts.scroll != nullptr ? parts.scroll : static_cast<const ScrollView *>(c);
      break;
    case Kind::Animator:
      parts.animator = parts.animator != nullptr ? parts.animator : static_cast<const Animator *>(c);
      break;
    case Kind::Other:
      break;
    }
  }
}

void DrawListBuilder::Build(FrameList &frame) {
  // The frame is refilled from nothing and missing names are gathered anew, so both describe this
  // Build alone.
  frame.vertices.clear();
  frame.indices.clear();
  frame.views.clear();
  frame.textures.clear();
  missing.clear();
  std::vector<Camera *> cameras;
  for (Camera *camera : Camera::All()) {
    if (camera->Object().ActiveInHierarchy()) {
      cameras.push_back(camera);
    }
  }
  // Lower depth is drawn first; the stable sort keeps cameras of equal depth in the order
  // Camera::All gives them.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera *a, const Camera *b) { return a->depth < b->depth; });
  for (const Camera *camera : cameras) {
    BuildCamera(*camera, frame);
  }
  BuildOverlay(frame);
}

void DrawListBuilder::BuildCamera(const Camera &camera, FrameList &frame) {
  View view;
  view.pixels = camera.PixelRect();
  view.world = camera.WorldRect();
  view.clear = camera.clear;
  view.background = camera.background;
  // World units covered by one screen pixel: a view 10 units high on 1000 pixels gives 0.01.
  // AddLine takes it as the least line width. A view without height falls back to 1.
  pixelWorld = view.pixels.height > 0.0f ? view.world.height / view.pixels.height : 1.0f;
  visible = view.world;
  // The shared state is reset before the walk, because Begin stores offsets into the scratch
  // arrays and numbers the items from zero.
  screenSpace = false;
  items.clear();
  scratchVertices.clear();
  scratchIndices.clear();
  sequence = 0;
  for (SceneObject *root : Scene::Roots()) {
    Walk(*root, &camera, {}, frame);
  }
  // Nothing outside the view is kept: a quick cull on each item's bounds.
  const Rect world = view.world;
  // Just the item is removed; its vertices stay unused in the scratch arrays, since later items
  // hold offsets past them. An item without vertices keeps its inside-out bounds and goes too.
  std::erase_if(items, [&](const Item &item) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (uint32_t i = 0; i < item.vertexCount; ++i) {
      const Vertex &v = scratchVertices[item.firstVertex + i];
      x0 = std::min(x0, v.x);
      y0 = std::min(y0, v.y);
      x1 = std::max(x1, v.x);
      y1 = std::max(y1, v.y);
    }
    return x1 < world.x || y1 < world.y || x0 > world.XMax() || y0 > world.YMax();
  });
  // Asked after the cull, so a masked sprite outside the view does not count. When no sprite left
  // tests the stencil, writing masks would change nothing, and their items are dropped.
  view.usesMasks = std::any_of(items.begin(), items.end(), [](const Item &i) {
    return i.stencil == StencilUse::Inside || i.stencil == StencilUse::Outside;
  });
  if (!view.usesMasks) {
    std::erase_if(items, [](const Item &i) { return i.stencil == StencilUse::Write; });
  }
  Flush(view, frame);
  frame.views.push_back(std::move(view));
}

void DrawListBuilder::BuildOverlay(FrameList &frame) {
  const auto &in = Input::State();
  View view;
  view.pixels = {0.0f, 0.0f, static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight)};
  // World and pixels are the same rectangle here, so canvas items are placed directly in screen
  // pixels.
  view.world = view.pixels;
  pixelWorld = 1.0f;
  visible = view.world;
  screenSpace = true;
  items.clear();
  scratchVertices.clear();
  scratchIndices.clear();
  sequence = 0;
  std::vector<SceneObject *> canvases;
  for (SceneObject *root : Scene::Roots()) {
    // Canvases are looked for among the roots; whatever lies below one is reached by Walk.
    if (const Canvas *canvas = root->Get<Canvas>(); canvas != nullptr && canvas->mode == Canvas::Mode::ScreenSpace) {
      canvases.push_back(root);
    }
  }
  // Canvas items all get z 0 and order 0, so the order of this walk, kept in their sequence,
  // decides what lies on top. A higher sort order is walked later and covers the others.
  std::stable_sort(canvases.begin(), canvases.end(), [](const SceneObject *a, const SceneObject *b) {
    return a->Get<Canvas>()->sortOrder < b->Get<Canvas>()->sortOrder;
  });
  for (SceneObject *canvas : canvases) {
    Walk(*canvas, nullptr, {}, frame);
  }
  Flush(view, frame);
  frame.views.push_back(std::move(view));
}

// A null camera means the overlay walk. The scissor is passed by value, so narrowing it reaches
// this object's descendants but not its siblings. An inactive or dying object takes its whole
// subtree out.
void DrawListBuilder::Walk(SceneObject &object, const Camera *camera, Rect scissor, FrameList &frame) {
  if (!object.ActiveSelf() || object.IsDestroying()) {
    return;
  }
  Collect(object);
  if (camera != nullptr) {
    // Screen-space canvases are drawn over everything, not through a camera.
    if (parts.canvas != nullptr && parts.canvas->mode == Canvas::Mode::ScreenSpace) {
      return;
    }
    // The layer test hides this object alone; its children are still walked and tested on their
    // own layers.
    if (camera->layers.count(object.GetLayer()) != 0) {
      if (parts.sprite != nullptr) {
        AddSprite(object, frame);
      }
      if (parts.mask != nullptr) {
        AddMask(object, frame);
      }
      if (parts.line != nullptr) {
        AddLine(object, frame);
      }
      if (parts.rect != nullptr) {
        AddImage(object, scissor, frame);
        AddLabel(object, scissor, frame);
      }
    }
  } else if (parts.rect != nullptr) {
    // Without a camera there are no layers to test, and sprites, masks and lines are left out.
    AddImage(object, scissor, frame);
    AddLabel(object, scissor, frame);
  }
  // Cameras never walk into screen-space canvases, so a scroll view clips in the walk's own space.
  const ScrollView *scroll = parts.rect != nullptr ? parts.scroll : nullptr;
  // The scroll view and the outer scissor are kept in locals: walking the children overwrites
  // parts, and the bar must not be clipped to the list's own rectangle.
  const Rect outer = scissor;
  if (scroll != nullptr) {
    scissor = Intersect(scissor, parts.rect->WorldRect());
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    Walk(*object.Child(i), camera, scissor, frame);
  }
  // Added after the children, so its later sequence puts the bar above content of equal order and
  // depth.
  if (scroll != nullptr && (camera == nullptr || camera->layers.count(object.GetLayer()) != 0)) {
    AddScrollBar(*scroll, screenSpace ? 0.0f : object.Position().z, outer, frame);
  }
}

// Over the list's content, in the gutter beside it, so the list says that it scrolls.
void DrawListBuilder::AddScrollBar(const ScrollView &scroll, const float z, const Rect scissor, FrameList &frame) {
  static constexpr Color Track{0.45f, 0.55f, 1.0f, 0.22f};
  static constexpr Color Thumb{0.62f, 0.7f, 1.0f, 0.9f};
  const AtlasEntry *white = White();
  const ScrollView::Bar bar = scroll.ScrollBar();
  if (white == nullptr || !HasSize(bar.track)) {
    return;
  }
  // Both rectangles share one item, the track first, so the thumb is blended over it.
  Item &item = Begin(z, 0, white->page, nullptr, StencilUse::None, scissor, frame);
  for (const auto &[r, color] : {std::pair{bar.track, Track}, std::pair{bar.thumb, Thumb}}) {
    const Vec2 corners[4] = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
    Quad(item, frame, corners, white->u0, white->v0, white->u1, white->v1, color, VertexMode::Picture);
  }
}

// Opens an item that owns whatever geometry is appended next, so it must be finished before
// another begins. The returned reference points into a vector and is invalid after the next Begin.
DrawListBuilder::Item &DrawListBuilder::Begin(const float z, const int order, const int page, const Texture *texture,
                                              const StencilUse stencil, const Rect scissor, FrameList &) {
  Item item;
  item.z = z;
  item.order = order;
  item.sequence = sequence++;
  item.page = page;
  item.texture = texture;
  item.stencil = stencil;
  item.scissor = scissor;
  item.firstVertex = static_cast<uint32_t>(scratchVertices.size());
  item.firstIndex = static_cast<uint32_t>(scratchIndices.size());
  items.push_back(item);
  return items.back();
}

void DrawListBuilder::Quad(Item &item, FrameList &, const Vec2 corners[4], const float u0, const float v0,
                           const float u1, const float v1, const Color tint, const VertexMode mode) {
  const uint32_t base = static_cast<uint32_t>(scratchVertices.size());
  // Colours are multiplied by alpha to match the premultiplied atlas pages: pure red at alpha 0.5
  // is stored as 128, 0, 0, 128.
  const uint8_t r = Byte(tint.r * tint.a);
  const uint8_t g = Byte(tint.g * tint.a);
  const uint8_t b = Byte(tint.b * tint.a);
  const uint8_t a = Byte(tint.a);
  // The mode travels in each vertex, so pictures and text on the same page can share a batch.
  const float m = static_cast<float>(mode);
  // Corners: lower-left, lower-right, upper-right, upper-left.
  scratchVertices.push_back({corners[0].x, corners[0].y, u0, v0, r, g, b, a, m});
  scratchVertices.push_back({corners[1].x, corners[1].y, u1, v0, r, g, b, a, m});
  scratchVertices.push_back({corners[2].x, corners[2].y, u1, v1, r, g, b, a, m});
  scratchVertices.push_back({corners[3].x, corners[3].y, u0, v1, r, g, b, a, m});
  // Two triangles share the diagonal from lower-left to upper-right. These indices count from the
  // start of the scratch array, and Flush rebases them.
  for (const uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
    scratchIndices.push_back(base + i);
  }
  item.vertexCount += 4;
  item.indexCount += 6;
}

void DrawListBuilder::AddSprite(SceneObject &object, FrameList &frame) {
  const Sprite &sprite = *parts.sprite;
  if (sprite.tint.a <= 0.0f) {
    return;
  }
  const StencilUse stencil = sprite.mask == MaskInteraction::VisibleInsideMask    ? StencilUse::Inside
                             : sprite.mask == MaskInteraction::VisibleOutsideMask ? StencilUse::Outside
                                                                                 : StencilUse::None;
  const Placement place(object);
  Vec2 half{sprite.size.x * 0.5f, sprite.size.y * 0.5f};
  float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
  // Page -1 marks an item that draws from a texture of its own instead of the atlas.
  int page = -1;
  const Texture *texture = nullptr;
  if (sprite.texture) {
    texture = sprite.texture.get();
    // Items carry a raw pointer, while the frame keeps a handle to the texture, listed once
    // however many sprites use it.
    if (std::find(frame.textures.begin(), frame.textures.end(), sprite.texture) == frame.textures.end()) {
      frame.textures.push_back(sprite.texture);
    }
  } else {
    const std::string &name = PictureOf(parts.animator, sprite);
    if (name.empty()) {
      return;
    }
    const AtlasEntry *entry = Lookup(name);
    if (entry == nullptr) {
      return;
    }
    page = entry->page;
    u0 = entry->u0;
    v0 = entry->v0;
    u1 = entry->u1;
    v1 = entry->v1;
    // The picture's units scale the half size: a size of 2 with units of 1.5 gives a half of 1.5.
    half = {half.x * entry->picture->units.x, half.y * entry->picture->units.y};
  }
  if (sprite.flipX) {
    // Swapping texture coordinates mirrors the picture while the corners and their winding stay as
    // they were.
    std::swap(u0, u1);
  }
  const Vec2 corners[4] = {place.Apply({-half.x, -half.y}), place.Apply({half.x, -half.y}),
                           place.Apply({half.x, half.y}), place.Apply({-half.x, half.y})};
  // Lookup ran before this test, so a missing picture is noted even for a sprite outside the view.
  if (!Reaches(corners, 4, 0.0f, visible)) {
    return;
  }
  Item &item = Begin(place.z, sprite.sortingOrder, page, texture, stencil, {}, frame);
  Quad(item, frame, corners, u0, v0, u1, v1, sprite.tint, VertexMode::Picture);
}

void DrawListBuilder::AddMask(SceneObject &object, FrameList &frame) {
  const SpriteMask &mask = *parts.mask;
  const AtlasEntry *entry = Lookup(mask.picture);
  if (entry == nullptr) {
    return;
  }
  const Placement place(object);
  const Vec2 half{mask.size.x * 0.5f * entry->picture->units.x, mask.size.y * 0.5f * entry->picture->units.y};
  const Vec2 corners[4] = {place.Apply({-half.x, -half.y}), place.Apply({half.x, -half.y}),
                           place.Apply({half.x, half.y}), place.Apply({-half.x, half.y})};
  // Masks are not tested against the visible area here; the cull in BuildCamera removes those
  // outside it.
  Item &item = Begin(place.z, 0, entry->page, nullptr, StencilUse::Write, {}, frame);
  Quad(item, frame, corners, entry->u0, entry->v0, entry->u1, entry->v1, Color::White(), VertexMode::Picture);
}

void DrawListBuilder::AddLine(SceneObject &object, FrameList &frame) {
  const Line &line = *parts.line;
  const size_t count = line.points.size();
  const AtlasEntry *white = White();
  if (!line.enabled || count < 2 || white == nullptr) {
    return;
  }
  std::vector<Vec2> points(count);
  const Placement place(object);
  for (size_t i = 0; i < count; ++i) {
    points[i] = line.worldSpace ? line.points[i].XY() : place.Apply(line.points[i].XY());
  }
  // Off-screen lines (range circles of the whole galaxy) are skipped before they are built.
  if (!Reaches(points, count, std::max({line.startWidth, line.endWidth, pixelWorld}), visible)) {
    return;
  }
  // Repeating the first point lets the closing segment be measured and drawn like the others. The
  // Reaches test above needs no repeat, as the bounds stay the same.
  if (line.loop) {
    points.push_back(points.front());
  }
  // Width and colour are blended by distance along the line, so unevenly spaced points do not
  // disturb the gradient.
  float total = 0.0f;
  std::vector<float> along(points.size(), 0.0f);
  for (size_t i = 1; i < points.size(); ++i) {
    total += Vec2::Distance(points[i - 1], points[i]);
    along[i] = total;
  }
  const float z = line.worldSpace ? place.z : place.z;
  Item &item = Begin(z, line.sortingOrder, white->page, nullptr, StencilUse::None, {}, frame);
  // All vertices sample the middle of the white picture, away from its edges.
  const float cu = (white->u0 + white->u1) * 0.5f;
  const float cv = (white->v0 + white->v1) * 0.5f;
  // Lines thinner than a pixel fade instead of flickering.
  const float minWidth = pixelWorld;
  const uint32_t base = static_cast<uint32_t>(scratchVertices.size());
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    // A line whose points all coincide has no length and keeps its start width and colour.
    const float t = total > 0.0f ? along[i] / total : 0.0f;
    float width = line.startWidth + (line.endWidth - line.startWidth) * t;
    Color color{line.startColor.r + (line.endColor.r - line.startColor.r) * t,
                line.startColor.g + (line.endColor.g - line.startColor.g) * t,
                line.startColor.b + (line.endColor.b - line.startColor.b) * t,
                line.startColor.a + (line.endColor.a - line.startColor.a) * t};
    // A line a quarter of a pixel wide is drawn one pixel wide at a quarter of its alpha. This
    // comes before the premultiplying below, so the colour fades with it.
    if (width < minWidth) {
      color.a *= std::max(0.0f, width) / minWidth;
      width = minWidth;
    }
    // Miter direction: the average of the neighbouring segments' normals.
    const bool closed = line.loop;
    // In a loop the first and last points coincide, so the neighbour before the start is points[n
    // - 2] and the one after the end is points[1]. At an open end the point is its own neighbour,
    // and the other segment alone gives the direction.
    const Vec2 prev = i > 0 ? points[i - 1] : (closed ? points[n - 2] : points[i]);
    const Vec2 next = i + 1 < n ? points[i + 1] : (closed ? points[1] : points[i]);
    const Vec2 d0 = (points[i] - prev).Normalized();
    const Vec2 d1 = (next - points[i]).Normalized();
    Vec2 dir = (d0 + d1).Normalized();
    // The two directions cancel when the line turns straight back; the outgoing segment then
    // decides.
    if (dir.SqrLength() == 0.0f) {
      dir = d1.SqrLength() > 0.0f ? d1 : d0;
    }
    const Vec2 normal{-dir.y, dir.x};
    const Vec2 segmentNormal{-d1.y, d1.x};
    const float cosine = std::abs(Vec2::Dot(normal, d1.SqrLength() > 0.0f ? segmentNormal : Vec2{-d0.y, d0.x}));
    // Lengthens the offset so the line keeps its width around a bend: at a right angle the cosine
    // is 0.707 and the miter 1.41. The limit of 2 stops sharp bends from spiking and holds the
    // offset to one full width, which the margin of the Reaches test covers.
    const float miter = std::min(2.0f, 1.0f / std::max(0.5f, cosine));
    const Vec2 offset = normal * (width * 0.5f * miter);
    const uint8_t r = Byte(color.r * color.a);
    const uint8_t g = Byte(color.g * color.a);
    const uint8_t b = Byte(color.b * color.a);
    const uint8_t a = Byte(color.a);
    scratchVertices.push_back({points[i].x + offset.x, points[i].y + offset.y, cu, cv, r, g, b, a, 0.0f});
    scratchVertices.push_back({points[i].x - offset.x, points[i].y - offset.y, cu, cv, r, g, b, a, 0.0f});
  }
  // Each point gave two vertices, one on either side, so a segment joins the pairs of points i and
  // i + 1 with two triangles.
  for (uint32_t i = 0; i + 1 < n; ++i) {
    const uint32_t a = base + i * 2;
    for (const uint32_t k : {0u, 1u, 3u, 0u, 3u, 2u}) {
      scratchIndices.push_back(a + k);
    }
  }
  // Quad was not used here, so the counts are set by hand: 3 points give 6 vertices and 12
  // indices.
  item.vertexCount = static_cast<uint32_t>(n * 2);
  item.indexCount = static_cast<uint32_t>((n - 1) * 6);
}

void DrawListBuilder::AddImage(SceneObject &object, const Rect scissor, FrameList &frame) {
  const Image *image = parts.image;
  if (image == nullptr || image->color.a <= 0.0f) {
    return;
  }
  const RectTransform &rectTransform = *parts.rect;
  const Rect rect = rectTransform.WorldRect();
  const float z = screenSpace ? 0.0f : object.Position().z;
  // A texture of its own wins over the picture name and is drawn whole, without slicing.
  if (image->texture) {
    if (std::find(frame.textures.begin(), frame.textures.end(), image->texture) == frame.textures.end()) {
      frame.textures.push_back(image->texture);
    }
    const Vec2 corners[4] = {{rect.x, rect.y}, {rect.XMax(), rect.y}, {rect.XMax(), rect.YMax()}, {rect.x, rect.YMax()}};
    Item &item = Begin(z, 0, -1, image->texture.get(), StencilUse::None, scissor, frame);
    Quad(item, frame, corners, 0.0f, 0.0f, 1.0f, 1.0f, image->color, VertexMode::Picture);
    return;
  }
  // An empty name gives a flat rectangle in the image's colour.
  const AtlasEntry *entry = Lookup(image->picture.empty() ? WhitePicture : image->picture);
  if (entry == nullptr) {
    return;
  }
  Item &item = Begin(z, 0, entry->page, nullptr, StencilUse::None, scissor, frame);
  const Picture &picture = *entry->picture;
  const bool sliced = image->sliced && (picture.borderLeft + picture.borderRight + picture.borderTop + picture.borderBottom) > 0;
  if (!sliced) {
    const Vec2 corners[4] = {{rect.x, rect.y}, {rect.XMax(), rect.y}, {rect.XMax(), rect.YMax()}, {rect.x, rect.YMax()}};
    Quad(item, frame, corners, entry->u0, entry->v0, entry->u1, entry->v1, image->color, VertexMode::Picture);
    return;
  }
  // One picture pixel is one canvas unit, so frames keep their look whatever the rectangle.
  const float unit = rectTransform.size.y > 0.0f ? rect.height / std::max(1.0f, rectTransform.size.y)
                                                 : (screenSpace ? Canvas::ScaleFactor() : 1.0f);
  // Borders shrink together when the rectangle is too small for them: 20 and 20 in a width of 30
  // limit the scale to 0.75, so each takes 15 and the middle column has no width.
  const float scale = std::min({unit, rect.width / static_cast<float>(std::max(1, picture.borderLeft + picture.borderRight)),
                                rect.height / static_cast<float>(std::max(1, picture.borderBottom + picture.borderTop))});
  const float xs[4] = {rect.x, rect.x + picture.borderLeft * scale, rect.XMax() - picture.borderRight * scale, rect.XMax()};
  const float ys[4] = {rect.y, rect.y + picture.borderBottom * scale, rect.YMax() - picture.borderTop * scale, rect.YMax()};
  // Texture coordinates per picture pixel. The borders are measured with these and not with the
  // drawing scale, so a shrunken border still shows all of its pixels.
  const float du = (entry->u1 - entry->u0) / static_cast<float>(picture.width);
  const float dv = (entry->v1 - entry->v0) / static_cast<float>(picture.height);
  const float us[4] = {entry->u0, entry->u0 + picture.borderLeft * du, entry->u1 - picture.borderRight * du, entry->u1};
  const float vs[4] = {entry->v0, entry->v0 + picture.borderBottom * dv, entry->v1 - picture.borderTop * dv, entry->v1};
  // Nine quads in one item, rows from the bottom: the corners keep their proportions while the
  // edges and the middle stretch.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Vec2 corners[4] = {{xs[col], ys[row]}, {xs[col + 1], ys[row]}, {xs[col + 1], ys[row + 1]}, {xs[col], ys[row + 1]}};
      Quad(item, frame, corners, us[col], vs[row], us[col + 1], vs[row + 1], image->color, VertexMode::Picture);
    }
  }
}

void DrawListBuilder::AddLabel(SceneObject &object, const Rect scissor, FrameList &frame) {
  const Label *label = parts.label;
  if (label == nullptr || label->text.empty() || label->color.a <= 0.0f) {
    return;
  }
  const RectTransform &rectTransform = *parts.rect;
  const Rect rect = rectTransform.WorldRect();
  const bool screen = screenSpace;
  // The scale comes from the rectangle's drawn height; where that gives nothing positive, the
  // canvas factor or the object's own world scale is taken.
  float unit = rectTransform.size.y > 0.0f ? rect.height / rectTransform.size.y : 0.0f;
  if (unit <= 0.0f) {
    unit = screen ? Canvas::ScaleFactor() : object.WorldScale().y;
  }
  AddText(*label, label->TextArea(rect, unit), unit, screen ? 0.0f : object.Position().z, scissor, frame);
}

void DrawListBuilder::AddText(const Label &label, const Rect rect, const float pixelsPerUnit, const float z,
                              const Rect scissor, FrameList &frame) {
  // A bold label falls back to the regular font while the bold one is not loaded.
  const Font &font = label.bold && bold.Loaded() ? bold : regular;
  if (!font.Loaded()) {
    return;
  }
  const TextLayout layout = LayOutText(font, label, rect.width, rect.height, pixelsPerUnit);
  const std::vector<uint32_t> &codes = layout.codes;
  std::vector<TextLine> lines = layout.lines;
  const float size = layout.size;
  const float lineHeight = font.LineHeight() * size;
  if (label.overflow == TextOverflow::Truncate) {
    // The 0.01 absorbs rounding, so room for 2.999 lines counts as 3 while 2.5 counts as 2. One
    // line is kept even in a rectangle too low for it, and the clip below cuts it.
    const size_t fit = static_cast<size_t>(std::max(1.0f, std::floor(rect.height / lineHeight + 0.01f)));
    if (lines.size() > fit) {
      lines.resize(fit);
    }
  }
  // Measured after truncation, so the alignment goes by the lines that are drawn.
  const float blockHeight = static_cast<float>(lines.size()) * lineHeight;
  float top = rect.YMax();
  if (label.verticalAlign == TextVerticalAlign::Middle) {
    // A block of 40 in a height of 100 has its top 70 above the lower edge, leaving 30 above and
    // 30 below.
    top = rect.y + (rect.height + blockHeight) * 0.5f;
  } else if (label.verticalAlign == TextVerticalAlign::Bottom) {
    top = rect.y + blockHeight;
  }
  const Rect clip = label.overflow == TextOverflow::Truncate ? Intersect(scissor, rect) : scissor;
  // Distance-field pixels per screen pixel decides how soft the edge is drawn.
  for (const VertexMode mode : {VertexMode::TextOutline, VertexMode::Text}) {
    // The whole text gets its outline before any fill, so one glyph's outline does not cover its
    // neighbour's face.
    if (mode == VertexMode::TextOutline && !label.outline) {
      continue;
    }
    // The outline's alpha is multiplied by the label's, so both fade together.
    const Color color = mode == VertexMode::Text ? label.color : label.outlineColor.WithAlpha(label.outlineColor.a * label.color.a);
    Item *item = nullptr;
    float baseline = top - font.Ascent() * size;
    for (const auto &l : lines) {
      float x = rect.x;
      if (label.align == TextAlign::Center) {
        x = rect.x + (rect.width - l.width) * 0.5f;
      } else if (label.align == TextAlign::Right) {
        x = rect.XMax() - l.width;
      }
      for (size_t i = l.begin; i < l.end; ++i) {
        const Glyph &glyph = font.Find(codes[i]);
        if (!glyph.pictureName.empty()) {
          // Asks the atlas directly, so a glyph that is not packed is skipped without being noted
          // as missing.
          const AtlasEntry *entry = atlas.Find(glyph.pictureName);
          if (entry != nullptr) {
            // An item draws from one page, so a glyph on another page starts a new one. Earlier
            // items are not taken up again, which keeps each item's vertices in one run.
            if (item == nullptr || item->page != entry->page) {
              item = &Begin(z, 0, entry->page, nullptr, StencilUse::None, clip, frame);
            }
            const float gx = x + glyph.left * size;
            const float gy = baseline + glyph.bottom * size;
            const float gw = glyph.width * size;
            const float gh = glyph.height * size;
            const Vec2 corners[4] = {{gx, gy}, {gx + gw, gy}, {gx + gw, gy + gh}, {gx, gy + gh}};
            Quad(*item, frame, corners, entry->u0, entry->v0, entry->u1, entry->v1, color, mode);
          }
        }
        // The pen moves on even when nothing was drawn, so spaces and absent glyphs keep their
        // room. Kerning is applied between neighbours on the same line.
        x += glyph.advance * size;
        if (i + 1 < l.end) {
          x += font.Kerning(codes[i], codes[i + 1]) * size;
        }
      }
      baseline -= lineHeight;
    }
  }
}

void DrawListBuilder::Flush(View &view, FrameList &frame) {
  // Masks first, then far to near; the sorting order of a component comes before depth.
  std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
    // The stencil must hold the masks before a sprite tests it, whatever their order or depth.
    const bool am = a.stencil == StencilUse::Write;
    const bool bm = b.stencil == StencilUse::Write;
    if (am != bm) {
      return am;
    }
    // A sprite of order 1 at z 50 is drawn after one of order 0 at z 5; with equal orders, z 50
    // goes before z 5.
    if (a.order != b.order) {
      return a.order < b.order;
    }
    if (a.z != b.z) {
      return a.z > b.z;
    }
    // The walk order settles ties, so a parent is drawn before its children.
    return a.sequence < b.sequence;
  });
  for (const Item &item : items) {
    if (item.indexCount == 0) {
      continue;
    }
    const uint32_t vertexBase = static_cast<uint32_t>(frame.vertices.size());
    frame.vertices.insert(frame.vertices.end(), scratchVertices.begin() + item.firstVertex,
                          scratchVertices.begin() + item.firstVertex + item.vertexCount);
    const uint32_t first = static_cast<uint32_t>(frame.indices.size());
    for (uint32_t i = 0; i < item.indexCount; ++i) {
      // Moves an index from the scratch array to the frame: index 12 of an item starting at vertex
      // 8 becomes 104 when its copy starts at 100.
      frame.indices.push_back(scratchIndices[item.firstIndex + i] - item.firstVertex + vertexBase);
    }
    Batch *last = view.batches.empty() ? nullptr : &view.batches.back();
    // Just the last batch may grow, since joining an earlier one would change the drawing order;
    // states A, B, A make three batches. Indices are appended in item order, so a grown batch
    // remains one unbroken range.
    if (last != nullptr && last->page == item.page && last->texture == item.texture && last->stencil == item.stencil &&
        last->scissor == item.scissor) {
      last->count += item.indexCount;
    } else {
      view.batches.push_back({item.page, item.texture, item.stencil, item.scissor, first, item.indexCount});
    }
  }
}

} // namespace sf
