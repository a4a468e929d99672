#pragma once
// Every picture and animation of the game, made by code. Pictures come in families (the ships,
// the menu, one planet palette, one tutorial chapter ...), each made as a whole when a screen
// first needs it, or ahead of time on threads where the program has them.
#include <string>
#include <utility>
#include <vector>

#include "platform/picture.h"

using PictureList = std::vector<std::pair<std::string, sf::Picture>>;

class Art {
public:
  // Makes every picture (the same bytes on every run) without registering anything.
  static PictureList Build();
  // Registers every family and the animation sets; families already registered are kept.
  static void Load();
  // Registers the animation sets alone: their states and lengths drive the rules' timing, so the
  // galaxy needs them even where nothing is drawn.
  static void LoadAnimations();

  // The names of every family, in a fixed order.
  static std::vector<std::string> Families();
  // Makes one family's pictures without registering them; none for a name that is no family.
  static PictureList BuildFamily(const std::string &family);
  // The family whose pictures a picture name belongs to; empty when none does.
  static std::string FamilyOf(const std::string &pictureName);
  // Registers the named families, made side by side, and with them every family under way.
  static void Make(const std::vector<std::string> &families);
  // Starts making the named families on threads, to be registered by RegisterFinished or Make.
  // Without threads it does nothing: those families are made when first needed.
  static void StartMaking(const std::vector<std::string> &families);
  // Registers the families started earlier once all of them are done, without waiting.
  static void RegisterFinished();
  // Registers the families that hold any of these pictures, again for pictures whose pixels were
  // let go; false when none was left to make.
  static bool MakeHolding(const std::vector<std::string> &pictureNames);
};
