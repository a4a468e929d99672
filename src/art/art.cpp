#include "art/art.h"

#include <functional>
#include <future>

#include "art/art_parts.h"
#include "art/picture_names.h"
#include "platform/tasks.h"

namespace {
bool loaded = false;
bool animationsLoaded = false;

using Maker = std::function<void(PictureList &)>;

PictureList Run(const Maker &maker) {
  PictureList list;
  maker(list);
  return list;
}
} // namespace

// The families are independent, so they are made side by side; their results are joined in a
// fixed order, which keeps the output the same however the threads run.
PictureList Art::Build() {
  std::vector<Maker> makers = {AddShipPictures, AddSpacePictures, AddEffectPictures, AddMarkerPictures,
                               AddInterfacePictures, AddHudPictures,
                               AddPlanetScreenPictures, AddMenuPictures};
  for (int index = 0; index < PictureNames::PlanetSpriteCount; ++index) {
    makers.emplace_back([index](PictureList &out) { AddPlanetPictures(out, index); });
  }
  for (int chapter = 0; chapter < PictureNames::TutorialChapterCount; ++chapter) {
    makers.emplace_back([chapter](PictureList &out) { AddTutorialPictures(out, chapter); });
  }
  std::vector<std::future<PictureList>> parts;
  for (const Maker &maker : makers) {
    parts.push_back(std::async(sf::TaskLaunch, Run, std::cref(maker)));
  }
  PictureList pictures;
  for (auto &part : parts) {
    for (auto &entry : part.get()) {
      pictures.push_back(std::move(entry));
    }
  }
  return pictures;
}

void Art::Load() {
  if (loaded) {
    return;
  }
  for (auto &[name, picture] : Build()) {
    sf::Pictures::Register(name, std::move(picture));
  }
  LoadAnimations();
  loaded = true;
}

void Art::LoadAnimations() {
  if (animationsLoaded) {
    return;
  }
  RegisterAnimationSets();
  animationsLoaded = true;
}

bool Art::Loaded() { return loaded; }
