#pragma once
// One fuzz input: a galaxy document read, built into the real galaxy screen headless, played for
// a few frames and saved; the save must read back. Aborts on any broken promise,
// so libFuzzer (and the corpus replay under any compiler) reports it.
#include <cstddef>
#include <cstdint>

int FuzzGalaxyDocument(const uint8_t *data, size_t size);
