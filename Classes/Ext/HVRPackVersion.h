#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>

// Pack version texts from the server ("xmlVersion", "luaVersion_v3", a texture pack's version)
// become part of an address and a file name; only a plain version may.
namespace HVRPackVersion {

constexpr size_t kMaxLength = 32;

// Digits in groups joined by single dots ("1", "1.0.53"), at most kMaxLength characters: no
// empty group, no leading or trailing dot.
inline bool isValid(const std::string& text) {
    if (text.empty() || text.size() > kMaxLength) return false;
    bool groupStart = true;
    for (unsigned char c : text) {
        if (c == '.') {
            if (groupStart) return false;
            groupStart = true;
        } else if (std::isdigit(c)) {
            groupStart = false;
        } else {
            return false;
        }
    }
    return !groupStart;
}

// A lower- or upper-case hexadecimal MD5 digest (32 characters).
inline bool isDigest(const std::string& text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace HVRPackVersion
