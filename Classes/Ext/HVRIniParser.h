#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine.h"

// The text table of one language: texts by key, with a variant per player force ("key_force").
// File format: one "key=value" per line (LF, CR or NUL ends a line); blanks are kept; text after a
// second "=" is dropped; lines without "=" or of blanks only are skipped; a leading byte-order mark
// is not part of the first key; the last key of a repeated one wins. No sections or comments.
class HVRIniParser : public engine::Ref {
public:
    // Reads the first path, else the second; null when neither reads. The caller owns the table.
    static HVRIniParser* parseWithFile(const std::string& firstPath, const std::string& secondPath);
    // An empty table, autoreleased.
    static HVRIniParser* create();

    // False when the file cannot be read or is empty.
    bool initWithFile(const std::string& path);
    // Parses table text (the file's content) into the table.
    void parseText(const std::string& text);

    // The raw value with the force rule; empty when missing.
    std::string getLang(const std::string& key) const;
    // The text of a key with "\n" turned into line breaks; empty when missing.
    std::string getObjectByKey(const std::string& key) const;
    // The same with the placeholders {0}, {1}, ... filled by the arguments, in one pass over the
    // stored text: inserted arguments are kept as they are. A placeholder without an argument stays.
    std::string getObjectByKey(const std::string& key, const std::vector<std::string>& arguments) const;

    size_t size() const { return m_texts.size(); }

    // The stored text itself with the force rule, or null when missing; it lasts until the table
    // is parsed again or goes.
    const std::string* findText(const std::string& key) const;
    // "\n" turned into line breaks and {0}, {1}, ... filled by the arguments in one pass over the
    // text: inserted arguments are kept as they are; a placeholder without an argument stays.
    static std::string fillPlaceholders(const std::string& text, const std::vector<std::string>& arguments);

    // Replaces every occurrence in place, never searching inserted text again.
    static void stringReplace(std::string& text, const std::string& from, const std::string& to);
    // Appends the parts between separators, empty parts included.
    static void splitString(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
    // The decimal text of the number, as the force variants' keys end ("key_" + NUMTOSTR(force)).
    static std::string NUMTOSTR(int number);

private:
    HVRIniParser() = default;

    // key -> value, both exactly as in the file.
    std::unordered_map<std::string, std::string> m_texts;
    // The keys that a key of the table extends by "_" and digits: only these can have a force
    // variant, so that the others are looked up once.
    std::unordered_set<std::string> m_variantBases;
};
