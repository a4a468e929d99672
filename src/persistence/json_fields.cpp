/*
 * Reads typed values out of parsed JSON and gathers what went wrong, each message carrying the
 * full path of its field. Once the text is parsed, the typed readers look their member up in one
 * shared function, check its kind, and report through Fail or Notice, which put the steps of the
 * open scopes before the name. When only the first problem counts, a recorded failure makes that
 * lookup return nothing, so the remaining fields fall back to defaults. When every problem counts,
 * the lookup also notes what was asked for and found, and UnknownMembers compares those notes with
 * the document after reading is done.
 */
#include "persistence/json_fields.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>

#include "platform/float_text.h"

JsonFields::JsonFields(std::string fileName, const ReadMode mode) : fileName(std::move(fileName)), mode(mode) {}

JsonFields::Scope::Scope(JsonFields &fields, std::string step) : fields(fields) {
  fields.path.push_back(std::move(step));
}

// Removes the last step, whichever it is, so scopes must end in the reverse order of their
// opening, as local variables do.
JsonFields::Scope::~Scope() { fields.path.pop_back(); }

// The scope is built directly in the caller's variable, as it cannot be copied, so there is one
// push and one pop. The caller has to keep it in a named variable; a discarded result would end at
// once and leave the messages without the step.
JsonFields::Scope JsonFields::Enter(const std::string_view member) { return Scope(*this, std::string(member)); }

JsonFields::Scope JsonFields::EnterElement(const std::string_view member, const size_t index) {
  return Scope(*this, std::string(member) + "[" + std::to_string(index) + "]");
}

namespace {

std::string Indexed(const std::string_view name, const size_t index) {
  return std::string(name) + "[" + std::to_string(index) + "]";
}

// A number as a notice shows it: whole numbers in full, others in the float's shortest form.
std::string NumberText(const double value) {
  // Infinities have to be caught before the cast to long long below, which is undefined for them.
  if (!std::isfinite(value)) {
    return value > 0 ? "a number beyond the double range" : "a negative number beyond the double range";
  }
  // Below 1e15 a double holds whole numbers exactly and they fit a long long, so 100.0 is shown as
  // 100.
  if (std::trunc(value) == value && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  if (std::fabs(value) <= FLT_MAX) {
    return sf::FloatToText(static_cast<float>(value));
  }
  // Only finite values too large for a float get here, such as 1e300, shown as 1e+300.
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// How many single-character edits turn one name into the other.
size_t EditDistance(const std::string_view a, const std::string_view b) {
  // One row of the edit distance table is enough: before pass i, row[j] is the distance from the
  // first i - 1 characters of a to the first j of b. The old value up and to the left is
  // overwritten during the pass, so diagonal carries it. Swapped letters cost two edits: "trun" is
  // 2 away from "turn".
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) {
    row[j] = j;
  }
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Misspellings this close are named as what was meant.
constexpr size_t NearestNameDistance = 3;

} // namespace

bool JsonFields::ParseText(rapidjson::Document &document, const std::string_view text, const sf::JsonLimits &limits) {
  if (const std::optional<sf::JsonParseFailure> failure = sf::ParseJson(document, text, limits)) {
    // Added directly rather than through Fail, because the parser names the field itself and no
    // scope is open yet. Without a field the line holds just the file and the reason.
    errors.push_back(fileName + ": " + (failure->field.empty() ? "" : failure->field + ": ") + failure->reason);
    return false;
  }
  // A bare array or number is valid JSON but has no members to look up, so it is refused here.
  if (!document.IsObject()) {
    errors.push_back(fileName + ": the document is not a JSON object");
    return false;
  }
  return true;
}

// The typed readers that take a member name get their value here, so the stop after a first
// failure is enforced in this one place.
const JsonFields::Value *JsonFields::Member(const Value &object, const std::string_view name) {
  if (Stopped() || !object.IsObject()) {
    return nullptr;
  }
  const auto found =
      object.FindMember(Value(rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size()))));
  // Noted before the null check below, so a member that is present but null counts as found and is
  // not reported as unknown. The notes are addresses inside the document, which must therefore
  // stay unchanged until UnknownMembers has run. Of two members with the same name only the first
  // is found, so the second is reported.
  if (mode == ReadMode::EveryProblem) {
    objectsRead.insert(&object);
    if (found == object.MemberEnd()) {
      namesMissing[&object].emplace_back(name);
    } else {
      membersFound.insert(&found->value);
    }
  }
  if (found == object.MemberEnd() || found->value.IsNull()) {
    return nullptr;
  }
  return &found->value;
}

std::vector<std::string> JsonFields::UnknownMembers(const Value &document) const {
  std::vector<std::string> lines;
  struct Visit {
    const Value *value;
    std::string field;
  };
  // Depth first and in document order, without recursion: the parser has bounded the depth.
  std::vector<Visit> pending{{&document, ""}};
  while (!pending.empty()) {
    const Visit visit = std::move(pending.back());
    pending.pop_back();
    std::vector<Visit> children;
    if (visit.value->IsObject()) {
      // An object that no reader looked into is not judged itself, but its children are still
      // visited.
      const bool read = objectsRead.count(visit.value) != 0;
      const auto missing = namesMissing.find(visit.value);
      for (const auto &member : visit.value->GetObject()) {
        const std::string_view name(member.name.GetString(), member.name.GetStringLength());
        const std::string field = visit.field.empty() ? std::string(name) : visit.field + "." + std::string(name);
        if (read && membersFound.count(&member.value) == 0) {
          std::string line = fileName + ": " + field + ": unknown member";
          if (missing != namesMissing.end()) {
            for (const std::string &meant : missing->second) {
              // The first name close enough is suggested, in the order the fields were asked for,
              // even if a later one is closer. With a limit of 3, "TurnCuont" (2 edits) still
              // leads to "TurnCount".
              if (EditDistance(name, meant) <= NearestNameDistance) {
                line += "; did you mean " + meant + "?";
                break;
              }
            }
          }
          lines.push_back(std::move(line));
          // The contents of an unknown member are skipped, so a misspelled object gives one line
          // rather than one for each member inside it.
          continue;
        }
        children.push_back({&member.value, field});
      }
    } else if (visit.value->IsArray()) {
      for (rapidjson::SizeType i = 0; i < visit.value->Size(); ++i) {
        const Value &element = (*visit.value)[i];
        if (element.IsObject() || element.IsArray()) {
          children.push_back({&element, Indexed(visit.field, i)});
        }
      }
    }
    // The list is used as a stack, so children go on in reverse and the first one comes off first.
    // That keeps the lines in document order.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      pending.push_back(std::move(*child));
    }
  }
  return lines;
}

const JsonFields::Value *JsonFields::Object(const Value &object, const std::string_view name) {
  // A null result means missing, null, stopped or of the wrong kind; only the last adds a failure,
  // so callers simply return their default.
  const Value *value = Member(object, name);
  if (value != nullptr && !value->IsObject()) {
    Fail(name, "expected an object");
    return nullptr;
  }
  return value;
}

const JsonFields::Value *JsonFields::Array(const Value &object, const std::string_view name) {
  const Value *value = Member(object, name);
  if (value != nullptr && !value->IsArray()) {
    Fail(name, "expected an array");
    return nullptr;
  }
  return value;
}

std::optional<double> JsonFields::WholeNumber(const Value &value, const std::string_view name) {
  if (!value.IsNumber()) {
    Fail(name, "expected an integer");
    return std::nullopt;
  }
  const double number = value.GetDouble();
  // An infinity is a whole number too large for any range, which holds it at its bound.
  if (std::isfinite(number) && std::trunc(number) != number) {
    Fail(name, NumberText(number) + " is not a whole number");
    return std::nullopt;
  }
  return number;
}

int JsonFields::Int(const Value &object, const std::string_view name) {
  const Value *value = Member(object, name);
  if (value == nullptr) {
    return 0;
  }
  // Plain integers take this short way. Forms such as 1e2 or 100.0 are stored as doubles and go
  // through WholeNumber.
  if (value->IsInt()) {
    return value->GetInt();
  }
  const std::optional<double> number = WholeNumber(*value, name);
  if (!number) {
    return 0;
  }
  // A double holds both limits exactly, so this comparison is exact and the cast below is defined.
  // An infinity passes WholeNumber but fails here, unlike in the ranged overload, which moves it
  // to a bound.
  if (*number < INT_MIN || *number > INT_MAX) {
    Fail(name, NumberText(*number) + " is outside the 32-bit integer range");
    return 0;
  }
  return static_cast<int>(*number);
}

int JsonFields::Int(const Value &object, const std::string_view name, const int low, const int high) {
  const Value *value = Member(object, name);
  if (value == nullptr) {
    // A missing member counts as 0 and is then held like a written one: with the range 1..10 it
    // reads as 1, with a notice. A member of the wrong kind gives a plain 0 instead, even outside
    // the range, since its failure is already recorded.
    return HeldInside(0, low, high, name);
  }
  const std::optional<double> number = WholeNumber(*value, name);
  return number ? static_cast<int>(HeldInside(*number, low, high, name)) : 0;
}

bool JsonFields::Bool(const Value &object, const std::string_view name) {
  const Value *value = Member(object, name);
  if (value == nullptr) {
    return false;
  }
  // The numbers 0 and 1 are not taken as false and true.
  if (!value->IsBool()) {
    Fail(name, "expected true or false");
    return false;
  }
  return value->GetBool();
}

float JsonFields::Float(const Value &object, const std::string_view name) {
  const Value *value = Member(object, name);
  if (value == nullptr) {
    return 0.0f;
  }
  if (!value->IsNumber()) {
    Fail(name, "expected a number");
    return 0.0f;
  }
  const double number = value->GetDouble();
  // Written as a negated test so that a NaN would fail too. Converting a finite double beyond the
  // float range is undefined, so the check has to come before the cast.
  if (!(std::fabs(number) <= FLT_MAX)) {
    Fail(name, "the number is too large for a 32-bit float");
    return 0.0f;
  }
  return static_cast<float>(number);
}

float JsonFields::Float(const Value &object, const std::string_view name, const float low, const float high) {
  const Value *value = Member(object, name);
  if (value == nullptr) {
    return static_cast<float>(HeldInside(0.0, low, high, name));
  }
  if (!value->IsNumber()) {
    Fail(name, "expected a number");
    return 0.0f;
  }
  // Held as a double first and narrowed afterwards, so 1e300 becomes high instead of reaching the
  // cast out of range.
  return static_cast<float>(HeldInside(value->GetDouble(), low, high, name));
}

std::string JsonFields::String(const Value &object, const std::string_view name) {
  const Value *value = Member(object, name);
  if (value == nullptr) {
    return {};
  }
  if (!value->IsString()) {
    Fail(name, "expected a string");
    return {};
  }
  return std::string(value->GetString(), value->GetStringLength());
}

sf::Vec2 JsonFields::Vec2(const Value &object, const std::string_view name, const float low, const float high) {
  const Value *value = Object(object, name);
  // A missing vector returns the default without looking at the range, whereas a missing x or y
  // inside a present one is read as 0 and held in it.
  if (value == nullptr) {
    return {};
  }
  // Makes the messages for the two coordinates read as name.x and name.y.
  const Scope scope = Enter(name);
  const float x = Float(*value, "x", low, high);
  const float y = Float(*value, "y", low, high);
  return {x, y};
}

std::vector<std::string> JsonFields::Strings(const Value &object, const std::string_view name) {
  std::vector<std::string> values;
  const Value *array = Array(object, name);
  if (array == nullptr) {
    return values;
  }
  values.reserve(array->Size());
  for (rapidjson::SizeType i = 0; i < array->Size(); ++i) {
    const Value &element = (*array)[i];
    if (!element.IsString()) {
      Fail(Indexed(name, i), "expected a string");
      // A bad element is left out, so the ones after it move down a place and the result can be
      // shorter than the array.
      continue;
    }
    values.emplace_back(element.GetString(), element.GetStringLength());
  }
  return values;
}

std::vector<float> JsonFields::Floats(const Value &object, const std::string_view name, const float low,
                                      const float high) {
  std::vector<float> values;
  const Value *array = Array(object, name);
  if (array == nullptr) {
    return values;
  }
  values.reserve(array->Size());
  for (rapidjson::SizeType i = 0; i < array->Size(); ++i) {
    const Value &element = (*array)[i];
    if (!element.IsNumber()) {
      Fail(Indexed(name, i), "expected a number");
      // The zero keeps the later numbers at their own index: 1.5, "a", 2 reads as 1.5, 0, 2.
      values.push_back(0.0f);
      continue;
    }
    values.push_back(static_cast<float>(HeldInside(element.GetDouble(), low, high, Indexed(name, i))));
  }
  return values;
}

// Callers index the array up to count only after this returns true, which also proves the pointer
// is not null. A missing array is reported as "found none", an empty one as "found 0".
bool JsonFields::ElementCount(const Value *array, const size_t count, const std::string_view name,
                              const std::string_view kind) {
  // After a stop the array is null whatever the document holds, so its length says nothing.
  if (Stopped()) {
    return false;
  }
  const size_t found = array == nullptr ? 0 : array->Size();
  if (found != count) {
    Fail(name, "expected " + std::to_string(count) + " " + std::string(kind) + ", found " +
                   (array == nullptr ? std::string("none") : std::to_string(found)));
    return false;
  }
  return true;
}

int JsonFields::IntElement(const Value &element, const std::string_view name, const size_t index, const int low,
                           const int high) {
  const std::string field = Indexed(name, index);
  const std::optional<double> number = WholeNumber(element, field);
  return number ? static_cast<int>(HeldInside(*number, low, high, field)) : 0;
}

bool JsonFields::BoolElement(const Value &element, const std::string_view name, const size_t index) {
  if (!element.IsBool()) {
    Fail(Indexed(name, index), "expected true or false");
    return false;
  }
  return element.GetBool();
}

// Expects low <= high. 12 in 0..10 comes back as 10 with the notice "12 is outside 0..10, read as
// 10"; both bounds themselves are allowed. A notice is not a failure, so reading goes on.
double JsonFields::HeldInside(const double value, const double low, const double high, const std::string_view name) {
  if (value >= low && value <= high) {
    return value;
  }
  const double held = value < low ? low : high;
  Notice(name, NumberText(value) + " is outside " + NumberText(low) + ".." + NumberText(high) + ", read as " +
                   NumberText(held));
  return held;
}

float JsonFields::Clamped(const float value, const float low, const float high, const std::string_view name) {
  // The result is the value or one of the bounds, each a float to begin with, so the trip through
  // double loses nothing.
  return static_cast<float>(HeldInside(value, low, high, name));
}

void JsonFields::RequireRange(const int value, const int low, const int high, const std::string_view name) {
  // The value is not moved to the nearest bound, because a neighbouring index or enumeration value
  // would mean something else. When reading for every problem the caller goes on with the value as
  // it was.
  if (!Stopped() && (value < low || value > high)) {
    Fail(name, std::to_string(value) + " is not in the range " + std::to_string(low) + ".." + std::to_string(high));
  }
}

// Joins the open steps and the name with dots: inside the scope planets[2], the name owner gives
// planets[2].owner. An empty name stands for the element of the scope itself, as EachObject uses
// it.
std::string JsonFields::FieldName(const std::string_view name) const {
  std::string field;
  for (const std::string &step : path) {
    if (!field.empty()) {
      field += '.';
    }
    field += step;
  }
  if (!name.empty()) {
    if (!field.empty()) {
      field += '.';
    }
    field += name;
  }
  return field;
}

void JsonFields::Fail(const std::string_view name, const std::string_view reason) {
  // When only the first problem counts, later failures are dropped here, so the list never holds
  // more than one line from this function.
  if (!Stopped()) {
    errors.push_back(fileName + ": " + FieldName(name) + ": " + std::string(reason));
  }
}

void JsonFields::Notice(const std::string_view name, const std::string_view text) {
  // Notices are added even after a failure; ReadDocument passes them on only together with a
  // record.
  notices.push_back(fileName + ": " + FieldName(name) + ": " + std::string(text));
}
