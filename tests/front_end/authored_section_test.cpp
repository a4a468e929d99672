// The author's own galaxies on the menu: after the game's, marked as the author's, each with
// progress of its own even where it shares a shipped galaxy's name; and the way into the editor.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "persistence/authored_galaxy.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_name.h"

class AuthoredSection : public MenuTest {
protected:
  void TearDown() override { SetPlayedShelf(GalaxyShelf::Shipped); }

  static SaveData::Galaxy OwnCradle(const int turnCount) {
    SaveData::Galaxy galaxy = *ReadGalaxy(*sf::Assets::LoadText("Galaxy/Cradle"), "Cradle").value;
    galaxy.Goal = 1;
    galaxy.TurnCount = turnCount;
    return galaxy;
  }
  void Select(const size_t index) {
    Menu().currentIndex = static_cast<int>(index);
    Menu().RefreshPackage();
  }
  std::string ProgressLine() const { return Shown("/Canvas/Progress") ? Menu().progress->text : ""; }
};

TEST_F(AuthoredSection, TheAuthorsGalaxiesFollowTheGamesWithProgressOfTheirOwn) {
  ASSERT_EQ(AuthoredGalaxy::Save(OwnCradle(0), {"Cradle", 0, 2, 1, ""}), "");
  WriteProgress("Cradle", 5);
  OpenScreen("Start");
  const size_t shipped = AuthoredGalaxy::Shipped().size();
  ASSERT_EQ(Menu().galaxyList.size(), shipped + 1);
  EXPECT_EQ(Menu().galaxyList.back(), (GalaxyList::Galaxy{"Cradle", 0, 2, 1, ""}));
  const sf::SceneObject *card = Menu().Object().Child(shipped);
  ASSERT_NE(card->Find(StartControl::AuthoredMarkName), nullptr);
  EXPECT_EQ(card->Find(StartControl::AuthoredMarkName)->Get<sf::Label>()->text, "Your galaxy");
  EXPECT_EQ(Menu().Object().Child(0)->Find(StartControl::AuthoredMarkName), nullptr);

  // The game's Cradle has progress; the author's starts from the author's definition.
  Select(0);
  EXPECT_EQ(ProgressLine(), "Progress: 5 turns");
  Select(shipped);
  EXPECT_EQ(ProgressLine(), "");
  Menu().StartGalaxy();
  EXPECT_EQ(GalaxyLoadInfo::LoadFileSource, EditedFilePath("Cradle"));
  EXPECT_EQ(ReadGalaxy(*GalaxyLoadInfo::LoadFileString, "handed over").value->Goal, 1);
  // What it saves goes into the author's folder, and it resumes from there.
  EXPECT_EQ(ProgressFilePath("Cradle"), AuthoredFolder() + "/Cradle_save.json");
  ASSERT_TRUE(sf::Files::WriteAtomic(ProgressFilePath("Cradle"), WriteGalaxy(OwnCradle(3), JsonLayout::Compact)));
  OpenScreen("Start");
  Select(shipped);
  EXPECT_EQ(ProgressLine(), "Progress: 3 turns");
  Select(0);
  EXPECT_EQ(ProgressLine(), "Progress: 5 turns");
}

TEST_F(AuthoredSection, MakeAGalaxyOpensTheEditor) {
  sf::Screens::Register(StartControl::EditorScreenName, [] { sf::Scene::CreateRoot("EditorScreen"); });
  OpenScreen("Start");
  backend.Tap(CentreOf("/Canvas/MakeGalaxyButton"));
  backend.RunFrames(2);
  EXPECT_EQ(sf::Screens::Current(), StartControl::EditorScreenName);
}
