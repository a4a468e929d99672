/*
 * Keeps registered pictures in one process-wide ordered map, so names come out sorted, and counts
 * registrations so that a user can compare numbers instead of contents.
 */
#include "platform/picture.h"

#include <map>

namespace sf {

namespace {
struct Store {
  std::map<std::string, Picture> pictures;
  uint64_t generation = 0;
};

Store &TheStore() {
  static Store store;
  return store;
}
} // namespace

void Pictures::Register(const std::string &name, Picture picture) {
  auto &store = TheStore();
  // A replaced picture reuses its map entry: pointers from Find stay valid but then show the new
  // contents.
  store.pictures[name] = std::move(picture);
  ++store.generation;
}

const Picture *Pictures::Find(const std::string &name) {
  const auto &pictures = TheStore().pictures;
  const auto it = pictures.find(name);
  return it != pictures.end() ? &it->second : nullptr;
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

} // namespace sf
