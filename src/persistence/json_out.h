#pragma once
// Writing records as JSON, member by member in the order given. Progress files are compact;
// authored files are indented with one member or element per line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/float_text.h"
#include "platform/vec.h"

enum class JsonLayout { Compact, Indented };

template <typename Writer> class JsonOut {
public:
  explicit JsonOut(Writer &writer) : writer(writer) {}

  void Key(const std::string_view name) { writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size())); }
  void Int(const int value) { writer.Int(value); }
  void Bool(const bool value) { writer.Bool(value); }
  // Through the one float helper, so every float reads back to the same 32-bit value.
  void Float(const float value) {
    const std::string text = sf::FloatToText(value);
    writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
  }
  void String(const std::string_view value) {
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
  }
  void Vec2(const sf::Vec2 value) {
    writer.StartObject();
    Key("x");
    Float(value.x);
    Key("y");
    Float(value.y);
    writer.EndObject();
  }
  template <typename Range> void Ints(const Range &values) {
    writer.StartArray();
    for (const auto value : values) {
      writer.Int(static_cast<int>(value));
    }
    writer.EndArray();
  }
  template <typename Range> void Bools(const Range &values) {
    writer.StartArray();
    for (const bool value : values) {
      writer.Bool(value);
    }
    writer.EndArray();
  }
  template <typename Range> void Floats(const Range &values) {
    writer.StartArray();
    for (const float value : values) {
      Float(value);
    }
    writer.EndArray();
  }
  void Strings(const std::vector<std::string> &values) {
    writer.StartArray();
    for (const std::string &value : values) {
      String(value);
    }
    writer.EndArray();
  }
  void StartObject() { writer.StartObject(); }
  void EndObject() { writer.EndObject(); }
  void StartArray() { writer.StartArray(); }
  void EndArray() { writer.EndArray(); }

private:
  Writer &writer;
};

// Runs write(JsonOut&) with a writer of the layout and returns the text.
template <typename Write> std::string WriteJson(const JsonLayout layout, const Write &write) {
  rapidjson::StringBuffer buffer;
  if (layout == JsonLayout::Compact) {
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    JsonOut out(writer);
    write(out);
  } else {
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    JsonOut out(writer);
    write(out);
  }
  std::string text(buffer.GetString(), buffer.GetSize());
  if (layout == JsonLayout::Indented) {
    text += '\n';
  }
  return text;
}
