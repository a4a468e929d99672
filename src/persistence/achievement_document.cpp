#include "persistence/achievement_document.h"

#include "persistence/json_fields.h"
#include "persistence/json_out.h"

ReadResult<SaveData::Achievement> ReadAchievement(const std::string_view text, const std::string &fileName) {
  ReadResult<SaveData::Achievement> result;
  JsonFields fields(fileName);
  rapidjson::Document document;
  if (fields.Parse(document, text)) {
    SaveData::Achievement achievement;
    achievement.ClearedGalaxies = fields.Strings(document, "ClearedGalaxies");
    if (!fields.Failed()) {
      result.value = std::move(achievement);
    }
  }
  result.error = fields.Error();
  return result;
}

std::string WriteAchievement(const SaveData::Achievement &achievement) {
  return WriteJson(JsonLayout::Compact, [&achievement](auto &out) {
    out.StartObject();
    out.Key("ClearedGalaxies");
    out.Strings(achievement.ClearedGalaxies);
    out.EndObject();
  });
}
