#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine.h"
#include "Ext/HVRHttpClient.h"
#include "support/EndProbe.h"
#include "support/EngineTest.h"
#include "support/LoopbackWeb.h"
#include "support/Pump.h"

using namespace engine;

namespace {

constexpr auto kPatience = std::chrono::seconds(20);

// What one delivery looked like.
struct Delivery {
    std::string tag;
    bool succeed = false;
    long code = 0;
    std::string body;
    std::string error;
    unsigned int frame = 0;
    bool sameRequest = false;  ///< getRequest() and getHttpRequest() agree
};

class HVRHttpClientTest : public EngineTest {
protected:

    static HVRHttpClient* client() { return HVRHttpClient::getInstance(); }

    // An autoreleased request whose response lands in `deliveries`.
    HVRHttpRequest* request(const std::string& path, const std::string& tag = "",
                            network::HttpRequest::Type type = network::HttpRequest::Type::GET, Ref* target = nullptr) {
        auto* req = new HVRHttpRequest();
        req->autorelease();
        req->setUrl(web.url(path));
        req->setTag(tag);
        req->setRequestType(type);
        req->setResponseCallback(target, [this](HVRHttpClient* sender, HVRHttpResponse* response) {
            Delivery d;
            d.tag = response->getRequest()->getTag();
            d.succeed = response->isSucceed();
            d.code = response->getResponseCode();
            d.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            d.error = response->getErrorBuffer();
            d.frame = Director::getInstance()->getTotalFrames();
            d.sameRequest = response->getHttpRequest() == response->getRequest() && sender == client();
            deliveries.push_back(d);
        });
        return req;
    }

    // Steps frames until `count` responses have arrived.
    bool pumpUntil(size_t count) {
        return pumpUntilDelivered([&] { return deliveries.size() >= count; });
    }

    Delivery fetch(HVRHttpRequest* req) {
        client()->send(req);
        EXPECT_TRUE(pumpUntil(deliveries.size() + 1));
        return deliveries.empty() ? Delivery{} : deliveries.back();
    }

    std::string writeFile(const std::string& name, const std::string& content) const {
        std::string path = writableDir + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    LoopbackWeb web;
    std::vector<Delivery> deliveries;
};

TEST_F(HVRHttpClientTest, StatusDecidesSuccessAndTheCodeIsKept) {
    web.answer("/ok", 200, "{\"status\":1}");
    web.answer("/server-error", 500, "oops");
    struct Case {
        const char* path;
        bool succeed;
        long code;
        const char* body;
    };
    for (const Case& c : {Case{"/ok", true, 200, "{\"status\":1}"}, Case{"/nothing-here", false, 404, ""},
                          Case{"/server-error", false, 500, "oops"}}) {
        SCOPED_TRACE(c.path);
        Delivery d = fetch(request(c.path, c.path));
        EXPECT_EQ(d.succeed, c.succeed);
        EXPECT_EQ(d.code, c.code);
        EXPECT_EQ(d.body, c.body);
        EXPECT_EQ(d.tag, c.path);
        EXPECT_TRUE(d.sameRequest);
        EXPECT_EQ(d.error.empty(), c.succeed) << d.error;
    }
}

TEST_F(HVRHttpClientTest, RequestsRunOneAtATimeAndArriveInOrderOnePerFrame) {
    web.answer("/first", 200, "1");
    web.answer("/second", 200, "2");
    web.delay("/first", 150);
    client()->send(request("/first", "first"));
    client()->send(request("/second", "second"));
    EXPECT_EQ(client()->getRequestQueueSize(), 2);
    // Both answers ready before any frame: a frame could deliver both.
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (web.seen().size() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(pumpUntil(2));

    auto seen = web.seen();
    ASSERT_EQ(seen.size(), 2u);
    // The second request started only once the first had been answered.
    EXPECT_GE(seen[1].at - seen[0].at, std::chrono::milliseconds(150));
    EXPECT_EQ(deliveries[0].tag, "first");
    EXPECT_EQ(deliveries[1].tag, "second");
    EXPECT_NE(deliveries[0].frame, deliveries[1].frame);
    EXPECT_EQ(client()->getRequestQueueSize(), 0);
    // Nothing pending: the delivery callback is paused.
    EXPECT_TRUE(Director::getInstance()->getScheduler()->isTargetPaused(client()));
}

TEST_F(HVRHttpClientTest, DeliveryIsPausedUntilSomethingIsSent) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    EXPECT_TRUE(scheduler->isTargetPaused(client()));
    web.answer("/ok", 200, "ok");
    client()->send(request("/ok"));
    EXPECT_FALSE(scheduler->isTargetPaused(client()));
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_TRUE(scheduler->isTargetPaused(client()));
    // A null request is ignored.
    client()->send(nullptr);
    EXPECT_EQ(client()->getRequestQueueSize(), 0);
    EXPECT_TRUE(scheduler->isTargetPaused(client()));
}

TEST_F(HVRHttpClientTest, PostWithoutUploadFileSendsTheDataAsTheBody) {
    web.answer("/upload", 200, "ok");
    for (bool persist : {true, false}) {
        SCOPED_TRACE(persist);
        client()->setUsePersistConnection(persist);
        HVRHttpRequest* req = request("/upload", "", network::HttpRequest::Type::POST);
        const std::string body = "{\"data\":[1]}";
        req->setRequestData(body.data(), body.size());
        req->setUploadFile("");
        EXPECT_TRUE(fetch(req).succeed);
        auto seen = web.seen();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().method, "POST");
        EXPECT_FALSE(seen.back().multipart);
        EXPECT_EQ(seen.back().body, body);
    }
}

TEST_F(HVRHttpClientTest, PostWithUploadFileSendsAMultipartFormWithTheFilePart) {
    web.answer("/upload", 200, "ok");
    const std::string picture = std::string("\xFF\xD8\xFF", 3) + std::string(1, '\0') + "jpeg bytes";
    HVRHttpRequest* req = request("/upload?uid=7&pvr=2", "", network::HttpRequest::Type::POST);
    req->setUploadFile(writeFile("head.jpg", picture));
    req->setHeaders({"Expect:"});
    const std::string body = "not sent";
    req->setRequestData(body.data(), body.size());
    EXPECT_TRUE(fetch(req).succeed);

    auto seen = web.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].multipart);
    ASSERT_EQ(seen[0].files.count("file"), 1u);
    EXPECT_EQ(seen[0].files.at("file"), picture);
    EXPECT_EQ(seen[0].fileNames.at("file"), "head.jpg");
    EXPECT_EQ(seen[0].files.size(), 1u);
    EXPECT_EQ(seen[0].query.at("uid"), "7");
    EXPECT_FALSE(seen[0].hasExpect);
}

TEST_F(HVRHttpClientTest, MissingUploadFileFailsWithoutReachingTheServer) {
    HVRHttpRequest* req = request("/upload", "", network::HttpRequest::Type::POST);
    req->setUploadFile(writableDir + "/no-such-picture.jpg");
    Delivery d = fetch(req);
    EXPECT_FALSE(d.succeed);
    EXPECT_EQ(d.code, 0);
    EXPECT_FALSE(d.error.empty());
    EXPECT_TRUE(web.seen().empty());
}

TEST_F(HVRHttpClientTest, UserDataIsHeldUntilReplacedOrTheRequestEnds) {
    int firstGone = 0;
    int secondGone = 0;
    auto* req = new HVRHttpRequest();
    auto* first = new EndProbe(&firstGone);
    req->setUserData(first);
    first->release();
    EXPECT_FALSE(firstGone);
    req->setUserData(req->getUserData());  // the same object again keeps it
    EXPECT_FALSE(firstGone);
    auto* second = new EndProbe(&secondGone);
    req->setUserData(second);
    second->release();
    EXPECT_TRUE(firstGone);
    EXPECT_EQ(req->getUserData(), second);
    req->release();
    EXPECT_TRUE(secondGone);
}

TEST_F(HVRHttpClientTest, TargetLivesUntilDeliveryAndDestroyDropsWhatIsPending) {
    web.answer("/ok", 200, "ok");
    web.delay("/slow", 300);
    int deliveredGone = 0;
    auto* delivered = new EndProbe(&deliveredGone);
    client()->send(request("/ok", "ok", network::HttpRequest::Type::GET, delivered));
    delivered->release();
    step();
    EXPECT_FALSE(deliveredGone);
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_TRUE(deliveredGone);

    int droppedGone = 0;
    auto* dropped = new EndProbe(&droppedGone);
    client()->send(request("/slow", "slow", network::HttpRequest::Type::GET, dropped));
    client()->send(request("/ok", "after"));
    dropped->release();
    step();
    HVRHttpClient::destroyInstance();
    EXPECT_TRUE(droppedGone);
    step(1.0f / 60, 3);
    EXPECT_EQ(deliveries.size(), 1u);
    // A new client works as the first did.
    EXPECT_TRUE(fetch(request("/ok")).succeed);
}

TEST_F(HVRHttpClientTest, DestroyFromACallbackEndsTheDeliveryCleanly) {
    web.answer("/ok", 200, "ok");
    HVRHttpRequest* req = request("/ok", "first");
    auto inner = req->getClientCallback();
    req->setResponseCallback(nullptr, [&](HVRHttpClient* sender, HVRHttpResponse* response) {
        inner(sender, response);
        HVRHttpClient::destroyInstance();
    });
    client()->send(req);
    client()->send(request("/ok", "dropped"));
    ASSERT_TRUE(pumpUntil(1));
    step(1.0f / 60, 5);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].tag, "first");
}

}  // namespace
