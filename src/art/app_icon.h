#pragma once
// The icon a phone shows for the installed game: a glowing home world with a ship of the
// player's fleet over deep space, opaque and square, its subject inside the middle 80 % so a
// round or rounded mask never cuts it.
#include "platform/picture.h"

sf::Picture MakeAppIcon(int pixels);
