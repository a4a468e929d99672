#include "persistence/achievement_document.h"

#include "persistence/json_fields.h"
#include "persistence/json_out.h"

namespace {
// Far more galaxies than there are to win; a longer record is refused as soon as it is seen.
const sf::JsonLimits RecordLimits{.elements = 10000};
} // namespace

ReadResult<SaveData::Achievement> ReadAchievement(const std::string_view text, const std::string &fileName) {
  return ReadDocument<SaveData::Achievement>(text, fileName, [](JsonFields &fields, const JsonFields::Value &document) {
    SaveData::Achievement achievement;
    achievement.ClearedGalaxies = fields.Strings(document, "ClearedGalaxies");
    return achievement;
  }, RecordLimits);
}

std::string WriteAchievement(const SaveData::Achievement &achievement) {
  return WriteJson(JsonLayout::Compact, [&achievement](auto &out) {
    out.StartObject();
    out.Key("ClearedGalaxies");
    out.Strings(achievement.ClearedGalaxies);
    out.EndObject();
  });
}
