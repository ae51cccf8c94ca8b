#include "network/HttpClient.h"

#include <curl/curl.h>

#include "platform/Director.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"

namespace engine {
namespace network {

namespace {

HttpClient* s_instance = nullptr;

const char* const kDeliveryKey = "engine.network.HttpClient.deliver";

}  // namespace

// Plain data shared by the main thread and the worker.
struct HttpClient::Job {
    HttpTransferRequest request;
    HttpTransferResult result;
};

HttpClient* HttpClient::getInstance() {
    if (!s_instance) s_instance = new HttpClient();
    return s_instance;
}

void HttpClient::destroyInstance() {
    if (!s_instance) return;
    if (s_instance->_delivering) {
        // It deletes itself once the callback returns; a new client may start meanwhile.
        s_instance->_destroyRequested = true;
        s_instance = nullptr;
        return;
    }
    delete s_instance;
    s_instance = nullptr;
}

HttpClient::HttpClient() {
    initHttpTransfer();
    _curl = curl_easy_init();
    _worker = std::thread(&HttpClient::workerLoop, this);
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(_requestMutex);
        _stopping = true;
        _cancel = true;
    }
    _requestReady.notify_all();
    if (_worker.joinable()) _worker.join();
    if (_curl) curl_easy_cleanup(static_cast<CURL*>(_curl));
    _curl = nullptr;

    Director::getInstance()->getScheduler()->unschedule(kDeliveryKey, this);
    for (Pending& pending : _pending) releasePending(pending);
    _pending.clear();
}

void HttpClient::setTimeoutForConnect(int seconds) {
    if (seconds > 0) _timeoutForConnect = seconds;
}

int HttpClient::getTimeoutForConnect() const { return _timeoutForConnect; }

void HttpClient::setTimeoutForRead(int seconds) {
    if (seconds > 0) _timeoutForRead = seconds;
}

int HttpClient::getTimeoutForRead() const { return _timeoutForRead; }

void HttpClient::setTimeoutForTotal(int seconds) {
    if (seconds > 0) _timeoutForTotal = seconds;
}

int HttpClient::getTimeoutForTotal() const { return _timeoutForTotal; }

void HttpClient::setMaxResponseSize(size_t bytes) {
    if (bytes > 0) _maxResponseSize = bytes;
}

size_t HttpClient::getMaxResponseSize() const { return _maxResponseSize; }

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    auto job = std::make_shared<Job>();
    job->request = makeTransferRequest(*request);
    job->request.connectTimeoutSeconds = _timeoutForConnect;
    job->request.readTimeoutSeconds = _timeoutForRead;
    if (request->getTimeoutForTotal() == 0) job->request.totalTimeoutSeconds = _timeoutForTotal;
    if (request->getMaxResponseSize() == 0) job->request.maxBodyBytes = _maxResponseSize;
    job->request.cancel = &_cancel;

    Pending pending;
    pending.request = request;
    pending.target = request->getTarget();
    request->retain();
    if (pending.target) pending.target->retain();
    _pending.push_back(pending);

    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (!scheduler->isScheduled(kDeliveryKey, this)) {
        scheduler->schedule([this](float) { deliverOne(); }, this, 0, false, kDeliveryKey);
    }

    {
        std::lock_guard<std::mutex> lock(_requestMutex);
        _requests.push_back(std::move(job));
    }
    _requestReady.notify_one();
}

void HttpClient::workerLoop() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(_requestMutex);
            _requestReady.wait(lock, [this] { return _stopping || !_requests.empty(); });
            if (_stopping) return;
            job = std::move(_requests.front());
            _requests.pop_front();
        }
        job->result = performHttpTransfer(_curl, job->request);
        std::lock_guard<std::mutex> lock(_responseMutex);
        _responses.push_back(std::move(job));
    }
}

void HttpClient::deliverOne() {
    std::shared_ptr<Job> job;
    {
        std::lock_guard<std::mutex> lock(_responseMutex);
        if (!_responses.empty()) {
            job = std::move(_responses.front());
            _responses.pop_front();
        }
    }
    if (!job) {
        // The worker is still busy; a client with nothing outstanding stops its per-frame call.
        if (_pending.empty()) Director::getInstance()->getScheduler()->unschedule(kDeliveryKey, this);
        return;
    }
    // One worker takes the requests in order, so the oldest pending request is this job's.
    Pending pending = _pending.front();
    _pending.pop_front();

    auto* response = new HttpResponse(pending.request);
    // The address may carry a token: the tag names the request.
    if (!job->result.transferred) {
        logMessage("HttpClient: request \"%s\" failed: %s", pending.request->getTag().c_str(), job->result.error.c_str());
    }
    applyTransferResult(job->result, *response);

    // A copy: the callback may replace the request's callback while it runs.
    HttpRequest::Callback callback = pending.request->getCallback();
    if (callback) {
        _delivering = true;
        callback(this, response);
        _delivering = false;
    }
    response->release();
    releasePending(pending);

    if (_destroyRequested) {
        delete this;
        return;
    }
    if (_pending.empty()) Director::getInstance()->getScheduler()->unschedule(kDeliveryKey, this);
}

void HttpClient::releasePending(Pending& pending) {
    if (pending.target) pending.target->release();
    pending.target = nullptr;
    if (pending.request) pending.request->release();
    pending.request = nullptr;
}

}  // namespace network
}  // namespace engine
