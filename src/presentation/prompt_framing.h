#pragma once
// A prompt that asks the player to touch something on the map must not leave it under the top
// bar, the minimap or a panel: the view pans the least it takes to show it in the clear.
#include "platform/vec.h"

namespace PromptFraming {

// Pans the main camera so the map point, a fingertip around it, lies on the screen and clear of
// the interface; nothing when it already does. The galaxy's edge may stop the pan short.
void KeepClearOfInterface(sf::Vec2 world);

} // namespace PromptFraming
