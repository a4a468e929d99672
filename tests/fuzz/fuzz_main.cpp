// The libFuzzer entry point of the galaxy document target (make fuzz).
#include "galaxy_document_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, const size_t size) { return FuzzGalaxyDocument(data, size); }
