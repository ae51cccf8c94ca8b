/*
 * Checks what the main screen asks of the Java chat: whether a line is pinned, and which Java
 * screen opens on the chat button or the mail area. The fixture switches native chat on, and the
 * tests act through the one gui pointer and then read the recorded host calls. takeHostCalls hands
 * over the record and empties it, so a call just before the action discards what the set-up
 * caused. isChatShowing and the mail switches outlive a test, so TearDown sets them back.
 */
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
        ChatServiceTarvel::enableNativeMail = false;
        HVRMailController::getInstance()->setIsNewMailListEnable(false);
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
    // A copy that differs in msg alone, so the changed label can come from nothing but the text.
    HVRChatInfo plain = pinned;
    plain.msg = "hello";
    gui->showChatNormal(plain);
    EXPECT_EQ(gui->m_messageText->getString(), "hello");
    EXPECT_EQ(callsOf(takeHostCalls(), "isStickMsg"),
              (std::vector<std::string>{"isStickMsg|read the rules", "isStickMsg|hello"}));
}

TEST_F(ChatLineHostTest, TheChatButtonOpensTheJavaChatOnce) {
    HVRGlobalData::shared()->nativeMailSwitch = 1;
    // The game's alliance channel 2 becomes Java's channel 1, which is what m_channelType holds
    // after the click.
    gui->changeChatChannel(2);
    takeHostCalls();
    gui->onChatBtnClick();
    EXPECT_EQ(callsOf(takeHostCalls(), "showChatActivityFromTarvel").size(), 1u);
    EXPECT_TRUE(ChatServiceTarvel::isChatShowing);
    EXPECT_EQ(ChatServiceTarvel::m_channelType, 1);
    gui->onChatBtnClick();  // already in front
    EXPECT_TRUE(callsOf(takeHostCalls(), "showChatActivityFromTarvel").empty());
}

TEST_F(ChatLineHostTest, TheMailAreaOpensTheJavaChannelListOnlyWhenJavaListsTheMails) {
    struct Case {
        bool javaMail, newList;
        const char* action;
        std::vector<std::string> calls;  ///< the Java channel list opens
        const char* dialog;              ///< the current dialog afterwards, or empty for none
    } cases[] = {
        {true, true, "mail_host", {"showChannelListFromTarvel|false"}, ""},
        {true, false, "mail", {}, "MailPopUpView"},
        {false, true, "mail", {}, "MailPopUpView"},
    };
    place(gui->m_mailNode.get(), 100, 100);
    gui->m_mainControlNode->setVisible(true);
    gui->m_generalGambleBtnHint->setContentSize(Size(0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action + std::string(c.javaMail ? " java mail" : " no java mail"));
        // The first row leaves isChatShowing true and the second leaves a dialog open, so both are
        // undone before each tap; otherwise a row would check its predecessor's state.
        HVRDialogController::getInstance()->removeAllDialog();
        ChatServiceTarvel::enableNativeMail = c.javaMail;
        ChatServiceTarvel::isChatShowing = false;
        HVRMailController::getInstance()->setIsNewMailListEnable(c.newList);
        takeHostCalls();
        ASSERT_TRUE(tap({110, 110}, {110, 110}));
        EXPECT_EQ(gui->getLastTouchAction(), c.action);
        EXPECT_EQ(callsOf(takeHostCalls(), "showChannelListFromTarvel"), c.calls);
        EXPECT_EQ(ChatServiceTarvel::isChatShowing, !c.calls.empty());
        HVRBaseDialog* current = HVRDialogController::getInstance()->getCurrentDialog();
        EXPECT_EQ(current ? current->getDescription() : "", c.dialog);
    }
}

}  // namespace
