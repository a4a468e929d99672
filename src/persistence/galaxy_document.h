#pragma once
// The galaxy document in JSON: the shipped definitions and the per-galaxy progress files.
#include <string>
#include <string_view>

#include "persistence/json_out.h"
#include "persistence/read_result.h"
#include "persistence/save_data.h"

// Reads a whole galaxy document. Refused, with a line naming the file and the field: text that
// is not JSON, a Version that is not a dotted number, an unusable galaxy Name, fixed-size arrays
// of the wrong length, enumerations out of range. Health and stocks are clamped with a notice.
ReadResult<SaveData::Galaxy> ReadGalaxy(std::string_view text, const std::string &fileName);

// Only the Version of a document, a dotted version number.
ReadResult<std::string> ReadVersion(std::string_view text, const std::string &fileName);

// Only the TurnCount of a document, as the menu shows it.
ReadResult<int> ReadTurnCount(std::string_view text, const std::string &fileName);

// Every member, in the order of the record.
std::string WriteGalaxy(const SaveData::Galaxy &galaxy, JsonLayout layout);
