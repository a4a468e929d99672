#pragma once
// The galaxy document in JSON: the shipped definitions and the per-galaxy progress files.
#include <string>
#include <string_view>

#include "persistence/json_out.h"
#include "platform/files.h"
#include "persistence/read_result.h"
#include "persistence/save_data.h"

// The largest galaxy a document may hold; a larger one is refused with a line naming the list.
// Far above play and the benchmarks (1,000 planets, 3,000 warships), and low enough that a galaxy
// at every limit loads in reasonable memory.
namespace GalaxyLimits {
constexpr size_t DocumentBytes = sf::Files::MaxReadBytes;
constexpr int Planets = 5000;
// One probe per command centre at most.
constexpr int SpaceProbes = Planets;
constexpr int Warships = 15000;
constexpr int Cargos = 20000;
constexpr int Asteroids = 5000;
constexpr int BlackHoles = 5000;
// The content levels galaxies are made for; the tutorial has a chapter for each above 0.
constexpr int HighestPackage = 4;
} // namespace GalaxyLimits

// Reads a whole galaxy document. Refused, with a line naming the file and the field: text that
// is not JSON, a Version that is not a dotted number, an unusable galaxy Name, fixed-size arrays
// of the wrong length, enumerations out of range. Health and stocks are clamped with a notice.
// Read for every problem, the record comes with every failure and the unknown members too.
ReadResult<SaveData::Galaxy> ReadGalaxy(std::string_view text, const std::string &fileName,
                                        ReadMode mode = ReadMode::FirstProblem);

// Only the Version of a document, a dotted version number.
ReadResult<std::string> ReadVersion(std::string_view text, const std::string &fileName);

// Only the TurnCount of a document, as the menu shows it.
ReadResult<int> ReadTurnCount(std::string_view text, const std::string &fileName);

// Every member, in the order of the record.
std::string WriteGalaxy(const SaveData::Galaxy &galaxy, JsonLayout layout);
