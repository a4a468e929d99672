#pragma once
// The galaxy list asset in JSON. An entry whose name could not be a file name is left out with a
// notice, so the menu still offers the others.
#include <string>
#include <string_view>

#include "persistence/galaxy_list.h"
#include "persistence/json_out.h"
#include "persistence/read_result.h"

ReadResult<GalaxyList::GalaxyList> ReadGalaxyList(std::string_view text, const std::string &fileName,
                                                  ReadMode mode = ReadMode::FirstProblem);
std::string WriteGalaxyList(const GalaxyList::GalaxyList &list, JsonLayout layout);
