// The atlas packs each batch of pictures onto pages sized to what they hold and leaves pages
// already made alone; fonts make their rare glyphs when a text first shows them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/gl/atlas.h"
#include "platform/gl/font.h"

namespace {
// Fills all four bytes of each pixel, alpha included, with one shade, so a single byte read back
// from a page tells which picture it came from. The side is widened to size_t before it is
// multiplied, so the byte count is not worked out in int.
sf::Picture Square(const int side, const uint8_t shade) {
  sf::Picture picture;
  picture.width = picture.height = side;
  picture.pixels.assign(static_cast<size_t>(side) * side * 4, shade);
  return picture;
}

using Batch = std::vector<std::pair<std::string, const sf::Picture *>>;

// Sizes follow from the pictures plus their padding. Two 256 pixel cards side by side need more
// than 512 across and more than 256 down once padded, hence 1024 x 512, while one card alone needs
// no padding and fits 256 x 256 exactly. Two 1500 pixel pictures cannot share a 2048 page, but a
// 20 pixel one fits beside either.
TEST(Atlas, PagesAreTheSmallestPowerOfTwoThatHoldsTheBatch) {
  const sf::Picture small = Square(20, 9);
  const sf::Picture large = Square(900, 9);
  const sf::Picture huge = Square(1500, 9);
  const sf::Picture backdrop = Square(1024, 9);
  const sf::Picture card = Square(256, 9);
  struct Case {
    const char *what;
    Batch batch;
    std::vector<std::pair<int, int>> pages;
  };
  const std::vector<Case> cases = {
      {"three small pictures", {{"a", &small}, {"b", &small}, {"c", &small}}, {{64, 64}}},
      {"one more than a small page holds", {{"a", &small}, {"b", &small}, {"c", &small}, {"d", &small}, {"e", &small}},
       {{128, 64}}},
      {"one large picture", {{"a", &large}}, {{1024, 1024}}},
      {"more than one page holds", {{"a", &huge}, {"b", &huge}, {"c", &small}}, {{2048, 2048}, {2048, 2048}}},
      {"a large page only for what needs one, then pages of the usual size",
       {{"a", &huge}, {"b", &large}, {"c", &large}, {"d", &small}}, {{2048, 2048}, {1024, 1024}, {1024, 1024}}},
      {"a picture the size of a usual page is a page of its own, not one its padding would need",
       {{"a", &small}, {"b", &backdrop}}, {{1024, 1024}, {64, 64}}},
      {"a power-of-two picture packed alone is a page of its own", {{"a", &card}}, {{256, 256}}},
      {"two of them share a padded page", {{"a", &card}, {"b", &card}}, {{1024, 512}}},
  };
  for (const Case &c : cases) {
    sf::Atlas atlas;
    atlas.Add(c.batch);
    std::vector<std::pair<int, int>> sizes;
    for (const sf::AtlasPage &page : atlas.Pages()) {
      sizes.emplace_back(page.width, page.height);
    }
    // The order of pages counts too: the backdrop's page is expected before the small picture's,
    // although the small one comes first in the batch.
    EXPECT_EQ(sizes, c.pages) << c.what;
    // Sizes alone would not show a picture that was dropped, so each name is looked up as well.
    for (const auto &[name, picture] : c.batch) {
      EXPECT_NE(atlas.Find(name), nullptr) << c.what << ": " << name;
    }
  }
}

TEST(Atlas, APageOfItsOwnIsThePictureEdgeToEdge) {
  sf::Picture backdrop = Square(1024, 0);
  for (size_t i = 0; i < backdrop.pixels.size(); ++i) {
    // Dividing by 4 gives the four bytes of a pixel the same value. As 1024 is not a multiple of
    // 251, each row starts 20 further on than the one above (1024 - 4 * 251), so shifted or
    // swapped rows would not compare equal.
    backdrop.pixels[i] = static_cast<uint8_t>(i / 4 % 251);
  }
  std::vector<size_t> filledPages;
  sf::Atlas atlas;
  // The callback gets a page's index and the names placed on it; the list checked below shows it
  // ran once, for page 0.
  atlas.Add({{"backdrop", &backdrop}}, [&](const size_t page, const std::vector<std::string> &names) {
    filledPages.push_back(page);
    EXPECT_EQ(names, std::vector<std::string>{"backdrop"});
  });
  EXPECT_EQ(filledPages, std::vector<size_t>{0});
  const sf::AtlasEntry &entry = *atlas.Find("backdrop");
  EXPECT_EQ(entry.page, 0);
  EXPECT_EQ(std::vector<float>({entry.u0, entry.v0, entry.u1, entry.v1}), std::vector<float>({0.0f, 0.0f, 1.0f, 1.0f}));
  // Byte for byte the same, so no padding, scaling or flipping took place.
  EXPECT_EQ(atlas.Pages()[0].pixels, backdrop.pixels);
}

TEST(Atlas, ALaterBatchGoesOntoNewPagesAndLeavesTheUploadedOnesAlone) {
  const sf::Picture dark = Square(30, 10);
  const sf::Picture light = Square(30, 200);
  sf::Atlas atlas;
  atlas.Add({{"first", &dark}, {"moved", &dark}});
  // A copy rather than a pointer, so the later comparison is with the values from before the
  // second batch.
  const sf::AtlasEntry before = *atlas.Find("first");
  // With its pixels released, page 0 has nothing left in memory to draw into, so the next batch
  // has to open a page of its own.
  atlas.ReleasePixels(0);
  EXPECT_TRUE(atlas.Pages()[0].pixels.empty());

  // The name "moved" is in both batches, and the later picture must take it over: its entry then
  // points to page 1 and to the light square.
  atlas.Add({{"second", &light}, {"moved", &light}});
  ASSERT_EQ(atlas.Pages().size(), 2u);
  const sf::AtlasEntry *first = atlas.Find("first");
  EXPECT_EQ(first->page, 0);
  EXPECT_EQ(first->u0, before.u0);
  EXPECT_EQ(first->v1, before.v1);
  EXPECT_EQ(atlas.Find("second")->page, 1);
  EXPECT_EQ(atlas.Find("moved")->page, 1);
  EXPECT_EQ(atlas.Find("moved")->picture, &light);
  // The picture's own pixels, with its edges repeated into the padding.
  const sf::AtlasPage &page = atlas.Pages()[1];
  const sf::AtlasEntry &second = *atlas.Find("second");
  // The entry's corner is the picture's first pixel, so stepping back by the padding lands on the
  // outer corner of its border. Page sides are powers of two, so a whole pixel divided by the side
  // and multiplied back is exact and the cast does not slip to the pixel before.
  const int x = static_cast<int>(second.u0 * static_cast<float>(page.width)) - sf::Atlas::Padding;
  const int y = static_cast<int>(second.v0 * static_cast<float>(page.height)) - sf::Atlas::Padding;
  // The border holds the light square's 200; an unfilled border would not.
  EXPECT_EQ(page.pixels[(static_cast<size_t>(y) * page.width + x) * 4], 200);
}

TEST(Font, RareGlyphsAreMadeWhenFirstShown) {
  sf::Font font;
  ASSERT_TRUE(font.Load(sf::Font::SystemPath(sf::Font::RegularFile), "atlas test/"));
  // Read as a baseline because the set of glyphs is shared by fonts loaded with the same file and
  // prefix. The steps below rely on the accented letter not having been shown through that set
  // before.
  const size_t made = font.Pictures().size();
  EXPECT_NE(font.Find('A').pictureName, "");
  EXPECT_EQ(font.Pictures().size(), made) << "plain letters are made when the font loads";

  const sf::Glyph &accent = font.Find(0x00e9); // é
  // A glyph's picture is named by the prefix given to Load and the code point in decimal: 0xe9 is
  // 233.
  EXPECT_EQ(accent.pictureName, "atlas test/233");
  EXPECT_GT(accent.advance, 0.3f);
  ASSERT_EQ(font.Pictures().size(), made + 1);
  EXPECT_EQ(font.Pictures().back().first, accent.pictureName);
  font.Find(0x00e9);
  EXPECT_EQ(font.Pictures().size(), made + 1) << "made once";
  // A glyph outside the repertoire shows as the question mark.
  EXPECT_EQ(font.Find(0x4e2d).pictureName, font.Find('?').pictureName);

  sf::Font again;
  ASSERT_TRUE(again.Load(sf::Font::SystemPath(sf::Font::RegularFile), "atlas test/"));
  // Compares addresses, not contents: both fonts must refer to the very same list.
  EXPECT_EQ(&again.Pictures(), &font.Pictures()) << "one set of glyphs per font in the process";
}
} // namespace
