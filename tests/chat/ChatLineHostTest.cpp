#include <gtest/gtest.h>

#include <string>

#include "chat/ChatFixture.h"
#include "mainui/MainScreenSupport.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

// The main screen's chat line and chat button with the Java host's chat interface.
class ChatLineHostTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        loadLocalTables("105109=Pinned\n", nullptr);
        gui = ui();
        ChatServiceTarvel::enableNativeChat = true;
        ChatServiceTarvel::isChatShowing = false;
        takeHostCalls();
    }
    void TearDown() override {
        ChatServiceTarvel::isChatShowing = false;
        HVRGlobalData::shared()->nativeMailSwitch = 0;
        jvmtest::writeSettings("market_global", "en", "1.0.0");
        MainScreenTest::TearDown();
    }
    HVRGameUI* gui = nullptr;
};

TEST_F(ChatLineHostTest, AMessageTheJavaChatPinsShowsAsPinned) {
    writeHostSettings({{"chatStickMsgs", "read the rules"}});
    HVRChatInfo pinned;
    pinned.senderName = "Cy";
    pinned.msg = "read the rules";
    gui->showChatNormal(pinned);
    EXPECT_EQ(gui->m_messageText->getString(), "[Pinned]");
    HVRChatInfo plain = pinned;
    plain.msg = "hello";
    gui->showChatNormal(plain);
    EXPECT_EQ(gui->m_messageText->getString(), "hello");
    EXPECT_EQ(callsOf(takeHostCalls(), "isStickMsg"),
              (std::vector<std::string>{"isStickMsg|read the rules", "isStickMsg|hello"}));
}

TEST_F(ChatLineHostTest, TheChatButtonOpensTheJavaChatOnce) {
    HVRGlobalData::shared()->nativeMailSwitch = 1;
    gui->changeChatChannel(2);
    takeHostCalls();
    gui->onChatBtnClick();
    EXPECT_EQ(callsOf(takeHostCalls(), "showChatActivityFromTarvel").size(), 1u);
    EXPECT_TRUE(ChatServiceTarvel::isChatShowing);
    EXPECT_EQ(ChatServiceTarvel::m_channelType, 1);
    gui->onChatBtnClick();  // already in front
    EXPECT_TRUE(callsOf(takeHostCalls(), "showChatActivityFromTarvel").empty());
}

}  // namespace
