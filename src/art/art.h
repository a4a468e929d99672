#pragma once
// Every picture and animation of the game, made by code at start-up.
#include <string>
#include <utility>
#include <vector>

#include "platform/picture.h"

using PictureList = std::vector<std::pair<std::string, sf::Picture>>;

class Art {
public:
  // Makes every picture (the same bytes on every run) without registering anything.
  static PictureList Build();
  // Registers the pictures and animation sets once; later calls do nothing.
  static void Load();
  // Registers the animation sets alone: their states and lengths drive the rules' timing, so the
  // galaxy needs them even where nothing is drawn.
  static void LoadAnimations();
  static bool Loaded();
};
