// Text from outside becomes JSON in one place, with bounds: nesting, list lengths and the number
// of values are refused as soon as the text passes them, and any number form reads.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/json_parse.h"

namespace {

// Opens the given number of containers, puts inside at the centre and closes them all with the
// same character. An object level needs a key before its value, so Nested(2, '{', '}', "0") gives
// {"a":{"a":0}}. One call makes one kind of level; mixed nesting comes from passing one result as
// the inside of another.
std::string Nested(const int levels, const char open, const char close, const std::string &inside) {
  std::string text;
  for (int i = 0; i < levels; ++i) {
    text += open;
    if (open == '{') {
      text += "\"a\":";
    }
  }
  text += inside;
  return text + std::string(static_cast<size_t>(levels), close);
}

// Flattens the outcome into one string to compare: empty when the text was accepted, "field:
// reason" when the failure names a place, the bare reason when it does not. The parsed document is
// dropped, so this serves only cases that ask whether and why a text was refused.
std::string Failure(const std::string &text, const sf::JsonLimits &limits = {}) {
  rapidjson::Document document;
  const std::optional<sf::JsonParseFailure> failure = sf::ParseJson(document, text, limits);
  return failure ? (failure->field.empty() ? "" : failure->field + ": ") + failure->reason : "";
}

// The unclosed brackets would also fail as broken JSON. Getting the depth message for them shows
// that levels are counted on the way in, before the end of the text is reached.
TEST(JsonParse, NestingIsRefusedAtTheLimitWithoutExhaustingTheStack) {
  const struct {
    const char *what;
    std::string text;
    const char *failure;
  } cases[] = {
      {"arrays at the limit", Nested(64, '[', ']', "0"), ""},
      {"objects at the limit", Nested(64, '{', '}', "0"), ""},
      {"arrays one past the limit", Nested(65, '[', ']', "0"), "nested too deeply (more than 64 levels)"},
      {"objects one past the limit", Nested(65, '{', '}', "0"), "nested too deeply"},
      {"130,000 brackets never closed", std::string(130000, '['), "nested too deeply"},
      {"a million mixed levels", Nested(500000, '[', ']', Nested(500000, '{', '}', "1")), "nested too deeply"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string failure = Failure(c.text);
    EXPECT_EQ(failure.substr(0, std::string(c.failure).size()), c.failure) << failure;
  }
}

TEST(JsonParse, AListIsRefusedAtItsFirstEntryTooMany) {
  const sf::JsonListLimit lists[] = {{"Cells", 3}};
  // A list limit goes by the full path: Cells at the top may hold 3 entries, while a.Cells falls
  // back to the general 2. The total counts keys as well as values: the last case has 21 members,
  // which with their keys make 42, past 40, while the numbers and the object alone would make 22.
  const sf::JsonLimits limits{.values = 40, .elements = 2, .lists = lists};
  const struct {
    const char *text;
    const char *failure;
  } cases[] = {
      {R"({"Cells":[1,2,3]})", ""},
      {R"({"Cells":[1,2,3,4]})", "Cells: more than 3 entries"},
      {R"({"Other":[1,2,3]})", "Other: more than 2 entries"},
      {R"({"Cells":[1],"Other":[{"Deep":[1,2,3]}]})", "Other[0].Deep: more than 2 entries"},
      {R"({"a":{"Cells":[1,2,3]}})", "a.Cells: more than 2 entries"},
      // Text after the list is never read: the refusal comes before the broken end.
      {R"({"Cells":[1,2,3,4,)", "Cells: more than 3 entries"},
      {R"({"a":0,"b":0,"c":0,"d":0,"e":0,"f":0,"g":0,"h":0,"i":0,"j":0,"k":0,"l":0,"m":0,"n":0,"o":0,"p":0,"q":0,"r":0,"s":0,"t":0,"u":0})",
       "the document holds more than 40 values"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    // The whole message is compared, so the path to the list matters too, with array indexes and
    // keys as in Other[0].Deep.
    EXPECT_EQ(Failure(c.text, limits), c.failure);
  }
}

TEST(JsonParse, EveryNumberFormOfTheGrammarReads) {
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"1e400", INFINITY},
      {"-1e400", -INFINITY},
      {"1" + std::string(400, '0'), INFINITY},
      {"-" + std::string("9") + std::string(399, '9') + ".5", -INFINITY},
      {"0e400", 0.0},
      {"0.0e+99999", 0.0},
      {"1e-400", 0.0},
      {"1e2", 100.0},
      {"12345678901234567890123", 1.2345678901234568e22},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    rapidjson::Document document;
    // The number stands between a key and a further array, so the parse has to carry on correctly
    // past it and not merely read it.
    ASSERT_FALSE(sf::ParseJson(document, "{\"n\":" + c.text + ",\"after\":[\"1e400\",7]}"));
    // The comparison is exact: too large a number must become infinity with its own sign, and too
    // small a one plain zero.
    EXPECT_EQ(document["n"].GetDouble(), c.value);
    // The numbers after one rewritten for the library keep their own text and offsets.
    EXPECT_STREQ(document["after"][0].GetString(), "1e400");
    EXPECT_EQ(document["after"][1].GetInt(), 7);
  }
  // An exponent without digits is not a JSON number, so accepting every valid form must not let
  // this through.
  EXPECT_NE(Failure("{\"n\":1e}"), "");
}

// The recursive parse of the library exhausts the stack on deep nesting: the game's own sources
// reach JSON only through the bounded iterative parser.
TEST(JsonParse, NoSourceFileCallsTheRecursiveParse) {
  // Matches a member call: a dot, one of the three names, then a bracket or a template argument.
  // sf::ParseJson( does not match, as no dot comes before it and the name goes on after Parse.
  const std::regex libraryParse(R"(\.\s*(Parse|ParseInsitu|ParseStream)\s*[<(])");
  int parses = 0;
  for (const auto &entry : std::filesystem::recursive_directory_iterator(STARFOLD_SOURCE_DIR)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
      continue;
    }
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (!std::regex_search(line, libraryParse)) {
        continue;
      }
      ++parses;
      EXPECT_EQ(entry.path().filename(), "json_parse.cpp") << entry.path() << ":" << number << ": " << line;
      // The flag is looked for on the matched line, so the call and its template argument have to
      // stay on one line.
      EXPECT_NE(line.find("kParseIterativeFlag"), std::string::npos) << entry.path() << ":" << number;
    }
  }
  // Without this count, a scan that found no call at all would pass.
  EXPECT_EQ(parses, 1);
}

} // namespace
