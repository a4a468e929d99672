#include "platform/json_parse.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "platform/float_text.h"

namespace sf {

namespace {

// Beyond these the library refuses a number as too big, even one whose value is 0 (0e400).
constexpr size_t LongestIntegerPart = 300;
constexpr int LargestExponent = 300;

bool IsDigit(const char c) { return c >= '0' && c <= '9'; }

bool IsBeyondTheLibrary(const std::string_view number) {
  const size_t start = number[0] == '-' ? 1 : 0;
  size_t integerDigits = 0;
  while (start + integerDigits < number.size() && IsDigit(number[start + integerDigits])) {
    ++integerDigits;
  }
  if (integerDigits > LongestIntegerPart) {
    return true;
  }
  const size_t e = number.find_first_of("eE");
  if (e == std::string_view::npos || e + 1 >= number.size() || number[e + 1] == '-') {
    return false;
  }
  int exponent = 0;
  for (size_t i = e + 1; i < number.size() && exponent <= LargestExponent; ++i) {
    if (IsDigit(number[i])) {
      exponent = exponent * 10 + (number[i] - '0');
    }
  }
  return exponent > LargestExponent;
}

// Serves the text to the library's reader, each number it would refuse replaced by a zero of the
// same length ("0.000") as the reader reaches it, so the offsets stay those of the text and a
// reader that stops early has looked at no more than it read; the handler reads every number
// from the original text.
class NumberSafeStream {
public:
  using Ch = char;

  explicit NumberSafeStream(const std::string_view text) : text(text) { Arrive(); }

  Ch Peek() const { return position < text.size() ? At(position) : '\0'; }
  Ch Take() {
    const Ch c = Peek();
    if (position < text.size()) {
      Leave(text[position]);
      ++position;
      Arrive();
    }
    return c;
  }
  size_t Tell() const { return position; }

  // The reader only reads.
  Ch *PutBegin() { return nullptr; }
  void Put(Ch) {}
  void Flush() {}
  size_t PutEnd(Ch *) { return 0; }

private:
  Ch At(const size_t at) const {
    if (!replaced || at < tokenStart || at >= tokenEnd) {
      return text[at];
    }
    const size_t digits = text[tokenStart] == '-' ? tokenStart + 1 : tokenStart;
    if (at < digits) {
      return '-';
    }
    return at == digits + 1 ? '.' : '0';
  }

  // Keeps track of strings, where digits are text.
  void Leave(const char c) {
    if (escaped) {
      escaped = false;
    } else if (inString && c == '\\') {
      escaped = true;
    } else if (c == '"') {
      inString = !inString;
    }
  }

  void Arrive() {
    if (inString || position >= text.size() || position < tokenEnd) {
      return;
    }
    const char c = text[position];
    if (c != '-' && !IsDigit(c)) {
      return;
    }
    const size_t end = text.find_first_not_of("0123456789.eE+-", position);
    tokenStart = position;
    tokenEnd = end == std::string_view::npos ? text.size() : end;
    replaced = IsBeyondTheLibrary(text.substr(tokenStart, tokenEnd - tokenStart));
  }

  const std::string_view text;
  size_t position = 0;
  bool inString = false;
  bool escaped = false;
  size_t tokenStart = 0;
  size_t tokenEnd = 0;
  bool replaced = false;
};

// Builds the document and keeps count of what it holds, stopping at the first limit.
// Where an author looks in an editor: line and column, both from 1, columns counted in bytes.
std::string LineAndColumn(const std::string_view text, const size_t offset) {
  size_t line = 1;
  size_t lineStart = 0;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

class BoundedHandler {
public:
  BoundedHandler(rapidjson::Document &document, const std::string_view original, const NumberSafeStream &stream,
                 const JsonLimits &limits)
      : document(document), original(original), stream(stream), limits(limits) {}

  bool Null() { return Added() && document.Null(); }
  bool Bool(const bool value) { return Added() && document.Bool(value); }
  bool Int(const int value) { return Added() && document.Int(value); }
  bool Uint(const unsigned value) { return Added() && document.Uint(value); }
  bool Int64(const int64_t value) { return Added() && document.Int64(value); }
  bool Uint64(const uint64_t value) { return Added() && document.Uint64(value); }
  bool Double(const double value) { return Added() && document.Double(value); }
  bool String(const char *text, const rapidjson::SizeType length, const bool copy) {
    return Added() && document.String(text, length, copy);
  }
  bool StartObject() { return Opened(false) && document.StartObject(); }
  bool Key(const char *text, const rapidjson::SizeType length, const bool copy) {
    if (!Counted()) {
      return false;
    }
    frames.back().key.assign(text, length);
    return document.Key(text, length, copy);
  }
  bool EndObject(const rapidjson::SizeType count) {
    frames.pop_back();
    return document.EndObject(count);
  }
  bool StartArray() { return Opened(true) && document.StartArray(); }
  bool EndArray(const rapidjson::SizeType count) {
    frames.pop_back();
    return document.EndArray(count);
  }

  // The reader has checked the number's grammar; only its value is ours to work out.
  bool RawNumber(const char *, const rapidjson::SizeType length, bool) {
    if (!Added()) {
      return false;
    }
    const std::string_view number = original.substr(stream.Tell() - length, length);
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
    const std::optional<float> asFloat = TextToFloat(copy);
    // FLT_MAX's shortest text reads as a double just above FLT_MAX, so the range is the float's.
    const bool nearestFits = std::fabs(nearest) <= FLT_MAX;
    if (asFloat && std::isfinite(*asFloat) && (!nearestFits || static_cast<float>(nearest) != *asFloat)) {
      return document.Double(static_cast<double>(*asFloat));
    }
    return document.Double(nearest);
  }

  const std::optional<JsonParseFailure> &Failure() const { return failure; }

private:
  struct Frame {
    bool isArray = false;
    size_t count = 0;
    size_t most = 0;
    std::string key;
  };

  // The path of the value the innermost frames lead to, as the readers name fields.
  std::string Path(const size_t levels) const {
    std::string path;
    for (size_t i = 0; i < levels; ++i) {
      if (frames[i].isArray) {
        path += "[" + std::to_string(frames[i].count - 1) + "]";
      } else {
        path += (path.empty() ? "" : ".") + frames[i].key;
      }
    }
    return path;
  }

  bool Fail(std::string field, std::string reason) {
    failure = JsonParseFailure{std::move(field), std::move(reason)};
    return false;
  }

  bool Counted() {
    if (++values > limits.values) {
      return Fail("", "the document holds more than " + std::to_string(limits.values) + " values");
    }
    return true;
  }

  bool Added() {
    if (!Counted()) {
      return false;
    }
    if (!frames.empty() && frames.back().isArray && ++frames.back().count > frames.back().most) {
      return Fail(Path(frames.size() - 1), "more than " + std::to_string(frames.back().most) + " entries");
    }
    return true;
  }

  bool Opened(const bool isArray) {
    if (!Added()) {
      return false;
    }
    if (frames.size() >= static_cast<size_t>(limits.depth)) {
      return Fail("", "nested too deeply (more than " + std::to_string(limits.depth) + " levels) at " +
                          LineAndColumn(original, stream.Tell()));
    }
    Frame frame{isArray, 0, limits.elements, {}};
    if (isArray && frames.size() == 1 && !frames[0].isArray) {
      for (const JsonListLimit &list : limits.lists) {
        if (list.member == frames[0].key) {
          frame.most = list.most;
        }
      }
    }
    frames.push_back(std::move(frame));
    return true;
  }

  rapidjson::Document &document;
  const std::string_view original;
  const NumberSafeStream &stream;
  const JsonLimits &limits;
  std::vector<Frame> frames;
  size_t values = 0;
  std::optional<JsonParseFailure> failure;
};

} // namespace

std::optional<JsonParseFailure> ParseJson(rapidjson::Document &document, const std::string_view text,
                                          const JsonLimits &limits) {
  NumberSafeStream stream(text);
  rapidjson::Reader reader;
  std::optional<JsonParseFailure> failure;
  auto parse = [&](rapidjson::Document &target) {
    BoundedHandler handler(target, text, stream, limits);
    const bool ok =
        !reader.Parse<rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag>(stream, handler)
             .IsError();
    failure = handler.Failure();
    return ok;
  };
  document.Populate(parse);
  if (failure) {
    return failure;
  }
  if (reader.HasParseError()) {
    return JsonParseFailure{"", "not valid JSON at " + LineAndColumn(text, reader.GetErrorOffset()) + ": " +
                                    rapidjson::GetParseError_En(reader.GetParseErrorCode())};
  }
  return std::nullopt;
}

} // namespace sf
