#pragma once
// The picture makers of the art module, one per family; each appends named pictures.
#include "art/art.h"

// The three types of one sprite index.
void AddPlanetPictures(PictureList &out, int spriteIndex);
// The nebula and stars behind every screen.
void AddBackdropPictures(PictureList &out);
// Asteroid belts and the black hole.
void AddHazardPictures(PictureList &out);
void AddShipPictures(PictureList &out);
void AddEffectPictures(PictureList &out);
void AddMarkerPictures(PictureList &out);
void AddInterfacePictures(PictureList &out);
void AddPlanetScreenPictures(PictureList &out);
void AddHudPictures(PictureList &out);
void AddMenuPictures(PictureList &out);
// One galaxy card of the menu: a family of its own, as the menu shows only a few at once.
void AddMenuCardPicture(PictureList &out, int imageIndex);
// The pages of one tutorial chapter.
void AddTutorialPictures(PictureList &out, int chapter);
void RegisterAnimationSets();

// Frame names of the animated pictures, shared by the makers and the animation sets.
struct FrameNames {
  static std::string Frame(const std::string &base, const int index) { return base + "/" + std::to_string(index); }
};
