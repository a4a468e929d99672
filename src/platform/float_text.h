#pragma once
// Floats in text: the shortest form that reads back to the same 32-bit value ("0.2", "90").
#include <optional>
#include <string>
#include <string_view>

namespace sf {

std::string FloatToText(float value);
std::optional<float> TextToFloat(std::string_view text);

} // namespace sf
