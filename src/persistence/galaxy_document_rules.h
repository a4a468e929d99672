#pragma once
// The mistakes a galaxy document can hold that its reader takes without a word: names used twice
// or naming nothing, no player planet, objects on top of one another or inside a hazard, a goal
// that cannot be reached, buildings without what they need.
#include <string>
#include <vector>

#include "persistence/galaxy_checker.h"
#include "persistence/save_data.h"

void CheckDocumentRules(const SaveData::Galaxy &galaxy, const std::string &fileName,
                        std::vector<GalaxyProblem> &problems);
