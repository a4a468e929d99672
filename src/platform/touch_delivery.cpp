#include "platform/touch_delivery.h"

#include "platform/camera.h"
#include "platform/engine_state.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sf {

namespace {
struct Hit {
  SceneObject *object = nullptr;
  // Below rank 0, so an object on a world-space canvas of sort order 0 can still become the first
  // hit.
  int rank = -1;
};

// Screen-space canvases lie above world-space ones; within a canvas later siblings draw on top.
int CanvasRank(const SceneObject &object) {
  const Canvas *canvas = object.GetInParent<Canvas>();
  if (canvas == nullptr) {
    return 0;
  }
  // The large offset puts a screen-space canvas of order 0 (1048576) above a world-space one of
  // order 5 (5).
  return (canvas->mode == Canvas::Mode::ScreenSpace ? 1 << 20 : 0) + canvas->sortOrder;
}

// Visits a parent before its children and siblings in order, so what is drawn on top comes later;
// TopUI relies on this. An inactive or dying object cuts off its whole subtree.
template <typename F> void Walk(SceneObject &object, F &visit) {
  if (!object.ActiveInHierarchy() || object.IsDestroying()) {
    return;
  }
  visit(object);
  for (auto *child : object.Children()) {
    Walk(*child, visit);
  }
}

template <typename F> void WalkScene(F &&visit) {
  for (auto *root : Scene::Roots()) {
    Walk(*root, visit);
  }
}

// Content scrolled out of a scroll view is not shown, so it cannot be touched either.
bool InsideScrollViews(const SceneObject &object, const Vec2 point) {
  // Starts at the parent because the caller tests the object's own rectangle. With nested lists
  // the point must lie inside each of them.
  for (const SceneObject *o = object.Parent(); o != nullptr; o = o->Parent()) {
    const RectTransform *rect = o->Get<RectTransform>();
    if (o->Get<ScrollView>() != nullptr && rect != nullptr && !rect->ContainsScreenPoint(point)) {
      return false;
    }
  }
  return true;
}

// The topmost UI object under the point that passes the filter.
template <typename Filter> SceneObject *TopUI(const Vec2 point, Filter &&filter) {
  Hit best;
  WalkScene([&](SceneObject &o) {
    const RectTransform *rect = o.Get<RectTransform>();
    if (rect == nullptr || !filter(o) || !rect->ContainsScreenPoint(point) || !InsideScrollViews(o, point)) {
      return;
    }
    const int rank = CanvasRank(o);
    if (rank >= best.rank) {
      best = {&o, rank};
    }
  });
  return best.object;
}

// What a press lands on in the interface: the topmost interactable button or touch-blocking image
// under the point. A blocker above a button hides it, as the dimming panel hides the top bar; a
// blocker inside a button (its frame) is the button's own face.
struct UIHit {
  SceneObject *button = nullptr;
  bool overUI = false;
};

UIHit TopUIHit(const Vec2 point) {
  SceneObject *top = TopUI(point, [](const SceneObject &o) {
    const Button *button = o.Get<Button>();
    const Image *image = o.Get<Image>();
    return (button != nullptr && button->interactable) || (image != nullptr && image->blocksTouches);
  });
  if (top == nullptr) {
    return {};
  }
  for (SceneObject *o = top; o != nullptr; o = o->Parent()) {
    const Button *button = o->Get<Button>();
    const RectTransform *rect = o->Get<RectTransform>();
    if (button != nullptr && rect != nullptr && rect->ContainsScreenPoint(point)) {
      return {button->interactable ? o : nullptr, true};
    }
  }
  return {nullptr, true};
}

// A fingertip in world units through the camera.
float MinTouchWorldSize(const Camera &camera) {
  const Rect pixels = camera.PixelRect();
  return pixels.height > 0.0f ? Canvas::MinTouchPixels() * 2.0f * camera.orthographicSize / pixels.height : 0.0f;
}

SceneObject *TopTouchArea(const Vec2 point) {
  const Camera *camera = Camera::Main();
  if (camera == nullptr) {
    return nullptr;
  }
  const Vec2 world = camera->ScreenToWorld(point);
  const float least = MinTouchWorldSize(*camera);
  // Where areas overlap, the object whose centre is nearest the touch has it; of two on one
  // centre (a probe just launched from its planet) the larger keeps it.
  SceneObject *best = nullptr;
  float bestDistance = 0.0f;
  float bestArea = 0.0f;
  WalkScene([&](SceneObject &o) {
    const TouchArea *area = o.Get<TouchArea>();
    if (area == nullptr || !area->ContainsWorldPoint(world, least)) {
      return;
    }
    const float distance = Vec2::Distance(area->WorldCentre(), world);
    const Vec3 scale = o.WorldScale();
    const float extent = std::fabs(area->size.x * scale.x * area->size.y * scale.y);
    if (best == nullptr || distance < bestDistance - 1e-3f || (distance <= bestDistance + 1e-3f && extent > bestArea)) {
      best = &o;
      bestDistance = distance;
      bestArea = extent;
    }
  });
  return best;
}

bool Moved(const Vec2 from, const Vec2 to) {
  // The limit is a physical distance, so it covers more pixels on a denser screen.
  const float slop = Input::TapSlopInch * State().input.dotsPerInch;
  return Vec2::Distance(from, to) >= slop;
}

ScrollView *ScrollViewAt(const Vec2 point) {
  SceneObject *object = TopUI(point, [](const SceneObject &o) { return o.Get<ScrollView>() != nullptr; });
  return object != nullptr ? object->Get<ScrollView>() : nullptr;
}

// Canvas units per pixel of a screen-space scroll view; world-space lists do not scroll by hand.
float PixelsToUnits(const ScrollView &view, const float pixels) {
  const RectTransform *rect = view.Object().Get<RectTransform>();
  const float height = view.ViewHeight();
  if (rect == nullptr || !rect->InScreenSpace() || height <= 0.0f) {
    return 0.0f;
  }
  // A view 400 units high that covers 800 pixels turns a drag of 10 pixels into 5 units.
  return pixels * height / rect->WorldRect().height;
}

// A drag that started over a list moves its content with the pointer; the wheel steps it.
void ScrollLists(const InputState &in, PressTracking &press) {
  if (in.pointerPressed) {
    press.scrollView = ObjectRef(nullptr);
    if (ScrollView *view = ScrollViewAt(in.pointerPosition)) {
      press.scrollView = ObjectRef(&view->Object());
    }
    press.last = in.pointerPosition;
  }
  if (in.pointerHeld && press.drag && !press.multiTouch) {
    if (SceneObject *object = press.scrollView.Get()) {
      ScrollView &view = *object->Get<ScrollView>();
      view.ScrollBy(PixelsToUnits(view, in.pointerPosition.y - press.last.y), view.ViewHeight());
    }
  }
  press.last = in.pointerPosition;
  press.wheelTaken = false;
  if (in.wheel != 0.0f) {
    if (ScrollView *view = ScrollViewAt(in.pointerPosition)) {
      view->ScrollBy(-in.wheel * ScrollView::WheelStep, view->ViewHeight());
      press.wheelTaken = true;
    }
  }
}
} // namespace

void DeliverTouches() {
  auto &state = State();
  const InputState &in = state.input;
  PressTracking &press = state.press;

  press.tapped = ObjectRef();
  if (press.clearMultiTouch) {
    press.multiTouch = false;
    press.clearMultiTouch = false;
  }
  if (in.touches.size() >= 2) {
    press.multiTouch = true;
  }
  if (in.pointerPressed) {
    press.start = in.pointerPosition;
    press.drag = false;
    const UIHit hit = TopUIHit(in.pointerPosition);
    press.button = ObjectRef(hit.button);
    press.overUI = hit.overUI;
    press.touchArea = press.overUI ? ObjectRef() : ObjectRef(TopTouchArea(in.pointerPosition));
  }
  if ((in.pointerHeld || in.pointerReleased) && Moved(press.start, in.pointerPosition)) {
    press.drag = true;
  }
  ScrollLists(in, press);
  if (!in.pointerReleased) {
    return;
  }
  press.clearMultiTouch = true;
  if (press.drag || press.multiTouch) {
    return;
  }
  if (SceneObject *buttonObject = press.button.Get()) {
    const Button *button = buttonObject->Get<Button>();
    const RectTransform *rect = buttonObject->Get<RectTransform>();
    if (button != nullptr && button->interactable && buttonObject->ActiveInHierarchy() && rect != nullptr &&
        rect->ContainsScreenPoint(in.pointerPosition)) {
      button->Press();
    }
    return;
  }
  if (SceneObject *areaObject = press.touchArea.Get()) {
    TouchArea *area = areaObject->Get<TouchArea>();
    const Camera *camera = Camera::Main();
    if (area != nullptr && camera != nullptr && areaObject->ActiveInHierarchy() &&
        area->ContainsWorldPoint(camera->ScreenToWorld(in.pointerPosition), MinTouchWorldSize(*camera))) {
      press.tapped = ObjectRef(areaObject);
      area->onTap.Raise();
    }
  }
}

const InputState &Input::State() { return sf::State().input; }
InputState &Input::Mutable() { return sf::State().input; }
bool Input::PressStartedOverUI() { return sf::State().press.overUI; }
bool Input::IsOverUI(const Vec2 screenPoint) { return TopUIHit(screenPoint).overUI; }
bool Input::PressIsDrag() { return sf::State().press.drag; }
Vec2 Input::PressStart() { return sf::State().press.start; }
bool Input::WheelTakenByList() { return sf::State().press.wheelTaken; }
bool Input::MultiTouch() { return sf::State().press.multiTouch; }
SceneObject *Input::TappedObject() { return sf::State().press.tapped.Get(); }

} // namespace sf
