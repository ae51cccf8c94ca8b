/*
 * Indexes the rows by name once and answers lookups with pointers to the caller's own rows, so
 * those rows must outlive the table.
 */
#include "command/PushRouteTable.h"

#include "platform/Log.h"

PushRouteTable::PushRouteTable(const PushRoute* rows, size_t count) {
    m_routes.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const PushRoute& row = rows[i];
        // emplace leaves an existing entry untouched and reports false, so the earlier row stays.
        if (m_routes.emplace(row.cmd, &row).second) {
            m_names.emplace_back(row.cmd);
            continue;
        }
        m_refused.emplace_back(row.cmd);
        engine::logMessage("PushRouteTable: \"%s\" is routed again by row %zu; the row is refused", row.cmd, i + 1);
    }
}

const PushRoute* PushRouteTable::find(const std::string& cmd) const {
    auto it = m_routes.find(cmd);
    return it == m_routes.end() ? nullptr : it->second;
}
