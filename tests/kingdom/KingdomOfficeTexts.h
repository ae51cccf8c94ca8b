#pragma once

#include <string>

// The texts of the king's screens' tests: each key shows as itself (placeholders after it), the
// offices' names of officeDatabase among them.
inline std::string kingdomOfficeTexts(const char* extra) {
    std::string texts = extra;
    for (int k = 0; k < 17; ++k) texts += "office" + std::to_string(216000 + k) + "=office" + std::to_string(216000 + k) + "\n";
    return texts;
}
