/*
 * Holds the tutorial's texts by chapter and joins each to its picture by position. The number of
 * pictures in a chapter comes from PictureNames and the number of texts from the table here, so
 * the two have to be changed together. Chapter builds a new list on each call, which the caller
 * may keep or change.
 */
#include "front_end/tutorial_pages.h"

#include "world/picture_names.h"

namespace {
// Chapter k opens on the first start of a galaxy of package level k, so it teaches what that
// level brings; the first chapter also covers shipping and hazards, which every galaxy has.
const std::vector<std::vector<const char *>> Texts = {
    {
        "Your home planet: build a mine, a farm and a residence; upgrade mines and farms to produce more.",
        "Launch a space probe from the command center. It flies through the point you tap to the map's edge.",
        "When your probe passes an unowned planet, tap the probe and settle the planet.",
        "A terraformable planet becomes habitable once you terraform it from its command center.",
        "A new planet starts empty. Tap your home planet and ship it resources by cargo carrier.",
        "Asteroid belts can destroy a probe that flies through them. Aim your probes around them.",
        "A black hole destroys every ship that comes close. Keep all courses well away from it.",
        "When you are done, end the turn. Everything moves one step and the aliens take their turn.",
    },
    {
        "A planet with a military base shoots only when ordered: tap it, then an alien warship in range, then Attack.",
        "Military bases make warships. Each warship uses supply, which residences provide.",
        "Select a warship, tap a point or an alien in range, then press the Move or Attack button to confirm.",
        "Some galaxies are won by destroying every alien planet that has a residence.",
    },
    {
        "Nothing new to build here. Providing ships a planet's output each turn; food stays unless sent.",
        "Alien planets, belts and black holes cut cargo routes. A warship's supply is different: residences give it.",
    },
    {
        "Bombers are very effective against planets. Use them to conquer alien worlds.",
        "Support ships repair the warships around them every turn.",
        "A warp station sends warships to its destination in one jump. Only one can exist in a galaxy.",
        "Upgrade a military base to make its planet's attacks stronger.",
    },
    {
        "A fighter can become a defence station: it never moves again but guards the space around it.",
        "A defence station needs explored space, clear of planets, asteroid belts and black holes.",
    },
};
} // namespace

std::vector<TutorialPage> TutorialPages::Chapter(const int chapter) {
  std::vector<TutorialPage> pages;
  // The number indexes two separate tables, so it is checked against both, and the negative test
  // must come before the cast to an unsigned index. The empty result makes
  // TutorialController::Start go straight on to the galaxy.
  if (chapter < 0 || chapter >= PictureNames::TutorialChapterCount || chapter >= static_cast<int>(Texts.size())) {
    return pages;
  }
  const auto &texts = Texts[static_cast<size_t>(chapter)];
  // Stops at the shorter of the two: four texts with three pictures would give three pages, and
  // the last text would be dropped without a message.
  for (int i = 0; i < PictureNames::TutorialPageCounts[chapter] && i < static_cast<int>(texts.size()); ++i) {
    // The same position picks picture and text, so a text inserted in the middle of a chapter
    // moves all later texts in it on to the next picture.
    pages.push_back({PictureNames::TutorialPage(chapter, i), texts[static_cast<size_t>(i)]});
  }
  return pages;
}
