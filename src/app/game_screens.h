#pragma once
// Registers the game's four screens by name. Each screen has the pictures it shows first made
// before it is built, and the ones it may show later made after its first frame.
#include <string>

void RegisterGameScreens();
// Starts making the pictures a screen shows first, so they are under way while the window opens.
void StartMakingPicturesOf(const std::string &screen);
