/*
 * Joins the tutorial's pictures and texts into pages: the texts come from the table here, the page
 * counts and picture names from PictureNames, and each call returns a new list.
 */
#include "front_end/tutorial_pages.h"

#include "art/picture_names.h"

namespace {
// The outer position is the chapter and the inner one the page, so moving a text within its
// chapter puts it under another picture.
const std::vector<std::vector<const char *>> Texts = {
    {
        "This is your home planet. Build mines, farms and residences on it to grow your resources.",
        "Launch a space probe to explore the galaxy. It flies through the point you choose to the edge of the map.",
        "Probes find new planets. Settle a planet within reach to make it yours.",
        "When you are done, end the turn. Everything moves one step and the aliens take their turn.",
    },
    {
        "A military base defends its planet and attacks alien warships that come into range.",
        "Military bases build warships. Each warship uses supply, which residences provide.",
        "Select a warship and tap a target to move. Warships in range of an enemy can attack it.",
    },
    {
        "Cargo carriers ship resources between your planets. Send them from the planet window.",
        "Set up providing, and a planet sends what it produces to another planet every turn.",
    },
    {
        "Bombers are very effective against planets. Use them to conquer alien worlds.",
        "Support ships repair the warships around them every turn.",
        "A warp station sends warships to its destination in one jump. Only one can exist in a galaxy.",
    },
    {
        "A fighter can become a defence station: it never moves again but guards the space around it.",
        "Asteroid belts damage ships that pass through them, and black holes destroy anything that comes close.",
    },
};
} // namespace

std::vector<TutorialPage> TutorialPages::Chapter(const int chapter) {
  std::vector<TutorialPage> pages;
  // Checked against both tables, because the chapter number indexes each of them below.
  if (chapter < 0 || chapter >= PictureNames::TutorialChapterCount || chapter >= static_cast<int>(Texts.size())) {
    return pages;
  }
  const auto &texts = Texts[static_cast<size_t>(chapter)];
  // Stops at the shorter of the two: four pictures with three texts give three pages, so no page
  // lacks its picture or its text.
  for (int i = 0; i < PictureNames::TutorialPageCounts[chapter] && i < static_cast<int>(texts.size()); ++i) {
    pages.push_back({PictureNames::TutorialPage(chapter, i), texts[static_cast<size_t>(i)]});
  }
  return pages;
}
