#pragma once
// Reading the members of parsed JSON into record fields. A missing member (or null) reads as its
// zero value; a member of the wrong kind stops the read with one line naming the file and field.
// Only the first failure is kept; later reads after a failure return zero values.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "persistence/read_result.h"
#include "platform/vec.h"

class JsonFields {
public:
  using Value = rapidjson::Value;

  explicit JsonFields(std::string fileName);

  // Names the member or element being read, for the messages, until the scope ends.
  class Scope {
  public:
    Scope(JsonFields &fields, std::string step);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

  private:
    JsonFields &fields;
  };
  Scope Enter(std::string_view member);
  Scope EnterElement(std::string_view member, size_t index);

  // Parses the text; on failure records why and returns false.
  bool Parse(rapidjson::Document &document, std::string_view text);

  // A nested object or array, or none when the member is missing or null.
  const Value *Object(const Value &object, std::string_view name);
  const Value *Array(const Value &object, std::string_view name);

  int Int(const Value &object, std::string_view name);
  bool Bool(const Value &object, std::string_view name);
  float Float(const Value &object, std::string_view name);
  std::string String(const Value &object, std::string_view name);
  sf::Vec2 Vec2(const Value &object, std::string_view name);
  std::vector<std::string> Strings(const Value &object, std::string_view name);
  std::vector<float> Floats(const Value &object, std::string_view name);

  // Exactly N elements; a missing array has the wrong length too.
  template <size_t N> std::array<int, N> Ints(const Value &object, std::string_view name);
  template <size_t N> std::array<bool, N> Bools(const Value &object, std::string_view name);

  // Calls readOne(element) for each element of a list member, each named for the messages;
  // stops at the first failure or at an element that is not an object.
  template <typename ReadOne> void EachObject(const Value &object, std::string_view name, const ReadOne &readOne);

  // The value clamped into [low, high], with a notice when it had to move.
  int Clamped(int value, int low, int high, std::string_view name);
  float Clamped(float value, float low, float high, std::string_view name);
  // Fails unless low <= value <= high (enumerations and indexes).
  void RequireRange(int value, int low, int high, std::string_view name);

  void Fail(std::string_view name, std::string_view reason);
  void Notice(std::string_view name, std::string_view text);

  bool Failed() const { return !error.empty(); }
  const std::string &Error() const { return error; }
  std::vector<std::string> &Notices() { return notices; }
  const std::string &FileName() const { return fileName; }

private:
  const Value *Member(const Value &object, std::string_view name);
  std::string FieldName(std::string_view name) const;
  bool ElementCount(const Value *array, size_t count, std::string_view name, std::string_view kind);
  int IntElement(const Value &element, std::string_view name, size_t index);
  bool BoolElement(const Value &element, std::string_view name, size_t index);

  std::string fileName;
  std::vector<std::string> path;
  std::string error;
  std::vector<std::string> notices;
};

template <size_t N> std::array<int, N> JsonFields::Ints(const Value &object, const std::string_view name) {
  std::array<int, N> values{};
  const Value *array = Array(object, name);
  if (!ElementCount(array, N, name, "integers")) {
    return values;
  }
  for (size_t i = 0; i < N; ++i) {
    values[i] = IntElement((*array)[static_cast<rapidjson::SizeType>(i)], name, i);
  }
  return values;
}

template <size_t N> std::array<bool, N> JsonFields::Bools(const Value &object, const std::string_view name) {
  std::array<bool, N> values{};
  const Value *array = Array(object, name);
  if (!ElementCount(array, N, name, "booleans")) {
    return values;
  }
  for (size_t i = 0; i < N; ++i) {
    values[i] = BoolElement((*array)[static_cast<rapidjson::SizeType>(i)], name, i);
  }
  return values;
}

template <typename ReadOne>
void JsonFields::EachObject(const Value &object, const std::string_view name, const ReadOne &readOne) {
  const Value *array = Array(object, name);
  if (array == nullptr) {
    return;
  }
  for (rapidjson::SizeType i = 0; i < array->Size() && !Failed(); ++i) {
    const Scope scope = EnterElement(name, i);
    const Value &element = (*array)[i];
    if (!element.IsObject()) {
      Fail("", "expected an object");
      return;
    }
    readOne(element);
  }
}

// Parses a document and reads its record with read(fields, document); the record (and its
// notices) is given only when nothing failed, else the one error line.
template <typename Record, typename Read>
ReadResult<Record> ReadDocument(const std::string_view text, const std::string &fileName, const Read &read) {
  ReadResult<Record> result;
  JsonFields fields(fileName);
  rapidjson::Document document;
  if (fields.Parse(document, text)) {
    Record record = read(fields, document);
    if (!fields.Failed()) {
      result.value = std::move(record);
      result.notices = std::move(fields.Notices());
    }
  }
  result.error = fields.Error();
  return result;
}
