#pragma once
// Walks the interface as it is laid out on the screen and measures it on the 6-inch reference
// phone: controls partly off the screen, controls that overlap, touch targets under 7 mm, text
// under 2.5 mm, rows a resting list cuts mid-way, lists that scroll with no room for their bar,
// and a panel's own text (a dialog's question) against its frame. Sizes come from the real font, after any wrapping and shrinking.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/gl/font.h"
#include "platform/gl/text_layout.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "support/reference_phone.h"

class LayoutAudit {
public:
  // The reference phone's short side; the layout check measures every window against it.
  static constexpr float PhoneShortSideMm = ReferencePhone::ShortSideMm;
  static constexpr float MinTouchMm = ReferencePhone::MinTouchMm;
  static constexpr float MinTextMm = ReferencePhone::MinTextMm;
  static constexpr float MinFrameClearanceMm = 0.8f;

  struct Offender {
    std::string what;
    float measure = 0.0f; // millimetres: how far off, how much overlap, how small
    bool found = false;
  };
  struct Result {
    Offender offScreen;
    Offender overlap;
    Offender smallTouch;
    Offender smallText;
    Offender cutRow;
    Offender unmarkedScroll;
    Offender onFrame;
    bool Clean() const {
      return !offScreen.found && !overlap.found && !smallTouch.found && !smallText.found && !cutRow.found &&
             !unmarkedScroll.found && !onFrame.found;
    }
    std::string Describe() const {
      std::ostringstream out;
      const auto line = [&out](const char *kind, const Offender &o) {
        if (o.found) {
          out << "  worst " << kind << ": " << o.what << " (" << o.measure << " mm)\n";
        }
      };
      line("off the screen", offScreen);
      line("overlap", overlap);
      line("touch area", smallTouch);
      line("text", smallText);
      line("cut by its list", cutRow);
      line("scroll bar without room", unmarkedScroll);
      line("text against its panel's frame", onFrame);
      return out.str();
    }
  };

  // Sizes hold at every interface size the options offer; a caller may leave them out, and
  // may hold its lists to resting on whole rows.
  static Result Run(const bool checkSizes, const bool checkRestingRows = false) {
    static const Fonts fonts;
    LayoutAudit audit(fonts);
    audit.Collect();
    return audit.Judge(checkSizes, checkRestingRows);
  }

private:
  struct Fonts {
    sf::Font regular;
    sf::Font bold;
    Fonts() {
      regular.Load(sf::Font::SystemPath(sf::Font::RegularFile), "audit/regular/");
      bold.Load(sf::Font::SystemPath(sf::Font::BoldFile), "audit/bold/");
    }
  };
  enum class Kind { Touch, Text, Panel, Picture };
  struct Box {
    const sf::SceneObject *object = nullptr;
    Kind kind = Kind::Panel;
    sf::Rect rect;       // screen pixels
    float measure = 0.0f; // touch side or text em, pixels
    int order = 0;       // drawing order
    int layer = 0;       // modal layers crossed before it
    float cut = 0.0f;    // pixels of it a list hides while some of it shows
  };

  explicit LayoutAudit(const Fonts &fonts) : fonts(fonts) {
    const auto &in = sf::Input::State();
    screen = {0.0f, 0.0f, static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight)};
    mmPerPixel = PhoneShortSideMm / std::min(screen.width, screen.height);
  }

  static bool Overlaps(const sf::Rect &a, const sf::Rect &b, const float slack) {
    return std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x) > slack &&
           std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y) > slack;
  }
  static bool Inside(const sf::Rect &inner, const sf::Rect &outer, const float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.XMax() <= outer.XMax() + slack &&
           inner.YMax() <= outer.YMax() + slack;
  }
  static sf::Rect Clip(const sf::Rect &a, const sf::Rect &b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    return {x0, y0, std::max(0.0f, std::min(a.XMax(), b.XMax()) - x0), std::max(0.0f, std::min(a.YMax(), b.YMax()) - y0)};
  }
  static bool IsControl(const sf::SceneObject &object) {
    const sf::Button *button = object.Get<sf::Button>();
    return (button != nullptr && button->interactable) || object.Get<sf::Slider>() != nullptr ||
           object.Get<sf::Switch>() != nullptr;
  }
  static bool IsAncestor(const sf::SceneObject *ancestor, const sf::SceneObject *object) {
    for (const sf::SceneObject *o = object->Parent(); o != nullptr; o = o->Parent()) {
      if (o == ancestor) {
        return true;
      }
    }
    return false;
  }

  // A rectangle of the object's canvas space on the screen.
  static sf::Rect ToScreen(const sf::Rect &r, const bool screenSpace) {
    const sf::Camera *camera = sf::Camera::Main();
    if (screenSpace || camera == nullptr) {
      return r;
    }
    const sf::Vec2 a = camera->WorldToScreen({r.x, r.y});
    const sf::Vec2 b = camera->WorldToScreen({r.XMax(), r.YMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }

  // Where the label's letters lie, and their em, in the label's canvas space.
  sf::Rect InkOf(const sf::Label &label, const sf::RectTransform &transform, const sf::Rect &outer, float &em) const {
    const sf::Font &font = label.bold && fonts.bold.Loaded() ? fonts.bold : fonts.regular;
    float unit = transform.size.y > 0.0f ? outer.height / transform.size.y : 0.0f;
    if (unit <= 0.0f) {
      unit = transform.InScreenSpace() ? sf::Canvas::ScaleFactor() : transform.Object().WorldScale().y;
    }
    const sf::Rect rect = label.TextArea(outer, unit);
    const sf::TextLayout layout = sf::LayOutText(font, label, rect.width, rect.height, unit);
    float widest = 0.0f;
    for (const sf::TextLine &l : layout.lines) {
      widest = std::max(widest, l.width);
    }
    const float height = static_cast<float>(layout.lines.size()) * font.LineHeight() * layout.size;
    em = layout.size;
    float x = rect.x;
    if (label.align == sf::TextAlign::Center) {
      x = rect.x + (rect.width - widest) * 0.5f;
    } else if (label.align == sf::TextAlign::Right) {
      x = rect.XMax() - widest;
    }
    float top = rect.YMax();
    if (label.verticalAlign == sf::TextVerticalAlign::Middle) {
      top = rect.y + (rect.height + height) * 0.5f;
    } else if (label.verticalAlign == sf::TextVerticalAlign::Bottom) {
      top = rect.y + height;
    }
    return {x, top - height, widest, height};
  }

  // The part of the screen the object may show in: scroll views cut their content.
  sf::Rect VisibleArea(const sf::SceneObject &object) const {
    sf::Rect area = screen;
    for (const sf::SceneObject *o = object.Parent(); o != nullptr; o = o->Parent()) {
      const sf::RectTransform *rect = o->Get<sf::RectTransform>();
      if (o->Get<sf::ScrollView>() != nullptr && rect != nullptr) {
        area = Clip(area, ToScreen(rect->WorldRect(), rect->InScreenSpace()));
      }
    }
    return area;
  }

  void Add(const sf::SceneObject &object, const Kind kind, const sf::Rect &rect, const float measure, const sf::Rect &area,
           const bool clipped) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
      return;
    }
    const sf::Rect shown = clipped ? Clip(rect, area) : rect;
    if (shown.width <= 0.5f || shown.height <= 0.5f) {
      return;
    }
    const float cut = std::max(rect.width - shown.width, rect.height - shown.height);
    boxes.push_back({&object, kind, shown, measure, order++, layer, kind == Kind::Touch || kind == Kind::Text ? cut : 0.0f});
  }

  // A list longer than its view draws its bar in the gutter beside it: that must lie on the
  // panel that holds the list, and it is checked for overlaps like any panel.
  void AddScrollBar(const sf::SceneObject &object, const sf::ScrollView &view, const bool screenSpace) {
    const sf::Rect track = view.ScrollBar().track;
    if (track.width <= 0.0f) {
      return;
    }
    const sf::Rect bar = ToScreen(track, screenSpace);
    const sf::SceneObject *holder = object.Parent();
    while (holder != nullptr && holder->Get<sf::Image>() == nullptr) {
      holder = holder->Parent();
    }
    const sf::RectTransform *holderRect = holder != nullptr ? holder->Get<sf::RectTransform>() : nullptr;
    if (holderRect == nullptr || !Inside(bar, ToScreen(holderRect->WorldRect(), screenSpace), 0.5f)) {
      unmarked.push_back(object.Path());
    }
    boxes.push_back({&object, Kind::Panel, bar, 0.0f, order++, layer, 0.0f});
  }

  void Visit(const sf::SceneObject &object) {
    if (!object.ActiveInHierarchy() || object.IsDestroying()) {
      return;
    }
    const sf::RectTransform *transform = object.Get<sf::RectTransform>();
    if (transform != nullptr && object.Get<sf::Canvas>() == nullptr) {
      const bool screenSpace = transform->InScreenSpace();
      const sf::Rect local = transform->WorldRect();
      const sf::Rect rect = ToScreen(local, screenSpace);
      const sf::Rect area = VisibleArea(object);
      const bool scrolled = area != screen;
      const sf::Image *image = object.Get<sf::Image>();
      if (image != nullptr && image->color.a > 0.05f) {
        if (image->blocksTouches && Inside(screen, rect, 0.5f)) {
          ++layer; // a screen-wide shade that stops touches: what follows is a modal layer
        } else if (image->blocksTouches || image->sliced) {
          Add(object, Kind::Panel, rect, 0.0f, area, scrolled);
        } else if (!image->picture.empty() && !Inside(screen, rect, 0.5f)) {
          Add(object, Kind::Picture, rect, 0.0f, area, scrolled);
        }
      }
      if (IsControl(object)) {
        Add(object, Kind::Touch, rect, std::min(rect.width, rect.height), area, scrolled);
      }
      const sf::Label *label = object.Get<sf::Label>();
      if (label != nullptr && !label->text.empty() && label->color.a > 0.05f) {
        float em = 0.0f;
        const sf::Rect ink = ToScreen(InkOf(*label, *transform, local, em), screenSpace);
        const float pixels = screenSpace ? em : ToScreen({0.0f, 0.0f, em, em}, false).height;
        Add(object, Kind::Text, ink, pixels, area, scrolled);
      }
    }
    for (const sf::SceneObject *child : object.Children()) {
      Visit(*child);
    }
    const sf::ScrollView *view = object.Get<sf::ScrollView>();
    if (view != nullptr && transform != nullptr) {
      AddScrollBar(object, *view, transform->InScreenSpace());
    }
  }

  // World-space canvases draw first, then the screen-space ones by their sorting order.
  void Collect() {
    std::vector<const sf::SceneObject *> roots;
    for (const sf::SceneObject *root : sf::Scene::Roots()) {
      if (root->Get<sf::Canvas>() != nullptr) {
        roots.push_back(root);
      }
    }
    const auto rank = [](const sf::SceneObject *root) {
      const sf::Canvas &canvas = *root->Get<sf::Canvas>();
      return (canvas.mode == sf::Canvas::Mode::ScreenSpace ? 1 << 20 : 0) + canvas.sortOrder;
    };
    std::stable_sort(roots.begin(), roots.end(), [&](const auto *a, const auto *b) { return rank(a) < rank(b); });
    for (const sf::SceneObject *root : roots) {
      Visit(*root);
    }
  }

  // A box may lie on a panel drawn before it, and inside a container of its own (a panel, a
  // button); anything else that shares pixels with it at the same layer overlaps.
  static bool MayOverlap(const Box &a, const Box &b) {
    if (a.layer != b.layer) {
      return true;
    }
    const Box &under = a.order < b.order ? a : b;
    const Box &over = a.order < b.order ? b : a;
    // A control's or panel's content, a picture's own caption.
    if (under.kind != Kind::Text && (under.object == over.object || IsAncestor(under.object, over.object))) {
      return true;
    }
    if ((under.kind == Kind::Panel || under.kind == Kind::Touch) && Inside(over.rect, under.rect, 1.0f)) {
      return true;
    }
    // The parts of one control: a slider's track and knob.
    for (const sf::SceneObject *o = over.object->Parent(); o != nullptr; o = o->Parent()) {
      if (IsControl(*o) && IsAncestor(o, under.object)) {
        return true;
      }
    }
    // Pictures side by side under one parent make up one illustration.
    return under.kind == Kind::Picture && over.kind == Kind::Picture && under.object->Parent() == over.object->Parent();
  }

  void Worse(Offender &offender, const float measure, const bool larger, const std::string &what) {
    if (!offender.found || (larger ? measure > offender.measure : measure < offender.measure)) {
      offender = {what, measure, true};
    }
  }

  Result Judge(const bool checkSizes, const bool checkRestingRows) {
    Result result;
    for (const Box &box : boxes) {
      const std::string path = box.object->Path();
      const sf::Rect on = Clip(box.rect, screen);
      const float off = std::max({box.rect.width - on.width, box.rect.height - on.height}) * mmPerPixel;
      const bool entirelyOff = on.width <= 0.0f || on.height <= 0.0f;
      // Art may run off the edge; a panel slid out of the view is put away; a control out of reach is not.
      if (off > 0.05f && box.kind != Kind::Picture && (!entirelyOff || box.kind == Kind::Touch)) {
        Worse(result.offScreen, off, true, path);
      }
      if (checkSizes && box.kind == Kind::Touch && box.measure * mmPerPixel < MinTouchMm) {
        Worse(result.smallTouch, box.measure * mmPerPixel, false, path);
      }
      if (checkSizes && box.kind == Kind::Text && box.measure * mmPerPixel < MinTextMm - 0.01f) {
        Worse(result.smallText, box.measure * mmPerPixel, false, path + " \"" + box.object->Get<sf::Label>()->text + "\"");
      }
      if (checkRestingRows && box.cut * mmPerPixel > 0.05f) {
        Worse(result.cutRow, box.cut * mmPerPixel, true, path);
      }
      const sf::Image *image = box.object->Get<sf::Image>();
      if (box.kind == Kind::Text && image != nullptr && image->sliced && !IsControl(*box.object)) {
        const sf::RectTransform &frame = *box.object->Get<sf::RectTransform>();
        const sf::Rect r = ToScreen(frame.WorldRect(), frame.InScreenSpace());
        const float clearance =
            std::min({box.rect.x - r.x, box.rect.y - r.y, r.XMax() - box.rect.XMax(), r.YMax() - box.rect.YMax()}) *
            mmPerPixel;
        if (clearance < MinFrameClearanceMm) {
          Worse(result.onFrame, clearance, false, path);
        }
      }
    }
    for (const std::string &path : unmarked) {
      Worse(result.unmarkedScroll, 0.0f, true, path);
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t k = i + 1; k < boxes.size(); ++k) {
        const Box &a = boxes[i];
        const Box &b = boxes[k];
        // Only what shows on the screen can cover something.
        const sf::Rect shared = Clip(Clip(a.rect, b.rect), screen);
        if (!Overlaps(shared, shared, 1.0f) || MayOverlap(a, b)) {
          continue;
        }
        Worse(result.overlap, std::min(shared.width, shared.height) * mmPerPixel, true,
              a.object->Path() + " and " + b.object->Path());
      }
    }
    return result;
  }

  const Fonts &fonts;
  sf::Rect screen;
  float mmPerPixel = 0.0f;
  std::vector<Box> boxes;
  std::vector<std::string> unmarked;
  int order = 0;
  int layer = 0;
};
