#pragma once
// Reading the members of parsed JSON into record fields. A missing member (or null) reads as its
// zero value; a member of the wrong kind is a failure naming the file and field. Reading for the
// game keeps only the first failure and reads nothing after it; reading for the checker reads on,
// keeps every failure and can tell which members no field asked for.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "persistence/read_result.h"
#include "platform/json_parse.h"
#include "platform/vec.h"

class JsonFields {
public:
  using Value = rapidjson::Value;

  explicit JsonFields(std::string fileName, ReadMode mode = ReadMode::FirstProblem);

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
  bool ParseText(rapidjson::Document &document, std::string_view text, const sf::JsonLimits &limits);

  // A nested object or array, or none when the member is missing or null.
  const Value *Object(const Value &object, std::string_view name);
  const Value *Array(const Value &object, std::string_view name);

  // Any number form whose value is a whole number in range: 100, 1e2, 100.0.
  int Int(const Value &object, std::string_view name);
  bool Bool(const Value &object, std::string_view name);
  float Float(const Value &object, std::string_view name);
  std::string String(const Value &object, std::string_view name);
  std::vector<std::string> Strings(const Value &object, std::string_view name);

  // Numbers held inside [low, high] as they are read, with a notice when one had to move: any
  // number, however large (1e400 reads as high).
  int Int(const Value &object, std::string_view name, int low, int high);
  float Float(const Value &object, std::string_view name, float low, float high);
  sf::Vec2 Vec2(const Value &object, std::string_view name, float low, float high);
  std::vector<float> Floats(const Value &object, std::string_view name, float low, float high);
  // Exactly N elements; a missing array has the wrong length too.
  template <size_t N> std::array<int, N> Ints(const Value &object, std::string_view name, int low, int high);
  template <size_t N> std::array<bool, N> Bools(const Value &object, std::string_view name);

  // Calls readOne(element) for each element of a list member, each named for the messages; an
  // element that is not an object is a failure.
  template <typename ReadOne> void EachObject(const Value &object, std::string_view name, const ReadOne &readOne);

  // The value held inside [low, high], with a notice when it had to move.
  float Clamped(float value, float low, float high, std::string_view name);
  // Fails unless low <= value <= high (enumerations and indexes).
  void RequireRange(int value, int low, int high, std::string_view name);

  void Fail(std::string_view name, std::string_view reason);
  void Notice(std::string_view name, std::string_view text);

  bool Failed() const { return !errors.empty(); }
  // True when reading should go no further: after a failure, unless reading for every problem.
  bool Stopped() const { return Failed() && mode == ReadMode::FirstProblem; }
  std::vector<std::string> &Errors() { return errors; }
  std::vector<std::string> &Notices() { return notices; }
  const std::string &FileName() const { return fileName; }

  // Reading for every problem: a line for each member of an object that was read whose name no
  // field asked for (a misspelling reads as a missing member, so as zero), in document order.
  std::vector<std::string> UnknownMembers(const Value &document) const;

private:
  const Value *Member(const Value &object, std::string_view name);
  std::string FieldName(std::string_view name) const;
  bool ElementCount(const Value *array, size_t count, std::string_view name, std::string_view kind);
  // The value of a number member that must be whole; none (after a failure) otherwise.
  std::optional<double> WholeNumber(const Value &value, std::string_view name);
  int IntElement(const Value &element, std::string_view name, size_t index, int low, int high);
  bool BoolElement(const Value &element, std::string_view name, size_t index);
  double HeldInside(double value, double low, double high, std::string_view name);

  std::string fileName;
  ReadMode mode;
  std::vector<std::string> path;
  std::vector<std::string> errors;
  std::vector<std::string> notices;
  // Reading for every problem only: the objects read, the members found, the names not found.
  std::unordered_set<const Value *> objectsRead;
  std::unordered_set<const Value *> membersFound;
  std::unordered_map<const Value *, std::vector<std::string>> namesMissing;
};

template <size_t N>
std::array<int, N> JsonFields::Ints(const Value &object, const std::string_view name, const int low, const int high) {
  std::array<int, N> values{};
  const Value *array = Array(object, name);
  if (!ElementCount(array, N, name, "integers")) {
    return values;
  }
  for (size_t i = 0; i < N; ++i) {
    values[i] = IntElement((*array)[static_cast<rapidjson::SizeType>(i)], name, i, low, high);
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
  for (rapidjson::SizeType i = 0; i < array->Size() && !Stopped(); ++i) {
    const Scope scope = EnterElement(name, i);
    const Value &element = (*array)[i];
    if (!element.IsObject()) {
      Fail("", "expected an object");
      continue;
    }
    readOne(element);
  }
}

// Parses a document and reads its record with read(fields, document). Reading for the game, the
// record (and its notices) is given only when nothing failed, else the one error line; reading
// for every problem, the record is given whenever the text parsed, with every failure, and the
// members nothing read are among the notices.
template <typename Record, typename Read>
ReadResult<Record> ReadDocument(const std::string_view text, const std::string &fileName, const Read &read,
                                const sf::JsonLimits &limits = {}, const ReadMode mode = ReadMode::FirstProblem) {
  ReadResult<Record> result;
  JsonFields fields(fileName, mode);
  rapidjson::Document document;
  if (fields.ParseText(document, text, limits)) {
    Record record = read(fields, static_cast<const rapidjson::Value &>(document));
    if (!fields.Failed() || mode == ReadMode::EveryProblem) {
      result.value = std::move(record);
      result.notices = std::move(fields.Notices());
    }
    if (mode == ReadMode::EveryProblem) {
      for (std::string &line : fields.UnknownMembers(document)) {
        result.notices.push_back(std::move(line));
      }
    }
  }
  if (fields.Failed()) {
    result.error = fields.Errors().front();
  }
  result.errors = std::move(fields.Errors());
  return result;
}
