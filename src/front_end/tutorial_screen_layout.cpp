/*
 * Builds the tutorial screen and gives TutorialController its picture, labels, buttons and the
 * pages of all chapters. The controller decides later, in its Start, which chapter to show, so
 * everything it reads there has to be in place by the end of this build. The labels and the
 * picture are created empty and filled by its Refresh.
 */
#include "front_end/tutorial_screen_layout.h"

#include "front_end/tutorial_controller.h"
#include "front_end/tutorial_pages.h"
#include "presentation/audio_manager.h"
#include "presentation/ui_factory.h"
#include "presentation/volume_controller.h"
#include "world/picture_names.h"

namespace {
// From the screen's centre, stacked to fit the 900 units of height the largest interface size
// leaves: title, page, caption, then the row of the arrows, the page number and Start.
constexpr float PageWidth = 700.0f;
constexpr float PageHeight = 438.0f;
// The frame is 40 units taller than the page, so around this centre it reaches from 369 down to
// -109. That fits between the title's lower edge at 370 and the caption's top at -112.
constexpr float PageY = 130.0f;
constexpr float CaptionY = -190.0f;
constexpr float RowY = -345.0f;
constexpr float ArrowX = 230.0f;

// Adds picture and text in pairs, so both lists keep the same length and one page index serves
// both. A chapter without pages leaves them empty.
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
  UIFactory::CreateLabel(root, "Title", {{0.5f, 0.5f}, {0.0f, 405.0f}, {600.0f, 70.0f}}, "Tutorial", UIFactory::TitleFontSize)
      .Get<sf::Label>()
      ->bold = true;

  auto &controller = root.Add<TutorialController>();
  UIFactory::CreatePanel(root, "Frame", {{0.5f, 0.5f}, {0.0f, PageY}, {PageWidth + 40.0f, PageHeight + 40.0f}}, PictureNames::Window);
  // Created after the frame so that it lies over it, with 20 units of the frame showing on each
  // side.
  sf::SceneObject &page = UIFactory::CreateElement(root, "Page", {{0.5f, 0.5f}, {0.0f, PageY}, {PageWidth, PageHeight}});
  controller.image = &UIFactory::AddImage(page, "");
  controller.image->blocksTouches = false;

  // Three lines across the screen, whatever its width.
  sf::SceneObject &caption = UIFactory::CreateLabel(root, "Caption", {{0.5f, 0.5f}, {0.0f, CaptionY}, {0.0f, 156.0f}}, "");
  caption.Get<sf::Label>()->overflow = sf::TextOverflow::Wrap;
  auto &captionRect = *caption.Get<sf::RectTransform>();
  captionRect.anchorMin = {0.0f, 0.5f};
  captionRect.anchorMax = {1.0f, 0.5f};
  // The anchors span the screen's width, so this is a difference from it: 40 units free on each
  // side, and 1520 for the text on a canvas 1600 wide.
  captionRect.size.x = -80.0f;
  controller.caption = caption.Get<sf::Label>();

  sf::SceneObject &counter = UIFactory::CreateLabel(root, "PageNumber", {{0.5f, 0.5f}, {0.0f, RowY}, {200.0f, 60.0f}}, "");
  counter.Get<sf::Label>()->color = UIFactory::DimTextColor;
  controller.page = counter.Get<sf::Label>();

  const sf::Vec2 arrow{UIFactory::TouchSize, UIFactory::TouchSize};
  // The arrows and Start get no action here, because the controller connects them once it has a
  // chapter to show.
  controller.buttonLeft =
      &UIFactory::CreateIconButton(root, "LeftButton", {{0.5f, 0.5f}, {-ArrowX, RowY}, arrow}, PictureNames::IconArrowLeft);
  // Start reaches from 150 to 430 and so overlaps this arrow at 230;
  // TutorialController::SetEnabled keeps the two from showing together.
  controller.buttonRight =
      &UIFactory::CreateIconButton(root, "RightButton", {{0.5f, 0.5f}, {ArrowX, RowY}, arrow}, PictureNames::IconArrowRight);
  // On the last page Start takes the right arrow's place.
  controller.buttonStart =
      &UIFactory::CreateButton(root, "StartButton", {{0.5f, 0.5f}, {290.0f, RowY}, {280.0f, UIFactory::TouchSize}}, "Start");
  // Skipping starts the galaxy at once; the chapter already counts as seen.
  controller.buttonSkip = &UIFactory::CreateButton(root, "SkipButton", {{1.0f, 1.0f}, {-20.0f, -20.0f}, {200.0f, UIFactory::TouchSize}},
                                                   "Skip", [&controller]() { controller.LoadGalaxy(); });

  // One call for each of the controller's ChapterCount chapters; a new chapter needs its own pair
  // of lists and a call here.
  FillChapter(0, controller.tutorialImages0, controller.captions0);
  FillChapter(1, controller.tutorialImages1, controller.captions1);
  FillChapter(2, controller.tutorialImages2, controller.captions2);
  FillChapter(3, controller.tutorialImages3, controller.captions3);
  FillChapter(4, controller.tutorialImages4, controller.captions4);
}
