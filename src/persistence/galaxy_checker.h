#pragma once
// Finds what is wrong with a galaxy document or a galaxy list before it ships: everything the
// loader refuses, and the mistakes it would load without a word (a galaxy that cannot be won,
// planets on top of one another, links that name nothing).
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

  std::string Line() const { return file + ": " + (field.empty() ? "" : field + ": ") + reason; }
  bool operator==(const GalaxyProblem &) const = default;
};

// Every problem of one galaxy document, in document order; empty when it is fit to ship.
std::vector<GalaxyProblem> CheckGalaxyDocument(std::string_view text, const std::string &fileName);

// The text of the definition of a listed galaxy, or none when there is no such definition.
using DefinitionLookup = std::function<std::optional<std::string>(const std::string &galaxyName)>;

// Every problem of a galaxy list: what its reader refuses or leaves out, and entries whose
// definition is missing or has another Package.
std::vector<GalaxyProblem> CheckGalaxyListDocument(std::string_view text, const std::string &fileName,
                                                   const DefinitionLookup &definitionOf);

// True when the text is a galaxy list rather than a galaxy document (it has "Galaxies").
bool IsGalaxyListText(std::string_view text);
