#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct ThreadMessage {
    int what = 0;            ///< the message id
    void* object = nullptr;  ///< the payload, owned by whoever handles it
};

class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    // Answers true when it handled the message; later handlers then do not see it.
    virtual bool handleMessage(const ThreadMessage& message) = 0;
};

// A named thread that handles its queued messages in order. The main thread's queue has no thread
// of its own: the director drains it once per frame.
class MessageQueueThread {
public:
    static std::unique_ptr<MessageQueueThread> create(const std::string& name);
    static MessageQueueThread* mainThread();

    // Handles what is still queued, then stops the thread.
    ~MessageQueueThread();

    const std::string& getName() const { return _name; }
    void registerHandler(MessageHandler* handler);
    // After it returns the handler is not called again, so it may be freed (from another thread
    // this waits for a call in progress to end).
    void unregisterHandler(MessageHandler* handler);
    size_t handlerCount() const;

    // Any thread.
    void postMessage(int what, void* object);
    // True on the thread that handles this queue.
    bool isCurrentThread() const;
    // Blocks until the queue is empty and no message is being handled (not for the main queue).
    void waitIdle();
    // Main queue: handles the messages queued so far.
    void drain();

private:
    MessageQueueThread(std::string name, bool ownThread);
    void run();
    void handle(const ThreadMessage& message);

    std::string _name;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::condition_variable _handlerDone;
    std::deque<ThreadMessage> _queue;
    std::vector<MessageHandler*> _handlers;
    bool _stopping = false;
    bool _busy = false;
    MessageHandler* _calling = nullptr;  ///< the handler being called on the handling thread
    std::thread _thread;
    std::thread::id _threadId;
};

}  // namespace engine
