/*
 * Keeps the opened cells of a fog as comma-joined text in UserDefault, mirrored in memory by a set
 * for lookups and a vector of integer pairs. Calls for the controller's own name go through own(),
 * which reloads the cached list only when it is stale, while another name is parsed from the store
 * on each call. Additions to the own list only mark it dirty until commit() writes the whole text.
 */
#include "controller/HVRFogController.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {

// A whole decimal integer of at most nine digits, with an optional sign.
bool parseInt(const std::string& text, int& value) {
    // A leading sign is not counted: "-12" has 2 digits, so the loop below starts at index 1.
    size_t digits = text.size() - ((!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0);
    // Nine digits reach at most 999999999, which fits a 32-bit int, so strtol cannot overflow. A
    // lone sign or an empty text has no digits and fails.
    if (digits == 0 || digits > 9) return false;
    for (size_t i = text.size() - digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    value = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    return true;
}

}  // namespace

HVRFogController* HVRFogController::create(const std::string& name) {
    auto* fog = new HVRFogController();
    fog->m_name = name;
    fog->autorelease();
    return fog;
}

std::string HVRFogController::cellText(float x, float y) {
    char text[96];
    // Both numbers are rounded to whole ones, so 2.6 and -1 give "3_-1". The longest finite floats
    // take 40 characters each with their sign, which fits the buffer.
    std::snprintf(text, sizeof text, "%.f_%.f", static_cast<double>(x), static_cast<double>(y));
    return text;
}

bool HVRFogController::parseCell(const std::string& entry, int& x, int& y) {
    const size_t bar = entry.find('_');
    if (bar == std::string::npos || entry.find('_', bar + 1) != std::string::npos) return false;
    // x may be set even when y fails: "5_a" leaves 5 in x and answers false.
    return parseInt(entry.substr(0, bar), x) && parseInt(entry.substr(bar + 1), y);
}

void HVRFogController::List::load(const std::string& stored) {
    text = stored;
    entries.clear();
    cells.clear();
    size_t start = 0;
    while (start <= stored.size()) {
        size_t comma = stored.find(',', start);
        if (comma == std::string::npos) comma = stored.size();
        // Empty pieces are skipped, so an empty text, a trailing comma or ",," adds no entry.
        if (comma > start) {
            std::string entry = stored.substr(start, comma - start);
            int x = 0, y = 0;
            if (entries.insert(entry).second && parseCell(entry, x, y)) cells.emplace_back(x, y);
        }
        start = comma + 1;
    }
}

bool HVRFogController::List::add(const std::string& cell) {
    // The insert comes last, so a rejected text never enters the set. A comma inside a cell would
    // split it in two at the next load.
    if (cell.empty() || cell.find(',') != std::string::npos || !entries.insert(cell).second) return false;
    if (!text.empty()) text += ',';
    text += cell;
    int x = 0, y = 0;
    if (parseCell(cell, x, y)) cells.emplace_back(x, y);
    return true;
}

HVRFogController::List& HVRFogController::own() {
    // With unsaved additions the list is not read again, because a reload would drop them.
    if (!m_loaded || (!m_dirty && UserDefault::changes() != m_storeChanges)) {
        m_list.load(UserDefault::getInstance()->getStringForKey(m_name));
        m_loaded = true;
        m_storeChanges = UserDefault::changes();
    }
    return m_list;
}

void HVRFogController::write(const std::string& name, const std::string& text) {
    UserDefault* store = UserDefault::getInstance();
    // The list grows with every opening: its file is written off the frame.
    store->setStringForKeyInBackground(name, text);
    store->flush();
}

std::string HVRFogController::getFogOpenArea(const std::string& name) {
    if (name == m_name) return own().text;
    return UserDefault::getInstance()->getStringForKey(name);
}

bool HVRFogController::isFogOpen(const std::string& name, const std::string& cell) {
    if (name == m_name) return own().entries.count(cell) > 0;
    List other;
    other.load(UserDefault::getInstance()->getStringForKey(name));
    return other.entries.count(cell) > 0;
}

void HVRFogController::saveFogOpenArea(const std::string& name, const std::string& cell) {
    if (name == m_name) {
        if (addFogOpenArea(cell)) commit();
        return;
    }
    List other;
    other.load(UserDefault::getInstance()->getStringForKey(name));
    if (other.add(cell)) write(name, other.text);
}

bool HVRFogController::addFogOpenArea(const std::string& cell) {
    if (!own().add(cell)) return false;
    m_dirty = true;
    return true;
}

void HVRFogController::commit() {
    if (!m_dirty) return;
    write(m_name, m_list.text);
    m_dirty = false;
    // Taken after the write, so that a change counted by this write does not trigger a reload in
    // own().
    m_storeChanges = UserDefault::changes();
}

// The reference is to the cached vector: a later add or reload changes it and can invalidate
// iterators held by the caller.
const std::vector<std::pair<int, int>>& HVRFogController::getOpenCells() { return own().cells; }
