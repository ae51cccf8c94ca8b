/*
 * Checks that the engine's web view node drives the native view on the Java side: where it opens,
 * what it loads, whether it is visible and when it goes away. The tests act on the node and
 * compare the calls recorded in Java, whose record is emptied each time it is read. Positions are
 * converted from engine points with the origin at the bottom to screen pixels counted from the
 * top.
 */
#include <gtest/gtest.h>

#include <string>

#include "Ext/CCWebView.h"
#include "platform/JniHelper.h"
#include "platform/JvmHost.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class WebViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(JvmHost::isRunning());
        takeCalls();
    }
    void TearDown() override {
        takeCalls();
        EngineTest::TearDown();
    }

    static std::string takeCalls() { return JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"); }

    // A web view whose node is kept alive by the scene only.
    CCWebView* open(const Vec2& position, const Size& size) {
        // The returned pointer owns nothing. Once the node leaves the scene and the pool has
        // drained, it must not be used.
        CCWebView* web = CCWebView::create(position, size, scene());
        EXPECT_NE(web, nullptr);
        return web;
    }
};

// The expected call lists left, top, width and height in whole pixels.
struct PlacementCase {
    const char* name;
    Size frame;
    Size design;
    ResolutionPolicy policy;
    Vec2 position;
    Size size;
    std::string expected;
};

// For the phone case the top edge is at 600 + 200 = 800 points, or 900 pixels at scale 1.125,
// which leaves 1280 - 900 = 380 from the top. The left edge 112.5 and the width 337.5 lose their
// fractions.
TEST_F(WebViewTest, OpensOverTheNodeRectangleInScreenPixels) {
    const PlacementCase cases[] = {
        // design = frame: world top-left (100, 700) on an 852-high screen
        {"equal", {640, 852}, {640, 852}, ResolutionPolicy::FIXED_WIDTH, {100, 500}, {300, 200},
         "displayWebView|100|152|300|200"},
        // 720x1280 phone, 640-wide design: scale 1.125, design height 1137.8
        {"phone", {720, 1280}, {640, 1280}, ResolutionPolicy::FIXED_WIDTH, {100, 600}, {300, 200},
         "displayWebView|112|380|337|225"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view()->setFrameSize(c.frame.width, c.frame.height);
        view()->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        CCWebView* web = open(c.position, c.size);
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(takeCalls(), c.expected);
        web->removeFromParent();
        step();  // the frame's autorelease pool lets it go
        EXPECT_EQ(takeCalls(), "removeWebView");
    }
}

TEST_F(WebViewTest, PlacementUsesTheWorldPositionOfTheTopLeftCorner) {
    view()->setFrameSize(720, 1280);
    view()->setDesignResolutionSize(640, 1280, ResolutionPolicy::FIXED_WIDTH);
    // The holder's offset has to be added: (40, 100) plus (60, 500) puts the lower edge at 600,
    // and the height of 100 brings the top to 700.
    Node* holder = Node::create();
    holder->setPosition(Vec2(40, 100));
    scene()->addChild(holder);
    ASSERT_NE(CCWebView::create(Vec2(60, 500), Size(200, 100), holder), nullptr);
    // world top-left (100, 700): left 112.5, top 1280 - 787.5
    EXPECT_EQ(takeCalls(), "displayWebView|112|492|225|112");
}

TEST_F(WebViewTest, LoadsAddressesAndAssetFiles) {
    CCWebView* web = open(Vec2(0, 0), Size(100, 100));
    ASSERT_NE(web, nullptr);
    // Drops the record of the view being opened, so that the check below sees only the loads.
    takeCalls();
    web->loadUrl("https://example.org/news?id=3");
    // A file name is relative to the app's assets and reaches Java with the asset prefix in front,
    // while an address is passed on unchanged.
    web->loadFile("help/index.html");
    EXPECT_EQ(takeCalls(),
              "updateURL|https://example.org/news?id=3\n"
              "updateURL|file:///android_asset/help/index.html");
}

// Hiding the node used to leave the page on screen: visibility now reaches the native view.
TEST_F(WebViewTest, VisibilityIsForwardedToTheNativeView) {
    CCWebView* web = open(Vec2(0, 0), Size(100, 100));
    ASSERT_NE(web, nullptr);
    takeCalls();
    web->setVisible(false);
    EXPECT_FALSE(web->isVisible());
    web->setVisible(true);
    EXPECT_TRUE(web->isVisible());
    EXPECT_EQ(takeCalls(), "setWebViewVisible|false\nsetWebViewVisible|true");
}

TEST_F(WebViewTest, NativeViewIsRemovedOnlyWhenTheNodeIsDestroyed) {
    CCWebView* web = open(Vec2(0, 0), Size(100, 100));
    ASSERT_NE(web, nullptr);
    // This extra reference keeps the node alive after it leaves the scene, which separates removal
    // from destruction.
    web->retain();
    takeCalls();
    web->removeFromParent();
    step();
    EXPECT_EQ(takeCalls(), "");  // still alive: the page stays
    web->release();
    // No step is needed here, because release drops the last reference and destroys the node at
    // once.
    EXPECT_EQ(takeCalls(), "removeWebView");
}

}  // namespace
