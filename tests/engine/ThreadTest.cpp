/*
 * Drives message queue threads with handlers that record what they were offered, in which order
 * and on which thread. A test registers handlers on a queue, posts numbered messages and waits
 * until enough were seen or the queue is idle before it compares. What a handler's claim answers
 * decides whether the next handler in line gets the message too. Gates hold a handler inside a
 * message, so that the test can act while that message is still in flight.
 */
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

// An upper bound only: a wait ends as soon as its condition holds, and a broken queue gives a
// failed check instead of a hang.
constexpr auto kPatience = std::chrono::seconds(20);

// A one-way gate between threads, with a bounded wait.
class Gate {
public:
    void open() {
        std::lock_guard<std::mutex> lock(_mutex);
        _open = true;
        _cv.notify_all();
    }
    // True at once when the gate was opened before the call, since the condition is checked before
    // sleeping; false only when the time runs out.
    bool wait() {
        std::unique_lock<std::mutex> lock(_mutex);
        return _cv.wait_for(lock, kPatience, [this] { return _open; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _cv;
    bool _open = false;
};

// Records what it sees and where; answers with `claim`.
class RecordingHandler : public MessageHandler {
public:
    RecordingHandler(const MessageQueueThread* queue, std::function<bool(const ThreadMessage&)> claim)
        : _queue(queue), _claim(std::move(claim)) {}

    bool handleMessage(const ThreadMessage& message) override {
        // Runs before the lock is taken, so a hook blocked on a gate does not block a test thread
        // that calls seenSoFar() or waitFor().
        if (before) before(message);
        std::lock_guard<std::mutex> lock(_mutex);
        seen.push_back(message.what);
        threads.push_back(std::this_thread::get_id());
        // One call on a wrong thread turns this false for good.
        onQueueThread = onQueueThread && _queue->isCurrentThread();
        // The claim still runs under the lock, so a waiter woken here goes on only after the claim
        // for this message has answered.
        _cv.notify_all();
        return _claim(message);
    }

    // Waits until `count` messages were seen.
    bool waitFor(size_t count) {
        std::unique_lock<std::mutex> lock(_mutex);
        return _cv.wait_for(lock, kPatience, [&] { return seen.size() >= count; });
    }
    // Gives a copy made under the lock, so a test can compare it while the queue's thread is still
    // adding messages.
    std::vector<int> seenSoFar() {
        std::lock_guard<std::mutex> lock(_mutex);
        return seen;
    }

    // Read without the lock, so it is set before the handler is registered.
    std::function<void(const ThreadMessage&)> before;
    std::vector<int> seen;
    std::vector<std::thread::id> threads;
    bool onQueueThread = true;

private:
    const MessageQueueThread* _queue;
    std::function<bool(const ThreadMessage&)> _claim;
    std::mutex _mutex;
    std::condition_variable _cv;
};

auto always(bool answer) {
    return [answer](const ThreadMessage&) { return answer; };
}

}  // namespace

using ThreadTest = EngineTest;

TEST_F(ThreadTest, MessagesAreHandledInOrderOnTheQueuesOwnThread) {
    auto queue = MessageQueueThread::create("network");
    EXPECT_EQ(queue->getName(), "network");
    EXPECT_FALSE(queue->isCurrentThread());
    RecordingHandler handler(queue.get(), always(true));
    queue->registerHandler(&handler);
    std::vector<int> expected;
    for (int i = 0; i < 200; ++i) {
        queue->postMessage(i, nullptr);
        expected.push_back(i);
    }
    ASSERT_TRUE(handler.waitFor(200));
    // The last message is recorded before its handler has returned; the queue must be idle before
    // the unlocked fields are read below.
    queue->waitIdle();
    EXPECT_EQ(handler.seenSoFar(), expected);
    EXPECT_TRUE(handler.onQueueThread);
    for (std::thread::id id : handler.threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, handler.threads.front()) << "always the same thread";
    }
}

TEST_F(ThreadTest, MessagesFromManyThreadsKeepEachSendersOrder) {
    auto queue = MessageQueueThread::create("many");
    RecordingHandler handler(queue.get(), always(true));
    queue->registerHandler(&handler);
    std::vector<std::thread> senders;
    for (int s = 0; s < 4; ++s)
        senders.emplace_back([&, s] {
            // The number carries sender and position: 2057 is message 57 of sender 2, taken apart
            // again below by / 1000 and % 1000.
            for (int i = 0; i < 100; ++i) queue->postMessage(s * 1000 + i, nullptr);
        });
    for (auto& sender : senders) sender.join();
    ASSERT_TRUE(handler.waitFor(400));
    // Senders may interleave freely; only each one's own positions must rise. Starting at -1 lets
    // position 0 pass.
    std::vector<int> last(4, -1);
    for (int what : handler.seenSoFar()) {
        int s = what / 1000;
        EXPECT_GT(what % 1000, last[static_cast<size_t>(s)]);
        last[static_cast<size_t>(s)] = what % 1000;
    }
}

TEST_F(ThreadTest, TheFirstHandlerThatAnswersTrueEndsTheOffer) {
    auto queue = MessageQueueThread::create("offer");
    RecordingHandler evens(queue.get(), [](const ThreadMessage& m) { return m.what % 2 == 0; });
    RecordingHandler all(queue.get(), always(true));
    RecordingHandler never(queue.get(), always(false));
    queue->registerHandler(&evens);
    queue->registerHandler(&all);
    queue->registerHandler(&all);  // once is enough
    queue->registerHandler(&never);
    EXPECT_EQ(queue->handlerCount(), 3u);
    // 2 and 4 end at `evens`; 1 and 3 go on to `all`, which claims them, so `never` is offered
    // nothing.
    for (int i = 1; i <= 4; ++i) queue->postMessage(i, nullptr);
    ASSERT_TRUE(all.waitFor(2));
    // `all` has its second message at 3, while 4 may still be on its way to `evens`.
    queue->waitIdle();
    EXPECT_EQ(evens.seenSoFar(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(all.seenSoFar(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(never.seenSoFar().empty());

    queue->unregisterHandler(&all);
    EXPECT_EQ(queue->handlerCount(), 2u);
    queue->postMessage(5, nullptr);
    ASSERT_TRUE(never.waitFor(1));
    EXPECT_EQ(never.seenSoFar(), (std::vector<int>{5}));
    queue->waitIdle();
}

TEST_F(ThreadTest, TheDestructorHandlesWhatIsStillQueued) {
    struct Payload {
        int value;
    };
    auto queue = MessageQueueThread::create("closing");
    Gate started, release;
    int sum = 0;  // written on the queue's thread, read after the join
    RecordingHandler handler(queue.get(), [&](const ThreadMessage& m) {
        auto* payload = static_cast<Payload*>(m.object);
        sum += payload->value;
        delete payload;  // the handler owns the payload
        return true;
    });
    // Message 0 holds the queue's thread, so the fifty messages after it pile up behind it.
    handler.before = [&](const ThreadMessage& m) {
        if (m.what == 0) {
            started.open();
            release.wait();
        }
    };
    queue->registerHandler(&handler);
    queue->postMessage(0, new Payload{1});
    ASSERT_TRUE(started.wait());
    for (int i = 1; i <= 50; ++i) queue->postMessage(i, new Payload{i});
    // Must come before the reset: the destructor joins the thread, which would otherwise sit in
    // the hook until its wait runs out.
    release.open();
    queue.reset();
    EXPECT_EQ(handler.seen.size(), 51u);
    // 1 from message 0 plus 1 to 50, which is 1275, gives 1276; a dropped message would lower the
    // sum.
    EXPECT_EQ(sum, 1 + 50 * 51 / 2);
}

TEST_F(ThreadTest, AnUnregisteredHandlerIsNotOfferedTheMessageInFlight) {
    auto queue = MessageQueueThread::create("flight");
    Gate started, release;
    RecordingHandler first(queue.get(), always(false));
    first.before = [&](const ThreadMessage&) {
        started.open();
        release.wait();
    };
    auto second = std::make_unique<RecordingHandler>(queue.get(), always(true));
    queue->registerHandler(&first);
    queue->registerHandler(second.get());
    queue->postMessage(1, nullptr);
    ASSERT_TRUE(started.wait());
    // The owner of the second handler goes away while the first one is still busy with the message.
    queue->unregisterHandler(second.get());
    // The handler is freed while the message it was registered for is still being offered, so a
    // list of handlers fixed at the start of the offer would lead to a dead object.
    second.reset();
    release.open();
    queue->waitIdle();
    EXPECT_EQ(first.seenSoFar(), (std::vector<int>{1}));
}

TEST_F(ThreadTest, AHandlerMayPostAndUnregisterFromItsOwnThread) {
    auto queue = MessageQueueThread::create("self");
    RecordingHandler other(queue.get(), always(true));
    RecordingHandler poster(queue.get(), always(false));
    // Both calls come from inside handleMessage on the queue's thread. `poster` still records
    // message 2, which it unregisters on, and answers false, so `other` gets that one as well.
    poster.before = [&](const ThreadMessage& m) {
        if (m.what == 1) queue->postMessage(2, nullptr);
        if (m.what == 2) queue->unregisterHandler(&poster);
    };
    queue->registerHandler(&poster);
    queue->registerHandler(&other);
    queue->postMessage(1, nullptr);
    ASSERT_TRUE(other.waitFor(2));
    queue->postMessage(3, nullptr);
    ASSERT_TRUE(other.waitFor(3));
    queue->waitIdle();
    EXPECT_EQ(poster.seenSoFar(), (std::vector<int>{1, 2}));
    EXPECT_EQ(other.seenSoFar(), (std::vector<int>{1, 2, 3}));
}

TEST_F(ThreadTest, TheMainQueueIsDrainedByTheNextStepOnTheMainThread) {
    MessageQueueThread* main = MessageQueueThread::mainThread();
    EXPECT_EQ(main, MessageQueueThread::mainThread());
    EXPECT_TRUE(main->isCurrentThread());
    RecordingHandler handler(main, always(true));
    handler.before = [&](const ThreadMessage& m) {
        if (m.what == 2) main->postMessage(3, nullptr);  // waits for the step after
    };
    main->registerHandler(&handler);

    // Starts as true, so the check below passes only if the worker really got false.
    bool workerIsMain = true;
    std::thread worker([&] {
        workerIsMain = main->isCurrentThread();
        main->postMessage(1, nullptr);
        main->postMessage(2, nullptr);
    });
    worker.join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(handler.seenSoFar().empty()) << "nothing is handled before the step";
    step();
    EXPECT_EQ(handler.seenSoFar(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(handler.onQueueThread);
    for (std::thread::id id : handler.threads) EXPECT_EQ(id, std::this_thread::get_id());
    step();
    EXPECT_EQ(handler.seenSoFar(), (std::vector<int>{1, 2, 3}));
    // The main queue outlives this test while the handler is on its stack, so the pointer must not
    // stay registered.
    main->unregisterHandler(&handler);
}
