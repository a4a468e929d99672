/*
 * Builds the side panel's rows from UIFactory elements and stacks them downwards in the content
 * object. Each public method takes the next strip from Row, places its parts in it and gives the
 * callbacks to components on those parts, so the rows go on working after EditorRows is gone.
 * RowValue pulls the shown text from its callback every frame, while StepButton turns a press into
 * steps and closes it with done.
 */
#include "editor/editor_rows.h"

#include "editor/text_field.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "presentation/ui_factory.h"
#include "world/picture_names.h"

namespace {

constexpr sf::Vec2 TopLeft{0.0f, 1.0f};
constexpr sf::Vec2 Left{0.0f, 0.5f};
constexpr sf::Vec2 Right{1.0f, 0.5f};
constexpr float ButtonSize = UIFactory::TouchSize;
constexpr float ValueWidth = 130.0f;
// What two buttons, the value and 20 of margins leave over; StepperRow does the sum the other way
// round and gets ValueWidth back.
constexpr float CaptionWidth = EditorRows::Width - 2.0f * ButtonSize - ValueWidth - 20.0f;
constexpr float ChoiceCaptionWidth = 150.0f;
constexpr float SignFontSize = 60.0f;
constexpr sf::Color HeadingColor{0.6f, 0.78f, 1.0f, 1.0f};

// Refreshes a row's shown value every frame.
class RowValue : public sf::Behaviour {
public:
  RowValue(sf::Label &label, std::function<std::string()> value) : label(label), value(std::move(value)) {}
  void Update() override { label.text = value(); }

private:
  // Held by reference, so the label must live as long as this component; it sits on the same
  // object or on a child of it.
  sf::Label &label;
  std::function<std::string()> value;
};

// A stepper button: one step when a tap ends on it; held still for RepeatAfter it repeats, ten at
// a time after a while. A press that moves is the finger scrolling the list, and changes nothing.
// The edit is handed over when the press ends.
class StepButton : public sf::Behaviour {
public:
  static constexpr double RepeatAfter = 0.5;
  static constexpr double RepeatEvery = 0.06;
  static constexpr double FasterAfter = 2.0;

  StepButton(int direction, std::function<void(int, int)> step, std::function<void()> done)
      : direction(direction), step(std::move(step)), done(std::move(done)) {}

  void Update() override {
    const sf::InputState &input = sf::Input::State();
    // A press counts only if it began on this button. Nothing is stepped yet, as the press may
    // still turn into a scroll.
    if (input.pointerPressed && Contains(input.pointerPosition)) {
      held = true;
      stepped = false;
      downTime = sf::Time::Now();
      return;
    }
    if (!held) {
      return;
    }
    if (sf::Input::PressIsDrag() || sf::Input::MultiTouch()) {
      held = false;
      // Repeats made before the drag stay in the value, so they still have to be handed over.
      if (stepped) {
        done();
      }
      return;
    }
    // A hold can also end without a release being seen; no tap is counted then, but repeats
    // already made are handed over.
    if (input.pointerReleased || !input.pointerHeld) {
      held = false;
      // Only a press that hasn't repeated steps here, so letting go after a long hold doesn't add
      // one more.
      if (!stepped && input.pointerReleased && Contains(input.pointerPosition)) {
        step(direction, 1);
        stepped = true;
      }
      if (stepped) {
        done();
      }
      return;
    }
    const double now = sf::Time::Now();
    // The first repeat waits for RepeatAfter alone, because lastStep may still belong to an
    // earlier press. At most one step is made per frame.
    if (now - downTime >= RepeatAfter && (!stepped || now - lastStep >= RepeatEvery)) {
      // Repeats from 0.5 s to 2 s, 0.06 s apart, make about 25 single steps before the tens begin.
      step(direction, now - downTime >= FasterAfter ? 10 : 1);
      stepped = true;
      lastStep = now;
    }
  }

private:
  // Inside the button and inside the scroll view it lies in, so hidden rows take no press.
  bool Contains(const sf::Vec2 point) const {
    for (const sf::SceneObject *o = &Object(); o != nullptr; o = o->Parent()) {
      const sf::RectTransform *rect = o->Get<sf::RectTransform>();
      // Parents without a scroll view are passed over, so a container smaller than its rows blocks
      // no press.
      const bool clips = o == &Object() || o->Get<sf::ScrollView>() != nullptr;
      if (clips && (rect == nullptr || !rect->ContainsScreenPoint(point))) {
        return false;
      }
    }
    return Object().ActiveInHierarchy();
  }

  int direction;
  std::function<void(int, int)> step;
  std::function<void()> done;
  bool held = false;
  bool stepped = false;
  double downTime = 0.0;
  double lastStep = 0.0;
};

sf::Label &Caption(sf::SceneObject &row, const std::string &text, const float width) {
  sf::SceneObject &object = UIFactory::CreateLabel(row, "Caption", {Left, {10.0f, 0.0f}, {width, EditorRows::RowHeight - 10.0f}},
                                                   text, EditorRows::FontSize, sf::TextAlign::Left);
  // With the pivot on the left, the x offset of 10 is the caption's left edge.
  object.Get<sf::RectTransform>()->pivot = Left;
  sf::Label &label = *object.Get<sf::Label>();
  label.overflow = sf::TextOverflow::Fit;
  return label;
}

} // namespace

sf::SceneObject &EditorRows::Row(const float height) {
  // y starts at 0 and falls, since rows hang from the top edge. A heading takes 130 × 0.7 = 91, so
  // the next row sits at -91; after that row y is -221 and Height gives 221.
  sf::SceneObject &row = UIFactory::CreateElement(content, "Row" + std::to_string(count++), {TopLeft, {0.0f, y}, {Width, height}});
  row.Get<sf::RectTransform>()->pivot = TopLeft;
  y -= height;
  return row;
}

void EditorRows::Heading(const std::string &text) {
  sf::SceneObject &row = Row(RowHeight * 0.7f);
  Caption(row, text, Width - 20.0f).color = HeadingColor;
}

void EditorRows::Text(const std::string &caption, std::function<std::string()> value,
                      std::function<bool(const std::string &)> commit) {
  sf::SceneObject &row = Row(RowHeight);
  Caption(row, caption, CaptionWidth - 60.0f);
  // The box stops 10 short of the right edge, which puts its left edge at CaptionWidth - 50. That
  // is just where the caption ends, being 10 in and CaptionWidth - 60 wide.
  const float boxWidth = Width - CaptionWidth + 40.0f;
  sf::SceneObject &box = UIFactory::CreatePanel(row, "Field", {Right, {-10.0f, 0.0f}, {boxWidth, ButtonSize}}, PictureNames::Panel);
  box.Get<sf::RectTransform>()->pivot = Right;
  sf::SceneObject &text = UIFactory::CreateLabel(box, "Text", {{0.5f, 0.5f}, {}, {boxWidth - 30.0f, ButtonSize - 20.0f}}, "",
                                                 FontSize, sf::TextAlign::Left);
  text.Get<sf::Label>()->overflow = sf::TextOverflow::Fit;
  auto &field = box.Add<TextField>();
  field.value = std::move(value);
  field.commit = std::move(commit);
  field.label = text.Get<sf::Label>();
  // The field is captured by reference, which holds because button and field sit on the same
  // object and go together.
  box.Add<sf::Button>().AddAction([&field] { field.Focus(); });
}

void EditorRows::Stepper(const std::string &caption, std::function<std::string()> value,
                         std::function<void(int, int)> step, std::function<void()> done) {
  StepperRow(caption, CaptionWidth, std::move(value), std::move(step), std::move(done));
}

void EditorRows::Choice(const std::string &caption, std::function<std::string()> value,
                        std::function<void(int, int)> step, std::function<void()> done) {
  StepperRow(caption, ChoiceCaptionWidth, std::move(value), std::move(step), std::move(done));
}

void EditorRows::StepperRow(const std::string &caption, const float captionWidth, std::function<std::string()> value,
                            std::function<void(int, int)> step, std::function<void()> done) {
  sf::SceneObject &row = Row(RowHeight);
  Caption(row, caption, captionWidth);
  // For a Stepper this comes to ValueWidth, 130; for a Choice it is 740 - 150 - 20 = 570 less the
  // two buttons.
  const float valueWidth = Width - 2.0f * ButtonSize - captionWidth - 20.0f;
  const float right = -10.0f;
  sf::SceneObject &plus = UIFactory::CreateButton(row, "Plus", {Right, {right, 0.0f}, {ButtonSize, ButtonSize}}, "+");
  sf::SceneObject &shown = UIFactory::CreateLabel(row, "Value", {Right, {right - ButtonSize, 0.0f}, {valueWidth, ButtonSize}},
                                                  "", FontSize);
  sf::SceneObject &minus =
      UIFactory::CreateButton(row, "Minus", {Right, {right - ButtonSize - valueWidth, 0.0f}, {ButtonSize, ButtonSize}}, "-");
  // The offsets above run from the row's right edge to the right edge of each part, so the pivot
  // has to be there too. The parts then meet without gap or overlap.
  for (sf::SceneObject *object : {&plus, &shown, &minus}) {
    object->Get<sf::RectTransform>()->pivot = Right;
  }
  for (sf::SceneObject *button : {&plus, &minus}) {
    button->Find("Text")->Get<sf::Label>()->fontSize = SignFontSize;
  }
  shown.Get<sf::Label>()->overflow = sf::TextOverflow::Shrink;
  shown.Add<RowValue>(*shown.Get<sf::Label>(), std::move(value));
  // Both buttons need the callbacks, so they are copied; moving them into plus could leave minus
  // with nothing to call.
  plus.Add<StepButton>(1, step, done);
  minus.Add<StepButton>(-1, step, done);
}

// The toggle runs as the button's own action and no done follows it, so it must commit its change
// itself.
void EditorRows::Switch(const std::string &caption, std::function<bool()> value, std::function<void()> toggle) {
  sf::SceneObject &row = Row(RowHeight);
  Caption(row, caption, CaptionWidth + ButtonSize);
  sf::SceneObject &button = UIFactory::CreateButton(row, "Switch", {Right, {-10.0f, 0.0f}, {ButtonSize + ValueWidth, ButtonSize}},
                                                    "", std::move(toggle));
  button.Get<sf::RectTransform>()->pivot = Right;
  sf::Label &label = *button.Find("Text")->Get<sf::Label>();
  button.Add<RowValue>(label, [value = std::move(value)] { return value() ? std::string("Yes") : std::string("No"); });
}

void EditorRows::Button(const std::string &caption, std::function<void()> action) {
  sf::SceneObject &row = Row(RowHeight);
  UIFactory::CreateButton(row, "Button", {{0.5f, 0.5f}, {}, {Width - 20.0f, ButtonSize}}, caption, std::move(action));
}

void EditorRows::Entry(const std::string &caption, std::function<void()> action, const std::string &sideCaption,
                       std::function<void()> sideAction) {
  sf::SceneObject &row = Row(RowHeight);
  constexpr float SideWidth = 200.0f;
  // The main button is 740 - 200 - 30 = 510 wide and spans 10 to 520; the side one spans 530 to
  // 730, which leaves a gap of 10 between them.
  sf::SceneObject &main =
      UIFactory::CreateButton(row, "Button", {Left, {10.0f, 0.0f}, {Width - SideWidth - 30.0f, ButtonSize}}, caption, std::move(action));
  main.Get<sf::RectTransform>()->pivot = Left;
  main.Find("Text")->Get<sf::Label>()->overflow = sf::TextOverflow::Shrink;
  sf::SceneObject &side =
      UIFactory::CreateButton(row, "Side", {Right, {-10.0f, 0.0f}, {SideWidth, ButtonSize}}, sideCaption, std::move(sideAction));
  side.Get<sf::RectTransform>()->pivot = Right;
}
