#pragma once
// The game's history as comma-separated values for the balance work: one row per turn and side.
#include <string>
#include <string_view>
#include <vector>

#include "world/game_history.h"

// The column names, ending in a line break.
std::string HistoryCsvHeader();
// The rows of one game, both sides of each turn; galaxy names are quoted when they need it.
std::string HistoryCsvRows(std::string_view galaxy, unsigned game, const std::vector<TurnSample> &samples);
