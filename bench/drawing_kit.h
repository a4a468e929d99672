#pragma once
// What building a frame's draw list needs without a window: the pictures, both fonts and an atlas
// of all of them.
#include <string>
#include <utility>
#include <vector>

#include "art/art.h"
#include "platform/gl/atlas.h"
#include "platform/gl/font.h"
#include "platform/picture.h"

struct DrawingKit {
  sf::Font regular;
  sf::Font bold;
  sf::Atlas atlas;

  DrawingKit() {
    Art::Load();
    regular.Load(std::string(STARFOLD_FONT_DIR) + "/DejaVuSans.ttf", "\x01" "font/regular/");
    bold.Load(std::string(STARFOLD_FONT_DIR) + "/DejaVuSans-Bold.ttf", "\x01" "font/bold/");
    std::vector<std::pair<std::string, const sf::Picture *>> all;
    for (const std::string &name : sf::Pictures::Names()) {
      all.emplace_back(name, sf::Pictures::Find(name));
    }
    for (const sf::Font *font : {&regular, &bold}) {
      for (const auto &[name, picture] : font->Pictures()) {
        all.emplace_back(name, &picture);
      }
    }
    atlas.Add(all);
  }
};
