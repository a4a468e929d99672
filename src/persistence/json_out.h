#pragma once
// Writing records as JSON, member by member in the order given. Progress files are compact;
// authored files are indented with one member or element per line.
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/float_text.h"
#include "platform/vec.h"

enum class JsonLayout { Compact, Indented };

template <typename Writer> class JsonOut {
public:
  JsonOut(Writer &writer, rapidjson::StringBuffer &buffer) : writer(writer), buffer(buffer) {}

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
    if constexpr (std::is_same_v<Writer, rapidjson::Writer<rapidjson::StringBuffer>>) {
      // Compact integer arrays go straight into the buffer (the explored map alone has 160000
      // entries); the writer takes the opening bracket for one whole value and adds the separators.
      writer.RawValue("[", 1, rapidjson::kArrayType);
      // Room for the longest int and its comma per value, taken at once; what is left over is
      // given back.
      constexpr size_t widest = 12;
      const size_t count = static_cast<size_t>(std::distance(std::begin(values), std::end(values)));
      char *const start = buffer.Push(count * widest + 1);
      char *at = start;
      bool first = true;
      for (const auto value : values) {
        if (!first) {
          *at++ = ',';
        }
        first = false;
        at = std::to_chars(at, at + widest, static_cast<int>(value)).ptr;
      }
      *at++ = ']';
      buffer.Pop(count * widest + 1 - static_cast<size_t>(at - start));
    } else {
      writer.StartArray();
      for (const auto value : values) {
        writer.Int(static_cast<int>(value));
      }
      writer.EndArray();
    }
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
  rapidjson::StringBuffer &buffer;
};

// Runs write(JsonOut&) with a writer of the layout and returns the text.
template <typename Write> std::string WriteJson(const JsonLayout layout, const Write &write) {
  rapidjson::StringBuffer buffer;
  if (layout == JsonLayout::Compact) {
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    JsonOut out(writer, buffer);
    write(out);
  } else {
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    JsonOut out(writer, buffer);
    write(out);
  }
  std::string text(buffer.GetString(), buffer.GetSize());
  if (layout == JsonLayout::Indented) {
    text += '\n';
  }
  return text;
}
