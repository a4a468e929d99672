#pragma once
// User-interface widgets. "/Canvas" is screen space, laid out against a 1920 x 1080 reference;
// world-space canvases ("/PopupCanvas") measure their rectangles in world units.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/texture.h"
#include "platform/vec.h"

namespace sf {

struct Canvas : Component {
  enum class Mode { ScreenSpace, WorldSpace };
  Mode mode = Mode::ScreenSpace;
  int sortOrder = 0;

  static constexpr float ReferenceWidth = 1920.0f;
  static constexpr float ReferenceHeight = 1080.0f;
  // A fingertip, 7 mm on a 6-inch phone held sideways, in reference units.
  static constexpr float MinTouchUnits = 120.0f;
  // The same on this screen, in pixels, whatever the interface size.
  static float MinTouchPixels();
  // The smallest canvas, in units, that a larger interface size may leave.
  static constexpr float MinShortSide = 900.0f;
  static constexpr float MinLongSide = 1200.0f;
  // Canvas units per pixel are fixed by the screen height and the player's UI scale.
  static float ScaleFactor();
  static void SetUIScale(float scale);
  static float UIScale();
};

// Layout rectangle: anchors and pivot as fractions of the parent rectangle, the object's local
// position as the offset of the pivot from the anchors, size in canvas units.
struct RectTransform : Component {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{100.0f, 100.0f};

  // The rectangle in pixels for screen-space canvases, in world units for world-space ones.
  Rect WorldRect() const;
  // Whether a screen point (pixels, y up) falls inside, through the main camera for world space.
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  // The same, and not where a scroll view around it cuts it off.
  bool ShowsScreenPoint(Vec2 screenPoint) const;
  bool InScreenSpace() const;
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
// Fit wraps at spaces and then shrinks until the lines fit the rectangle.
enum class TextOverflow { Overflow, Wrap, Truncate, Shrink, Fit };

struct Label : Component {
  std::string text;
  Color color = Color::White();
  float fontSize = 36.0f;
  bool bold = false;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  TextOverflow overflow = TextOverflow::Overflow;
  bool outline = false;
  Color outlineColor = Color::Black();
  // Room kept clear inside the rectangle's edges, in canvas units: a panel's own text stays off
  // its frame.
  float padding = 0.0f;
  // The rectangle the text is laid out in: the label's rectangle less the padding, with `unit`
  // the length of a canvas unit in that rectangle's space.
  Rect TextArea(const Rect &rect, float unit) const;
};

struct Image : Component {
  std::string picture;
  TexturePtr texture;
  Color color = Color::White();
  // Nine-slice frames keep their corners when stretched.
  bool sliced = false;
  // Whether taps on this image stop at the UI instead of reaching the map.
  bool blocksTouches = true;
};

// A list of touch actions: add one, remove all.
struct Button : Component {
  void AddAction(std::function<void()> action) { actions.push_back(std::move(action)); }
  void RemoveAllActions() { actions.clear(); }
  // Runs the actions present when pressed; an action may replace the list.
  void Press() const {
    const auto copy = actions;
    for (const auto &a : copy) {
      a();
    }
  }
  size_t ActionCount() const { return actions.size(); }
  bool interactable = true;

private:
  std::vector<std::function<void()>> actions;
};

struct Slider : Component {
  float Value() const { return value; }
  // Clamped to 0..1; subscribers hear only real changes.
  void SetValue(float v);
  Event<float> onValueChanged;

private:
  float value = 0.0f;
};

struct Switch : Component {
  bool IsOn() const { return on; }
  void SetOn(bool v);
  Event<bool> onValueChanged;

private:
  bool on = false;
};

// A vertical list whose content (the object's child "Content", laid out from the top) scrolls
// inside the rectangle: the content sits `scroll` canvas units higher than laid out, and what
// falls outside the rectangle is neither drawn nor touched. Dragging over it and the mouse
// wheel scroll it. A list longer than its view shows a bar in a gutter beside its right edge.
struct ScrollView : Component {
  static constexpr const char *ContentName = "Content";
  static constexpr float WheelStep = 80.0f;
  // The gutter the layouts leave right of the view, and the bar drawn in it, in canvas units.
  static constexpr float BarGap = 4.0f;
  static constexpr float BarWidth = 16.0f;
  static constexpr float Gutter = BarGap + BarWidth + 4.0f;
  float contentHeight = 0.0f;
  float scroll = 0.0f;
  void ScrollBy(float delta, float viewHeight);
  void ScrollToTop() { scroll = 0.0f; }
  // The visible height in canvas units.
  float ViewHeight() const;
  bool Overflows() const;
  // The bar's track and its thumb, the shown share of the content at its place, in the view's
  // own space (pixels, or world units for a world-space canvas); empty when everything shows.
  struct Bar {
    Rect track;
    Rect thumb;
  };
  Bar ScrollBar() const;
};

} // namespace sf
