#pragma once
// Registers the game's four screens by name.

void RegisterGameScreens();
