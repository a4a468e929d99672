/*
 * Builds the history table as plain text, with the header and the rows made by separate functions.
 * The rows function writes a player row and an alien row for each turn sample, both through the
 * same helper and after the same leading fields. Nothing ties values to column names except their
 * order, so a column added, dropped or moved in the header needs the same change in the row
 * helper.
 */
#include "persistence/history_csv.h"

namespace {

constexpr const char *ResourceColumns[] = {"aluminum", "titanium", "tritanium", "deuterium", "food"};
// The first name here belongs to warship type 1, not 0, so a new type needs a name at the matching
// place or the rows outgrow the header.
constexpr const char *WarshipColumns[] = {"fighters", "assault_ships", "destroyers", "bombers", "support_ships"};

// Galaxy names may hold commas or quotes; a quoted field doubles its quotes.
std::string Field(const std::string_view text) {
  // Line breaks force quotes too, since a bare one would end the row. The name a"b comes out as
  // "a""b".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') {
      quoted += '"';
    }
  }
  return quoted + "\"";
}

// The prefix already ends in a comma, so the side follows it directly.
void AppendSide(std::string &rows, const std::string &prefix, const char *side, const SideSample &sample) {
  rows += prefix + side + "," + std::to_string(sample.Planets);
  // Type 0 has no column, so counting starts at 1.
  for (int type = 1; type < WarshipTypeCount; ++type) {
    rows += "," + std::to_string(sample.Warships[type]);
  }
  for (const int stock : sample.Stock) {
    rows += "," + std::to_string(stock);
  }
  for (const int mined : sample.Mined) {
    rows += "," + std::to_string(mined);
  }
  rows += "," + std::to_string(sample.SupplyInUse) + "," + std::to_string(sample.SupplyAvailable) + "," +
          std::to_string(sample.ExploredPermille) + "\n";
}

} // namespace

std::string HistoryCsvHeader() {
  std::string header = "galaxy,game,turn,side,planets";
  for (const char *warships : WarshipColumns) {
    header += std::string(",") + warships;
  }
  for (const char *resource : ResourceColumns) {
    header += std::string(",") + resource;
  }
  for (const char *resource : ResourceColumns) {
    header += std::string(",mined_") + resource;
  }
  return header + ",supply_in_use,supply_available,explored_permille\n";
}

std::string HistoryCsvRows(const std::string_view galaxy, const unsigned game, const std::vector<TurnSample> &samples) {
  std::string rows;
  // The galaxy and game are the same for the whole call, so the name is quoted once here.
  const std::string gameFields = Field(galaxy) + "," + std::to_string(game) + ",";
  for (const TurnSample &sample : samples) {
    const std::string prefix = gameFields + std::to_string(sample.Turn) + ",";
    AppendSide(rows, prefix, "player", sample.Player);
    AppendSide(rows, prefix, "alien", sample.Alien);
  }
  return rows;
}
