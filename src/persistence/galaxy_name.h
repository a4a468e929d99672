#pragma once
// Galaxy names become file names in the data folder, so only names that stay inside it pass.
#include <string>
#include <string_view>

// The name of the cleared-galaxies record; a galaxy named so would share its file.
constexpr std::string_view ReservedGalaxyName = "Achievement";

// Empty when the name is usable, else why it is refused.
std::string GalaxyNameProblem(std::string_view name);
bool IsUsableGalaxyName(std::string_view name);
