#pragma once
// What must hold for a running galaxy between turns, whatever was played: values inside their
// ranges and every name a link holds naming an object that is still there. The soak and the bot
// check it; a broken one is a fault in the rules, never in the player's play.
#include <string>
#include <vector>

class GalaxyManager;

// One line per broken invariant, naming the object and the value; empty when all hold.
std::vector<std::string> BrokenInvariants(const GalaxyManager &galaxy);
