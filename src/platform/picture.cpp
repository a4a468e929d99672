/*
 * Keeps pictures in one process-wide map ordered by name and stamps each with the value a shared
 * counter had at its registration. A renderer that remembers the counter can later ask only for
 * the names stamped after it. Pixel memory can be dropped while the entry and its size stay, and a
 * stored maker function is the way to get missing names registered.
 */
#include "platform/picture.h"

#include <map>

namespace sf {

namespace {
struct Stored {
  Picture picture;
  uint64_t generation = 0;
};

struct Store {
  std::map<std::string, Stored> pictures;
  uint64_t generation = 0;
  Pictures::Maker maker;
  bool releaseUploaded = false;
};

Store &TheStore() {
  static Store store;
  return store;
}
} // namespace

void Pictures::Register(const std::string &name, Picture picture) {
  auto &store = TheStore();
  ++store.generation;
  // The counter rises first, so the first picture is stamped 1 and NamesSince(0) lists it.
  // Registering a name again renews its stamp.
  store.pictures[name] = {std::move(picture), store.generation};
}

const Picture *Pictures::Find(const std::string &name) {
  const auto &pictures = TheStore().pictures;
  const auto it = pictures.find(name);
  return it != pictures.end() ? &it->second.picture : nullptr;
}

std::vector<std::string> Pictures::Names() {
  std::vector<std::string> names;
  for (const auto &[name, picture] : TheStore().pictures) {
    names.push_back(name);
  }
  return names;
}

size_t Pictures::Count() { return TheStore().pictures.size(); }

uint64_t Pictures::Generation() { return TheStore().generation; }

std::vector<std::string> Pictures::NamesSince(const uint64_t generation) {
  std::vector<std::string> names;
  for (const auto &[name, stored] : TheStore().pictures) {
    if (stored.generation > generation) {
      names.push_back(name);
    }
  }
  return names;
}

void Pictures::SetReleaseUploaded(const bool release) { TheStore().releaseUploaded = release; }

bool Pictures::ReleasesUploaded() { return TheStore().releaseUploaded; }

void Pictures::ReleasePixels(const std::string &name) {
  auto &pictures = TheStore().pictures;
  if (const auto it = pictures.find(name); it != pictures.end()) {
    // Swapping with an empty temporary hands the memory back, where clear() would keep the
    // capacity. The stamp is unchanged, so NamesSince does not report the picture.
    std::vector<uint8_t>().swap(it->second.picture.pixels);
  }
}

void Pictures::SetMaker(Maker maker) { TheStore().maker = std::move(maker); }

bool Pictures::MakeMissing(const std::vector<std::string> &names) {
  const Maker &maker = TheStore().maker;
  return maker && !names.empty() && maker(names);
}

} // namespace sf
