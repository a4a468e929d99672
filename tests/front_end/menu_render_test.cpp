// The menu and the tutorial as a player sees them at phone size: the strip shows the selected
// card with its neighbours beside it, and each chapter's first page draws its picture and its
// caption. Screenshots are written next to the test for a look.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "front_end/start_screen_layout.h"
#include "front_end/tutorial_controller.h"
#include "front_end/tutorial_screen_layout.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/temp_data_dir.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/screens.h"
#include "support/gl_fixture.h"

namespace {
// A phone held sideways, in pixels of a small window.
constexpr int Width = 960;
constexpr int Height = 540;

class MenuRender : public GLFixture {
protected:
  void SetUp() override {
    GLFixture::SetUp();
    if (!OpenWindow(Width, Height, "Starfold menu")) {
      GTEST_SKIP() << "no display (run under xvfb-run)";
    }
    sf::Files::SetDataDir(dataDir.Path());
    sf::Screens::Register("Start", BuildStartScreen);
    sf::Screens::Register("Tutorial", BuildTutorialScreen);
    sf::Screens::Register("Galaxy", [] {});
  }

  void Open(const std::string &screen) {
    sf::Screens::Load(screen);
    DrawFrames(4);
  }

  void Save(const std::string &name) const {
    sf::GLBackend::WritePng(name + ".png", backend->FramebufferWidth(), backend->FramebufferHeight(), backend->LastFrame());
  }

  // Pixels of a box, given as fractions of the frame from the lower left, that pass the test.
  int CountIn(const float x0, const float y0, const float x1, const float y1, const std::function<bool(Pixel)> &test) const {
    const int w = backend->FramebufferWidth();
    const int h = backend->FramebufferHeight();
    int count = 0;
    for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y) {
      for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x) {
        count += test(At(x, y)) ? 1 : 0;
      }
    }
    return count;
  }

  static bool Lit(const Pixel px) { return px.Brightness() > 200; }
  static bool White(const Pixel px) { return px.r > 170 && px.g > 170 && px.b > 170; }

  TempDataDir dataDir;
};

TEST_F(MenuRender, TheStripShowsTheSelectedCardWithItsNeighboursBeside) {
  Open("Start");
  Save("menu_strip");
  // Cards stand 500 layout units apart on a 1920-wide layout: the first in the middle, the
  // next one right of it, the one after that at the right edge.
  const int selected = CountIn(0.42f, 0.5f, 0.58f, 0.75f, Lit);
  const int next = CountIn(0.68f, 0.5f, 0.82f, 0.75f, Lit);
  const int left = CountIn(0.18f, 0.5f, 0.32f, 0.75f, Lit);
  EXPECT_GT(selected, 800) << "the selected card's galaxy";
  EXPECT_GT(next, 800) << "the next card beside it";
  EXPECT_LT(left, next / 4) << "nothing left of the first card";
}

// A phone held sideways from 19.5:9 to 21:9 has room for three whole cards, each with its name
// and size above its picture.
TEST_F(MenuRender, WidePhonesShowThreeCardsWithTheirTextsAboveThePictures) {
  backend.reset();
  ASSERT_TRUE(OpenWindow(1170, 540, "Starfold menu at 19.5:9"));
  Open("Start");
  Save("menu_strip_19_5x9");
  // Cards 500 units apart on a layout 2340 wide: the third one's picture at 0.93 of the width.
  EXPECT_GT(CountIn(0.9f, 0.38f, 0.96f, 0.55f, Lit), 500) << "the third card";
  const sf::SceneObject &strip = *sf::Scene::Find("/Canvas/Galaxies");
  int shown = 0;
  for (const sf::SceneObject *card : strip.Children()) {
    if (!card->ActiveSelf()) {
      continue;
    }
    ++shown;
    const sf::Rect picture = card->Get<sf::RectTransform>()->WorldRect();
    for (const char *text : {"Title", "Size"}) {
      EXPECT_GE(card->Find(text)->Get<sf::RectTransform>()->WorldRect().y, picture.YMax()) << card->Name() << " " << text;
    }
  }
  EXPECT_EQ(shown, 3);
}

TEST_F(MenuRender, FirstPageOfEveryChapterDrawsItsPictureAndCaption) {
  for (int chapter = 0; chapter < 5; ++chapter) {
    SCOPED_TRACE(chapter);
    GalaxyLoadInfo::TutorialIndex = chapter - 1;
    Open("Tutorial");
    Save("tutorial_chapter_" + std::to_string(chapter));
    // The page's picture fills the middle; the caption is a line of white text below it, where
    // the background alone has no white at all.
    EXPECT_GT(CountIn(0.35f, 0.45f, 0.65f, 0.8f, Lit), 2000);
    EXPECT_GT(CountIn(0.05f, 0.25f, 0.95f, 0.4f, White), 150);
    // The later pages too, for a look at every picture.
    TutorialController &tutorial = *sf::Scene::Find("/Canvas/Tutorial")->Get<TutorialController>();
    for (int page = 1; page < tutorial.PageCount(); ++page) {
      tutorial.Next();
      DrawFrames(2);
      Save("tutorial_chapter_" + std::to_string(chapter) + "_page_" + std::to_string(page));
    }
  }
}

} // namespace
