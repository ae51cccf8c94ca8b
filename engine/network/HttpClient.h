#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "network/HttpRequest.h"
#include "network/HttpResponse.h"
#include "network/HttpTransfer.h"

namespace engine {
namespace network {

// Sends requests on one worker thread and delivers the responses on the main thread, one per
// frame, in the order sent. The worker only sees plain copies: no engine object crosses threads.
class HttpClient {
public:
    static HttpClient* getInstance();
    // Stops and joins the worker; requests not yet delivered are dropped with their targets released.
    static void destroyInstance();

    // Main thread; retains the request until its response has been delivered. Director::end() drops
    // the per-frame delivery call with every other callback; the next send() starts it again.
    void send(HttpRequest* request);

    // Main thread. Apply to the requests sent afterwards; values below 1 are ignored.
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const;
    // The whole exchange of a request that sets no time-out of its own.
    void setTimeoutForTotal(int seconds);
    int getTimeoutForTotal() const;
    // The body limit of a request that sets none; 0 is ignored.
    void setMaxResponseSize(size_t bytes);
    size_t getMaxResponseSize() const;

private:
    struct Job;
    // A sent request not yet delivered, with the references the client holds (main thread only).
    struct Pending {
        HttpRequest* request = nullptr;
        engine::Ref* target = nullptr;
    };

    HttpClient();
    ~HttpClient();

    void workerLoop();
    void deliverOne();
    void releasePending(Pending& pending);

    int _timeoutForConnect = 30;
    int _timeoutForRead = 60;
    int _timeoutForTotal = static_cast<int>(kDefaultTotalTimeoutSeconds);
    size_t _maxResponseSize = kDefaultMaxBodyBytes;

    std::mutex _requestMutex;
    std::condition_variable _requestReady;
    std::deque<std::shared_ptr<Job>> _requests;  ///< waiting for the worker
    bool _stopping = false;
    std::atomic<bool> _cancel{false};  ///< aborts the transfer in progress

    std::mutex _responseMutex;
    std::deque<std::shared_ptr<Job>> _responses;  ///< done, waiting for delivery

    std::deque<Pending> _pending;  ///< in the order sent
    bool _delivering = false;        ///< a response callback is running
    bool _destroyRequested = false;  ///< destroyInstance() was called from a response callback

    void* _curl = nullptr;  ///< the worker's reused CURL handle
    std::thread _worker;
};

}  // namespace network
}  // namespace engine
