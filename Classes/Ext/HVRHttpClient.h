#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "Engine.h"
#include "Ext/HVRHttpRequest.h"
#include "Ext/HVRHttpResponse.h"
#include "Ext/HVRSingleton.h"

// The program's own HTTP client, for what the engine's cannot send: a file upload as a multipart
// form. One worker thread runs the requests one at a time in the order sent; the responses are
// delivered on the main thread, one per frame, to the request's callback. The worker sees only
// plain copies of the requests: engine objects are made and released on the main thread.
class HVRHttpClient : public engine::Ref {
public:
    // Stops and joins the worker, frees the shared curl handle and releases the singleton;
    // requests not yet delivered are dropped with their targets released.
    HVR_SINGLETON(HVRHttpClient, getInstance, destroyInstance)
    ~HVRHttpClient() override;

    virtual bool getUsePersistConnection() const { return m_usePersistConnection; }
    // Reuse one curl handle (and its open connection) for every request.
    virtual void setUsePersistConnection(bool use) { m_usePersistConnection = use; }

    // Main thread; retains the request until its response has been delivered. Null is ignored.
    void send(HVRHttpRequest* request);
    // The requests sent and not yet delivered.
    int getRequestQueueSize() const { return static_cast<int>(m_pending.size()); }
    // The per-frame delivery; paused while nothing is pending.
    void dispatchResponseCallbacks(float dt);

    static constexpr int kConnectTimeout = 30;  ///< seconds
    static constexpr int kReadTimeout = 60;     ///< seconds

private:
    struct Job;
    // A sent request not yet delivered, with the references the client holds (main thread only).
    struct Pending {
        HVRHttpRequest* request = nullptr;
        engine::Ref* target = nullptr;
    };

    HVRHttpClient();
    static void destroySingleton(HVRHttpClient* client);
    // Starts the worker on the first send.
    void lazyInitThreadSemphore();
    void workerLoop();
    // Joins the worker and drops everything pending; the client delivers nothing afterwards.
    void shutdown();
    void releasePending(Pending& pending);

    bool m_usePersistConnection = true;

    std::mutex m_requestMutex;
    std::condition_variable m_requestReady;
    std::deque<std::shared_ptr<Job>> m_requests;  ///< waiting for the worker
    bool m_quit = false;
    std::atomic<bool> m_cancel{false};  ///< aborts the transfer in progress

    std::mutex m_responseMutex;
    std::deque<std::shared_ptr<Job>> m_responses;  ///< done, waiting for delivery

    std::deque<Pending> m_pending;  ///< in the order sent
    bool m_shutDown = false;

    void* m_curl = nullptr;  ///< the shared CURL handle; freed only after the worker has ended
    std::thread m_worker;
};
