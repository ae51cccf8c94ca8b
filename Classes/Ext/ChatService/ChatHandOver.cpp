#include "Ext/ChatService/ChatHandOver.h"

#include "platform/Log.h"

void ChatHandOver::store(int key, engine::Array* array) {
    HVRSafeObject<engine::Array> held(array ? array : engine::Array::create());
    ChatServiceSnapshot::shared().publish(m_store, key, held.get());
    m_arrays.assign(key, std::move(held));
    while (m_arrays.size() > kMaxHandOvers) {
        const int oldest = m_arrays.front().first;
        ++m_dropped;
        // The 1st, 2nd, 4th, 8th... drop is logged: a Java chat that takes nothing logs a few lines.
        if ((m_dropped & (m_dropped - 1)) == 0)
            engine::logMessage("ChatHandOver: %zu arrays wait for the Java chat; key %d is dropped (%zu in all)",
                               m_arrays.size(), oldest, m_dropped);
        ChatServiceSnapshot::shared().drop(m_store, oldest);
        m_arrays.popFront();
    }
}

void ChatHandOver::clear() {
    m_arrays.clear();
    ChatServiceSnapshot::shared().clear(m_store);
}
