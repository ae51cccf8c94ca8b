/*
 * Checks against a loopback web server when the friends request is sent and what it carries. The
 * tests set a token, ask for the data, step engine frames so that the transfer can run, and then
 * read what the server recorded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Engine.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRSettings.h"
#include "support/EngineTest.h"
#include "support/LoopbackWeb.h"

namespace {

class FriendsDataTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HVRSettings::reload();
        // The address already holds a query, so the token has to join it as a further parameter.
        HVRSettings::set("socialAppPictureUrl", web.url("/app/picture?type=small"));
    }
    void TearDown() override {
        HVRSettings::reload();
        EngineTest::TearDown();
    }

    // Steps frames until the server has seen a request, or about two seconds.
    bool waitForRequest() {
        for (int i = 0; i < 200 && web.seen().empty(); ++i) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !web.seen().empty();
    }

    LoopbackWeb web;
};

TEST_F(FriendsDataTest, WithoutATokenNothingIsAsked) {
    HVRSettings::set("socialAccessToken", "");
    HVRFBUtilies::getFriendsData();
    step(1.0f / 48, 20);
    EXPECT_TRUE(web.seen().empty());
}

TEST_F(FriendsDataTest, TheTokenTravelsEncodedAndTheAnswerIsDropped) {
    web.answer("/app/picture", 200, "picture bytes");
    // Sent raw, the '&' would end the value at "tok" and begin another parameter; the whole value
    // arrives only if it was escaped.
    HVRSettings::set("socialAccessToken", "tok&en=1");
    HVRFBUtilies::getFriendsData();
    ASSERT_TRUE(waitForRequest());
    const LoopbackWeb::Seen seen = web.seen().front();
    EXPECT_EQ(seen.path, "/app/picture");
    EXPECT_EQ(seen.query.at("type"), "small");
    EXPECT_EQ(seen.query.at("access_token"), "tok&en=1");
    step(1.0f / 48, 5);  // the answer is delivered and dropped
}

}  // namespace
