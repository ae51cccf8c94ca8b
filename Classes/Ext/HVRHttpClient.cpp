/*
 * Carries HTTP requests from the main thread to one worker and back. A send queues a plain job for
 * the worker and a matching entry in m_pending, which holds the engine references; the worker runs
 * the job and queues it as a response, and a scheduled step pairs the two again and calls back.
 * The mutexes guard just the two job queues, so m_pending must stay on the main thread.
 */
#include "Ext/HVRHttpClient.h"

#include <curl/curl.h>

using namespace engine;
using engine::network::HttpRequest;

namespace {

const char* const kDeliveryKey = "HVRHttpClient.dispatchResponseCallbacks";

}  // namespace

// Plain data shared by the main thread and the worker.
struct HVRHttpClient::Job {
    network::HttpTransferRequest request;
    network::HttpTransferResult result;
    bool persist = true;  ///< runs on the shared curl handle
};

void HVRHttpClient::destroySingleton(HVRHttpClient* client) {
    client->shutdown();
    client->release();
}

HVRHttpClient::HVRHttpClient() {
    network::initHttpTransfer();
    m_curl = curl_easy_init();
    // Scheduled paused, as nothing is pending yet; send() resumes it.
    Director::getInstance()->getScheduler()->schedule([this](float dt) { dispatchResponseCallbacks(dt); }, this, 0,
                                                      true, kDeliveryKey);
}

HVRHttpClient::~HVRHttpClient() {
    shutdown();
}

// Runs from destroySingleton and again from the destructor, so each step must bear repeating;
// m_shutDown keeps the second pass away from the scheduler.
void HVRHttpClient::shutdown() {
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        // Set under the lock so that the worker can't miss it between testing its condition and
        // falling asleep.
        m_quit = true;
        m_cancel = true;
    }
    m_requestReady.notify_all();
    // The join comes before the cleanup below because a running transfer may still use m_curl.
    if (m_worker.joinable()) m_worker.join();
    m_requests.clear();
    m_responses.clear();
    if (m_curl) curl_easy_cleanup(static_cast<CURL*>(m_curl));
    m_curl = nullptr;
    if (m_shutDown) return;
    m_shutDown = true;
    Director::getInstance()->getScheduler()->unschedule(kDeliveryKey, this);
    std::deque<Pending> dropped;
    // Emptied by a swap first: a release can run destructors, which then find no half-released
    // entries here.
    dropped.swap(m_pending);
    for (Pending& pending : dropped) releasePending(pending);
}

void HVRHttpClient::lazyInitThreadSemphore() {
    if (m_worker.joinable() || m_shutDown) return;
    m_worker = std::thread(&HVRHttpClient::workerLoop, this);
}

void HVRHttpClient::send(HVRHttpRequest* request) {
    if (!request || m_shutDown) return;
    lazyInitThreadSemphore();
    auto job = std::make_shared<Job>();
    network::HttpTransferRequest& plain = job->request;
    plain = network::makeTransferRequest(*request);
    const HttpRequest::Type type = request->getRequestType();
    plain.followRedirects = type == HttpRequest::Type::GET || type == HttpRequest::Type::DELETE_;
    if (type == HttpRequest::Type::POST && !request->getUploadFile().empty()) {
        // The form replaces the body.
        plain.uploadFile = request->getUploadFile();
        plain.body.clear();
    }
    plain.acceptAnyEncoding = type == HttpRequest::Type::POST && plain.uploadFile.empty();
    plain.connectTimeoutSeconds = kConnectTimeout;
    plain.readTimeoutSeconds = kReadTimeout;
    // Points into the client, which is valid for the whole transfer because shutdown() joins the
    // worker first.
    plain.cancel = &m_cancel;
    job->persist = m_usePersistConnection;

    Pending pending;
    pending.request = request;
    // Kept apart from the request, so the release matches this retain even if the request is given
    // another target meanwhile.
    pending.target = request->getTarget();
    request->retain();
    if (pending.target) pending.target->retain();
    m_pending.push_back(pending);

    // The director may have dropped every callback (Director::end()); schedule again then.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (!scheduler->isScheduled(kDeliveryKey, this)) {
        scheduler->schedule([this](float dt) { dispatchResponseCallbacks(dt); }, this, 0, false, kDeliveryKey);
    }
    scheduler->resumeTarget(this);

    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_requests.push_back(std::move(job));
    }
    m_requestReady.notify_one();
}

void HVRHttpClient::workerLoop() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(m_requestMutex);
            m_requestReady.wait(lock, [this] { return m_quit || !m_requests.empty(); });
            // Quitting wins over waiting requests: with three queued, none of them is started.
            if (m_quit) return;
            job = std::move(m_requests.front());
            m_requests.pop_front();
        }
        // Without the shared handle the transfer makes and frees a handle of its own.
        job->result = network::performHttpTransfer(job->persist ? m_curl : nullptr, job->request);
        std::lock_guard<std::mutex> lock(m_responseMutex);
        m_responses.push_back(std::move(job));
    }
}

void HVRHttpClient::dispatchResponseCallbacks(float) {
    std::shared_ptr<Job> job;
    {
        std::lock_guard<std::mutex> lock(m_responseMutex);
        if (!m_responses.empty()) {
            job = std::move(m_responses.front());
            m_responses.pop_front();
        }
    }
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (!job) {
        // No response but something pending means the transfer still runs, so the step keeps
        // polling each frame.
        if (m_pending.empty()) scheduler->pauseTarget(this);
        return;
    }
    // One worker takes the requests in order, so the oldest pending request is this job's.
    Pending pending = m_pending.front();
    // Removed before the callback, so a send() made inside it queues behind and the queue size no
    // longer counts this request.
    m_pending.pop_front();

    auto* response = new HVRHttpResponse(pending.request);
    network::applyTransferResult(job->result, *response);

    // The callback may destroy the client: it stays alive until this delivery ends.
    retain();
    // A copy, which survives the callback setting another one on the same request.
    HVRHttpRequest::Callback callback = pending.request->getClientCallback();
    if (callback) callback(this, response);
    response->release();
    releasePending(pending);
    if (!m_shutDown && m_pending.empty()) scheduler->pauseTarget(this);
    release();
}

void HVRHttpClient::releasePending(Pending& pending) {
    if (pending.target) pending.target->release();
    pending.target = nullptr;
    if (pending.request) pending.request->release();
    pending.request = nullptr;
}
