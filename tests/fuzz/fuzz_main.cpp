// The libFuzzer entry point of the outside text target (make fuzz).
#include "outside_text_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, const size_t size) { return FuzzOutsideText(data, size); }
