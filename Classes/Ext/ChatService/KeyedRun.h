#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>

// Values by int key, kept in a deque in the order of their keys: for hand-overs whose keys run
// upwards, where a new key goes to the end and the oldest leaves from the front without a search
// or an allocation of its own. Any other key is found by a binary search. Reading and erasing
// work as on a std::map; erasing invalidates the iterators.
template <typename V>
class KeyedRun {
public:
    using value_type = std::pair<int, V>;
    using Items = std::deque<value_type>;
    using iterator = typename Items::iterator;
    using const_iterator = typename Items::const_iterator;

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    void clear() { m_items.clear(); }

    iterator find(int key) {
        auto at = lowerBound(m_items, key);
        return at != m_items.end() && at->first == key ? at : m_items.end();
    }
    const_iterator find(int key) const {
        auto at = lowerBound(m_items, key);
        return at != m_items.end() && at->first == key ? at : m_items.end();
    }
    size_t count(int key) const { return find(key) == end() ? 0 : 1; }

    // The value under key, put there (default made) when there was none.
    V& operator[](int key) { return slot(key); }
    // Puts the value under key, replacing the one there.
    V& assign(int key, V value) { return slot(key) = std::move(value); }

    iterator erase(iterator at) { return m_items.erase(at); }
    size_t erase(int key) {
        if (!m_items.empty() && m_items.front().first == key) {
            popFront();
            return 1;
        }
        auto at = find(key);
        if (at == m_items.end()) return 0;
        m_items.erase(at);
        return 1;
    }
    // The entry of the smallest key; the run must not be empty.
    value_type& front() { return m_items.front(); }
    void popFront() { m_items.pop_front(); }

private:
    template <typename Deque>
    static auto lowerBound(Deque& items, int key) {
        if (items.empty() || items.back().first < key) return items.end();
        return std::lower_bound(items.begin(), items.end(), key,
                                [](const value_type& entry, int k) { return entry.first < k; });
    }
    V& slot(int key) {
        auto at = lowerBound(m_items, key);
        if (at == m_items.end()) return m_items.emplace_back(key, V()).second;
        if (at->first == key) return at->second;
        return m_items.emplace(at, key, V())->second;
    }

    Items m_items;
};
