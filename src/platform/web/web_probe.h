#pragma once
// What the browser tests and budget runs ask of the running game, called from the page's
// script as Module._starfold_probe: where a scene object shows on the page and what it says.

extern "C" {
// `target` is an absolute path ("/Canvas/PlayButton") or, without the leading slash, the name of
// the first object that has it. Returns JSON: found, shown, the rectangle in CSS pixels from
// the page's top left (x, y, width, height), the world position (worldX, worldY), the label's
// text and a camera's half-height.
const char *starfold_probe(const char *target);
}
