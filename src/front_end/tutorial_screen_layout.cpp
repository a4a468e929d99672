/*
 * Builds the tutorial screen and hands its widgets and page lists to TutorialController. The
 * controller is added early because the skip action refers to it and the later steps fill its
 * fields. All five chapters have to be in place when its Start runs, since an empty chapter sends
 * the player straight to the galaxy.
 */
#include "front_end/tutorial_screen_layout.h"

#include "art/picture_names.h"
#include "front_end/audio_manager.h"
#include "front_end/tutorial_controller.h"
#include "front_end/tutorial_pages.h"
#include "front_end/volume_controller.h"
#include "presentation/ui_factory.h"

namespace {
constexpr float PageWidth = 960.0f;
constexpr float PageHeight = 600.0f;
constexpr float PageY = 95.0f;

// Adds to both lists in step, so a picture and its caption share one index, as the controller's
// Refresh expects.
void FillChapter(const int chapter, std::vector<std::string> &pictures, std::vector<std::string> &texts) {
  for (const TutorialPage &page : TutorialPages::Chapter(chapter)) {
    pictures.push_back(page.picture);
    texts.push_back(page.text);
  }
}
} // namespace

void BuildTutorialScreen() {
  AudioManager::AddToScreen();
  UIFactory::CreateScreenCamera();
  sf::SceneObject &canvas = UIFactory::CreateCanvas("Canvas", 0);
  VolumeController::ApplyUIScale();
  UIFactory::CreateBackground(canvas);

  sf::SceneObject &root = UIFactory::CreateFill(canvas, "Tutorial");
  UIFactory::CreateLabel(root, "Title", {{0.5f, 1.0f}, {0.0f, -60.0f}, {900.0f, 90.0f}}, "Tutorial", UIFactory::TitleFontSize)
      .Get<sf::Label>()
      ->bold = true;

  auto &controller = root.Add<TutorialController>();
  // The frame is 40 larger than the page both ways, which leaves a border of 20 on each side. It
  // is made first so that it lies behind the page.
  UIFactory::CreatePanel(root, "Frame", {{0.5f, 0.5f}, {0.0f, PageY}, {PageWidth + 40.0f, PageHeight + 40.0f}}, PictureNames::Window);
  sf::SceneObject &page = UIFactory::CreateElement(root, "Page", {{0.5f, 0.5f}, {0.0f, PageY}, {PageWidth, PageHeight}});
  // Starts without a picture; Refresh sets one for each page.
  controller.image = &UIFactory::AddImage(page, "");
  controller.image->blocksTouches = false;

  sf::SceneObject &caption = UIFactory::CreateLabel(root, "Caption", {{0.5f, 0.5f}, {0.0f, -270.0f}, {1400.0f, 110.0f}}, "");
  caption.Get<sf::Label>()->overflow = sf::TextOverflow::Wrap;
  controller.caption = caption.Get<sf::Label>();

  sf::SceneObject &counter = UIFactory::CreateLabel(root, "PageNumber", {{0.5f, 0.5f}, {0.0f, -350.0f}, {240.0f, 60.0f}}, "");
  counter.Get<sf::Label>()->color = UIFactory::DimTextColor;
  controller.page = counter.Get<sf::Label>();

  // The arrows stand 480 + 130 = 610 from the middle. Being 130 wide, they begin at 545, which
  // leaves 45 to the frame's edge at 500.
  controller.buttonLeft = &UIFactory::CreateIconButton(root, "LeftButton", {{0.5f, 0.5f}, {-PageWidth * 0.5f - 130.0f, PageY}, {130.0f, 130.0f}},
                                                      PictureNames::IconArrowLeft);
  controller.buttonRight = &UIFactory::CreateIconButton(root, "RightButton", {{0.5f, 0.5f}, {PageWidth * 0.5f + 130.0f, PageY}, {130.0f, 130.0f}},
                                                       PictureNames::IconArrowRight);
  // Gets no action here, like the arrows: the controller's Start adds theirs. It does not touch
  // the skip button, which therefore brings its own.
  controller.buttonStart = &UIFactory::CreateButton(root, "StartButton", {{0.5f, 0.5f}, {0.0f, -450.0f}, {380.0f, 110.0f}}, "Start");
  // Skipping starts the galaxy at once; the chapter already counts as seen.
  controller.buttonSkip = &UIFactory::CreateButton(root, "SkipButton", {{1.0f, 1.0f}, {-170.0f, -70.0f}, {260.0f, 100.0f}}, "Skip",
                                                   [&controller]() { controller.LoadGalaxy(); });

  // Each chapter number has to match the number in its field names, because the controller picks
  // the lists by that position.
  FillChapter(0, controller.tutorialImages0, controller.captions0);
  FillChapter(1, controller.tutorialImages1, controller.captions1);
  FillChapter(2, controller.tutorialImages2, controller.captions2);
  FillChapter(3, controller.tutorialImages3, controller.captions3);
  FillChapter(4, controller.tutorialImages4, controller.captions4);
}
