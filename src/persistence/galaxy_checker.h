#pragma once
// Finds what is wrong with a galaxy document or a galaxy list before it ships: everything the
// loader refuses, and the mistakes it would load without a word (a galaxy that cannot be won,
// planets on top of one another, links that name nothing, members nothing reads). It reads on
// after a problem, so one run lists them all, and holds its answer to a bounded size.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GalaxyProblem {
  std::string file;
  // Where in the document, such as "Planets[2].ProvidingTo"; the member names of the format.
  std::string field;
  std::string reason;
  // The object at fault, taken from the field: its list ("Planets", "Asteroids", "BlackHoles",
  // "Warships", "Galaxies" ...) and its index there; an empty list for the document as a whole.
  std::string objectList = {};
  int objectIndex = -1;

  std::string Line() const { return file + ": " + (field.empty() ? "" : field + ": ") + reason; }
  // The object follows from the field.
  bool operator==(const GalaxyProblem &other) const {
    return file == other.file && field == other.field && reason == other.reason;
  }
};

// After this many problems of one kind (the same field in every element, the same reason), one
// more line says how many others there are.
constexpr size_t ProblemsShownOfOneKind = 20;

// Every problem of one galaxy document, in document order; empty when it is fit to ship. The
// file name counts too: a definition is found by its Name, so NAME.json must hold Name NAME.
std::vector<GalaxyProblem> CheckGalaxyDocument(std::string_view text, const std::string &fileName);

// The text of the definition of a listed galaxy, or none when there is no such definition.
using DefinitionLookup = std::function<std::optional<std::string>(const std::string &galaxyName)>;

// Every problem of a galaxy list: what its reader refuses or leaves out, an empty list, entries
// with a card or size that does not exist, and entries whose definition is missing or has another
// Package.
std::vector<GalaxyProblem> CheckGalaxyListDocument(std::string_view text, const std::string &fileName,
                                                   const DefinitionLookup &definitionOf);

// True when the text is a galaxy list rather than a galaxy document (it has "Galaxies").
bool IsGalaxyListText(std::string_view text);
