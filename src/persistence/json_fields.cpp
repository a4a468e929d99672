/*
 * Turns members of a parsed JSON tree into plain values while keeping one shared error string and
 * a stack of path steps. The text is parsed first. Each typed read then looks its member up,
 * checks the JSON kind and converts it, or reports the mismatch under the path of the scopes open
 * at that moment. A non-empty error is itself the failure flag: from then on the lookup finds
 * nothing, so callers can read a whole record straight through and check for failure once at the
 * end.
 */
#include "persistence/json_fields.h"

#include <cfloat>
#include <cmath>

#include <rapidjson/error/en.h>

JsonFields::JsonFields(std::string fileName) : fileName(std::move(fileName)) {}

// Pushes one step that the destructor pops, so scopes must end in reverse order of their creation.
// The caller has to keep the returned object in a named variable; a discarded one would pop its
// step at once.
JsonFields::Scope::Scope(JsonFields &fields, std::string step) : fields(fields) {
  fields.path.push_back(std::move(step));
}

JsonFields::Scope::~Scope() { fields.path.pop_back(); }

JsonFields::Scope JsonFields::Enter(const std::string_view member) { return Scope(*this, std::string(member)); }

JsonFields::Scope JsonFields::EnterElement(const std::string_view member, const size_t index) {
  return Scope(*this, std::string(member) + "[" + std::to_string(index) + "]");
}

// Both failures here are written to the error directly, without a field path, because no member is
// being read yet. The length is passed along, so the text needs no terminating zero.
bool JsonFields::Parse(rapidjson::Document &document, const std::string_view text) {
  // Iterative parsing: a deeply nested document cannot exhaust the stack.
  document.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag>(text.data(), text.size());
  if (document.HasParseError()) {
    error = fileName + ": not valid JSON at offset " + std::to_string(document.GetErrorOffset()) + ": " +
            rapidjson::GetParseError_En(document.GetParseError());
    return false;
  }
  if (!document.IsObject()) {
    error = fileName + ": the document is not a JSON object";
    return false;
  }
  return true;
}

// The one lookup behind the typed reads. Null means missing, JSON null, a parent that is not an
// object, or an earlier failure; callers map all four to their zero value and check the kind only
// on a real value.
const JsonFields::Value *JsonFields::Member(const Value &object, const std::string_view name) {
  if (Failed() || !object.IsObject()) {
    return nullptr;
  }
  // The key only refers to the caller's characters and copies nothing, which is enough for a
  // lookup that ends with this statement.
  const auto found =
      object.FindMember(Value(rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size()))));
  if (found == object.MemberEnd() || found->value.IsNull()) {
    return nullptr;
  }
  return &found->value;
}

const JsonFields::Value *JsonFields::Object(const Value &object, const std::string_view name) {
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

int JsonFields::Int(const Value &object, const std::string_view name) {
  const Value *value = Member(object, name);
  if (value == nullptr) {
    return 0;
  }
  if (!value->IsInt()) {
    // 2.0 and 3000000000 are numbers but not 32-bit integers and get the first message; a value
    // such as "5" in quotes gets the second.
    Fail(name, value->IsNumber() ? "expected a 32-bit integer without fraction" : "expected an integer");
    return 0;
  }
  return value->GetInt();
}

bool JsonFields::Bool(const Value &object, const std::string_view name) {
  const Value *value = Member(object, name);
  if (value == nullptr) {
    return false;
  }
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
  // Checked as a double before narrowing: 1e39 fits a double but exceeds FLT_MAX, about 3.4e38.
  // The negated comparison would also reject a NaN.
  if (!(std::fabs(number) <= FLT_MAX)) {
    Fail(name, "the number is too large for a 32-bit float");
    return 0.0f;
  }
  return static_cast<float>(number);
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
  // Built from the stored length, so a string holding an escaped zero character is not cut short
  // there.
  return std::string(value->GetString(), value->GetStringLength());
}

sf::Vec2 JsonFields::Vec2(const Value &object, const std::string_view name) {
  const Value *value = Object(object, name);
  if (value == nullptr) {
    return {};
  }
  // Entered only after the lookup, because a failure in Object already adds the name itself.
  // Inside the scope a bad y is reported as "name.y", and an absent coordinate reads as 0.
  const Scope scope = Enter(name);
  const float x = Float(*value, "x");
  const float y = Float(*value, "y");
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
      Fail(std::string(name) + "[" + std::to_string(i) + "]", "expected a string");
      // One bad element discards those already read, so the caller gets no partial list.
      return {};
    }
    values.emplace_back(element.GetString(), element.GetStringLength());
  }
  return values;
}

std::vector<float> JsonFields::Floats(const Value &object, const std::string_view name) {
  std::vector<float> values;
  const Value *array = Array(object, name);
  if (array == nullptr) {
    return values;
  }
  values.reserve(array->Size());
  for (rapidjson::SizeType i = 0; i < array->Size(); ++i) {
    const Value &element = (*array)[i];
    const double number = element.IsNumber() ? element.GetDouble() : 0.0;
    if (!element.IsNumber() || !(std::fabs(number) <= FLT_MAX)) {
      Fail(std::string(name) + "[" + std::to_string(i) + "]", "expected a 32-bit float");
      return {};
    }
    values.push_back(static_cast<float>(number));
  }
  return values;
}

bool JsonFields::ElementCount(const Value *array, const size_t count, const std::string_view name,
                              const std::string_view kind) {
  // An array of the wrong kind arrives here as null with its failure already recorded, so the
  // count is not judged.
  if (Failed()) {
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

int JsonFields::IntElement(const Value &element, const std::string_view name, const size_t index) {
  if (!element.IsInt()) {
    Fail(std::string(name) + "[" + std::to_string(index) + "]", "expected an integer");
    return 0;
  }
  return element.GetInt();
}

bool JsonFields::BoolElement(const Value &element, const std::string_view name, const size_t index) {
  if (!element.IsBool()) {
    Fail(std::string(name) + "[" + std::to_string(index) + "]", "expected true or false");
    return false;
  }
  return element.GetBool();
}

// Unlike RequireRange, this lets the read go on: 12 in the range 0..10 becomes 10 and leaves a
// notice.
int JsonFields::Clamped(const int value, const int low, const int high, const std::string_view name) {
  if (value >= low && value <= high) {
    return value;
  }
  const int clamped = value < low ? low : high;
  Notice(name, std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high) +
                   ", read as " + std::to_string(clamped));
  return clamped;
}

void JsonFields::RequireRange(const int value, const int low, const int high, const std::string_view name) {
  if (!Failed() && (value < low || value > high)) {
    Fail(name, std::to_string(value) + " is not in the range " + std::to_string(low) + ".." + std::to_string(high));
  }
}

// Joins the open steps and the name with dots: steps "a[2]" and "b" with name "x" give "a[2].b.x".
// An empty name stands for the innermost open element itself, as EachObject uses it.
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

// The path is rendered now, while the scopes are still open; it could not be rebuilt after they
// end.
void JsonFields::Fail(const std::string_view name, const std::string_view reason) {
  if (!Failed()) {
    error = fileName + ": " + FieldName(name) + ": " + std::string(reason);
  }
}

void JsonFields::Notice(const std::string_view name, const std::string_view text) {
  notices.push_back(fileName + ": " + FieldName(name) + ": " + std::string(text));
}
