#include "Ext/HVRIniParser.h"

#include <algorithm>

#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

// The force whose wording applies: the player's, or the stored one before the login data arrive.
int currentForce() {
    int force = HVRGlobalData::shared()->playerForce();
    return force > 0 ? force : UserDefault::getInstance()->getIntegerForKey("user_shili", 0);
}

void expandLineBreaks(std::string& text) { HVRIniParser::stringReplace(text, "\\n", "\n"); }

}  // namespace

HVRIniParser* HVRIniParser::parseWithFile(const std::string& firstPath, const std::string& secondPath) {
    auto* table = new HVRIniParser();
    if (table->initWithFile(firstPath) || table->initWithFile(secondPath)) return table;
    table->release();
    return nullptr;
}

bool HVRIniParser::initWithFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) return false;
    parseText(files->getStringFromFile(path));
    return true;
}

void HVRIniParser::parseText(const std::string& text) {
    size_t start = 0;
    // A leading byte-order mark is not part of the first key.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    auto addLine = [this](const std::string& line) {
        if (line.find_first_not_of(" \t") == std::string::npos) return;
        std::vector<std::string> pieces;
        splitString(line, "=", pieces);
        if (pieces.size() >= 2) m_texts[pieces[0]] = pieces[1];
    };
    std::string line;
    for (size_t i = start; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n' || c == '\r' || c == '\0') {
            addLine(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // A last line without a line end counts too.
    addLine(line);
}

std::string HVRIniParser::getLang(const std::string& key) const {
    int force = currentForce();
    if (force > 0) {
        auto variant = m_texts.find(key + "_" + std::to_string(force));
        if (variant != m_texts.end()) return variant->second;
    }
    auto it = m_texts.find(key);
    return it == m_texts.end() ? std::string() : it->second;
}

std::string HVRIniParser::getObjectByKey(const std::string& key) const {
    if (key.empty()) return "";
    std::string text = getLang(key);
    expandLineBreaks(text);
    return text;
}

std::string HVRIniParser::getObjectByKey(const std::string& key, const std::vector<std::string>& arguments) const {
    if (key.empty()) return "";
    std::string text = getLang(key);
    if (text.empty()) return "";
    expandLineBreaks(text);
    // One pass over the template: inserted arguments are never read as placeholders or escapes.
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '{') {
            size_t close = text.find('}', i + 1);
            if (close != std::string::npos && close > i + 1 && close - i <= 10 &&
                std::all_of(text.begin() + static_cast<long>(i) + 1, text.begin() + static_cast<long>(close),
                            [](char d) { return d >= '0' && d <= '9'; })) {
                size_t index = std::stoul(text.substr(i + 1, close - i - 1));
                if (index < arguments.size()) {
                    result += arguments[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        result += text[i++];
    }
    return result;
}

void HVRIniParser::stringReplace(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
}

void HVRIniParser::splitString(const std::string& text, const std::string& separator, std::vector<std::string>& pieces) {
    if (separator.empty()) {
        pieces.push_back(text);
        return;
    }
    size_t start = 0;
    for (size_t pos = text.find(separator); pos != std::string::npos; pos = text.find(separator, start)) {
        pieces.push_back(text.substr(start, pos - start));
        start = pos + separator.size();
    }
    pieces.push_back(text.substr(start));
}
