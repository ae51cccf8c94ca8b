#pragma once

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

// The login data set of a very large account, made from the full login fixture when a benchmark
// runs (so that changes of the fixture carry over): the lists of mails, buildings, queues and items
// are copies of each list's first entry, each copy with its own id and, where the entry has times,
// its own times. The default shape, 32 times the large account of the login-step benchmarks,
// gives about 2 MB of JSON.
namespace logindata {

struct Shape {
    int mails = 16000;
    int buildings = 1344;
    int queues = 3200;
    int items = 9600;
};

inline std::string fixturePath() { return std::string(HVR_FIXTURES_DIR) + "/login/full.json"; }

// The text with its trailing number raised by n ("mail-1" -> "mail-8"); text without one gets "-n".
inline std::string numbered(const std::string& text, long n) {
    size_t digits = text.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1]))) --digits;
    if (digits == text.size() || text.size() - digits > 15) return text + "-" + std::to_string(n);
    return text.substr(0, digits) + std::to_string(std::stoll(text.substr(digits)) + n);
}

// `count` copies of the first entry of data[section]: the id key numbered, and every key whose name
// ends in "Time" or "time" with a number text moved on by copy x 1000 (milliseconds).
inline void scaleSection(nlohmann::json& data, const std::string& section, const std::string& idKey, int count) {
    if (!data.contains(section) || !data[section].is_array() || data[section].empty()) return;
    const nlohmann::json model = data[section][0];
    nlohmann::json copies = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        nlohmann::json entry = model;
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& key = it.key();
            if (!it.value().is_string()) continue;
            const std::string text = it.value().get<std::string>();
            if (key == idKey) {
                it.value() = numbered(text, i);
            } else if (key.size() >= 4 && (key.compare(key.size() - 4, 4, "Time") == 0 ||
                                           key.compare(key.size() - 4, 4, "time") == 0)) {
                if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
                    it.value() = std::to_string(std::stoll(text) + 1000LL * i);
            }
        }
        copies.push_back(std::move(entry));
    }
    data[section] = std::move(copies);
}

// The data set; an empty object when the fixture cannot be read.
inline nlohmann::json makeDataSet(const Shape& shape = Shape()) {
    std::ifstream in(fixturePath());
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json data = nlohmann::json::parse(text.str(), nullptr, false);
    if (!data.is_object()) return nlohmann::json::object();
    scaleSection(data, "mails", "uid", shape.mails);
    scaleSection(data, "building", "pos", shape.buildings);
    scaleSection(data, "queue", "uuid", shape.queues);
    scaleSection(data, "items", "uuid", shape.items);
    return data;
}

// The "init" push with the data set, as the bytes of its frame.
inline std::string makeInitPush(const Shape& shape = Shape()) {
    return nlohmann::json{{"cmd", "init"}, {"params", makeDataSet(shape)}}.dump();
}

}  // namespace logindata
