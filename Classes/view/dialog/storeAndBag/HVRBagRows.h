#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTouchUtils.h"

// What the item bag and the equipment bag share: rows of four, the list kept in place on a
// rebuild, and the tap test of their rows.
namespace bag_rows {

constexpr size_t kMinRows = 10;
constexpr float kTapSlack = 10;  ///< a touch that moves further is a drag

// Four entries to a row joined by ":" (a short last row ends with a colon), padded with
// "-1:-1:-1:-1" to 10 rows (or minRows); append(row, entry) writes one entry.
template <typename Entry, typename Append>
std::vector<std::string> rowsOfFourWith(const std::vector<Entry>& entries, Append append, size_t minRows = kMinRows) {
    std::vector<std::string> rows;
    rows.reserve(std::max(minRows, (entries.size() + 3) / 4));
    std::string row;
    for (size_t i = 0; i < entries.size(); ++i) {
        append(row, entries[i]);
        if (i % 4 == 3) {
            rows.push_back(row);
            row.clear();
        } else {
            row += ':';
        }
    }
    if (!row.empty()) rows.push_back(row);
    while (rows.size() < minRows) rows.push_back("-1:-1:-1:-1");
    return rows;
}

inline std::vector<std::string> rowsOfFour(const std::vector<std::string>& entries) {
    return rowsOfFourWith(entries, [](std::string& row, const std::string& entry) { row += entry; });
}

// The same rows of item ids, written without a text per id.
inline std::vector<std::string> rowsOfFour(const std::vector<int>& ids, size_t minRows = kMinRows) {
    return rowsOfFourWith(
        ids,
        [](std::string& row, int id) {
            char digits[12];
            row.append(digits, std::to_chars(digits, digits + sizeof digits, id).ptr);
        },
        minRows);
}

// Runs the rebuild, then moves the content offset by the change of the lowest offset, so the
// list stays at the same distance from its top.
template <typename Rebuild>
void keepDistanceFromTop(engine::TableView* table, Rebuild rebuild) {
    if (!table) return rebuild();
    const float lowest = table->minContainerOffset().y;
    const engine::Vec2 offset = table->getContentOffset();
    rebuild();
    table->setContentOffset(engine::Vec2(offset.x, offset.y + table->minContainerOffset().y - lowest), false);
}

// A panel's touch that begins outside its list: claimed, its start kept; one inside is the list's.
inline bool claimOutsideList(engine::Node* list, engine::Touch* touch, engine::Vec2& start) {
    if (list && isTouchInside(list, touch)) return false;
    start = touch->getLocation();
    return true;
}

inline bool isTap(const engine::Vec2& start, const engine::Vec2& end) {
    return std::fabs(end.x - start.x) <= kTapSlack && std::fabs(end.y - start.y) <= kTapSlack;
}

}  // namespace bag_rows
