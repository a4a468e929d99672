/*
 * Keeps preferences in a process-wide map that is filled from the JSON file on first access.
 * Getters read the map and convert between int and float when the stored type differs from the one
 * asked for. Setters change the map and then write the whole of it back, and Reload drops it so
 * that the next access reads the file again.
 */
#include "platform/preferences.h"

#include <map>
#include <optional>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <variant>

#include "platform/files.h"
#include "platform/log.h"

namespace sf {

namespace {
using Value = std::variant<int, float>;

struct Store {
  // Without a value the file has not been read yet; an empty map means it was read and gave
  // nothing, and it is not read again.
  std::optional<std::map<std::string, Value>> values;
};
Store &TheStore() {
  static Store store;
  return store;
}

std::map<std::string, Value> ReadFile() {
  std::map<std::string, Value> values;
  const std::string path = Files::DataPath(Preferences::FileName);
  const auto text = Files::ReadAll(path);
  // No text simply means no stored values and is not logged, unlike text that fails to parse.
  if (!text) {
    return values;
  }
  rapidjson::Document document;
  document.Parse(text->c_str(), text->size());
  if (document.HasParseError() || !document.IsObject()) {
    Log::Error(path + ": not a preferences document; defaults are used");
    return values;
  }
  // Walked through a const view: clang finds comparing mutable member iterators ambiguous in C++20.
  const rapidjson::Value &root = document;
  for (const auto &member : root.GetObject()) {
    const std::string name = member.name.GetString();
    // Integers also satisfy IsNumber, so they are tested first: 3 is kept as an int, 3.5 as a
    // float. Members of other types are skipped and so are missing from the next write.
    if (member.value.IsInt()) {
      values[name] = member.value.GetInt();
    } else if (member.value.IsNumber()) {
      values[name] = member.value.GetFloat();
    }
  }
  return values;
}

std::map<std::string, Value> &Values() {
  auto &store = TheStore();
  if (!store.values) {
    store.values = ReadFile();
  }
  return *store.values;
}

void WriteFile() {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartObject();
  for (const auto &[name, value] : Values()) {
    writer.Key(name.c_str());
    if (std::holds_alternative<int>(value)) {
      writer.Int(std::get<int>(value));
    } else {
      // The writer gives a double a decimal point, so 2.0f is saved as 2.0 and comes back as a
      // float, not an int.
      writer.Double(static_cast<double>(std::get<float>(value)));
    }
  }
  writer.EndObject();
  Files::WriteAtomic(Files::DataPath(Preferences::FileName), buffer.GetString());
}
} // namespace

int Preferences::GetInt(const std::string &name, const int defaultValue) {
  const auto &values = Values();
  const auto it = values.find(name);
  if (it == values.end()) {
    return defaultValue;
  }
  // The cast cuts towards zero: a stored 2.9 reads as 2 and -2.9 as -2.
  return std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                  : static_cast<int>(std::get<float>(it->second));
}

float Preferences::GetFloat(const std::string &name, const float defaultValue) {
  const auto &values = Values();
  const auto it = values.find(name);
  if (it == values.end()) {
    return defaultValue;
  }
  // Integers beyond 2^24 may be rounded here: 16777217 reads as 16777216.
  return std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                    : static_cast<float>(std::get<int>(it->second));
}

bool Preferences::HasKey(const std::string &name) { return Values().count(name) != 0; }

void Preferences::SetInt(const std::string &name, const int value) {
  // Values() loads the file first if nothing is cached, so the full rewrite keeps the keys saved
  // earlier.
  Values()[name] = value;
  WriteFile();
}

void Preferences::SetFloat(const std::string &name, const float value) {
  Values()[name] = value;
  WriteFile();
}

void Preferences::Reload() { TheStore().values.reset(); }

} // namespace sf
