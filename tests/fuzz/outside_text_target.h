#pragma once
// One fuzz input, given to every reader of outside text: as a galaxy document it is read, built
// into the real galaxy screen headless, played for a few frames and saved, and the save must
// read back; as stored preferences, a cleared-galaxies record and a galaxy list it is read,
// changed and written, and what was written must read back; the checker goes through it as a
// document and as a list. Aborts on any broken promise, so libFuzzer (and the corpus replay
// under any compiler) reports it.
#include <cstddef>
#include <cstdint>

int FuzzOutsideText(const uint8_t *data, size_t size);
