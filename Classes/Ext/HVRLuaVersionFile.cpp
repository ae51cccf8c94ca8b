/*
 * Turns version file text into a first line and a map of entries, and back again. Both directions
 * filter entries through isWritable, so an entry that parse accepts is written out unchanged.
 */
#include "Ext/HVRLuaVersionFile.h"

#include <climits>

HVRLuaVersionFile HVRLuaVersionFile::parse(const std::string& text) {
    HVRLuaVersionFile file;
    size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A last line without "\n" has end at text.size(), so start passes the size and the loop
        // ends.
        start = end + 1;
        if (first) {
            file.firstLine = line;
            first = false;
            continue;
        }
        const size_t mark = line.find('=');
        // The second find rejects lines with two marks: "a=b=c" is dropped whole, while "a=" is
        // kept with an empty value.
        if (line.empty() || mark == std::string::npos || line.find('=', mark + 1) != std::string::npos) continue;
        std::string name = line.substr(0, mark);
        std::string value = line.substr(mark + 1);
        if (isWritable(name, value)) file.entries[name] = value;
    }
    return file;
}

int HVRLuaVersionFile::versionNumber(const std::string& firstLine) {
    long long number = 0;
    for (char c : firstLine) {
        if (c < '0' || c > '9') break;
        number = number * 10 + (c - '0');
        // Checking after each digit stops long before the long long could overflow, however many
        // digits follow.
        if (number > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(number);
}

bool HVRLuaVersionFile::isWritable(const std::string& name, const std::string& value) {
    auto breaks = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    return name.find('=') == std::string::npos && value.find('=') == std::string::npos && !breaks(name) &&
           !breaks(value);
}

std::string HVRLuaVersionFile::write() const {
    std::string text = firstLine.substr(0, firstLine.find_first_of("\r\n"));
    text += '\n';
    for (const auto& [name, value] : entries) {
        if (isWritable(name, value)) text += name + "=" + value + "\n";
    }
    return text;
}
