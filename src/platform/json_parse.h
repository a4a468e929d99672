#pragma once
// The one way text from outside (files, storage, assets) becomes JSON: RapidJSON's iterative
// reader, so no nesting can exhaust the stack, with limits checked as the text is read, so a
// hostile file is refused before it costs more memory than a document at every limit would.
// Numbers are read from their text by us and accept every form of the JSON grammar: a value
// beyond the double range reads as an infinity for the reader of the field to hold in range.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace sf {

struct JsonListLimit {
  // A member of the outermost object.
  std::string_view member;
  size_t most;
};

struct JsonLimits {
  // Objects and arrays inside one another; real documents need 5.
  int depth = 64;
  // Every value, member names counted: bounds the memory the parsed form takes.
  size_t values = 4000000;
  // Elements of an array, unless it is one of the lists below.
  size_t elements = 200000;
  std::span<const JsonListLimit> lists = {};
};

struct JsonParseFailure {
  // Where in the document, such as "Planets" or "AI.AttackMissionWarshipNames"; empty when the
  // text itself is at fault.
  std::string field;
  std::string reason;
};

// Fills the document from the text; on failure says why and where, and the document is unusable.
std::optional<JsonParseFailure> ParseJson(rapidjson::Document &document, std::string_view text,
                                          const JsonLimits &limits = {});

} // namespace sf
