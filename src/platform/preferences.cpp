/*
 * Holds the preferences in a map that is filled from the JSON file at the first access and then
 * answers every read from memory. A setter changes the map and rewrites the whole file from it, so
 * anything the reader skipped is gone from the file after the next successful write. Numbers keep
 * their kind, int or float, and a getter of the other kind converts.
 */
#include "platform/preferences.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <variant>

#include "platform/files.h"
#include "platform/json_parse.h"
#include "platform/log.h"

namespace sf {

namespace {
using Value = std::variant<int, float>;

// A handful of numbers; anything larger is not ours.
const JsonLimits PreferencesLimits{.depth = 4, .values = 10000, .elements = 1000};

struct Store {
  // Empty means the file has not been read yet; an empty map means it was read and gave no values,
  // so it is not read again.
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
  if (!text) {
    return values;
  }
  rapidjson::Document document;
  const std::optional<JsonParseFailure> failure = ParseJson(document, *text, PreferencesLimits);
  if (failure || !document.IsObject()) {
    Log::Error(path + ": not a preferences document" + (failure ? " (" + failure->reason + ")" : std::string()) +
               "; defaults are used");
    return values;
  }
  // Walked through a const view: clang finds comparing mutable member iterators ambiguous in C++20.
  const rapidjson::Value &root = document;
  for (const auto &member : root.GetObject()) {
    const std::string name = member.name.GetString();
    // Held to what the value's type can hold, so no reader meets an infinity or an overflow.
    if (member.value.IsInt()) {
      values[name] = member.value.GetInt();
    } else if (member.value.IsInt64() || member.value.IsUint64()) {
      // Whole numbers beyond int go to the nearer end: 3000000000 is read as INT_MAX and
      // -3000000000 as INT_MIN.
      values[name] = member.value.IsInt64() && member.value.GetInt64() < 0 ? INT_MIN : INT_MAX;
    } else if (member.value.IsNumber()) {
      // Clamped while still a double, so 1e300 becomes FLT_MAX. Members that are not numbers match
      // no branch and are skipped.
      values[name] = static_cast<float>(std::clamp(member.value.GetDouble(), -static_cast<double>(FLT_MAX),
                                                   static_cast<double>(FLT_MAX)));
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

// The file is replaced only by a whole document: a value the writer refuses (an infinity) leaves
// the file as it was.
void WriteFile() {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  bool written = writer.StartObject();
  for (const auto &[name, value] : Values()) {
    // Once one call fails, the rest are skipped through the short circuit, and the check below
    // refuses the document.
    written = written && writer.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
    if (std::holds_alternative<int>(value)) {
      written = written && writer.Int(std::get<int>(value));
    } else {
      // RapidJSON writes a whole float with its fraction, 2.0 rather than 2, so it comes back as a
      // float and not as an int.
      written = written && writer.Double(static_cast<double>(std::get<float>(value)));
    }
  }
  written = written && writer.EndObject();
  const std::string path = Files::DataPath(Preferences::FileName);
  if (!written || !writer.IsComplete()) {
    Log::Error(path + ": the preferences hold a value that cannot be written; the file is left as it was");
    return;
  }
  Files::WriteAtomic(path, buffer.GetString());
}
} // namespace

int Preferences::GetInt(const std::string &name, const int defaultValue) {
  const auto &values = Values();
  const auto it = values.find(name);
  if (it == values.end()) {
    return defaultValue;
  }
  if (std::holds_alternative<int>(it->second)) {
    return std::get<int>(it->second);
  }
  // Held to the range of int: converting a float outside it is undefined.
  const float stored = std::get<float>(it->second);
  // 2147483648 is 2^31, one more than INT_MAX, which a float cannot hold exactly. The largest
  // float below it is 2147483520, which converts; values in range lose their fraction, so 2.9
  // gives 2.
  if (stored >= 2147483648.0f) {
    return INT_MAX;
  }
  return stored <= -2147483648.0f ? INT_MIN : static_cast<int>(stored);
}

float Preferences::GetFloat(const std::string &name, const float defaultValue) {
  const auto &values = Values();
  const auto it = values.find(name);
  if (it == values.end()) {
    return defaultValue;
  }
  return std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                    : static_cast<float>(std::get<int>(it->second));
}

bool Preferences::HasKey(const std::string &name) { return Values().count(name) != 0; }

void Preferences::SetInt(const std::string &name, const int value) {
  Values()[name] = value;
  WriteFile();
}

void Preferences::SetFloat(const std::string &name, const float value) {
  // Turned away before it enters the map: once in there, it would make every later WriteFile
  // refuse the document, whichever name was being set.
  if (!std::isfinite(value)) {
    Log::Error("preferences: " + name + " is not a finite number; not kept");
    return;
  }
  Values()[name] = value;
  WriteFile();
}

// Drops only the copy in memory. A value whose write did not succeed is lost with it.
void Preferences::Reload() { TheStore().values.reset(); }

} // namespace sf
