// Scroll views: the content moves with the scroll position, drags and the wheel scroll it within
// its length, and what is scrolled out of the view cannot be touched.
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace {

// Builds a 300 unit high view onto 900 units of content and drives it with taps, drags and the
// wheel. The content hangs from the view's top edge, so scrolling moves it up, and its range is 0
// to 900 - 300 = 600. The button sits low in the content and counts presses, which shows whether
// touches reach it. Its position is read anew for each tap, because scrolling moves it.
class ScrollViewTest : public testing::Test {
protected:
  void SetUp() override {
    sf::SceneObject &canvas = sf::Scene::CreateRoot("Canvas");
    canvas.Add<sf::Canvas>();
    canvas.Add<sf::RectTransform>();
    sf::SceneObject &list = canvas.CreateChild("List");
    auto &rect = list.Add<sf::RectTransform>();
    rect.size = {400.0f, 300.0f};
    view = &list.Add<sf::ScrollView>();
    view->contentHeight = 900.0f;
    content = &list.CreateChild(sf::ScrollView::ContentName);
    auto &contentRect = content->Add<sf::RectTransform>();
    // Anchor and pivot at the top centre make the content grow downward from the top of the view.
    contentRect.anchorMin = contentRect.anchorMax = contentRect.pivot = {0.5f, 1.0f};
    contentRect.size = {400.0f, 900.0f};
    // A button in the lowest third of the content, below the view at first.
    button = &content->CreateChild("Button");
    auto &buttonRect = button->Add<sf::RectTransform>();
    buttonRect.anchorMin = buttonRect.anchorMax = buttonRect.pivot = {0.5f, 1.0f};
    buttonRect.size = {400.0f, 100.0f};
    // The button covers 700 to 800 units below the content's top. The view shows 0 to 300 at first
    // and 600 to 900 when fully scrolled, so the button moves from hidden to visible.
    button->SetLocalPosition({0.0f, -700.0f, 0.0f});
    button->Add<sf::Button>().AddAction([this] { ++presses; });
  }

  sf::Vec2 ButtonCentre() const {
    const sf::Rect r = button->Get<sf::RectTransform>()->WorldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }

  sf::HeadlessBackend backend;
  sf::ScrollView *view = nullptr;
  sf::SceneObject *content = nullptr;
  sf::SceneObject *button = nullptr;
  int presses = 0;
};

TEST_F(ScrollViewTest, ContentOutsideTheViewIgnoresTouchesUntilScrolledIn) {
  const float before = ButtonCentre().y;
  backend.Tap(ButtonCentre());
  EXPECT_EQ(presses, 0);

  view->ScrollBy(600.0f, view->ViewHeight());
  EXPECT_FLOAT_EQ(ButtonCentre().y - before, 600.0f) << "one canvas unit is one pixel at 1080 lines";
  backend.Tap(ButtonCentre());
  EXPECT_EQ(presses, 1);

  view->ScrollToTop();
  EXPECT_FLOAT_EQ(ButtonCentre().y, before);
}

TEST_F(ScrollViewTest, DragAndWheelScrollWithinTheContent) {
  EXPECT_FLOAT_EQ(view->ViewHeight(), 300.0f);
  const sf::Vec2 centre{960.0f, 540.0f};
  backend.Press(centre);
  backend.RunFrames(1);
  backend.MoveTo({960.0f, 640.0f});
  backend.RunFrames(1);
  // The view ends at y = 540 + 150 = 690, so the finger has left it here and the drag must go on.
  // The total is 740 - 540 = 200.
  backend.MoveTo({960.0f, 740.0f});
  backend.RunFrames(1);
  backend.Release();
  backend.RunFrames(1);
  EXPECT_FLOAT_EQ(view->scroll, 200.0f) << "dragging up moves the content up with the finger";

  // The drag ended above the view, so the pointer goes back over it before the wheel turns.
  backend.MoveTo(centre);
  // A negative turn scrolls towards the end. Both turns are large enough to overshoot, so the
  // results show the limits, 600 and 0, and not the wheel's step.
  backend.Wheel(-20.0f);
  backend.RunFrames(1);
  EXPECT_FLOAT_EQ(view->scroll, 600.0f) << "no further than the content's end";
  backend.Wheel(20.0f);
  backend.RunFrames(1);
  EXPECT_FLOAT_EQ(view->scroll, 0.0f);
}

} // namespace
