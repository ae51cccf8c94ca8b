#pragma once

#include <cstddef>

#include "Engine.h"
#include "Ext/ChatService/ChatServiceSnapshot.h"
#include "Ext/ChatService/KeyedRun.h"
#include "Ext/HVRSafeObject.h"

// The arrays a controller hands to the Java chat, by running key, each kept until Java takes it
// (the natives then erase it here on the main thread) and published to the snapshot the natives
// read. At most kMaxHandOvers wait: storing one more drops the oldest key, here and in the
// snapshot, with a log line, and Java asking for a dropped key gets an empty array. Reading and
// erasing work as on a std::map, but an erase invalidates the iterators. Main thread only.
class ChatHandOver {
public:
    using Map = KeyedRun<HVRSafeObject<engine::Array>>;
    // The keys that wait at most in one hand-over.
    static constexpr size_t kMaxHandOvers = 256;

    explicit ChatHandOver(ChatServiceSnapshot::Store store) : m_store(store) {}

    // Keeps the array (an empty one for null) under the key and publishes its copy; beyond
    // kMaxHandOvers the oldest keys go.
    void store(int key, engine::Array* array);

    Map::iterator begin() { return m_arrays.begin(); }
    Map::iterator end() { return m_arrays.end(); }
    Map::const_iterator begin() const { return m_arrays.begin(); }
    Map::const_iterator end() const { return m_arrays.end(); }
    Map::iterator find(int key) { return m_arrays.find(key); }
    Map::iterator erase(Map::iterator at) { return m_arrays.erase(at); }
    size_t erase(int key) { return m_arrays.erase(key); }
    size_t count(int key) const { return m_arrays.count(key); }
    size_t size() const { return m_arrays.size(); }
    bool empty() const { return m_arrays.empty(); }
    // Forgets every array, with its copy and dropped keys in the snapshot.
    void clear();
    HVRSafeObject<engine::Array>& operator[](int key) { return m_arrays[key]; }

private:
    ChatServiceSnapshot::Store m_store;
    Map m_arrays;
    size_t m_dropped = 0;  ///< keys dropped by the bound so far
};
