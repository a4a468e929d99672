// The editor's fields and steppers under real fingers and fast keyboards: every key of a frame
// kept in order, a name's byte limit told, duplicates found by name, and a stepper that acts on
// a tap or a still hold but not on a finger scrolling the list.
#include <gtest/gtest.h>

#include <string>

#include "editor/planet_parameters.h"
#include "editor_fixture.h"
#include "editor/text_field.h"
#include "platform/text_entry.h"

class EditorInput : public EditorFixture {
protected:
  void SetUp() override {
    EditorFixture::SetUp();
    OpenEditor("");
  }
  // One frame's keys into the galaxy's Name field, then Enter unless they hold one.
  std::string TypeIntoName(const std::string &keys) {
    TapRow("Name", "Field");
    Keys({keys, false, false, false, false});
    if (keys.find('\n') == std::string::npos) {
      Keys({"\n", false, false, false, false});
    }
    return Editor().GalaxyName;
  }
};

TEST_F(EditorInput, EveryKeyOfAFrameCountsInTheOrderItCame) {
  struct Case {
    const char *keys;
    const char *name;
  };
  // The field starts from "Galaxy1".
  const Case cases[] = {
      {"\b\b\b", "Gala"},
      {"\b\b\b\b\b\b\bSecond", "Second"},
      {"\b\b\b\b\b\b\bSecondx\b", "Second"},
      {"\b\b\b\b\b\b\bThird\n", "Third"},
      {"\b\b\b\b\b\b\bFourth\nignored", "Fourth"},
      {"\b\b\b\b\b\b\b\b\b\bÉté\b", "Ét"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.keys);
    Editor().GalaxyName = "Galaxy1";
    EXPECT_EQ(TypeIntoName(c.keys), c.name);
  }
}

TEST_F(EditorInput, ANameStopsAtItsByteLimitWithoutCuttingACharacterAndSaysSo) {
  const std::string erase(7, '\b');
  TapRow("Name", "Field");
  Keys({erase + std::string(TextField::MaxLength - 1, 'a') + "é", false, false, false, false});
  const std::string shown = Row("Name")->Find("Field/Text")->Get<sf::Label>()->text;
  EXPECT_NE(shown.find("(64 bytes at most)"), std::string::npos) << shown;
  Keys({"\n", false, false, false, false});
  EXPECT_EQ(Editor().GalaxyName, std::string(TextField::MaxLength - 1, 'a'));
}

TEST_F(EditorInput, APlanetNameWithASlashIsStillFoundTakenByAnother) {
  Controller()->Add({PaletteItem::Kind::Planet, 2}, {0.0f, 0.0f}).SetName("Rim/Outer");
  sf::SceneObject &other = Controller()->Add({PaletteItem::Kind::Planet, 2}, {900.0f, 0.0f});
  Controller()->Select(&other);
  EXPECT_FALSE(Controller()->RenameSelected("Rim/Outer"));
  EXPECT_EQ(Controller()->Message(), "Another planet is already named Rim/Outer");
  EXPECT_TRUE(Controller()->RenameSelected("Rim/Inner"));
  EXPECT_EQ(Controller()->UniquePlanetName("Rim/Outer"), "Rim/Outer 1");
}

TEST_F(EditorInput, AStepperActsOnATapOrAStillHoldButNotOnAScrollingFinger) {
  sf::SceneObject &planet = Controller()->Add({PaletteItem::Kind::Planet, 2}, {0.0f, 0.0f});
  Controller()->Select(&planet);
  backend.RunFrames(1);
  const int &yield = planet.Get<PlanetParameters>()->DefaultYields[2];
  const sf::SceneObject *row = Row("Tritanium");
  ASSERT_NE(row, nullptr);
  ScrollIntoView(*row);
  const sf::Vec2 plus = CentreOf(*row->Find("Plus"));

  // Pressed and dragged up, as a finger scrolls the list.
  backend.Press(plus);
  backend.RunFrames(1);
  for (int step = 1; step <= 6; ++step) {
    backend.MoveTo({plus.x, plus.y + 30.0f * static_cast<float>(step)});
    backend.RunFrames(1);
  }
  backend.Release();
  backend.RunFrames(1);
  EXPECT_EQ(yield, 0);

  // A tap steps once, when it ends.
  row = Row("Tritanium");
  ScrollIntoView(*row);
  const sf::Vec2 at = CentreOf(*row->Find("Plus"));
  backend.Press(at);
  backend.RunFrames(1);
  EXPECT_EQ(yield, 0);
  backend.Release();
  backend.RunFrames(1);
  EXPECT_EQ(yield, 1);

  // Held still, it starts repeating after half a second.
  backend.Press(at);
  backend.Advance(0.4f);
  EXPECT_EQ(yield, 1);
  backend.Advance(0.5f);
  EXPECT_GT(yield, 3);
  backend.Release();
  backend.RunFrames(1);
  const int held = yield;
  backend.RunFrames(3);
  EXPECT_EQ(yield, held);
}

TEST_F(EditorInput, APlatformsOwnTextBoxOverTheFieldEditsItAndEndsItsEditing) {
  std::optional<sf::Rect> shownOver;
  bool hidden = false;
  sf::TextEntry::SetBox({[&](const sf::Rect pixels, const std::string &text) {
                           shownOver = pixels;
                           EXPECT_EQ(text, "Galaxy1");
                         },
                         [&] { hidden = true; }});
  TapRow("Name", "Field");
  ASSERT_TRUE(shownOver.has_value());
  EXPECT_EQ(*shownOver, Row("Name")->Find("Field")->Get<sf::RectTransform>()->WorldRect());
  // Keys of the desktop do not reach a field the box edits.
  Keys({"\b\b", false, false, false, false});
  sf::TextEntry::Changed("Composed Été");
  backend.RunFrames(1);
  EXPECT_EQ(Editor().GalaxyName, "Galaxy1");
  sf::TextEntry::Finished();
  backend.RunFrames(1);
  EXPECT_EQ(Editor().GalaxyName, "Composed Été");
  EXPECT_TRUE(hidden);
  sf::TextEntry::SetBox({});
}
