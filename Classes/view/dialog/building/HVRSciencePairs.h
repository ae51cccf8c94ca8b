#pragma once

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "model/HVRRecordHelpers.h"

// The research records' lists of pairs ("a;b|c;d"): an entry counts only when it has exactly two
// parts, both whole numbers that fit an int; any other entry is left out.
namespace HVRSciencePairs {

inline bool readWhole(const std::string& text, int& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || number < INT_MIN || number > INT_MAX) return false;
    value = static_cast<int>(number);
    return true;
}

inline bool readPair(const std::string& entry, int& first, int& second) {
    const std::vector<std::string> parts = HVRRecordHelpers::split(entry, ";");
    if (parts.size() != 2 || entry.find(";;") != std::string::npos) return false;
    int a = 0, b = 0;
    if (!readWhole(parts[0], a) || !readWhole(parts[1], b)) return false;
    first = a;
    second = b;
    return true;
}

inline std::vector<std::pair<int, int>> readPairs(const std::string& list) {
    std::vector<std::pair<int, int>> pairs;
    for (const std::string& entry : HVRRecordHelpers::split(list, "|")) {
        int first = 0, second = 0;
        if (readPair(entry, first, second)) pairs.emplace_back(first, second);
    }
    return pairs;
}

}  // namespace HVRSciencePairs
