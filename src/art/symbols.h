#pragma once
// Symbols shared by the picture families: white icons that widgets tint, the five resource
// symbols and the star.
#include "platform/picture.h"
#include "platform/vec.h"
#include "world/types.h"

// A signed distance in centred picture units, negative inside.
using Shape = float (*)(sf::Vec2);

// A white symbol with a soft dark outline for contrast, tinted by the widget that shows it.
sf::Picture MakeWhiteIcon(Shape shape);
// Only the outline of a shape, faint: a thing that is not there.
sf::Picture MakeOutlineIcon(Shape shape);
// Aluminium ingot, titanium hexagon, tritanium crystal, deuterium drop, food leaf.
Shape ResourceSymbol(ResourceType type);
float StarShape(sf::Vec2 p);
