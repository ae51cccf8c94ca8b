#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"

// The text table of one language: texts by key, with a variant per player force ("key_force").
// File format: one "key=value" per line; blanks are kept; no sections or comments.
class HVRIniParser : public engine::Ref {
public:
    // Reads the first path, else the second; null when neither reads. The caller owns the table.
    static HVRIniParser* parseWithFile(const std::string& firstPath, const std::string& secondPath);

    bool initWithFile(const std::string& path);
    // Parses table text (the file's content).
    void parseText(const std::string& text);

    // The raw value with the force rule; empty when missing.
    std::string getLang(const std::string& key) const;
    // The text of a key with "\n" turned into line breaks; empty when missing.
    std::string getObjectByKey(const std::string& key) const;
    // The same with the placeholders {0}, {1}, ... filled by the arguments, in one pass.
    std::string getObjectByKey(const std::string& key, const std::vector<std::string>& arguments) const;

    size_t size() const { return m_texts.size(); }

    // Replaces every occurrence in place, never searching inserted text again.
    static void stringReplace(std::string& text, const std::string& from, const std::string& to);
    // Appends the parts between separators, empty parts included.
    static void splitString(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);

private:
    HVRIniParser() = default;

    std::map<std::string, std::string> m_texts;
};
