/*
 * Parses a nested text into rows, columns, items and parts, split in turn at |, ;, * and a comma,
 * and offers lookups by index. "1,2*3;4|5" gives two rows; row 0 has a column with items {1, 2}
 * and {3}, then a column with {4}. Lookups outside the data return an empty value instead of
 * failing.
 */
#include "model/HVRLevelInformation.h"

namespace {

// The non-empty pieces of the text between the separators.
std::vector<std::string> pieces(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        // Dropping empty pieces moves later ones forward: in "a;;b", b is column 1, not 2.
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

HVRLevelInformation::HVRLevelInformation(const std::string& text) {
    for (const std::string& rowText : pieces(text, '|')) {
        Row row;
        for (const std::string& columnText : pieces(rowText, ';')) {
            Column column;
            for (const std::string& itemText : pieces(columnText, '*')) column.push_back(pieces(itemText, ','));
            row.push_back(std::move(column));
        }
        m_rows.push_back(std::move(row));
    }
}

size_t HVRLevelInformation::columnCount(size_t rowIndex) const {
    const Row* found = row(rowIndex);
    return found ? found->size() : 0;
}

const HVRLevelInformation::Item& HVRLevelInformation::firstItem(size_t rowIndex, size_t column) const {
    // Static because the method returns a reference, which must outlive the call.
    static const Item none;
    const Row* found = row(rowIndex);
    // A column can exist without items: one written as just "*" splits into nothing but is still
    // stored, so front() needs this check.
    if (!found || column >= found->size() || (*found)[column].empty()) return none;
    return (*found)[column].front();
}

const std::string& HVRLevelInformation::part(size_t rowIndex, size_t column, size_t item, size_t partIndex) const {
    const Row* found = row(rowIndex);
    if (!found || column >= found->size()) return emptyText();
    const Column& cell = (*found)[column];
    if (item >= cell.size() || partIndex >= cell[item].size()) return emptyText();
    return cell[item][partIndex];
}
