// The tutorial: which chapter opens for the stored progress and what it stores, paging with its
// controls and sounds, the way into the galaxy, and one chapter per start of a new level.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "presentation/audio_manager.h"
#include "support/audio_recorder.h"
#include "world/picture_names.h"

namespace {

class TutorialScreen : public MenuTest {
protected:
  // The argument is the last chapter already seen, with -1 for none, so the screen opens the
  // chapter after it.
  void Open(const int handedOver) {
    GalaxyLoadInfo::TutorialIndex = handedOver;
    OpenScreen("Tutorial");
  }
  // The default of -1 lies outside the chapter numbers, so a missing preference cannot be mistaken
  // for chapter 0.
  int Stored() const { return sf::Preferences::GetInt(StartControl::TutorialIndexPrefName, -1); }
  std::string Counter() const { return Tutorial().page->text; }
  static bool Active(const char *path) { return sf::Scene::Find(path)->ActiveSelf(); }
};

TEST_F(TutorialScreen, ShowsTheChapterAfterTheHandedOverProgressAndStoresIt) {
  // Runs from -1 to 3, which opens chapters 0 to 4. The preference must already hold the chapter
  // on opening, before a page is turned.
  for (int handedOver = -1; handedOver <= 3; ++handedOver) {
    SCOPED_TRACE(handedOver);
    Open(handedOver);
    const int chapter = handedOver + 1;
    EXPECT_EQ(Tutorial().Chapter(), chapter);
    EXPECT_EQ(Stored(), chapter);
    EXPECT_EQ(Tutorial().PageCount(), PictureNames::TutorialPageCounts[chapter]);
    EXPECT_EQ(Tutorial().image->picture, PictureNames::TutorialPage(chapter, 0));
    EXPECT_FALSE(Tutorial().caption->text.empty());
    EXPECT_EQ(Counter(), "1/" + std::to_string(Tutorial().PageCount()));
    EXPECT_EQ(sf::Screens::Current(), "Tutorial");
  }
}

TEST_F(TutorialScreen, PagesForwardAndBackWithShortClicksAndStartsFromTheLastPage) {
  Open(-1); // chapter 0, several pages
  const int pages = Tutorial().PageCount();
  ASSERT_GE(pages, 2);
  AudioRecorder sounds;
  // The left button is inactive on the first page, but its rectangle still gives a place to tap.
  // The tap must change nothing.
  backend.Tap(CentreOf(TutorialScreenNames::Left));
  backend.RunFrames(1);
  EXPECT_EQ(Tutorial().Index(), 0);
  EXPECT_FALSE(Active(TutorialScreenNames::Left));
  EXPECT_TRUE(Active(TutorialScreenNames::Right));
  EXPECT_FALSE(Active(TutorialScreenNames::Start));
  // Calls the controller directly, past the hidden button, so its own lower bound is tested too.
  Tutorial().Previous();
  EXPECT_TRUE(sounds.UI().empty()) << "nothing on the first page";

  for (int i = 1; i < pages; ++i) {
    backend.Tap(CentreOf(TutorialScreenNames::Right));
    backend.RunFrames(1);
    EXPECT_EQ(Tutorial().Index(), i);
    EXPECT_EQ(Counter(), std::to_string(i + 1) + "/" + std::to_string(pages));
    EXPECT_EQ(Tutorial().image->picture, PictureNames::TutorialPage(0, i));
  }
  // One short click for each page turned: four pages give three entries. The earlier tap and the
  // Previous call on page one must not have added any.
  EXPECT_EQ(sounds.UI(), std::vector<std::string>(static_cast<size_t>(pages - 1), AudioManager::Instance()->buttonClickShort));
  EXPECT_TRUE(Active(TutorialScreenNames::Left));
  EXPECT_FALSE(Active(TutorialScreenNames::Right));
  EXPECT_TRUE(Active(TutorialScreenNames::Start));

  Tutorial().Previous();
  EXPECT_EQ(Tutorial().Index(), pages - 2);
  EXPECT_TRUE(Active(TutorialScreenNames::Right));
  EXPECT_FALSE(Active(TutorialScreenNames::Start));
  // Returns to the last page first. Mark comes after this turn, so the list compared below holds
  // only the sound of leaving the tutorial.
  Tutorial().Next();
  sounds.Mark();
  Tutorial().Next(); // on the last page: into the galaxy
  EXPECT_EQ(sounds.UI(), std::vector<std::string>{AudioManager::Instance()->playGame});
  // The screen change is checked after a frame has run, not straight after the call.
  backend.RunFrames(1);
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");
}

TEST_F(TutorialScreen, StartAndSkipOpenTheGalaxy) {
  for (const char *control : {TutorialScreenNames::Skip, TutorialScreenNames::Start}) {
    SCOPED_TRACE(control);
    Open(2);
    // The start button is active only on the last page, so its round pages to the end before
    // tapping. The skip round taps from the first page.
    while (Tutorial().Index() < Tutorial().PageCount() - 1 && control == TutorialScreenNames::Start) {
      Tutorial().Next();
    }
    backend.RunFrames(1);
    backend.Tap(CentreOf(control));
    backend.RunFrames(1);
    EXPECT_EQ(sf::Screens::Current(), "Galaxy");
    // Open(2) shows chapter 3 and stores it at once, so both ways out leave the same value.
    EXPECT_EQ(Stored(), 3) << "the chapter counts as seen however it was left";
  }
}

// Builds a controller by hand from bare objects, so page counts that the shipped chapters may not
// have can be tested. A single page is first and last at once: no arrows, only start.
TEST_F(TutorialScreen, ChapterSizeDecidesTheControls) {
  struct Case {
    int pages;
    bool left, right, start;
    const char *counter;
  };
  const Case cases[] = {{1, false, false, true, "1/1"}, {2, false, true, false, "1/2"}, {5, false, true, false, "1/5"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.pages);
    sf::SceneObject &root = sf::Scene::CreateRoot("Pages");
    auto &controller = root.Add<TutorialController>();
    controller.page = &root.CreateChild("Counter").Add<sf::Label>();
    controller.buttonLeft = &root.CreateChild("Left");
    controller.buttonRight = &root.CreateChild("Right");
    controller.buttonStart = &root.CreateChild("Start");
    for (int i = 0; i < c.pages; ++i) {
      controller.tutorialImages0.push_back("page" + std::to_string(i));
    }
    // Chapter 0 follows from -1, and its pages are the tutorialImages0 filled above. The fields
    // must be set before the frame runs, since the controls are judged after it.
    GalaxyLoadInfo::TutorialIndex = -1;
    backend.RunFrames(1);
    EXPECT_EQ(controller.buttonLeft->ActiveSelf(), c.left);
    EXPECT_EQ(controller.buttonRight->ActiveSelf(), c.right);
    EXPECT_EQ(controller.buttonStart->ActiveSelf(), c.start);
    EXPECT_EQ(controller.page->text, c.counter);
    // Removes this case's objects before the next case creates another root with the same name.
    sf::Scene::DestroyImmediate(&root);
  }
}

// Chapter 4 is the last, so 4 + 1 names no chapter. The stored value must stay 4 and not grow to
// 5.
TEST_F(TutorialScreen, ProgressPastTheLastChapterGoesStraightToTheGalaxy) {
  sf::Preferences::SetInt(StartControl::TutorialIndexPrefName, 4);
  Open(4);
  backend.RunFrames(1);
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");
  EXPECT_EQ(Stored(), 4);
}

// Nothing resets the preferences between rounds, so each round continues from the chapter the one
// before stored. Rounds 0 to 4 show those chapters; round 5 finds 4 stored and skips the tutorial.
TEST_F(TutorialScreen, EachStartOfANewLevelShowsTheNextChapterUntilAllAreSeen) {
  // A galaxy of package level 4 on a fresh installation: chapters 0 to 4, then straight in.
  for (int start = 0; start <= 5; ++start) {
    SCOPED_TRACE(start);
    OpenScreen("Start");
    // Set again in each round, because loading the start screen anew does not keep a change made
    // to the previous one. RefreshPackage follows so the menu takes up the new level before the
    // start.
    Menu().galaxyList[0].Package = 4;
    Menu().RefreshPackage();
    Menu().StartGalaxy();
    backend.RunFrames(2);
    if (start < 5) {
      // An assertion rather than an expectation, because Tutorial() below dereferences an object
      // found only on the tutorial screen.
      ASSERT_EQ(sf::Screens::Current(), "Tutorial");
      EXPECT_EQ(Tutorial().Chapter(), start);
      EXPECT_EQ(Stored(), start);
    } else {
      EXPECT_EQ(sf::Screens::Current(), "Galaxy");
    }
  }
}

} // namespace
