/*
 * Works out where interface rectangles lie and keeps the values of sliders, switches and scroll
 * views. A rectangle is derived from its parent's on each call, up to the canvas, and comes out in
 * pixels for screen space or world units for world space. Hit tests, the scroll bar and the view
 * height all build on that result, so a change to the layout arithmetic reaches each of them.
 */
#include "platform/ui.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/engine_state.h"
#include "platform/input.h"

namespace sf {

// The short side is the reference's 1080 units, so a portrait window lays out a narrow canvas at
// the same physical sizes instead of a tiny one. A larger interface grows only as far as the
// canvas keeps room for the screens' layouts.
float Canvas::ScaleFactor() {
  const InputState &in = Input::State();
  const float shortSide = static_cast<float>(std::min(in.screenWidth, in.screenHeight));
  const float longSide = static_cast<float>(std::max(in.screenWidth, in.screenHeight));
  const float roomy = std::min(shortSide / MinShortSide, longSide / MinLongSide);
  // With a short side of 1080 and a scale of 1.5, a roomy of 1.2 gives 1.2 and one of 0.9 gives 1.
  // The cap thus never pushes the interface below its unscaled size, and scales up to 1 pass
  // unchanged.
  return std::min(shortSide / ReferenceHeight * State().uiScale, std::max(roomy, shortSide / ReferenceHeight));
}
float Canvas::MinTouchPixels() {
  const InputState &in = Input::State();
  return MinTouchUnits * static_cast<float>(std::min(in.screenWidth, in.screenHeight)) / ReferenceHeight;
}

void Canvas::SetUIScale(const float scale) { State().uiScale = scale; }
float Canvas::UIScale() { return State().uiScale; }

namespace {
// Length of one canvas unit in the rectangle's space: pixels for screen space, world units
// for world space.
float UnitScale(const SceneObject &object, const Canvas &canvas) {
  // The object's own scale is left out here, because WorldRect multiplies it in separately.
  if (canvas.mode == Canvas::Mode::WorldSpace) {
    return object.Parent() != nullptr ? object.Parent()->WorldScale().x : 1.0f;
  }
  float scale = Canvas::ScaleFactor();
  for (const SceneObject *o = object.Parent(); o != nullptr && o->Get<Canvas>() == nullptr; o = o->Parent()) {
    scale *= o->LocalScale().x;
  }
  return scale;
}

// How far a scroll view's content has been moved up.
float ScrolledBy(const SceneObject &object) {
  const SceneObject *parent = object.Parent();
  const ScrollView *view = parent != nullptr ? parent->Get<ScrollView>() : nullptr;
  // Only the direct child with the content name is shifted; what lies below it follows through its
  // parent rectangle.
  return view != nullptr && object.Name() == ScrollView::ContentName ? view->scroll : 0.0f;
}
} // namespace

bool RectTransform::InScreenSpace() const {
  const Canvas *canvas = Object().GetInParent<Canvas>();
  return canvas == nullptr || canvas->mode == Canvas::Mode::ScreenSpace;
}

Rect RectTransform::WorldRect() const {
  const SceneObject &object = Object();
  const Canvas *canvas = object.GetInParent<Canvas>();
  if (canvas == nullptr) {
    return {};
  }
  const bool screenSpace = canvas->mode == Canvas::Mode::ScreenSpace;
  // The canvas ends the recursion. In screen space it fills the window whatever its own transform
  // says.
  if (object.Get<Canvas>() != nullptr) {
    if (screenSpace) {
      const auto &in = Input::State();
      return {0.0f, 0.0f, static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight)};
    }
    const Vec3 p = object.Position();
    const Vec3 s = object.WorldScale();
    const float w = size.x * s.x;
    const float h = size.y * s.y;
    return {p.x - w * pivot.x, p.y - h * pivot.y, w, h};
  }
  const RectTransform *parentRect = object.Parent() != nullptr ? object.Parent()->Get<RectTransform>() : nullptr;
  const Rect parent = parentRect != nullptr ? parentRect->WorldRect() : Rect{};
  const float unit = UnitScale(object, *canvas);
  const Vec3 scale = object.LocalScale();
  const float ax0 = parent.x + parent.width * anchorMin.x;
  const float ax1 = parent.x + parent.width * anchorMax.x;
  const float ay0 = parent.y + parent.height * anchorMin.y;
  const float ay1 = parent.y + parent.height * anchorMax.y;
  // The size adds to the span between the anchors. With a parent at x 100 and 400 wide, anchors 0
  // and 1, size -40, unit 2 and scale 1, the width is 400 - 80 = 320; a centred pivot without
  // offset puts the left edge at 300 - 160 = 140.
  const float w = ((ax1 - ax0) + size.x * unit) * scale.x;
  const float h = ((ay1 - ay0) + size.y * unit) * scale.y;
  const Vec3 offset = object.LocalPosition();
  const float px = ax0 + (ax1 - ax0) * pivot.x + offset.x * unit;
  const float py = ay0 + (ay1 - ay0) * pivot.y + (offset.y + ScrolledBy(object)) * unit;
  return {px - w * pivot.x, py - h * pivot.y, w, h};
}

bool RectTransform::ContainsScreenPoint(const Vec2 screenPoint) const {
  if (InScreenSpace()) {
    return WorldRect().Contains(screenPoint);
  }
  // World-space rectangles are in world units, so the point must go through the camera first;
  // without a camera nothing is hit.
  const Camera *camera = Camera::Main();
  return camera != nullptr && WorldRect().Contains(camera->ScreenToWorld(screenPoint));
}

bool RectTransform::ShowsScreenPoint(const Vec2 screenPoint) const {
  if (!ContainsScreenPoint(screenPoint)) {
    return false;
  }
  // Every scroll view above clips, not just the nearest, so nested lists hide what either one cuts
  // off.
  for (const SceneObject *o = Object().Parent(); o != nullptr; o = o->Parent()) {
    const RectTransform *rect = o->Get<RectTransform>();
    if (o->Get<ScrollView>() != nullptr && rect != nullptr && !rect->ContainsScreenPoint(screenPoint)) {
      return false;
    }
  }
  return true;
}

Rect Label::TextArea(const Rect &rect, const float unit) const {
  // Capping the inset at half of each side keeps the area from turning negative: a padding of 8 in
  // a rectangle 10 wide becomes 5, leaving width 0.
  const float inset = std::min({padding * unit, rect.width * 0.5f, rect.height * 0.5f});
  return {rect.x + inset, rect.y + inset, rect.width - 2.0f * inset, rect.height - 2.0f * inset};
}

void Slider::SetValue(const float v) {
  const float clamped = std::clamp(v, 0.0f, 1.0f);
  // Comparing after the clamp means that dragging on past an end raises no further events.
  if (clamped == value) {
    return;
  }
  value = clamped;
  onValueChanged.Raise(value);
}

void Switch::SetOn(const bool v) {
  if (v == on) {
    return;
  }
  on = v;
  onValueChanged.Raise(on);
}

float ScrollView::ViewHeight() const {
  const RectTransform *rect = Object().Get<RectTransform>();
  const Canvas *canvas = Object().GetInParent<Canvas>();
  if (rect == nullptr || canvas == nullptr) {
    return 0.0f;
  }
  // Dividing by the unit and the own scale gives the units that scroll and contentHeight use: 600
  // pixels at unit 2 and scale 1 are 300.
  return rect->WorldRect().height / UnitScale(Object(), *canvas) / Object().LocalScale().y;
}

bool ScrollView::Overflows() const { return contentHeight > ViewHeight() + 0.5f; }

ScrollView::Bar ScrollView::ScrollBar() const {
  const RectTransform *rect = Object().Get<RectTransform>();
  const float view = ViewHeight();
  if (rect == nullptr || view <= 0.0f || !Overflows()) {
    return {};
  }
  const Rect r = rect->WorldRect();
  const float unit = r.height / view;
  const Rect track{r.XMax() + BarGap * unit, r.y, BarWidth * unit, r.height};
  // For a view of 300, content of 1200 and a track of 600, the thumb is 150 high; a scroll of 450
  // is a share of 0.5, so its top sits at 600 - 225 = 375 above the track's bottom.
  const float thumbHeight = std::max(track.width * 2.0f, track.height * view / contentHeight);
  const float share = std::clamp(scroll / (contentHeight - view), 0.0f, 1.0f);
  const float top = track.YMax() - (track.height - thumbHeight) * share;
  return {track, {track.x, top - thumbHeight, track.width, thumbHeight}};
}

void ScrollView::ScrollBy(const float delta, const float viewHeight) {
  // The inner maximum keeps the upper bound from falling below the lower, which std::clamp
  // requires; content shorter than the view stays at 0.
  scroll = std::clamp(scroll + delta, 0.0f, std::max(0.0f, contentHeight - viewHeight));
}

} // namespace sf
