// Input preparation and the checks on the prepared text.
#pragma once

#include <cstdint>
#include <string>

namespace orvane_module {

void PadParentheses();
void StandardiseSpacing();
void CheckCharacters(const std::string& text, std::int16_t& position);
void PreCheckText(std::string text);

}  // namespace orvane_module
