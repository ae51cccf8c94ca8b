/*
 * Runs the engine's HTTP client against a real server on the loopback interface and checks what
 * each request delivers. A test sends requests and then steps frames until the callbacks have run;
 * each callback copies its response into a Delivery, which the test inspects later. The server's
 * handlers run on threads of their own, so what they share with the tests is guarded by a mutex or
 * is atomic, while the list of deliveries is filled during frames and needs no lock. Answers that
 * stall, trickle or never seem to end stand in for servers that misbehave.
 */
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/EndProbe.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Pump.h"

using namespace engine;
using namespace engine::network;

namespace {

// The upper bound for the waits on both sides: a test that goes wrong fails after this time and
// does not hang.
constexpr auto kHttpPatience = std::chrono::seconds(20);

// What one delivery looked like.
struct Delivery {
    std::string tag;
    bool succeed = false;
    // Stays 0 when the exchange ended without an HTTP status, as after a time-out or a refused
    // connection.
    long code = 0;
    std::string body;
    std::string header;
    std::string error;
    nlohmann::json json;
    // The number of the frame that delivered it, which lets a test tell whether two responses
    // shared a frame.
    unsigned int frame = 0;
};

// A loopback server with the answers the tests need; /stall holds its answer until release().
class TestServer {
public:
    TestServer() {
        _server.http.Get("/hello", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
            // Counted inside the handler, before httplib sends the answer, so a test that waits
            // for this number has to allow a little more time for the bytes to arrive.
            ++_served;
        });
        _server.http.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            res.set_content("slow", "text/plain");
        });
        _server.http.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        _server.http.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        _server.http.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            // The wait gives up the mutex while it sleeps, so release() and waitStalled() can take
            // it. Once released the flag stays set, and later requests for this path are answered
            // at once.
            std::unique_lock<std::mutex> lock(_mutex);
            _stalled = true;
            _cv.notify_all();
            _cv.wait_for(lock, kHttpPatience, [this] { return _released; });
            res.set_content("late", "text/plain");
        });
        auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(_mutex);
            _lastMethod = req.method;
            _lastBody = req.body;
            _lastHeader = req.get_header_value("X-Probe");
            // Built from whole strings, so a zero byte in the body comes back unchanged.
            res.set_content(req.method + ":" + req.body, "text/plain");
        };
        _server.http.Post("/echo", echo);
        _server.http.Put("/echo", echo);
        _server.http.Delete("/echo", echo);
        _server.http.Get("/json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"code": 200, "list": [1, 2]})", "application/json");
        });
        // Arrays nested "levels" deep around a 1.
        _server.http.Get("/nested", [](const httplib::Request& req, httplib::Response& res) {
            // For levels=2 the answer is [[1]]. A missing or non-numeric value makes stoul throw,
            // so requests have to pass a number.
            const size_t levels = std::stoul(req.get_param_value("levels"));
            res.set_content(std::string(levels, '[') + "1" + std::string(levels, ']'), "application/json");
        });
        // 64 KiB chunks until the client stops reading or 256 MiB have gone.
        _server.http.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, 'x');
                // The count runs over all requests to this path and /announced together, not per
                // request. A failed write means the client has gone, and returning false ends the
                // answer.
                if (_streamed >= kStreamCap || !sink.write(chunk.data(), chunk.size())) return false;
                _streamed += chunk.size();
                return true;
            });
        });
        // An announced length of 256 MiB, then the bytes.
        _server.http.Get("/announced", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(kStreamCap, "application/json",
                                     [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                         // Near the end fewer than 64 KiB may be left, and the
                                         // chunk must not go past the announced length.
                                         const std::string chunk(std::min<size_t>(length, 64 * 1024), 'x');
                                         if (!sink.write(chunk.data(), chunk.size())) return false;
                                         _streamed += chunk.size();
                                         // The offset is where this chunk began, so the last chunk
                                         // ends exactly at the cap and still counts as a success.
                                         return offset + chunk.size() <= kStreamCap;
                                     });
        });
        // A byte every 100 ms: data keeps moving, so only a time-out of the whole exchange ends it.
        _server.http.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                // At 100 ms a byte, 600 bytes take about a minute, far longer than the time-out
                // under test, yet the handler ends by itself.
                return offset < 600 && sink.write("x", 1);
            });
        });
        // Comes after all the routes are registered, so no request can arrive before its handler
        // exists.
        _server.listen();
    }

    ~TestServer() {
        // A handler still waiting in /stall would otherwise keep its thread for up to 20 seconds
        // while the server is being stopped.
        release();
        _server.stop();
    }

    std::string url(const std::string& path) const { return _server.url(path); }

    void release() {
        std::lock_guard<std::mutex> lock(_mutex);
        _released = true;
        // Wakes all waiters because two kinds share this variable: the stalled handler and a test
        // in waitStalled().
        _cv.notify_all();
    }

    bool waitStalled() {
        std::unique_lock<std::mutex> lock(_mutex);
        // Returns false if no request has reached /stall within the patience, so callers assert on
        // it.
        return _cv.wait_for(lock, kHttpPatience, [this] { return _stalled; });
    }

    // Answers to /hello handed out so far.
    int served() const { return _served; }
    // Body bytes of /endless and /announced the server managed to hand to its socket.
    size_t streamed() const { return _streamed; }
    static constexpr size_t kStreamCap = 256u * 1024u * 1024u;

    std::string lastMethod() {
        // Handlers write these strings on server threads, so the lock is held while the copy is
        // made.
        std::lock_guard<std::mutex> lock(_mutex);
        return _lastMethod;
    }
    std::string lastBody() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _lastBody;
    }
    std::string lastHeader() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _lastHeader;
    }

private:
    std::mutex _mutex;
    std::condition_variable _cv;
    bool _stalled = false;
    bool _released = false;
    std::atomic<int> _served{0};
    std::atomic<size_t> _streamed{0};
    std::string _lastMethod;
    std::string _lastBody;
    std::string _lastHeader;
    LoopbackServer _server;  // last: stops before what its handlers use
};

class HttpClientTest : public EngineTest {
protected:
    void TearDown() override {
        // Lets a stalled answer go before the engine is taken down, so that a request still in
        // flight is not kept waiting for it.
        server.release();
        EngineTest::TearDown();
    }

    // An autoreleased request whose response lands in `deliveries`.
    HttpRequest* request(const std::string& url, const std::string& tag = "",
                         HttpRequest::Type type = HttpRequest::Type::GET, Ref* target = nullptr) {
        auto* req = new HttpRequest();
        // The pool holds the only reference, so the request has to be sent before the next step().
        req->autorelease();
        req->setUrl(url);
        req->setTag(tag);
        req->setRequestType(type);
        req->setResponseCallback(target, [this](HttpClient*, HttpResponse* response) {
            Delivery d;
            d.tag = response->getHttpRequest()->getTag();
            d.succeed = response->isSucceed();
            d.code = response->getResponseCode();
            // Copied by range and not as a C string, so zero bytes in a body are kept.
            d.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            d.header.assign(response->getResponseHeader()->begin(), response->getResponseHeader()->end());
            d.error = response->getErrorBuffer();
            d.json = response->getResponseJson();
            d.frame = Director::getInstance()->getTotalFrames();
            deliveries.push_back(d);
        });
        return req;
    }

    // Steps frames until `count` responses have arrived.
    bool pumpUntil(size_t count) {
        return pumpUntilDelivered([&] { return deliveries.size() >= count; });
    }

    Delivery fetch(HttpRequest* req) {
        HttpClient::getInstance()->send(req);
        // Waits for one response more than there are now and returns the newest, so no other
        // request may be outstanding when this is called.
        EXPECT_TRUE(pumpUntil(deliveries.size() + 1));
        return deliveries.empty() ? Delivery{} : deliveries.back();
    }

    TestServer server;
    std::vector<Delivery> deliveries;
};

TEST_F(HttpClientTest, GetDeliversBodyAndHeaderOn200) {
    Delivery d = fetch(request(server.url("/hello"), "hello"));
    EXPECT_TRUE(d.succeed);
    EXPECT_EQ(d.code, 200);
    EXPECT_EQ(d.body, "hello");
    EXPECT_EQ(d.tag, "hello");
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the header begins with the text.
    EXPECT_EQ(d.header.rfind("HTTP/1.1 200", 0), 0u) << d.header;
    EXPECT_TRUE(d.error.empty());
}

TEST_F(HttpClientTest, GetFollowsRedirectAndKeepsOnlyTheFinalHeader) {
    Delivery d = fetch(request(server.url("/redirect")));
    EXPECT_TRUE(d.succeed);
    EXPECT_EQ(d.body, "hello");
    EXPECT_EQ(d.header.find("302"), std::string::npos) << d.header;
}

TEST_F(HttpClientTest, NotFoundIsAFailureWithItsCode) {
    Delivery d = fetch(request(server.url("/nothing-here")));
    EXPECT_FALSE(d.succeed);
    EXPECT_EQ(d.code, 404);
    EXPECT_NE(d.error.find("404"), std::string::npos) << d.error;
}

TEST_F(HttpClientTest, BodyMethodsSendTheirDataAndHeaders) {
    struct Case {
        HttpRequest::Type type;
        const char* method;
    };
    for (const Case& c : {Case{HttpRequest::Type::POST, "POST"}, Case{HttpRequest::Type::PUT, "PUT"},
                          Case{HttpRequest::Type::DELETE_, "DELETE"}}) {
        SCOPED_TRACE(c.method);
        HttpRequest* req = request(server.url("/echo"), "", c.type);
        // The zero byte in the middle shows that the length given is used: a C string would end
        // there and lose the tail. It is added as a string of one character because a literal
        // would stop at it.
        const std::string payload = std::string("a=1&b=") + c.method + std::string(1, '\0') + "tail";
        req->setRequestData(payload.data(), payload.size());
        req->setHeaders({"X-Probe: yes", "Content-Type: application/octet-stream"});
        Delivery d = fetch(req);
        EXPECT_TRUE(d.succeed);
        EXPECT_EQ(server.lastMethod(), c.method);
        EXPECT_EQ(server.lastBody(), payload);
        EXPECT_EQ(server.lastHeader(), "yes");
        EXPECT_EQ(d.body, std::string(c.method) + ":" + payload);
    }
}

TEST_F(HttpClientTest, ResponsesArriveInOrderOnePerFrameThenDeliveryStops) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // Taken before the first send as the baseline. Two outstanding requests add a single timer
    // between them, and it must be gone after the last delivery.
    size_t idleTimers = scheduler->timerCount();
    // The first answer is the slower one: order must still be the order sent.
    HttpClient::getInstance()->send(request(server.url("/slow"), "first"));
    HttpClient::getInstance()->send(request(server.url("/hello"), "second"));
    EXPECT_EQ(scheduler->timerCount(), idleTimers + 1);
    // Let both answers be ready before any frame, so a frame could deliver both.
    auto deadline = std::chrono::steady_clock::now() + kHttpPatience;
    // Only sleeps and steps no frame, so nothing can be delivered yet; the counter rises when the
    // second request's handler has run.
    while (server.served() < 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(pumpUntil(2));
    EXPECT_EQ(deliveries[0].tag, "first");
    EXPECT_EQ(deliveries[1].tag, "second");
    EXPECT_NE(deliveries[0].frame, deliveries[1].frame);
    // Nothing outstanding: the per-frame delivery call is gone.
    EXPECT_EQ(scheduler->timerCount(), idleTimers);
}

TEST_F(HttpClientTest, StalledServerHitsTheReadTimeout) {
    // One second is far below the time the handler holds its answer, so the client gives up first,
    // with no status received.
    HttpClient::getInstance()->setTimeoutForRead(1);
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRead(), 1);
    Delivery d = fetch(request(server.url("/stall")));
    EXPECT_FALSE(d.succeed);
    EXPECT_EQ(d.code, 0);
    EXPECT_FALSE(d.error.empty());
}

TEST_F(HttpClientTest, AnAnswerOverItsLimitFailsAndIsNotReadOn) {
    constexpr size_t kLimit = 1024 * 1024;
    for (const char* path : {"/endless", "/announced"}) {
        SCOPED_TRACE(path);
        // The server's counter keeps growing from one request to the next, so the amount sent for
        // this request is the difference.
        const size_t before = server.streamed();
        HttpRequest* req = request(server.url(path));
        req->setMaxResponseSize(kLimit);
        Delivery d = fetch(req);
        EXPECT_FALSE(d.succeed);
        EXPECT_TRUE(d.body.empty());
        // The number is the limit itself: 1024 * 1024 = 1048576.
        EXPECT_NE(d.error.find("larger than 1048576 bytes"), std::string::npos) << d.error;
        // The client stopped reading at the limit: what the server got out is the limit and the
        // sockets' buffers, not the 256 MiB it had to give.
        EXPECT_LT(server.streamed() - before, 48u * 1024u * 1024u);
    }
    // The client's own limit holds for requests that set none.
    HttpClient::getInstance()->setMaxResponseSize(kLimit);
    EXPECT_EQ(HttpClient::getInstance()->getMaxResponseSize(), kLimit);
    Delivery d = fetch(request(server.url("/endless")));
    EXPECT_FALSE(d.succeed);
    EXPECT_NE(d.error.find("larger than"), std::string::npos) << d.error;
    // An answer within the limit is whole.
    EXPECT_TRUE(fetch(request(server.url("/hello"))).succeed);
}

TEST_F(HttpClientTest, TheWholeExchangeTimesOutEvenWhileDataMoves) {
    HttpRequest* req = request(server.url("/trickle"));
    // A byte arrives every 100 ms, so a limit on silence between reads would never be reached;
    // only the limit on the whole exchange can end this one.
    req->setTimeoutForTotal(1);
    Delivery d = fetch(req);
    EXPECT_FALSE(d.succeed);
    EXPECT_NE(d.error.find("in all 1 s"), std::string::npos) << d.error;
}

TEST_F(HttpClientTest, JsonIsParsedBeforeDeliveryWhenAsked) {
    HttpRequest* parsed = request(server.url("/json"));
    parsed->setParseJson(true);
    Delivery d = fetch(parsed);
    ASSERT_TRUE(d.json.is_object()) << d.json.dump();
    EXPECT_EQ(d.json.value("code", 0), 200);
    EXPECT_EQ(d.json["list"].size(), 2u);

    // Nested deeper than allowed: no tree is built for it, whatever its size.
    for (const size_t levels : {size_t{64}, size_t{65}, size_t{100000}}) {
        SCOPED_TRACE(levels);
        HttpRequest* nested = request(server.url("/nested?levels=" + std::to_string(levels)));
        nested->setParseJson(true);
        const Delivery answer = fetch(nested);
        ASSERT_TRUE(answer.succeed) << answer.error;
        EXPECT_EQ(answer.json.is_array(), levels <= 64u) << answer.json.dump().substr(0, 200);
        EXPECT_EQ(answer.json.is_discarded(), levels > 64u);
    }

    // Not JSON, or not asked for: a discarded value.
    HttpRequest* text = request(server.url("/hello"));
    text->setParseJson(true);
    EXPECT_TRUE(fetch(text).json.is_discarded());
    EXPECT_TRUE(fetch(request(server.url("/json"))).json.is_discarded());
}

TEST_F(HttpClientTest, RefusedConnectionFailsWithAnErrorText) {
    // A bound socket that does not listen: connections to it are refused.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // The port stays 0, which lets the system choose a free one; getsockname then tells which it
    // was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    socklen_t length = sizeof(address);
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    Delivery d = fetch(request(url));
    // Closed only after the fetch, so that nothing else can take the port and accept the
    // connection in the meantime.
    close(fd);
    EXPECT_FALSE(d.succeed);
    EXPECT_EQ(d.code, 0);
    EXPECT_FALSE(d.error.empty());
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsUrlsAreFetched) {
    // The list covers an upper-case scheme, one that merely starts with http, an empty URL and a
    // bare path. Each still gets its callback, as a failure whose text mentions http.
    for (const char* url : {"file:///etc/hostname", "FILE:///etc/hostname", "ftp://127.0.0.1/", "gopher://x/",
                            "httpx://127.0.0.1/", "", "/etc/hostname"}) {
        SCOPED_TRACE(url);
        Delivery d = fetch(request(url));
        EXPECT_FALSE(d.succeed);
        EXPECT_TRUE(d.body.empty());
        EXPECT_NE(d.error.find("http"), std::string::npos) << d.error;
    }
    // Nor may a server redirect elsewhere.
    Delivery d = fetch(request(server.url("/to-file")));
    EXPECT_FALSE(d.succeed);
    EXPECT_TRUE(d.body.empty());
    EXPECT_FALSE(d.error.empty());
}

TEST_F(HttpClientTest, TargetAndRequestLiveUntilDelivery) {
    int destroyed = 0;
    auto* target = new EndProbe(&destroyed);
    HttpRequest* req = request(server.url("/hello"), "", HttpRequest::Type::GET, target);
    bool targetAliveInCallback = false;
    // The fixture's callback is kept and called from the new one, so the response is still
    // recorded for pumpUntil().
    auto inner = req->getCallback();
    req->setResponseCallback(target, [&](HttpClient* client, HttpResponse* response) {
        targetAliveInCallback = !destroyed && response->getHttpRequest()->getTarget() == target;
        inner(client, response);
    });
    HttpClient::getInstance()->send(req);
    // From here the target lives only through the request that was sent with it, so the probe
    // shows when the client lets go.
    target->release();
    step();  // drains the pool that held the request
    EXPECT_FALSE(destroyed);
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_TRUE(targetAliveInCallback);
    EXPECT_TRUE(destroyed);
}

TEST_F(HttpClientTest, DestroyWithARequestInFlightDropsIt) {
    int destroyed = 0;
    auto* target = new EndProbe(&destroyed);
    HttpClient::getInstance()->send(request(server.url("/stall"), "", HttpRequest::Type::GET, target));
    HttpClient::getInstance()->send(request(server.url("/hello")));
    target->release();
    // Makes sure the first request really is in flight, held by the server, when the client is
    // destroyed; the second one is still outstanding behind it.
    ASSERT_TRUE(server.waitStalled());
    step();
    HttpClient::destroyInstance();
    // The target must be let go by the time destroyInstance() returns, although the server has not
    // answered yet.
    EXPECT_TRUE(destroyed);
    step(1.0f / 60, 3);
    EXPECT_TRUE(deliveries.empty());
    // A new client works as the first one did.
    Delivery d = fetch(request(server.url("/hello")));
    EXPECT_TRUE(d.succeed);
}

TEST_F(HttpClientTest, DestroyFromAResponseCallbackDropsTheRestAndAllowsANewClient) {
    HttpRequest* req = request(server.url("/hello"), "first");
    auto inner = req->getCallback();
    req->setResponseCallback(nullptr, [&](HttpClient* client, HttpResponse* response) {
        // Recorded first, since the client that is delivering this response is destroyed on the
        // next line, inside its own callback.
        inner(client, response);
        HttpClient::destroyInstance();
        // This request has the fixture's plain callback, so its delivery does not destroy the new
        // client in turn.
        HttpClient::getInstance()->send(request(server.url("/hello"), "after"));
    });
    HttpClient::getInstance()->send(req);
    HttpClient::getInstance()->send(request(server.url("/hello"), "dropped"));
    ASSERT_TRUE(pumpUntil(2));
    // Gives the dropped request a few more frames in which it would show up as a third delivery.
    step(1.0f / 60, 3);
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0].tag, "first");
    EXPECT_EQ(deliveries[1].tag, "after");
}

}  // namespace
