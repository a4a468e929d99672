/*
 * Shows the tutorial chapter that follows the player's progress, then opens the galaxy. Start
 * picks the chapter, stores it as seen, copies its pages and connects the buttons. After that
 * Previous and Next only move the page index, and Refresh brings the picture, caption, counter and
 * buttons in line with it.
 */
#include "front_end/tutorial_controller.h"

#include "front_end/start_control.h"
#include "persistence/galaxy_load_info.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene_object.h"
#include "platform/screens.h"
#include "presentation/audio_manager.h"

namespace {
void PlayShortClick() {
  if (auto *audio = AudioManager::Instance()) {
    audio->PlayButtonClickShort();
  }
}
} // namespace

void TutorialController::Start() {
  index = 0;
  // The handed-over progress is the last chapter seen; the next one is shown and counts as seen
  // at once, even when the player leaves it straight away.
  const int handedOver = GalaxyLoadInfo::TutorialIndex;
  // A negative value means no chapter was seen and gives chapter 0; 1 gives 2, and 4 gives 5,
  // which is past the end.
  chapter = handedOver < 0 ? 0 : handedOver + 1;
  const std::vector<std::string> *chapters[ChapterCount] = {&tutorialImages0, &tutorialImages1, &tutorialImages2,
                                                            &tutorialImages3, &tutorialImages4};
  const std::vector<std::string> *texts[ChapterCount] = {&captions0, &captions1, &captions2, &captions3, &captions4};
  // The range test has to come first, since it keeps the lookup after it inside the array. This
  // way out leaves the stored progress unchanged.
  if (chapter >= ChapterCount || chapters[chapter]->empty()) {
    // No chapter is left for this progress: go on to the galaxy rather than show an empty page.
    sf::Log::Info("No tutorial chapter after " + std::to_string(handedOver));
    chapter = -1;
    sf::Screens::Load("Galaxy");
    return;
  }
  sf::Preferences::SetInt(StartControl::TutorialIndexPrefName, chapter);
  tutorialImages = *chapters[chapter];
  captions = *texts[chapter];
  if (buttonLeft != nullptr) {
    if (auto *button = buttonLeft->Get<sf::Button>()) {
      button->AddAction([this]() { Previous(); });
    }
  }
  if (buttonRight != nullptr) {
    if (auto *button = buttonRight->Get<sf::Button>()) {
      button->AddAction([this]() { Next(); });
    }
  }
  if (buttonStart != nullptr) {
    if (auto *button = buttonStart->Get<sf::Button>()) {
      button->AddAction([this]() { LoadGalaxy(); });
    }
  }
  Refresh();
}

void TutorialController::Previous() {
  if (index <= 0) {
    return;
  }
  PlayShortClick();
  --index;
  Refresh();
}

void TutorialController::Next() {
  // On the last page this does what Start does. PageCount is signed, so with no pages the test is
  // 0 >= -1 and the index still does not move.
  if (index >= PageCount() - 1) {
    LoadGalaxy();
    return;
  }
  PlayShortClick();
  ++index;
  Refresh();
}

void TutorialController::LoadGalaxy() {
  if (auto *audio = AudioManager::Instance()) {
    audio->PlayPlayGame();
  }
  sf::Screens::Load("Galaxy");
}

void TutorialController::SetPageText() {
  if (page != nullptr) {
    page->text = std::to_string(index + 1) + "/" + std::to_string(PageCount());
  }
}

void TutorialController::SetEnabled() {
  const int pages = PageCount();
  if (buttonLeft != nullptr) {
    buttonLeft->SetActive(index > 0);
  }
  if (buttonRight != nullptr) {
    // The opposite of the test for Start below, so exactly one of the two shows: with 8 pages,
    // Start appears at index 7.
    buttonRight->SetActive(index < pages - 1);
  }
  if (buttonStart != nullptr) {
    buttonStart->SetActive(index >= pages - 1);
  }
}

void TutorialController::Refresh() {
  if (image != nullptr) {
    // Not checked here: Start turns away an empty chapter, and Previous and Next keep the index in
    // range. Captions may be fewer than pictures, and a missing one shows as blank.
    image->picture = tutorialImages[static_cast<size_t>(index)];
  }
  if (caption != nullptr) {
    caption->text = static_cast<size_t>(index) < captions.size() ? captions[static_cast<size_t>(index)] : "";
  }
  SetPageText();
  SetEnabled();
}
