/*
 * Queues messages under a mutex and offers each to the registered handlers in order until one
 * accepts it. A queue with its own thread takes messages in run(); the main queue is emptied by
 * drain(), and both go through handle(). Handlers are called without the mutex, so they may post,
 * register or unregister.
 */
#include "platform/MessageQueueThread.h"

#include <algorithm>

namespace engine {

MessageQueueThread::MessageQueueThread(std::string name, bool ownThread) : _name(std::move(name)) {
    if (ownThread) {
        // Started in the body, once the mutex, queue and conditions that run() uses at once are
        // constructed.
        _thread = std::thread([this] { run(); });
        std::lock_guard<std::mutex> lock(_mutex);
        _threadId = _thread.get_id();
    } else {
        _threadId = std::this_thread::get_id();
    }
}

std::unique_ptr<MessageQueueThread> MessageQueueThread::create(const std::string& name) {
    // std::make_unique cannot reach the private constructor.
    return std::unique_ptr<MessageQueueThread>(new MessageQueueThread(name, true));
}

MessageQueueThread* MessageQueueThread::mainThread() {
    // The first caller is the main thread: the director asks for it in its first frame.
    static MessageQueueThread* queue = new MessageQueueThread("main", false);
    return queue;
}

MessageQueueThread::~MessageQueueThread() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Set under the mutex, so the thread cannot miss it between testing its condition and
        // going to sleep.
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void MessageQueueThread::registerHandler(MessageHandler* handler) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (std::find(_handlers.begin(), _handlers.end(), handler) == _handlers.end()) _handlers.push_back(handler);
}

void MessageQueueThread::unregisterHandler(MessageHandler* handler) {
    std::unique_lock<std::mutex> lock(_mutex);
    _handlers.erase(std::remove(_handlers.begin(), _handlers.end(), handler), _handlers.end());
    // From another thread, wait until the handler is out of its current call: the caller may free
    // it next. On the handling thread the call in progress is the caller's own.
    if (std::this_thread::get_id() != _threadId)
        _handlerDone.wait(lock, [&] { return _calling != handler; });
}

size_t MessageQueueThread::handlerCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _handlers.size();
}

void MessageQueueThread::postMessage(int what, void* object) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back({what, object});
    }
    _wake.notify_one();
}

bool MessageQueueThread::isCurrentThread() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return std::this_thread::get_id() == _threadId;
}

void MessageQueueThread::handle(const ThreadMessage& message) {
    std::vector<MessageHandler*> handlers;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // A copy, since handlers may change the list during a call; one registered meanwhile first
        // sees the next message.
        handlers = _handlers;
    }
    for (MessageHandler* handler : handlers) {
        {
            // Skips a handler unregistered since the offer began (perhaps already freed).
            std::lock_guard<std::mutex> lock(_mutex);
            if (std::find(_handlers.begin(), _handlers.end(), handler) == _handlers.end()) continue;
            // Set under the same lock as the check, so unregisterHandler() either removes the
            // handler before its call or sees it here and waits.
            _calling = handler;
        }
        bool handled = handler->handleMessage(message);
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _calling = nullptr;
        }
        _handlerDone.notify_all();
        if (handled) break;
    }
}

void MessageQueueThread::run() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) break;  // stopping with nothing left
        ThreadMessage message = _queue.front();
        _queue.pop_front();
        // Set before unlocking, or waitIdle() could return with the queue empty but its last
        // message still being handled.
        _busy = true;
        lock.unlock();
        handle(message);
        lock.lock();
        _busy = false;
        if (_queue.empty()) _idle.notify_all();
    }
    _idle.notify_all();
}

// Must not be called from a handler on the queue's own thread: _busy stays true until that handler
// returns.
void MessageQueueThread::waitIdle() {
    std::unique_lock<std::mutex> lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
}

void MessageQueueThread::drain() {
    std::deque<ThreadMessage> pending;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Taken as one batch: if three are pending and a handler posts a fourth, that one waits
        // for the next drain().
        pending.swap(_queue);
    }
    for (const ThreadMessage& message : pending) handle(message);
}

}  // namespace engine
