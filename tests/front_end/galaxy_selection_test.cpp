// The galaxy selection: the strip's snapping, the selected galaxy's icons, progress line and
// cleared mark, what the play button hands over and where it leads, tips, settings, legend.
#include <algorithm>
#include <gtest/gtest.h>

#include "front_end/galaxy_setup_controller.h"
#include "menu_fixture.h"
#include "persistence/galaxy_save_and_load.h"
#include "platform/animation.h"
#include "platform/time.h"
#include "presentation/volume_controller.h"
#include "support/audio_recorder.h"
#include "world/picture_names.h"

namespace {

// Every test begins with the menu already open, as SetUp does it. A test that then writes a
// progress file, a preference or a cleared mark has to call RefreshPackage or open the screen
// again before the menu can show it. Drag leaves the finger down until Release, which lets tests
// look at the state in between; card is the point on the strip where most drags begin.
class GalaxySelection : public MenuTest {
protected:
  void SetUp() override {
    MenuTest::SetUp();
    OpenScreen("Start");
  }
  // The shipped list: Cradle and Tidewater (package 0), Ember and Bastion (1), Meridian and
  // Caravel (2), Helix and Lattice (3), Kepler, Vigil, Maelstrom and Sovereign (4).
  const sf::Vec2 card = ScreenPoint({0.0f, 100.0f});
};

TEST_F(GalaxySelection, BuildsOneCardPerGalaxyWithItsNameAndSize) {
  const StartControl &menu = Menu();
  ASSERT_EQ(menu.galaxyList.size(), 12u);
  // Twelve cards at 500 units each make 6000, while the last card itself sits at 11 * 500 = 5500.
  EXPECT_FLOAT_EQ(menu.maxScroll, 6000.0f);
  const sf::SceneObject &strip = menu.Object();
  const char *sizes[] = {"Tiny", "Tiny", "Small", "Small", "Small", "Medium", "Medium", "Large", "Large", "Large", "X-Large", "X-Large"};
  for (size_t i = 0; i < 12; ++i) {
    const sf::SceneObject *cardObject = strip.Child(i);
    EXPECT_EQ(cardObject->Name(), menu.galaxyList[i].Name);
    // The spacing of 500 is what the drags in the other tests count in: -500 is one card further,
    // -2000 is four.
    EXPECT_FLOAT_EQ(cardObject->LocalPosition().x, 500.0f * static_cast<float>(i));
    EXPECT_EQ(cardObject->Get<sf::Image>()->picture, PictureNames::MenuGalaxy(menu.galaxyList[i].ImageIndex));
    EXPECT_EQ(cardObject->Find("Title")->Get<sf::Label>()->text, menu.galaxyList[i].Name);
    EXPECT_EQ(cardObject->Find("Size")->Get<sf::Label>()->text, sizes[i]);
    EXPECT_TRUE(cardObject->Find("Size")->Get<sf::Label>()->outline);
  }
  EXPECT_EQ(menu.currentIndex, 0);
}

// Each card holds its galaxy's idea, shown only while that card is selected: one line wider than
// a card would run into the next card's.
TEST_F(GalaxySelection, OnlyTheSelectedCardTellsItsIdea) {
  // Collects the visible ideas of all cards in strip order, so a comparison with a single text
  // fails both when no idea is shown and when a second one is.
  const auto ideasShown = [this] {
    std::vector<std::string> shown;
    for (const sf::SceneObject *cardObject : Menu().Object().Children()) {
      const sf::SceneObject *idea = cardObject->Find("Idea");
      if (idea != nullptr && idea->ActiveInHierarchy()) {
        shown.push_back(idea->Get<sf::Label>()->text);
      }
    }
    return shown;
  };
  // The next galaxy needs an idea of its own, or the check after the drag could not show that the
  // text had moved on.
  ASSERT_FALSE(Menu().galaxyList[1].Idea.empty());
  EXPECT_EQ(ideasShown(), std::vector<std::string>{Menu().galaxyList[0].Idea});
  Drag(card, -500.0f);
  Release();
  EXPECT_EQ(ideasShown(), std::vector<std::string>{Menu().galaxyList[1].Idea});
}

TEST_F(GalaxySelection, ReleaseSnapsToTheNearestCardWithinTheStrip) {
  struct Case {
    float drag;
    int index;
    float x;
  };
  const Case cases[] = {
      {120.0f, 0, 0.0f},       // past the first card: back to it
      {-249.0f, 0, 0.0f},      // just short of half a step
      {-250.0f, 1, -500.0f},   // exactly half: the later card
      {-740.0f, 1, -500.0f},
      {-760.0f, 2, -1000.0f},
      {-1400.0f, 3, -1500.0f},
      {-5400.0f, 11, -5500.0f},
      {-7000.0f, 11, -5500.0f}, // beyond the last card: back to it
  };
  // The expected index is the distance in steps of 500, rounded to the nearest and kept within 0
  // to 11. A drag of -740 is 1.48 steps and goes to card 1, -760 is 1.52 and goes to card 2, and
  // -7000 would be 14 and ends at card 11.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.drag);
    // Every case starts from the first card, since a drag is relative to where the strip stands
    // and the previous case left it elsewhere.
    Menu().Object().SetLocalPosition({0.0f, 0.0f, 0.0f});
    Drag(card, c.drag);
    // While the finger is down the strip is not held at its ends: 120 and -7000 are followed in
    // full, and only the release brings it back.
    EXPECT_FLOAT_EQ(Menu().Object().LocalPosition().x, c.drag) << "the strip follows the finger";
    Release();
    EXPECT_EQ(Menu().currentIndex, c.index);
    EXPECT_FLOAT_EQ(Menu().Object().LocalPosition().x, c.x);
    EXPECT_FALSE(Menu().scrollStarted);
  }
}

TEST_F(GalaxySelection, IndicatorIconsAreLitByPackageLevel) {
  StartControl &menu = Menu();
  // Each pair is a package level and the number of icons lit, counted from the first. Level 3
  // lights icons 0 to 4, and level 7 lights no more than the six of level 4.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 5}, {4, 6}, {7, 6}};
  for (const auto &[package, lit] : cases) {
    SCOPED_TRACE(package);
    // The level is passed in directly, so that levels which no shipped galaxy has, such as 7, can
    // be tried as well.
    menu.RefreshToggles(package);
    for (int i = 0; i < StartControl::ToggleCount; ++i) {
      EXPECT_EQ(menu.toggleIcons[static_cast<size_t>(i)]->picture, PictureNames::MenuIndicator(i, i < lit)) << i;
    }
  }
}

TEST_F(GalaxySelection, ProgressLineShowsTheSavedTurnsOfTheSelectedGalaxy) {
  // A null text means that the line is hidden. This holds for zero and negative turn counts even
  // though the file exists, and one turn takes the singular.
  const std::pair<int, const char *> cases[] = {{0, nullptr}, {-3, nullptr}, {1, "Progress: 1 turn"}, {2, "Progress: 2 turns"},
                                                {57, "Progress: 57 turns"}};
  EXPECT_FALSE(Shown(StartScreenNames::Progress)) << "no progress file";
  for (const auto &[turns, text] : cases) {
    SCOPED_TRACE(turns);
    WriteProgress("Cradle", turns);
    // The menu was opened before the file was written, so the selected galaxy has to be read
    // again.
    Menu().RefreshPackage();
    EXPECT_TRUE(Menu().SaveFileExists());
    ASSERT_EQ(Shown(StartScreenNames::Progress), text != nullptr);
    if (text != nullptr) {
      EXPECT_EQ(Menu().progress->text, text);
    }
  }
}

TEST_F(GalaxySelection, ClearedMarkAndProgressHideDuringADragAndFollowTheNewSelection) {
  AchievementSaveAndLoad::SaveCleared("Tidewater");
  WriteProgress("Tidewater", 4);
  // Opened again so that the menu picks up the mark and the progress written just above. Cradle is
  // selected first and has neither, so both stay hidden.
  OpenScreen("Start");
  EXPECT_FALSE(Shown(StartScreenNames::Cleared));
  EXPECT_FALSE(Shown(StartScreenNames::Progress));

  Drag(card, -500.0f);
  EXPECT_FALSE(Shown(StartScreenNames::Cleared));
  Release();
  EXPECT_EQ(Menu().currentIndex, 1);
  EXPECT_TRUE(Shown(StartScreenNames::Cleared));
  EXPECT_TRUE(Shown(StartScreenNames::Progress));
  EXPECT_EQ(Menu().progress->text, "Progress: 4 turns");

  // A drag of -20 snaps back to the same card. The mark and the line must return on release even
  // though the selection has not changed.
  Drag(card, -20.0f);
  EXPECT_FALSE(Shown(StartScreenNames::Cleared)) << "hidden while the finger is down";
  EXPECT_FALSE(Shown(StartScreenNames::Progress));
  Release();
  EXPECT_TRUE(Shown(StartScreenNames::Cleared));
  EXPECT_TRUE(Shown(StartScreenNames::Progress));

  Drag(card, -500.0f);
  Release();
  EXPECT_EQ(Menu().currentIndex, 2);
  EXPECT_FALSE(Shown(StartScreenNames::Cleared));
  EXPECT_FALSE(Shown(StartScreenNames::Progress));
}

TEST_F(GalaxySelection, PressesOnControlsOrWithOptionsOpenDoNotMoveTheStrip) {
  // The drag starts on the play button and goes far enough to reach the next card, so the strip
  // stays put only because of where the press began.
  Drag(CentreOf(StartScreenNames::PlayButton), -400.0f);
  EXPECT_FALSE(Menu().scrollStarted);
  Release();
  EXPECT_FLOAT_EQ(Menu().Object().LocalPosition().x, 0.0f);

  Menu().ShowOptions();
  // The same starting point moves the strip in the other tests; here the open options panel is
  // what prevents it.
  Drag(card, -400.0f);
  EXPECT_FALSE(Menu().scrollStarted);
  Release();
  EXPECT_FLOAT_EQ(Menu().Object().LocalPosition().x, 0.0f);
  EXPECT_EQ(Menu().currentIndex, 0);
}

TEST_F(GalaxySelection, PlayStartsFromTheDefinitionWithoutAProgressFile) {
  // A stored tutorial progress of 4 means that no chapter is due, so the play button leads to the
  // galaxy and not to the tutorial.
  sf::Preferences::SetInt(StartControl::TutorialIndexPrefName, 4);
  Menu().RefreshPackage();
  // The recorder has to exist before the tap, so that the sound of the press is caught.
  AudioRecorder sounds;
  backend.Tap(CentreOf(StartScreenNames::PlayButton));
  backend.RunFrames(1);
  EXPECT_EQ(GalaxyLoadInfo::LoadFileString, *sf::Assets::LoadText("Galaxy/Cradle"));
  EXPECT_EQ(GalaxyLoadInfo::LoadFileSource, "Galaxy/Cradle");
  EXPECT_TRUE(sf::Log::Contains("Start game from asset Cradle"));
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");
  EXPECT_EQ(sounds.UI(), std::vector<std::string>{AudioManager::Instance()->playGame});
}

TEST_F(GalaxySelection, PlayResumesFromTheProgressFileEvenWithTurnCountZero) {
  sf::Preferences::SetInt(StartControl::TutorialIndexPrefName, 4);
  // The existence of the file decides, not its turn count. With 0 turns no progress line is shown,
  // yet the game still resumes from the file and not from the definition.
  for (const int turns : {0, 9}) {
    SCOPED_TRACE(turns);
    WriteProgress("Cradle", turns);
    // Opening the menu reads the new file and, in the second round, also leaves the galaxy screen
    // that the first one ended on.
    OpenScreen("Start");
    const std::string path = UIHelper::GetSaveFilePath("Cradle");
    backend.Tap(CentreOf(StartScreenNames::PlayButton));
    backend.RunFrames(1);
    EXPECT_EQ(GalaxyLoadInfo::LoadFileString, *sf::Files::ReadAll(path));
    EXPECT_EQ(GalaxyLoadInfo::LoadFileSource, path);
    EXPECT_TRUE(sf::Log::Contains("Start game from save file " + path));
    EXPECT_EQ(sf::Screens::Current(), "Galaxy");
  }
}

TEST_F(GalaxySelection, AProgressFileGoneSinceSelectionIsReportedNotStartedOver) {
  WriteProgress("Cradle", 3);
  Menu().RefreshPackage();
  // The order matters: the refresh has seen the file, and only then is it removed, so StartGalaxy
  // relies on a file that is no longer there.
  std::filesystem::remove(UIHelper::GetSaveFilePath("Cradle"));
  Menu().StartGalaxy();
  backend.RunFrames(1);
  EXPECT_TRUE(sf::Log::Contains("Cannot read save file " + UIHelper::GetSaveFilePath("Cradle")));
  // Nothing is handed over and the menu stays, instead of the galaxy quietly beginning again from
  // its definition.
  EXPECT_FALSE(GalaxyLoadInfo::LoadFileString.has_value());
  EXPECT_EQ(sf::Screens::Current(), "Start");
}

TEST_F(GalaxySelection, TutorialIsDueWhileTheStoredProgressIsBelowThePackage) {
  struct Case {
    int stored; // -1: nothing stored
    int package;
    bool due;
  };
  // A chapter is due when the stored value is below the package, with packages above 4 counting as
  // 4. Stored 3 with package 4 is due, while stored 4 with package 6 is not. With nothing stored,
  // even package 0 is due.
  const Case cases[] = {{-1, 0, true}, {2, 2, false}, {2, 3, true}, {0, 1, true}, {1, 1, false}, {3, 4, true}, {4, 4, false},
                        {4, 6, false}}; // no chapter after the last one
  StartControl &menu = Menu();
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " " << c.package);
    sf::Preferences::Reload();
    // The preference file is deleted and read again so that the value of the previous case does
    // not remain. The case of -1 needs the entry to be absent, not zero.
    std::filesystem::remove(sf::Files::DataPath(sf::Preferences::FileName));
    sf::Preferences::Reload();
    if (c.stored >= 0) {
      sf::Preferences::SetInt(StartControl::TutorialIndexPrefName, c.stored);
    }
    // The selected galaxy's package is overwritten in the menu's list, so any level can be tried
    // without a galaxy that has it.
    menu.galaxyList[0].Package = c.package;
    menu.RefreshPackage();
    EXPECT_EQ(menu.IsTutorialDue(), c.due);
  }
}

TEST_F(GalaxySelection, PlayOpensTheTutorialWithTheStoredProgressWhenAChapterIsDue) {
  sf::Preferences::SetInt(StartControl::TutorialIndexPrefName, 1);
  // Four steps of 500 lead to index 4. Its package 2 is above the stored 1, so a chapter is due.
  Drag(card, -2000.0f); // Meridian, package 2
  Release();
  AudioRecorder sounds;
  Menu().button->Press();
  backend.RunFrames(1);
  EXPECT_EQ(GalaxyLoadInfo::TutorialIndex, 1);
  // The galaxy is handed over before the tutorial opens, together with the chapter progress.
  EXPECT_EQ(GalaxyLoadInfo::LoadFileSource, "Galaxy/Meridian");
  EXPECT_EQ(sounds.UI().front(), AudioManager::Instance()->buttonClickLong);
  EXPECT_EQ(sf::Screens::Current(), "Tutorial");
}

TEST_F(GalaxySelection, TipChangesEveryTwentySeconds) {
  const StartControl &menu = Menu();
  const auto isTip = [](const std::string &text) {
    return std::any_of(StartControl::Tips.begin(), StartControl::Tips.end(),
                       [&text](const char *tip) { return text == std::string("Tip: ") + tip; });
  };
  EXPECT_TRUE(isTip(menu.tip->text));
  const double first = menu.messageStartTime;
  // The first check falls at 19.9 seconds, just before the change, and the second at 20.1, just
  // after it. The start time is compared and not the text, so the test also holds if the same tip
  // comes up twice.
  backend.Advance(19.9f);
  EXPECT_DOUBLE_EQ(menu.messageStartTime, first);
  backend.Advance(0.2f);
  EXPECT_GE(menu.messageStartTime, first + StartControl::TipInterval);
  EXPECT_TRUE(isTip(menu.tip->text));
}

TEST_F(GalaxySelection, SettingsButtonOpensTheOptionsPanelOnce) {
  AudioRecorder sounds;
  backend.Tap(CentreOf(StartScreenNames::SettingsButton));
  backend.RunFrames(1);
  EXPECT_TRUE(Menu().options->ActiveSelf());
  EXPECT_EQ(sounds.UI(), std::vector<std::string>{AudioManager::Instance()->buttonClickLong});
  // Sets aside the click recorded so far, so that the next check sees only sounds made after this
  // point.
  sounds.Mark();
  Menu().ShowOptions();
  EXPECT_TRUE(sounds.UI().empty()) << "already shown: nothing";
}

// A press and its release in one frame, as a quick finger on a busy phone gives.
TEST_F(GalaxySelection, QuickTapsOpenWhatSlowTapsOpen) {
  backend.QuickTap(CentreOf(StartScreenNames::SettingsButton));
  backend.RunFrames(2);
  ASSERT_TRUE(Menu().options->ActiveSelf());
  // The options panel is closed again so that it is out of the way of the next tap.
  Menu().options->SetActive(false);
  auto &legend = *sf::Scene::Find(StartScreenNames::Legend)->Get<GalaxySetupController>();
  backend.QuickTap(CentreOf(StartScreenNames::InfoButton));
  backend.RunFrames(2);
  EXPECT_TRUE(legend.IsShown());
  // Six seconds outlast the five for which the legend stays, so it has gone before the play button
  // is tapped.
  backend.Advance(6.0f);
  backend.QuickTap(CentreOf(StartScreenNames::PlayButton));
  backend.RunFrames(2);
  // Only leaving the menu is checked; whether the tutorial or the galaxy follows depends on the
  // tutorial progress.
  EXPECT_NE(sf::Screens::Current(), "Start");
}

TEST_F(GalaxySelection, FeatureLegendSlidesInOnceAndHidesAfterFiveSeconds) {
  auto &legend = *sf::Scene::Find(StartScreenNames::Legend)->Get<GalaxySetupController>();
  // The hidden position is noted before the tap, as it is what the legend has to return to at the
  // end.
  const float hiddenX = legend.Object().LocalPosition().x;
  AudioRecorder sounds;
  backend.Tap(CentreOf(StartScreenNames::InfoButton));
  backend.RunFrames(1);
  EXPECT_TRUE(legend.IsShown());
  EXPECT_FALSE(Menu().scrollStarted) << "the legend's control is not a drag";
  // A second call while the legend is shown must do nothing, so only one swipe is recorded.
  legend.ShowSetup();
  EXPECT_EQ(sounds.UI(), std::vector<std::string>{AudioManager::Instance()->swipe});
  backend.Advance(1.0f);
  EXPECT_NEAR(legend.Object().LocalPosition().x, legend.shownPosition.x, 1.0f);
  // Together with the second above this makes 5.2 seconds, just past the five. The legend then
  // counts as hidden, and one more second lets it slide out.
  backend.Advance(4.2f);
  EXPECT_FALSE(legend.IsShown());
  backend.Advance(1.0f);
  EXPECT_NEAR(legend.Object().LocalPosition().x, hiddenX, 1.0f);
}

} // namespace

TEST_F(GalaxySelection, AProgressFileThatCannotBeReadIsToldAndItsBackupOffered) {
  sf::Preferences::SetInt(StartControl::TutorialIndexPrefName, 4);
  const std::string path = UIHelper::GetSaveFilePath("Cradle");
  const std::string backup = GalaxySaveAndLoad::BackupPath("Cradle");
  // Each case gives the text of the progress file, whether a readable backup lies beside it, and
  // the line and button text expected on the menu. An empty button text means that the play button
  // is not shown.
  const struct {
    const char *what;
    std::string text;
    bool withBackup;
    const char *line;
    const char *button;
  } cases[] = {
      {"damaged", "{\"Version\":\"1.1.0\",\"Pla", true, "Cradle could not be read: the file is damaged", "Play backup"},
      {"empty", "", true, "Cradle could not be read: the file is empty", "Play backup"},
      {"damaged without a backup", "[", false, "Cradle could not be read: the file is damaged", "Start over"},
      {"newer", "{\"Version\":\"99.0\"}", true, "Cradle could not be read: it was saved by a newer version of the game",
       "Play backup"},
      // Starting over would overwrite what the newer game saved.
      {"newer without a backup", "{\"Version\":\"99.0\"}", false,
       "Cradle could not be read: it was saved by a newer version of the game", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The backup of an earlier case would otherwise remain and turn a case without a backup into
    // one with it.
    std::filesystem::remove(backup);
    if (c.withBackup) {
      // A valid progress file is written first and renamed to the backup's path, and the
      // unreadable text then takes its place. In the other order, the valid file would overwrite
      // the unreadable one.
      WriteProgress("Cradle", 6);
      std::filesystem::rename(path, backup);
    }
    ASSERT_TRUE(sf::Files::WriteAtomic(path, c.text));
    OpenScreen("Start");
    ASSERT_TRUE(Shown(StartScreenNames::Progress));
    EXPECT_EQ(sf::Scene::Find(StartScreenNames::Progress)->Get<sf::Label>()->text, c.line);
    // With no play button there is nothing to tap, so the rest of the case is skipped.
    if (*c.button == '\0') {
      EXPECT_FALSE(Shown(StartScreenNames::PlayButton));
      continue;
    }
    EXPECT_EQ(sf::Scene::Find("/Canvas/PlayButton/Text")->Get<sf::Label>()->text, c.button);
    backend.Tap(CentreOf(StartScreenNames::PlayButton));
    backend.RunFrames(1);
    EXPECT_EQ(sf::Screens::Current(), "Galaxy");
    // The source tells which way was taken: the backup's path after "Play backup", the shipped
    // definition after "Start over".
    EXPECT_EQ(GalaxyLoadInfo::LoadFileSource, c.withBackup ? backup : std::string("Galaxy/Cradle"));
  }
}

TEST_F(GalaxySelection, AProgressFileWithATurnCountBelowZeroStartsWithNoProgressLine) {
  sf::Preferences::SetInt(StartControl::TutorialIndexPrefName, 4);
  WriteProgress("Cradle", -3);
  OpenScreen("Start");
  EXPECT_FALSE(Shown(StartScreenNames::Progress));
  // A negative turn count hides the line but does not make the file unreadable: the button keeps
  // its usual text, and the game still loads from the progress file.
  EXPECT_EQ(sf::Scene::Find("/Canvas/PlayButton/Text")->Get<sf::Label>()->text, "Play");
  backend.Tap(CentreOf(StartScreenNames::PlayButton));
  backend.RunFrames(1);
  EXPECT_EQ(GalaxyLoadInfo::LoadFileSource, UIHelper::GetSaveFilePath("Cradle"));
}
