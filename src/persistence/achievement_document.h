/*
 * Declares the pair that reads and writes the record; a read reports failure through its result.
 */
#pragma once
// The cleared-galaxies record in JSON.
#include <string>
#include <string_view>

#include "persistence/read_result.h"
#include "persistence/save_data.h"

ReadResult<SaveData::Achievement> ReadAchievement(std::string_view text, const std::string &fileName);
std::string WriteAchievement(const SaveData::Achievement &achievement);
