#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The per-level text of a building type (its database attribute "information"): rows split at
// "|" (row 0 the header, row n level n), a row's columns at ";", a column's items at "*", an
// item's parts at ","; every split drops empty pieces, so doubled or outer separators count for
// nothing. Read by the upgrade dialog, the information dialog, the level table and the prison.
class HVRLevelInformation {
public:
    using Item = std::vector<std::string>;  ///< a text key, then its numbers
    using Column = std::vector<Item>;
    using Row = std::vector<Column>;

    HVRLevelInformation() = default;
    explicit HVRLevelInformation(const std::string& text);

    const std::vector<Row>& rows() const { return m_rows; }
    size_t rowCount() const { return m_rows.size(); }
    // The row of a level (0 the header); null when the text has none.
    const Row* row(size_t index) const { return index < m_rows.size() ? &m_rows[index] : nullptr; }
    // Columns of a row; 0 for a row the text lacks.
    size_t columnCount(size_t rowIndex) const;
    // One part; empty when the row, column, item or part is missing.
    const std::string& part(size_t rowIndex, size_t column, size_t item, size_t partIndex) const;
    // The parts of a column's first item; empty for a missing one.
    const Item& firstItem(size_t rowIndex, size_t column) const;

private:
    std::vector<Row> m_rows;
};
