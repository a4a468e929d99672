/*
 * Turns the text of a galaxy document or a galaxy list into a bounded list of problems. Both
 * checks run the ordinary reader in its every-problem mode and split its lines back into file,
 * field and reason. When the reader yields no value they stop there, since the further rules need
 * a record to look at; otherwise they add the reader's notices and their own findings. Each way
 * out of the two checks goes through Bounded, which drops repeats, attaches the object at fault
 * and cuts long runs of one kind.
 */
#include "persistence/galaxy_checker.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include <rapidjson/document.h>

#include "persistence/galaxy_document.h"
#include "persistence/galaxy_document_rules.h"
#include "persistence/galaxy_list_document.h"
#include "persistence/galaxy_save_and_load.h"
#include "platform/json_parse.h"
#include "world/picture_names.h"
#include "world/types.h"

namespace {

// Builds the "Galaxies[3]" form that AttachObject takes apart again, so the two must agree on the
// brackets.
std::string Indexed(const std::string_view list, const size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

// A reader's line is "file: field: reason"; a line without the file names no field.
GalaxyProblem FromReaderLine(const std::string &fileName, const std::string &line) {
  const std::string prefix = fileName + ": ";
  // Searching backwards from position 0 can match only at the start, so this is a starts-with
  // test.
  if (line.rfind(prefix, 0) != 0) {
    return {fileName, "Version", line};
  }
  const std::string rest = line.substr(prefix.size());
  // Only the first separator splits, so a reason may itself contain ": ". With file "A.json",
  // "A.json: Name: the name is empty" gives the field "Name" and the reason "the name is empty".
  const size_t split = rest.find(": ");
  if (split == std::string::npos) {
    return {fileName, "", rest};
  }
  return {fileName, rest.substr(0, split), rest.substr(split + 2)};
}

void AddReaderLines(const std::string &fileName, const std::vector<std::string> &lines,
                    std::vector<GalaxyProblem> &problems) {
  for (const std::string &line : lines) {
    problems.push_back(FromReaderLine(fileName, line));
  }
}

// "Planets[12].Position" concerns Planets, index 12.
void AttachObject(GalaxyProblem &problem) {
  const size_t open = problem.field.find('[');
  const size_t close = problem.field.find(']');
  // Refuses "[]" with nothing inside, and an index that comes after a dot: in
  // "AI.AIRandomWorkChances[3]" the 3 counts chances, not objects of a top-level list. The problem
  // then keeps its empty list and index -1.
  if (open == std::string::npos || close == std::string::npos || close < open + 2 || problem.field.find('.') < open) {
    return;
  }
  const std::string index = problem.field.substr(open + 1, close - open - 1);
  // Nine digits at most keep std::stoi inside an int, and digits alone keep it from throwing.
  if (index.size() > 9 || index.find_first_not_of("0123456789") != std::string::npos) {
    return;
  }
  problem.objectList = problem.field.substr(0, open);
  problem.objectIndex = std::stoi(index);
}

// Problems are of one kind when they differ only in indexes, numbers and quoted names.
std::string KindOf(const GalaxyProblem &problem) {
  // The field "Galaxies[4].Name" with the reason "X" (in quotes) "is listed again after
  // Galaxies[1]" becomes "Galaxies[].Name| is listed again after Galaxies[]", the same for any
  // name and index.
  std::string kind;
  const std::string whole = problem.field + "|" + problem.reason;
  bool quoted = false;
  for (const char c : whole) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && !std::isdigit(static_cast<unsigned char>(c))) {
      // std::isdigit is undefined for a negative char, which a byte of UTF-8 text can be, hence
      // the cast.
      kind += c;
    }
  }
  return kind;
}

// Every problem once (the reader and the rules may both find one) with its object, and no more
// than ProblemsShownOfOneKind of any kind: the next line of that kind says how many others there are.
std::vector<GalaxyProblem> Bounded(std::vector<GalaxyProblem> found) {
  // Works in two passes because the closing line needs the full total of its kind, which is known
  // only once all the problems have been counted.
  std::vector<GalaxyProblem> problems;
  std::set<std::string> lines;
  std::map<std::string, size_t> total;
  for (GalaxyProblem &problem : found) {
    // Repeats are dropped before they are counted, so the totals speak of distinct lines only.
    if (lines.insert(problem.Line()).second) {
      // Has to come before the move below, which empties the strings that KindOf reads.
      ++total[KindOf(problem)];
      problems.push_back(std::move(problem));
    }
  }
  std::vector<GalaxyProblem> shown;
  std::map<std::string, size_t> seen;
  for (GalaxyProblem &problem : problems) {
    const std::string kind = KindOf(problem);
    const size_t count = ++seen[kind];
    if (count > ProblemsShownOfOneKind) {
      continue;
    }
    // Copied before the problem is moved away, since the closing line repeats its file and field.
    const std::string file = problem.file;
    std::string field = problem.field;
    AttachObject(problem);
    shown.push_back(std::move(problem));
    // Of 25 problems of a kind, 20 are shown and the 20th is followed by "and 5 more"; of exactly
    // 20, no such line appears.
    if (count == ProblemsShownOfOneKind && total[kind] > count) {
      shown.push_back(
          {file, std::move(field), "and " + std::to_string(total[kind] - count) + " more problems like the one above"});
    }
  }
  return shown;
}

// The galaxy name a file's own name promises: NAME.json, NAME_save.json or NAME_save.bak.json.
std::optional<std::string> NameOfFile(const std::string &fileName) {
  std::string name = std::filesystem::path(fileName).filename().string();
  // The longest ending comes first: ".json" also ends the other two and would turn "A_save.json"
  // into "A_save".
  for (const std::string_view ending : {"_save.bak.json", "_save.json", ".json"}) {
    // The strict comparison leaves a file called just ".json" without a name, and the caller then
    // skips its name check.
    if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
      return name.substr(0, name.size() - ending.size());
    }
  }
  return std::nullopt;
}

} // namespace

std::vector<GalaxyProblem> CheckGalaxyDocument(const std::string_view text, const std::string &fileName) {
  std::vector<GalaxyProblem> problems;
  const ReadResult<SaveData::Galaxy> every = ReadGalaxy(text, fileName, ReadMode::EveryProblem);
  AddReaderLines(fileName, every.errors, problems);
  // What only the loader refuses (a newer version, a picture that does not exist).
  const GalaxySaveAndLoad loader;
  // The loader reads the text a second time; its error is added only when the first reading has
  // not already reported that very line.
  if (const ReadResult<SaveData::Galaxy> load = loader.Read(text, fileName);
      !load.error.empty() && std::find(every.errors.begin(), every.errors.end(), load.error) == every.errors.end()) {
    problems.push_back(FromReaderLine(fileName, load.error));
  }
  if (!every.value) {
    return Bounded(std::move(problems));
  }
  AddReaderLines(fileName, every.notices, problems);
  const SaveData::Galaxy &galaxy = *every.value;
  // The comparison is exact, case included: Orion.json holding the Name "orion" is reported.
  if (const std::optional<std::string> named = NameOfFile(fileName); named && *named != galaxy.Name) {
    problems.push_back({fileName, "Name",
                        "the galaxy is named \"" + galaxy.Name + "\" but its file \"" + *named +
                            "\": the game finds a galaxy's file by its Name"});
  }
  CheckDocumentRules(galaxy, fileName, problems);
  return Bounded(std::move(problems));
}

// The checks of an entry are separate, so one entry can report a bad card, a bad size and a bad
// Package together. Only the first entry of a name gets as far as the definition lookup.
std::vector<GalaxyProblem> CheckGalaxyListDocument(const std::string_view text, const std::string &fileName,
                                                   const DefinitionLookup &definitionOf) {
  std::vector<GalaxyProblem> problems;
  const ReadResult<GalaxyList::GalaxyList> read = ReadGalaxyList(text, fileName, ReadMode::EveryProblem);
  AddReaderLines(fileName, read.errors, problems);
  if (!read.value) {
    return Bounded(std::move(problems));
  }
  AddReaderLines(fileName, read.notices, problems);
  if (read.value->Galaxies.empty()) {
    problems.push_back({fileName, "Galaxies", "the list holds no galaxy, so the menu offers none"});
  }
  std::map<std::string, size_t> firstEntry;
  for (size_t i = 0; i < read.value->Galaxies.size(); ++i) {
    const GalaxyList::Galaxy &entry = read.value->Galaxies[i];
    const std::string field = Indexed("Galaxies", i);
    if (entry.ImageIndex >= PictureNames::MenuGalaxyImageCount) {
      problems.push_back({fileName, field + ".ImageIndex",
                          "there is no card picture " + std::to_string(entry.ImageIndex) + " (0.." +
                              std::to_string(PictureNames::MenuGalaxyImageCount - 1) + ")"});
    }
    if (entry.Size < 0 || entry.Size >= static_cast<int>(GalaxySize::Size)) {
      problems.push_back({fileName, field + ".Size",
                          std::to_string(entry.Size) + " is not a galaxy size (0.." +
                              std::to_string(static_cast<int>(GalaxySize::Size) - 1) + ")"});
    }
    if (entry.Package < 0 || entry.Package > GalaxyLimits::HighestPackage) {
      problems.push_back({fileName, field + ".Package",
                          std::to_string(entry.Package) + " is not a content level (0.." +
                              std::to_string(GalaxyLimits::HighestPackage) + ")"});
    }
    // emplace leaves an existing entry alone, so a third listing of a name still points to the
    // first one.
    if (const auto [first, added] = firstEntry.emplace(entry.Name, i); !added) {
      problems.push_back({fileName, field + ".Name",
                          "\"" + entry.Name + "\" is listed again after " + Indexed("Galaxies", first->second)});
      // The definition was looked up for the first entry, so a missing one is not reported again
      // for each repeat.
      continue;
    }
    if (entry.Idea.size() > GalaxyList::MaxIdeaLength || entry.Idea.find('\n') != std::string::npos) {
      problems.push_back({fileName, field + ".Idea",
                          "is more than one line of " + std::to_string(GalaxyList::MaxIdeaLength) + " characters"});
    }
    const std::optional<std::string> definition = definitionOf(entry.Name);
    if (!definition) {
      problems.push_back({fileName, field + ".Name", "there is no definition of the galaxy \"" + entry.Name + "\""});
      continue;
    }
    // Whatever is wrong inside the definition shrinks to one line here; CheckGalaxyDocument gives
    // the details.
    const ReadResult<SaveData::Galaxy> galaxy = ReadGalaxy(*definition, entry.Name);
    if (!galaxy.Ok()) {
      problems.push_back({fileName, field + ".Name", "the definition of \"" + entry.Name + "\" cannot be read"});
    } else if (galaxy.value->Package != entry.Package) {
      problems.push_back({fileName, field + ".Package",
                          std::to_string(entry.Package) + " differs from the definition's Package " +
                              std::to_string(galaxy.value->Package)});
    }
  }
  return Bounded(std::move(problems));
}

bool IsGalaxyListText(const std::string_view text) {
  rapidjson::Document document;
  // The order matters: HasMember may be asked only of an object. Text that does not parse is no
  // list, and one with both members counts as a galaxy document.
  return !sf::ParseJson(document, text) && document.IsObject() && document.HasMember("Galaxies") &&
         !document.HasMember("Planets");
}
