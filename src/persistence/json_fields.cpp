#include "persistence/json_fields.h"

#include <cfloat>
#include <cmath>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "platform/float_text.h"

JsonFields::JsonFields(std::string fileName) : fileName(std::move(fileName)) {}

JsonFields::Scope::Scope(JsonFields &fields, std::string step) : fields(fields) {
  fields.path.push_back(std::move(step));
}

JsonFields::Scope::~Scope() { fields.path.pop_back(); }

JsonFields::Scope JsonFields::Enter(const std::string_view member) { return Scope(*this, std::string(member)); }

JsonFields::Scope JsonFields::EnterElement(const std::string_view member, const size_t index) {
  return Scope(*this, std::string(member) + "[" + std::to_string(index) + "]");
}

namespace {

// Builds the document with every number read from its text by us: the library's own
// full-precision reading misreads forms such as 0e99 and overflows inside.
class NumberTextHandler {
public:
  explicit NumberTextHandler(rapidjson::Document &document) : document(document) {}

  bool Null() { return document.Null(); }
  bool Bool(const bool value) { return document.Bool(value); }
  bool Int(const int value) { return document.Int(value); }
  bool Uint(const unsigned value) { return document.Uint(value); }
  bool Int64(const int64_t value) { return document.Int64(value); }
  bool Uint64(const uint64_t value) { return document.Uint64(value); }
  bool Double(const double value) { return document.Double(value); }
  bool String(const char *text, const rapidjson::SizeType length, const bool copy) {
    return document.String(text, length, copy);
  }
  bool StartObject() { return document.StartObject(); }
  bool Key(const char *text, const rapidjson::SizeType length, const bool copy) {
    return document.Key(text, length, copy);
  }
  bool EndObject(const rapidjson::SizeType count) { return document.EndObject(count); }
  bool StartArray() { return document.StartArray(); }
  bool EndArray(const rapidjson::SizeType count) { return document.EndArray(count); }

  // The reader has checked the JSON number grammar; only the value is ours to work out.
  bool RawNumber(const char *text, const rapidjson::SizeType length, bool) {
    const std::string_view number(text, length);
    if (number.find_first_of(".eE") == std::string_view::npos) {
      int64_t integer = 0;
      const auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), integer);
      if (failure == std::errc() && end == number.data() + number.size()) {
        return document.Int64(integer);
      }
    }
    // Every field that is not an integer is a 32-bit float: when going through the nearest
    // double would round to another float, the float nearest to the text is kept instead.
    const std::string copy(number);
    const double nearest = std::strtod(copy.c_str(), nullptr);
    const std::optional<float> asFloat = sf::TextToFloat(copy);
    // FLT_MAX's shortest text reads as a double just above FLT_MAX, so the range is the float's.
    const bool nearestFits = std::fabs(nearest) <= FLT_MAX;
    if (asFloat && std::isfinite(*asFloat) && (!nearestFits || static_cast<float>(nearest) != *asFloat)) {
      return document.Double(static_cast<double>(*asFloat));
    }
    return document.Double(nearest);
  }

private:
  rapidjson::Document &document;
};

// The reader refuses an exponent beyond the double range even when the number is zero (0e400).
// Such zeros get the exponent 0, digit for digit, so the text keeps its length and its offsets.
std::optional<std::string> WithZeroExponentsForZeros(const std::string_view text) {
  std::optional<std::string> changed;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
      continue;
    }
    if (c != '-' && (c < '0' || c > '9')) {
      continue;
    }
    const size_t end = text.find_first_not_of("0123456789.eE+-", i);
    const std::string_view number = text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
    const size_t exponent = number.find_first_of("eE");
    if (exponent != std::string_view::npos && number.substr(0, exponent).find_first_of("123456789") == std::string_view::npos) {
      if (!changed) {
        changed.emplace(text);
      }
      for (size_t k = i + exponent + 1; k < i + number.size(); ++k) {
        if ((*changed)[k] >= '0' && (*changed)[k] <= '9') {
          (*changed)[k] = '0';
        }
      }
    }
    i += number.size() - 1;
  }
  return changed;
}

} // namespace

bool JsonFields::Parse(rapidjson::Document &document, const std::string_view text) {
  const std::optional<std::string> rewritten = WithZeroExponentsForZeros(text);
  const std::string_view parsed = rewritten ? std::string_view(*rewritten) : text;
  rapidjson::MemoryStream stream(parsed.data(), parsed.size());
  rapidjson::Reader reader;
  auto parse = [&](rapidjson::Document &target) {
    NumberTextHandler handler(target);
    // Iterative parsing: a deeply nested document cannot exhaust the stack.
    return !reader.Parse<rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag>(stream, handler)
                .IsError();
  };
  document.Populate(parse);
  if (reader.HasParseError()) {
    error = fileName + ": not valid JSON at offset " + std::to_string(reader.GetErrorOffset()) + ": " +
            rapidjson::GetParseError_En(reader.GetParseErrorCode());
    return false;
  }
  if (!document.IsObject()) {
    error = fileName + ": the document is not a JSON object";
    return false;
  }
  return true;
}

const JsonFields::Value *JsonFields::Member(const Value &object, const std::string_view name) {
  if (Failed() || !object.IsObject()) {
    return nullptr;
  }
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
  return std::string(value->GetString(), value->GetStringLength());
}

sf::Vec2 JsonFields::Vec2(const Value &object, const std::string_view name) {
  const Value *value = Object(object, name);
  if (value == nullptr) {
    return {};
  }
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

int JsonFields::Clamped(const int value, const int low, const int high, const std::string_view name) {
  if (value >= low && value <= high) {
    return value;
  }
  const int clamped = value < low ? low : high;
  Notice(name, std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high) +
                   ", read as " + std::to_string(clamped));
  return clamped;
}

float JsonFields::Clamped(const float value, const float low, const float high, const std::string_view name) {
  if (value >= low && value <= high) {
    return value;
  }
  const float clamped = value < low ? low : high;
  Notice(name, sf::FloatToText(value) + " is outside " + sf::FloatToText(low) + ".." + sf::FloatToText(high) +
                   ", read as " + sf::FloatToText(clamped));
  return clamped;
}

void JsonFields::RequireRange(const int value, const int low, const int high, const std::string_view name) {
  if (!Failed() && (value < low || value > high)) {
    Fail(name, std::to_string(value) + " is not in the range " + std::to_string(low) + ".." + std::to_string(high));
  }
}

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
  if (!Failed()) {
    error = fileName + ": " + FieldName(name) + ": " + std::string(reason);
  }
}

void JsonFields::Notice(const std::string_view name, const std::string_view text) {
  notices.push_back(fileName + ": " + FieldName(name) + ": " + std::string(text));
}
