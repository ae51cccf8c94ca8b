#include "model/TimeStampTable.h"

TimeStampTable& TimeStampTable::operator=(const TimeStampTable& other) {
    if (this != &other) {
        changing();
        m_map = other.m_map;
    }
    return *this;
}

TimeStampTable::~TimeStampTable() {
    changing();
    for (Walk* walk = m_walks; walk; walk = walk->m_outer) walk->m_table = nullptr;
}

void TimeStampTable::changing() {
    for (Walk* walk = m_walks; walk; walk = walk->m_outer) walk->keepRest();
    m_flatHolds = false;
}

void TimeStampTable::flatten() {
    if (m_flatHolds && m_gone * 2 <= m_flat.size()) return;
    m_flat.clear();
    m_gone = 0;
    m_flat.reserve(m_map.size());
    for (auto it = m_map.begin(); it != m_map.end(); ++it) m_flat.push_back(Flat{it->first, it->second, it, false});
    m_flatHolds = true;
}

TimeStampTable::Walk::Walk(TimeStampTable& table) : m_table(&table), m_outer(table.m_walks) {
    // A walk inside another reads the copy as it stands; only the outermost may make it again.
    if (!m_outer) table.flatten();
    if (!table.m_flatHolds) keepRest();
    table.m_walks = this;
}

TimeStampTable::Walk::~Walk() {
    if (!m_table) return;
    // Walks end innermost first; look along the list all the same.
    for (Walk** link = &m_table->m_walks; *link; link = &(*link)->m_outer) {
        if (*link == this) {
            *link = m_outer;
            break;
        }
    }
}

void TimeStampTable::Walk::keepRest() {
    if (m_kept) return;
    m_kept = true;
    if (!m_table) return;
    if (m_table->m_flatHolds) {
        for (size_t i = m_next; i < m_table->m_flat.size(); ++i) {
            const Flat& entry = m_table->m_flat[i];
            if (!entry.gone) m_rest.emplace_back(entry.id, entry.stamp);
        }
    } else {
        // A walk begun inside another after a change: the table as it is.
        for (const auto& entry : m_table->m_map) m_rest.emplace_back(entry.first, entry.second);
    }
}

bool TimeStampTable::Walk::next(TimeStampTable& live, int& id, TimeStamp& stamp) {
    if (!m_kept) {
        const std::vector<Flat>& flat = m_table->m_flat;
        while (m_next < flat.size()) {
            const Flat& entry = flat[m_next++];
            if (entry.gone) continue;
            m_visited = m_next - 1;
            m_visitedId = id = entry.id;
            m_visitedStamp = stamp = entry.stamp;
            return true;
        }
        return false;
    }
    while (m_restIndex < m_rest.size()) {
        const std::pair<int, TimeStamp>& entry = m_rest[m_restIndex++];
        auto it = live.m_map.find(entry.first);
        // Removed or replaced since the walk began.
        if (it == live.m_map.end() || it->second != entry.second) continue;
        m_visitedId = id = entry.first;
        m_visitedStamp = stamp = entry.second;
        return true;
    }
    return false;
}

void TimeStampTable::Walk::dropVisited(TimeStampTable& live) {
    if (!m_kept && m_table == &live) {
        // Nothing changed since the visit: the stamp goes from the map and is marked gone in the
        // copy, which other walks then skip.
        Flat& entry = live.m_flat[m_visited];
        if (entry.gone) return;
        entry.gone = true;
        ++live.m_gone;
        live.m_map.erase(entry.node);
        return;
    }
    auto it = live.m_map.find(m_visitedId);
    if (it == live.m_map.end() || it->second != m_visitedStamp) return;
    live.changing();
    live.m_map.erase(it);
}
