#pragma once

#include <string>
#include <vector>

#include "platform/JniHelper.h"

// The calls the Java host recorded (org.tarvel.ext.HostRecord) since the last take, oldest first,
// each "method|argument|...". Only where the Java host runs.
inline std::vector<std::string> takeHostCalls() {
    const std::string all = engine::JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take");
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < all.size()) {
        const size_t end = all.find('\n', start);
        lines.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The calls of the method (the whole line, arguments included).
inline std::vector<std::string> callsOf(const std::vector<std::string>& calls, const std::string& method) {
    std::vector<std::string> found;
    for (const std::string& call : calls)
        if (call == method || call.compare(0, method.size() + 1, method + "|") == 0) found.push_back(call);
    return found;
}
