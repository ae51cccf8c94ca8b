/*
 * Turns "key=value" text into a lookup table and answers text requests from it, preferring the
 * variant of the player's force. parseText fills two members together: the texts by key, and the
 * set of keys that have a numbered variant. Both getLang and the two getObjectByKey methods go
 * through findText, which reads the current force at each call, so a change of force needs no new
 * parse. Stored texts stay raw; line breaks and placeholders are worked out on the returned copy.
 */
#include "Ext/HVRIniParser.h"

#include <charconv>
#include <string_view>

#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";
// What a line of blanks only holds.
const char kBlanks[] = " \t";

// The force whose wording applies: the player's, or the stored one before the login data arrive
// (read again only when the key-value store has changed).
int currentForce() {
    int force = HVRGlobalData::shared()->playerForce();
    if (force > 0) return force;
    // The largest uint64_t stands for "not read yet", so the first call reads the store as long as
    // the counter has another value.
    static uint64_t readAt = ~uint64_t(0);
    static int stored = 0;
    const uint64_t changes = UserDefault::changes();
    if (changes != readAt) {
        stored = UserDefault::getInstance()->getIntegerForKey("user_shili", 0);
        readAt = changes;
    }
    return stored;
}

bool isLineEnd(char c) { return c == '\n' || c == '\r' || c == '\0'; }

// The argument index of a placeholder "{%d}" starting at text[at]; -1 when there is none. `length`
// receives the placeholder's length.
long placeholderAt(const std::string& text, size_t at, size_t& length) {
    size_t digits = at + 1;
    // Nine digits at most keep the index within a 32-bit long (999999999). A tenth digit stands
    // where "}" is expected, so the text is then no placeholder.
    size_t end = digits;
    while (end < text.size() && end - digits < 9 && text[end] >= '0' && text[end] <= '9') ++end;
    // "{%d}" writes no sign and no leading zero.
    if (end == digits || end >= text.size() || text[end] != '}') return -1;
    if (text[digits] == '0' && end - digits > 1) return -1;
    long index = 0;
    for (size_t i = digits; i < end; ++i) index = index * 10 + (text[i] - '0');
    // Set on success alone. "{12}" at position 0 gives digits = 1, end = 3, length 4 and index 12.
    length = end + 1 - at;
    return index;
}

}  // namespace

HVRIniParser* HVRIniParser::parseWithFile(const std::string& firstPath, const std::string& secondPath) {
    auto* table = new HVRIniParser();
    // A failed first read leaves the table untouched, so the same object can try the second path.
    if (table->initWithFile(firstPath) || table->initWithFile(secondPath)) return table;
    table->release();
    return nullptr;
}

HVRIniParser* HVRIniParser::create() { return autoreleasedOrNull(new HVRIniParser(), true); }

bool HVRIniParser::initWithFile(const std::string& path) {
    std::string text = FileUtils::getInstance()->getStringFromFile(path);
    if (text.empty()) return false;
    parseText(text);
    return true;
}

// Nothing is cleared first: parsing a second text adds to the table and overwrites the keys they
// share.
void HVRIniParser::parseText(const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    if (text.compare(0, 3, kByteOrderMark) == 0) p += 3;
    while (p < end) {
        const char* lineEnd = p;
        while (lineEnd < end && !isLineEnd(*lineEnd)) ++lineEnd;
        // The last line needs no line end.
        std::string_view line(p, static_cast<size_t>(lineEnd - p));
        // Steps over one end character. Of a CR LF pair the LF then yields an empty line, which
        // the blank test below skips.
        p = lineEnd < end ? lineEnd + 1 : end;

        if (line.find_first_not_of(kBlanks) == std::string_view::npos) continue;
        size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        std::string_view value = line.substr(equals + 1);
        // "a=b=c" stores "b" under "a"; without a second "=", find gives npos and substr keeps the
        // whole value.
        value = value.substr(0, value.find('='));
        const std::string_view key = line.substr(0, equals);
        m_texts[std::string(key)].assign(value);
        // The last "_" counts: "icon_12_3" makes "icon_12" a base, not "icon". The size test keeps
        // "key_" out, whose empty ending would otherwise pass as all digits.
        const size_t separator = key.find_last_of('_');
        if (separator != std::string_view::npos && separator + 1 < key.size() &&
            key.find_first_not_of("0123456789", separator + 1) == std::string_view::npos)
            m_variantBases.emplace(key.substr(0, separator));
    }
}

const std::string* HVRIniParser::findText(const std::string& key) const {
    int force = currentForce();
    // With force 2, "name" tries "name_2" first and falls back to "name". The base may come from
    // another force's variant, such as "name_3", so a miss here is normal.
    if (force > 0 && m_variantBases.count(key) != 0) {
        // The variant key is written into a buffer of the thread's, so that a lookup allocates nothing
        // (the number's text is short enough to stay inside its string).
        thread_local std::string variantKey;
        variantKey.assign(key);
        variantKey += '_';
        variantKey += NUMTOSTR(force);
        auto variant = m_texts.find(variantKey);
        if (variant != m_texts.end()) return &variant->second;
    }
    auto it = m_texts.find(key);
    return it == m_texts.end() ? nullptr : &it->second;
}

std::string HVRIniParser::getLang(const std::string& key) const {
    const std::string* text = findText(key);
    return text ? *text : std::string();
}

std::string HVRIniParser::getObjectByKey(const std::string& key) const {
    if (key.empty()) return "";
    const std::string* found = findText(key);
    if (!found) return std::string();
    // Most texts have no line break written as "\\n": they are copied as they stand.
    if (found->find("\\n") == std::string::npos) return *found;
    // Works on a copy, as the table's own text must keep its backslash and "n".
    std::string text = *found;
    stringReplace(text, "\\n", "\n");
    return text;
}

std::string HVRIniParser::getObjectByKey(const std::string& key, const std::vector<std::string>& arguments) const {
    if (key.empty()) return "";
    const std::string* text = findText(key);
    return text ? fillPlaceholders(*text, arguments) : std::string();
}

std::string HVRIniParser::fillPlaceholders(const std::string& text, const std::vector<std::string>& arguments) {
    std::string result;
    size_t extra = 0;
    for (const std::string& argument : arguments) extra += argument.size();
    // A size estimate: a placeholder used twice may still make the string grow.
    result.reserve(text.size() + extra);
    const char* data = text.data();
    const size_t size = text.size();
    size_t run = 0;  // start of the text not yet copied
    for (size_t i = 0; i < size;) {
        const char c = data[i];
        if (c == '\\' && i + 1 < size && data[i + 1] == 'n') {
            result.append(data + run, i - run);
            result += '\n';
            i += 2;
            run = i;
            continue;
        }
        // A brace that opens no usable placeholder is passed over as plain text: "{{0}" with "Bob"
        // gives "{Bob".
        if (c == '{') {
            size_t length = 0;
            long index = placeholderAt(text, i, length);
            if (index >= 0 && static_cast<size_t>(index) < arguments.size()) {
                result.append(data + run, i - run);
                result += arguments[static_cast<size_t>(index)];
                i += length;
                run = i;
                continue;
            }
        }
        ++i;
    }
    result.append(data + run, size - run);
    return result;
}

void HVRIniParser::stringReplace(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop would not end.
    if (from.empty()) return;
    // Searching goes on behind the inserted text; otherwise replacing "a" by "aa" would never
    // finish.
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
}

void HVRIniParser::splitString(const std::string& text, const std::string& separator,
                               std::vector<std::string>& pieces) {
    if (separator.empty()) {
        pieces.push_back(text);
        return;
    }
    size_t start = 0;
    for (size_t pos = text.find(separator); pos != std::string::npos; pos = text.find(separator, start)) {
        pieces.push_back(text.substr(start, pos - start));
        start = pos + separator.size();
    }
    // The rest is added even when empty: "a,,b" gives "a", "", "b", and "a," gives "a", "". Pieces
    // already in the vector stay.
    pieces.push_back(text.substr(start));
}

std::string HVRIniParser::NUMTOSTR(int number) {
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    // to_chars writes no terminating NUL, so the end comes from written.ptr. The longest 32-bit
    // int, "-2147483648", takes 11 of the 16 characters.
    return std::string(digits, written.ptr);
}
