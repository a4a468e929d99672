/*
 * Keeps one fixed table of picture families and, beside it, one progress entry per family. A
 * family goes from untouched to being made, when Start stores a future, and then to registered,
 * when Register takes the result and hands the pictures over by name. Build and BuildFamily run
 * the makers without touching that progress. The progress entries have no lock, so the calls that
 * use them belong on one thread; a worker only fills the list it returns.
 */
#include "art/art.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>

#include "art/art_parts.h"
#include "platform/picture.h"
#include "platform/tasks.h"
#include "world/picture_names.h"

namespace {
using Maker = std::function<void(PictureList &)>;

struct Family {
  std::string name;
  Maker make;
  // Picture names the family holds: each claim is a name or the start of names; the longest
  // claim that fits a picture decides its family.
  std::vector<std::string> claims;
};

std::vector<Family> MakeTable() {
  std::vector<Family> table = {
      {"ships", AddShipPictures, {"ship/", "probe/", "cargo", "station/", "badge/"}},
      {"backdrop", AddBackdropPictures, {"background/"}},
      {"hazards", AddHazardPictures, {"asteroid/", "blackhole/"}},
      {"effects", AddEffectPictures, {"fx/"}},
      {"markers", AddMarkerPictures, {"marker/", "mask/", "minimap/", "warp/"}},
      {"interface", AddInterfacePictures, {"ui/", "icon/", PictureNames::MinimapFrame}},
      {"hud", AddHudPictures, {"ui/resource_row/", PictureNames::IconAlert}},
      {"planet_screen", AddPlanetScreenPictures, {"planet_screen/", PictureNames::IconBack}},
      {"menu", AddMenuPictures,
       {"menu/", PictureNames::IconInfo, PictureNames::IconArrowLeft, PictureNames::IconArrowRight}},
  };
  for (int index = 0; index < PictureNames::PlanetSpriteCount; ++index) {
    const std::string name = "planet/" + std::to_string(index);
    // The closing slash marks the claim as a prefix and keeps "planet/1/" from fitting a name that
    // starts with "planet/10/".
    table.push_back({name, [index](PictureList &out) { AddPlanetPictures(out, index); }, {name + "/"}});
  }
  for (int index = 0; index < PictureNames::MenuGalaxyImageCount; ++index) {
    const std::string name = PictureNames::MenuGalaxy(index);
    table.push_back({name, [index](PictureList &out) { AddMenuCardPicture(out, index); }, {name}});
  }
  for (int chapter = 0; chapter < PictureNames::TutorialChapterCount; ++chapter) {
    const std::string name = "tutorial/" + std::to_string(chapter);
    table.push_back({name, [chapter](PictureList &out) { AddTutorialPictures(out, chapter); }, {name + "/"}});
  }
  return table;
}

// Built on first use and constant afterwards, so running tasks can hold references to its makers,
// and an index means the same family here and in FamilyProgress.
const std::vector<Family> &Table() {
  static const std::vector<Family> table = MakeTable();
  return table;
}

PictureList Run(const Maker &maker) {
  PictureList list;
  maker(list);
  return list;
}

// Where each family stands in this process: registered, or being made.
struct Progress {
  bool registered = false;
  // Valid from Start until Register calls get(), which empties it; that is what allows a family to
  // be made a second time.
  std::future<PictureList> making;
};

std::vector<Progress> &FamilyProgress() {
  // Sized once from the table and not resized, so references to its entries stay good.
  static std::vector<Progress> progress(Table().size());
  return progress;
}

bool animationsLoaded = false;

int IndexOf(const std::string &family) {
  const auto &table = Table();
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].name == family) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Does nothing for a family that is registered or already under way, so asking twice costs no
// second run.
void Start(const size_t index, const std::launch launch) {
  Progress &progress = FamilyProgress()[index];
  if (!progress.registered && !progress.making.valid()) {
    progress.making = std::async(launch, Run, std::cref(Table()[index].make));
  }
}

void Register(const size_t index) {
  Progress &progress = FamilyProgress()[index];
  if (progress.registered || !progress.making.valid()) {
    return;
  }
  // get() waits for a maker still running on a thread, or runs a deferred one right here on the
  // calling thread.
  for (auto &[name, picture] : progress.making.get()) {
    sf::Pictures::Register(name, std::move(picture));
  }
  progress.registered = true;
}

// Families already under way are waited for and registered with these, so they all reach the
// atlas as one batch.
void MakeIndices(const std::vector<size_t> &indices) {
  // All are started before the first is waited for; starting and registering in one loop would
  // make them one after another.
  for (const size_t index : indices) {
    Start(index, sf::TaskLaunch);
  }
  for (size_t index = 0; index < FamilyProgress().size(); ++index) {
    const bool asked = std::find(indices.begin(), indices.end(), index) != indices.end();
    const std::future<PictureList> &making = FamilyProgress()[index].making;
    // valid() comes first because wait_for needs a future that holds a task. A deferred task has
    // not begun, so it counts only if it was asked for.
    const bool underWay = making.valid() && making.wait_for(std::chrono::seconds(0)) != std::future_status::deferred;
    if (asked || underWay) {
      Register(index);
    }
  }
}
} // namespace

// The families are independent, so they are made side by side; their results are joined in a
// fixed order, which keeps the output the same however the threads run.
PictureList Art::Build() {
  std::vector<std::future<PictureList>> parts;
  for (const Family &family : Table()) {
    parts.push_back(std::async(sf::TaskLaunch, Run, std::cref(family.make)));
  }
  PictureList pictures;
  // Taken in table order, not in the order the tasks finish.
  for (auto &part : parts) {
    for (auto &entry : part.get()) {
      pictures.push_back(std::move(entry));
    }
  }
  return pictures;
}

void Art::Load() {
  Make(Families());
  LoadAnimations();
}

void Art::LoadAnimations() {
  if (animationsLoaded) {
    return;
  }
  RegisterAnimationSets();
  animationsLoaded = true;
}

std::vector<std::string> Art::Families() {
  std::vector<std::string> names;
  for (const Family &family : Table()) {
    names.push_back(family.name);
  }
  return names;
}

PictureList Art::BuildFamily(const std::string &family) {
  const int index = IndexOf(family);
  return index >= 0 ? Run(Table()[static_cast<size_t>(index)].make) : PictureList{};
}

std::string Art::FamilyOf(const std::string &pictureName) {
  const Family *best = nullptr;
  size_t bestLength = 0;
  for (const Family &family : Table()) {
    for (const std::string &claim : family.claims) {
      // A claim ending in a slash fits as a prefix; one without must equal the whole name.
      const bool fits = claim.back() == '/' ? pictureName.rfind(claim, 0) == 0 : pictureName == claim;
      // A picture under "ui/resource_row/" fits the interface claim "ui/" with 3 characters and
      // the hud claim with 16, so it goes to hud. On equal lengths the earlier family stays.
      if (fits && claim.size() > bestLength) {
        best = &family;
        bestLength = claim.size();
      }
    }
  }
  return best != nullptr ? best->name : std::string();
}

void Art::Make(const std::vector<std::string> &families) {
  std::vector<size_t> indices;
  for (const std::string &family : families) {
    // Names that are no family are skipped without a report.
    if (const int index = IndexOf(family); index >= 0) {
      indices.push_back(static_cast<size_t>(index));
    }
  }
  MakeIndices(indices);
}

void Art::StartMaking(const std::vector<std::string> &families) {
  // RegisterFinished treats a deferred task as not ready, so one stored here would hold back all
  // the others until Make or MakeHolding asked for it.
  if (sf::TaskLaunch != std::launch::async) {
    return;
  }
  for (const std::string &family : families) {
    if (const int index = IndexOf(family); index >= 0) {
      Start(static_cast<size_t>(index), std::launch::async);
    }
  }
}

void Art::RegisterFinished() {
  auto &families = FamilyProgress();
  // A family never started, or already taken by Register, has no valid future and so does not hold
  // up the batch.
  const auto unfinished = [](Progress &progress) {
    return progress.making.valid() && progress.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  };
  // All at once, so they go onto the atlas as one batch.
  if (std::any_of(families.begin(), families.end(), unfinished)) {
    return;
  }
  for (size_t i = 0; i < families.size(); ++i) {
    Register(i);
  }
}

bool Art::MakeHolding(const std::vector<std::string> &pictureNames) {
  std::vector<size_t> indices;
  for (const std::string &name : pictureNames) {
    const int index = IndexOf(FamilyOf(name));
    // Skips names without a family, and families already chosen through an earlier name.
    if (index < 0 || std::find(indices.begin(), indices.end(), static_cast<size_t>(index)) != indices.end()) {
      continue;
    }
    Progress &progress = FamilyProgress()[static_cast<size_t>(index)];
    // Pixels let go once uploaded come back from their family when asked for again.
    const sf::Picture *picture = sf::Pictures::Find(name);
    // Start and Register pass over registered families, so the flag must be cleared first; the
    // whole family is then made again, not just this picture. Each name is tested until its family
    // is chosen, so one emptied picture is enough even if an earlier name still had its pixels.
    if (progress.registered && picture != nullptr && picture->pixels.empty()) {
      progress.registered = false;
    }
    if (!progress.registered) {
      indices.push_back(static_cast<size_t>(index));
    }
  }
  MakeIndices(indices);
  // Also true when the families were already under way and only had to be waited for.
  return !indices.empty();
}
