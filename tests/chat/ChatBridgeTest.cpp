/*
 * Drives the static operations of ChatServiceTarvel, and the game code that calls them, and
 * compares what reached the Java side with expected text. The host records a call as its method
 * name followed by the arguments, joined with '|'. takeHostCalls() hands over the records gathered
 * so far and empties the list, so a test drains it before the step it wants to measure, while
 * hostSettings() decides what the host answers or which method fails. The flags of
 * ChatServiceTarvel, the JNIScheduleObject and the dialog controller are shared state, so the
 * steps within a test depend on their order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "chat/ChatFixture.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class ChatBridgeTest : public ChatFixture {};

// One row of the table below. The lambda takes no arguments, so operations with quite different
// signatures fit one array and a single loop can run them all.
struct BridgeCall {
    const char* call;            ///< the host's record of the call
    std::function<void()> make;  ///< the operation with its arguments
};

// Every operation's Java method and descriptor: a wrong name or descriptor finds no method and
// records nothing.
TEST_F(ChatBridgeTest, EachOperationReachesItsJavaMethodWithItsValues) {
    // These values feed the setPlayerInfo record checked after the table. 3, 2, 7, g010, 4 and 99
    // each turn up there at a place of their own, so two of them swapped on the way to Java would
    // change the text.
    data()->playerInfo.serverId = 3;
    data()->playerInfo.gmFlag = 2;
    data()->playerInfo.picVer = 7;
    data()->playerInfo.pic = "g010";
    data()->playerInfo.shili = 1;
    data()->playerInfo.honor = 4;
    data()->playerInfo.lastUpdateTime = 99;
    // The mail operations of the table need this switch on: with it off, deleteMail and
    // postMailUpdate make no call. The row that sends setIsNewMailListEnable|false only tells Java
    // and does not close it, since the deleteMail row further down still gets its record.
    mails()->setIsNewMailListEnable(true);
    // setAutoTranlateEnable() takes no argument and sends this static value, which is why its row
    // expects a 2.
    ChatServiceTarvel::m_autoTranslateWithGoogle = 2;
    // The game's time is the second value of the setPlayerInfo record, so the expected text has to
    // be built at run time.
    const std::string stamp = std::to_string(data()->getTimeStamp());
    // The Java name is not always the C++ one: setAutoTranlateEnable arrives as
    // setAutoTranlateMode, deleteUserMail as removeAllMailByUid, notifyReturnTarvelGame as
    // onReturnTarvelGame and trackExceptionOnFB as appEventException with two empty values at the
    // end. Floats are recorded with a decimal, so the -5 of flySystemUpdateHint reads -5.0, and a
    // null text reads null.
    const BridgeCall calls[] = {
        {"setCurrentUserId|u77", [] { ChatServiceTarvel::setCurrentUserId("u77"); }},
        {"setPlayerAllianceInfo|NRW|al-7|3|true",
         [] { ChatServiceTarvel::setPlayerAllianceInfo("NRW", "al-7", 3, true); }},
        {"onPlayerChanged", [] { ChatServiceTarvel::onPlayerChanged(); }},
        {"clearCountryMsg", [] { ChatServiceTarvel::clearCountryMsg(); }},
        {"notifyChangeLanguage", [] { ChatServiceTarvel::notifyChangeLanguage(); }},
        {"resetPlayerIsInAlliance", [] { ChatServiceTarvel::resetPlayerIsInAlliance(); }},
        {"resetPlayerFirstJoinAlliance", [] { ChatServiceTarvel::resetPlayerFirstJoinAlliance(); }},
        {"setGameLanguage|en", [] { ChatServiceTarvel::setGameLanguage(); }},
        {"setAutoTranlateMode|2", [] { ChatServiceTarvel::setAutoTranlateEnable(); }},
        {"setDefaultTranslateEnable|true", [] { ChatServiceTarvel::setDefaultTranslateEnable(true); }},
        {"setMailSortType|2", [] { ChatServiceTarvel::setMailSortType(2); }},
        {"setIsNewMailListEnable|false", [] { ChatServiceTarvel::setIsNewMailListEnable(false); }},
        {"setMailNewUIEnable|true", [] { ChatServiceTarvel::setMailNewUIEnable(true); }},
        {"setFriendEnable|true", [] { ChatServiceTarvel::setFriendEnable(true); }},
        {"setDisableLang|de,fr", [] { ChatServiceTarvel::setDisableLang("de,fr"); }},
        {"setGlobalMailCount|1|0|1|0", [] { ChatServiceTarvel::setGlobalMailCount(1, 0, 1, 0); }},
        {"notifyMessageIndex|4|u5|Ann|true", [] { ChatServiceTarvel::notifyMessageIndex(4, "u5", "Ann", true); }},
        {"notifyUserInfo|2", [] { ChatServiceTarvel::notifyUserInfo(2); }},
        {"notifySearchedUserInfo|5", [] { ChatServiceTarvel::notifySearchedUserInfo(5); }},
        {"notifyUserUids|u1_u2|0_7|1", [] { ChatServiceTarvel::notifyUserUids("u1_u2", "0_7", 1); }},
        {"postNoMoreMessage|2", [] { ChatServiceTarvel::postNoMoreMessage(2); }},
        {"postChannelNoMoreData|3|false", [] { ChatServiceTarvel::postChannelNoMoreData(3, false); }},
        {"postChannelInfo|0|k|1|2", [] { ChatServiceTarvel::postChannelInfo("0|k|1|2"); }},
        {"handleGetNewMailMsg|2", [] { ChatServiceTarvel::handleGetNewMailMsg("2"); }},
        {"setChannelMemberArray|3|r1|u1_u2|Friends",
         [] { ChatServiceTarvel::setChannelMemberArray(3, "r1", "u1_u2", "Friends"); }},
        {"updateChannelMemberArray|3|r1|u3|false",
         [] { ChatServiceTarvel::updateChannelMemberArray(3, "r1", "u3", false); }},
        {"setChatRoomFounder|r1|u1", [] { ChatServiceTarvel::setChatRoomFounder("r1", "u1"); }},
        {"postIsChatRoomMemberFlag|r1|true", [] { ChatServiceTarvel::postIsChatRoomMemberFlag("r1", true); }},
        {"notifyChatRoomNameChanged|Pals", [] { ChatServiceTarvel::notifyChatRoomNameChanged("Pals"); }},
        {"deleteChatRoom|r1", [] { ChatServiceTarvel::deleteChatRoom("r1"); }},
        {"onCreateChatroomSuccess", [] { ChatServiceTarvel::onCreateChatroomSuccess(); }},
        {"onJoinAnnounceInvitationSuccess", [] { ChatServiceTarvel::onJoinAnnounceInvitationSuccess(); }},
        {"handleChatPush|true|false|1|2|3|a|b|c|d|e|f|g|h|i|j|k|l",
         [] {
             // Twelve different letters for the twelve texts, so a pair passed in the wrong order
             // shows in the record.
             ChatServiceTarvel::handleChatPush(true, false, 1, 2, 3, "a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
                                               "k", "l");
         }},
        {"clearMailMsg", [] { ChatServiceTarvel::clearMailMsg(); }},
        {"setIsInMailDialog", [] { ChatServiceTarvel::setIsInMailDialog(); }},
        {"notifyMailDataIndex|0|false", [] { ChatServiceTarvel::notifyMailDataIndex(0, false); }},
        {"setMailInfo|u5|m1|Ann|35", [] { ChatServiceTarvel::setMailInfo("u5", "m1", "Ann", 35); }},
        {"clearCurMailData", [] { ChatServiceTarvel::clearCurMailData(); }},
        {"deleteMail|m1|4|2", [] { ChatServiceTarvel::deleteMail("m1", 4, 2); }},
        {"removeAllMailByUid|u5", [] { ChatServiceTarvel::deleteUserMail("u5"); }},
        {"postMailUpdate|x", [] { ChatServiceTarvel::postMailUpdate("x"); }},
        {"setMailRewardStatus|m1", [] { ChatServiceTarvel::setMailRewardStatus("m1"); }},
        {"setMutiMailRewardStatus|m1,m2", [] { ChatServiceTarvel::setMutiMailRewardStatus("m1,m2"); }},
        {"setMailSave|m1|1", [] { ChatServiceTarvel::setMailSave("m1", 1); }},
        {"postMailDealStatus|d", [] { ChatServiceTarvel::postMailDealStatus("d"); }},
        {"postMailDeleteStatus|d", [] { ChatServiceTarvel::postMailDeleteStatus("d"); }},
        {"postMailParseStart", [] { ChatServiceTarvel::postMailParseStart(); }},
        {"rmDataBaseFile", [] { ChatServiceTarvel::rmDataBaseFile(); }},
        {"onReturnTarvelGame", [] { ChatServiceTarvel::notifyReturnTarvelGame(); }},
        {"postTranslateOptimizeUrl|a|b", [] { ChatServiceTarvel::postTranslateOptimizeUrl("a", "b"); }},
        {"showMemberSelectorFromTarvel", [] { ChatServiceTarvel::showMemberSelectorFromTarvel(); }},
        {"setContactModState", [] { ChatServiceTarvel::setContactModState(); }},
        {"toggleFullScreen|true", [] { ChatServiceTarvel::toggleFullScreen(true); }},
        {"disableChatInputView", [] { ChatServiceTarvel::disableChatInputView(); }},
        {"showChatInputView", [] { ChatServiceTarvel::showChatInputView(); }},
        {"hideChatInputView", [] { ChatServiceTarvel::hideChatInputView(); }},
        {"enableChatInputView", [] { ChatServiceTarvel::enableChatInputView(); }},
        {"setSendButtonText|Send", [] { ChatServiceTarvel::setSendButtonText("Send"); }},
        {"setEditTextHintText|null", [] { ChatServiceTarvel::setEditTextHintText(nullptr); }},
        {"flyHint|i|t|c|2.0|1.5|true", [] { ChatServiceTarvel::flyHint("i", "t", "c", 2.0f, 1.5f, true); }},
        {"flySystemUpdateHint|-5.0|true|false|Update|icon",
         [] { ChatServiceTarvel::flySystemUpdateHint(-5, true, false, "Update", "icon"); }},
        {"appEventException|n|o||", [] { ChatServiceTarvel::trackExceptionOnFB("n", "o"); }},
        {"initDatabase|false", [] { ChatServiceTarvel::initDatabase(); }},
    };
    for (const BridgeCall& c : calls) {
        SCOPED_TRACE(c.call);
        // Drops what the setup recorded, so the comparison sees the call of this row alone.
        takeHostCalls();
        c.make();
        // Compares the whole list, so a second call made along the way fails the row just as a
        // missing one does.
        EXPECT_EQ(takeHostCalls(), std::vector<std::string>{c.call});
    }
    // setPlayerInfo stands outside the table because its expected text contains the time stamp,
    // while a row holds a fixed string.
    takeHostCalls();
    ChatServiceTarvel::setPlayerInfo();
    // VIP level 1: the shipped table's first level starts at 0 points.
    EXPECT_EQ(takeHostCalls(),
              std::vector<std::string>{"setPlayerInfo|3|" + stamp + "|2|7|Tester|u77|g010|1|0|1|4|99|-1"});
    // The answers come from the host.
    hostSettings({{"chatChannelInfo", "0|k|3|4"}, {"chatStickMsgs", "pinned"}, {"chatRequestedBefore", "u5"},
                  {"chatInputText", "typed"}, {"chatMailUpdateTime", "17"}});
    // The text getters hand on the host's answer unchanged, here with its separators still in it.
    EXPECT_EQ(ChatServiceTarvel::getChannelInfo(), "0|k|3|4");
    EXPECT_EQ(ChatServiceTarvel::getMailLastUpdateTime(), "17");
    EXPECT_EQ(ChatServiceTarvel::getChatInputText(), "typed");
    EXPECT_TRUE(ChatServiceTarvel::isStickMsg("pinned"));
    EXPECT_FALSE(ChatServiceTarvel::isStickMsg("other"));
    EXPECT_TRUE(ChatServiceTarvel::getHasRequestDataBefore("u5"));
    // The host's setting names u5, which gives true above; an empty id gives false.
    EXPECT_FALSE(ChatServiceTarvel::getHasRequestDataBefore(""));
}

// Closes the two gates one after the other, first enableNativeChat and then the mail list switch,
// and afterwards passes values that are out of range, empty or null. Calls that must stay silent
// pile up and one empty list at the end covers them all, so a call that is expected to get through
// has to be taken out in between.
TEST_F(ChatBridgeTest, ClosedGatesAndBadValuesMakeNoCall) {
    ChatServiceTarvel::enableNativeChat = false;
    // Left on while the chat gate is closed, so the silence that follows cannot come from the mail
    // switch.
    mails()->setIsNewMailListEnable(true);
    ChatServiceTarvel::setCurrentUserId("u77");
    ChatServiceTarvel::notifyMessageIndex(1, "0", "", false);
    ChatServiceTarvel::showChatActivityFromTarvel();
    ChatServiceTarvel::trackExceptionOnFB("n", "o");
    // With the gate closed the callers still get a usable answer: an empty string from the text
    // getters and false from the yes-or-no questions.
    EXPECT_EQ(ChatServiceTarvel::getChannelInfo(), "");
    EXPECT_EQ(ChatServiceTarvel::getMailLastUpdateTime(), "");
    EXPECT_FALSE(ChatServiceTarvel::isStickMsg("pinned"));
    EXPECT_FALSE(ChatServiceTarvel::getHasRequestDataBefore("u5"));
    EXPECT_TRUE(takeHostCalls().empty());
    // The mail list's gate alone guards the mail deletion.
    ChatServiceTarvel::deleteMail("m1", 4, 2);
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{"deleteMail|m1|4|2"});

    // The gates change places. deleteMail went through a moment ago with the same arguments, so
    // only the mail switch can stop it now.
    ChatServiceTarvel::enableNativeChat = true;
    mails()->setIsNewMailListEnable(false);
    ChatServiceTarvel::deleteMail("m1", 4, 2);
    ChatServiceTarvel::postMailUpdate("x");
    // The table got through with index 4 and id u5. Here an index of -1 stops the call, and in the
    // next line an empty id does so with a valid index.
    ChatServiceTarvel::notifyMessageIndex(-1, "0", "", false);
    ChatServiceTarvel::notifyMessageIndex(1, "", "", false);
    ChatServiceTarvel::notifyMailDataIndex(-2, true);
    ChatServiceTarvel::setGlobalMailCount(1, -1, 0, 0);
    // The third value is the alliance rank: 3 reaches Java in the table, while -1 makes no call.
    ChatServiceTarvel::setPlayerAllianceInfo("NRW", "al-7", -1, false);
    ChatServiceTarvel::postIsChatRoomMemberFlag("", true);
    // A first value of -5 went through in the table, while 5 makes no call. The line after it
    // pairs 0 with an empty text and stays silent too.
    ChatServiceTarvel::flySystemUpdateHint(5, true, true, "Update", "icon");
    ChatServiceTarvel::flySystemUpdateHint(0, true, true, "", "icon");
    ChatServiceTarvel::setMailInfo(nullptr, "m1", "Ann", 2);
    // Neither push reaches Java, although eleven of the twelve texts are filled in: the second one
    // is empty here, and the fifth is null in the next call.
    ChatServiceTarvel::handleChatPush(true, true, 0, 0, 0, "a", "", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l");
    ChatServiceTarvel::handleChatPush(true, true, 0, 0, 0, "a", "b", "c", "d", nullptr, "f", "g", "h", "i", "j", "k",
                                      "l");
    ChatServiceTarvel::postTranslateOptimizeUrl("a", "");
    ChatServiceTarvel::showChannelListFromTarvel(true);  // the Java mail list is off
    EXPECT_TRUE(takeHostCalls().empty());
    // A screen that was refused must not count as showing, or the next real open would be turned
    // away.
    EXPECT_FALSE(ChatServiceTarvel::isChatShowing);
}

// isChatShowing follows the result of the Java call and not the attempt, and while it is set it
// blocks further opens. The test walks through a failed open, a good one, a blocked one, the forum
// and the translation page, and each stage starts from the flags the stage before it left.
TEST_F(ChatBridgeTest, TheScreensSetTheirFlagsOnlyWhenJavaShowedThem) {
    // A Java method that raises changes no flag.
    hostSettings({{"fail", "showChatActivityFromTarvel"}});
    ChatServiceTarvel::showChatActivityFromTarvel();
    EXPECT_FALSE(ChatServiceTarvel::isChatShowing);
    // The failure has to be lifted before the next try, and the records of the failed try have to
    // go as well, because the comparison below covers the whole list.
    hostSettings({});
    takeHostCalls();

    // 90 and the interval of 4 come back as the first and third values of the
    // showChatActivityFromTarvel record.
    chat()->setNoticeCharMax(90);
    chat()->chatInterval = 4;
    chat()->setIsNoticeOpen(true);
    ChatServiceTarvel::m_channelType = 1;
    ChatServiceTarvel::m_rememberPosition = true;
    ChatServiceTarvel::m_isNoticItemUsed = 1;
    ChatServiceTarvel::showChatActivityFromTarvel();
    // The order is part of the check: the language and the horn state reach Java before the screen
    // opens.
    EXPECT_EQ(takeHostCalls(), (std::vector<std::string>{"setGameLanguage|en", "setChatHorn|true",
                                                         "showChatActivityFromTarvel|90|1|4|true|false|true"}));
    EXPECT_TRUE(ChatServiceTarvel::isChatShowing);
    // The remembered position serves one open only. If the flag stayed set, the next open would
    // carry it as well.
    EXPECT_FALSE(ChatServiceTarvel::m_rememberPosition);
    // While it shows, a second open does nothing at all.
    ChatServiceTarvel::showChatActivityFrom2dx();
    ChatServiceTarvel::showForumFromTarvel("https://forum");
    EXPECT_TRUE(takeHostCalls().empty());
    // Needed before the forum part: with isChatShowing still set, showForumFromTarvel would return
    // without a call, as it did just above.
    ChatServiceTarvel::exitChatActivityFromTarvel();
    EXPECT_FALSE(ChatServiceTarvel::isChatShowing);

    // A missing address is passed on as null and the forum still opens. callsOf() picks out one
    // method's records, so other calls made by the open do not matter here.
    ChatServiceTarvel::showForumFromTarvel(nullptr);
    EXPECT_EQ(callsOf(takeHostCalls(), "showForumFromTarvel"), std::vector<std::string>{"showForumFromTarvel|null"});
    EXPECT_TRUE(ChatServiceTarvel::isChatShowing);
    // The forum sets its own flag on top of the chat's, and the exit call below has to clear it
    // too.
    EXPECT_TRUE(ChatServiceTarvel::isForumShowing);
    ChatServiceTarvel::exitChatActivityFromTarvel();
    EXPECT_FALSE(ChatServiceTarvel::isForumShowing);
    ChatServiceTarvel::showTranslationOptimizationFromTarvel("https://improve");
    EXPECT_TRUE(ChatServiceTarvel::isTranslationWebViewShowing);
}

// A null answer must not reach the caller: it gets an empty string, and one appEventException
// names the JNI function, the method that asked and the place in the source.
TEST_F(ChatBridgeTest, ANullTextAnswerIsReportedOnce) {
    hostSettings({{"chatChannelInfo", "(null)"}});
    EXPECT_EQ(ChatServiceTarvel::getChannelInfo(), "");
    const std::vector<std::string> reports = callsOf(takeHostCalls(), "appEventException");
    // An ASSERT, because the lines below read reports[0], which does not exist in an empty list.
    ASSERT_EQ(reports.size(), 1u);
    // rfind with position 0 can match only at the very start, so this is a prefix test. It ends at
    // the opening bracket and leaves the rest of the signature open.
    EXPECT_EQ(reports[0].rfind("appEventException|GetStringUTFChars|ChatServiceTarvel::getChannelInfo(", 0), 0u)
        << reports[0];
    // Only the file name and the colon are fixed, so code moving within the source file does not
    // break the test.
    EXPECT_NE(reports[0].find("ChatServiceTarvel.cpp:"), std::string::npos) << reports[0];
}

// A return is armed when an action started from the Java chat shows a dialog in the game: once
// that dialog closes, the chat is to come back. If the chat is opened before that, the pending
// return has to be dropped, or closing the dialog would open the chat again.
TEST_F(ChatBridgeTest, OpeningTheJavaChatCancelsAnArmedReturn) {
    JNIScheduleObject* schedule = JNIScheduleObject::getInstance();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    ChatServiceTarvel::m_curPopupWindowNum = 0;
    // The action's name, the need-back flag and waitForPopupClose() together arm the return. The
    // open below has to undo all three, and each is checked.
    schedule->actionAfterResume = "showPlayerInfo";
    ChatServiceTarvel::isChatDialogNeedBack = true;
    schedule->waitForPopupClose();
    HVRYesNoDlg* action = HVRYesNoDlg::create("Profile", "OK");
    ASSERT_GE(dialogs->addDialog(action, false, true), 0);
    ChatServiceTarvel::showChatActivityFromTarvel();
    EXPECT_FALSE(schedule->waitingForPopupClose);
    EXPECT_FALSE(ChatServiceTarvel::isChatDialogNeedBack);
    EXPECT_EQ(schedule->actionAfterResume, "");
    // Reset by hand, because a set flag blocks every open. With it left on, the last check would
    // pass even if the return were still armed.
    ChatServiceTarvel::isChatShowing = false;
    takeHostCalls();
    dialogs->removeAllDialog();
    // The return would come through a later frame and not from the close itself, so a few frames
    // run before the records are read.
    pumpFrames(5);
    EXPECT_TRUE(callsOf(takeHostCalls(), "showChatActivityFromTarvel").empty()) << "not a second time";
}

// The counterpart of the test above: nothing opens the chat in between, so closing the dialog has
// to bring back the screen that fits the action.
TEST_F(ChatBridgeTest, TheActionsDialogClosingBringsTheJavaUiBack) {
    // The calls must all occur, but others may stand between them. The channel is the value of
    // m_channelType once the screen is back.
    struct Case {
        const char* action;
        std::vector<std::string> calls;
        int channel;
    };
    // Both cases start on channel 1. The mail action returns to the channel list and leaves the
    // channel at -1, while the player action returns to the chat on channel 1, with
    // setContactModState sent for the @mod ending.
    const Case cases[] = {
        {"showMailPopup", {"showChannelListFromTarvel|true"}, -1},
        {"showPlayerInfo@mod",
         {"setContactModState", "setGameLanguage|en", "setChatHorn|false",
          "showChatActivityFromTarvel|140|1|1|true|false|false"},
         1},
    };
    ChatServiceTarvel::enableNativeMail = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        JNIScheduleObject* schedule = JNIScheduleObject::getInstance();
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        // The case before ends with the flag set, and that would block the open this case waits
        // for.
        ChatServiceTarvel::isChatShowing = false;
        ChatServiceTarvel::m_channelType = 1;
        ChatServiceTarvel::m_curPopupWindowNum = 0;
        schedule->actionAfterResume = c.action;
        ChatServiceTarvel::isChatDialogNeedBack = true;
        schedule->waitForPopupClose();
        HVRYesNoDlg* action = HVRYesNoDlg::create(c.action, "OK");
        ASSERT_GE(dialogs->addDialog(action, false, true), 0);
        // Adding a dialog makes calls of its own, such as disableChatInputView, so they are
        // dropped and only the effect of closing it is measured.
        takeHostCalls();
        dialogs->removeAllDialog();
        pumpFrames(5);
        const std::vector<std::string> calls = takeHostCalls();
        for (const std::string& expected : c.calls)
            EXPECT_NE(std::find(calls.begin(), calls.end(), expected), calls.end())
                << expected << " among " << ::testing::PrintToString(calls);
        EXPECT_EQ(ChatServiceTarvel::m_channelType, c.channel);
        EXPECT_TRUE(ChatServiceTarvel::isChatShowing);
        EXPECT_FALSE(schedule->waitingForPopupClose);
        EXPECT_FALSE(ChatServiceTarvel::m_rememberPosition) << "cleared by the open";
        EXPECT_EQ(schedule->actionAfterResume, "");
    }
}

// Looks from the game's side: dialogs are shown while the flags say that a Java screen covers the
// game, and each has to tell Java, wait or turn into a hint.
TEST_F(ChatBridgeTest, TheGamesScreensTellTheJavaChat) {
    // A pop-up disables the Java input field.
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    ASSERT_GE(dialogs->addDialog(HVRYesNoDlg::create("Pop-up", "OK"), false, true), 0);
    EXPECT_EQ(callsOf(takeHostCalls(), "disableChatInputView").size(), 1u);
    dialogs->removeAllDialog();

    // A notice over the Java chat closes it first; over the forum it is dropped.
    ChatServiceTarvel::isChatShowing = true;
    // No dialog is created while the Java chat covers the game, hence the null result. The chat is
    // asked to exit instead, and the flag falls with that call.
    EXPECT_EQ(HVRYesNoDlg::showYesDialog("First", false, nullptr), nullptr);
    EXPECT_EQ(callsOf(takeHostCalls(), "exitChatActivityFromTarvel").size(), 1u);
    EXPECT_FALSE(ChatServiceTarvel::isChatShowing);
    ChatServiceTarvel::isChatShowing = true;
    // The forum counts as chat as well, so both flags are set. The forum flag makes the
    // difference: the same call now sends no exit.
    ChatServiceTarvel::isForumShowing = true;
    EXPECT_EQ(HVRYesNoDlg::showYesDialog("Forum", false, nullptr), nullptr);
    EXPECT_TRUE(callsOf(takeHostCalls(), "exitChatActivityFromTarvel").empty());
    ChatServiceTarvel::isForumShowing = false;

    // Over the Java chat the alliance confirmation is a hint there.
    ChatServiceTarvel::isChatShowing = true;
    EXPECT_EQ(HVRYesNoDlg::showAllianceConfirm("Joined!", "View"), nullptr);
    // The message travels as the third value and the two before it are empty. The button text
    // "View" does not appear, as the hint has no place for it.
    EXPECT_EQ(callsOf(takeHostCalls(), "flyHint"), std::vector<std::string>{"flyHint|||Joined!|3.0|0.0|false"});
    ChatServiceTarvel::isChatShowing = false;
    step(0.1f, 3);
    // Notices put off above, and dialogs still open, are held outside this test, so they are
    // removed before the next one runs.
    HVRYesNoDlg::clearDeferredDialogs();
    dialogs->removeAllDialog();
}

// Feeds login, reset, mail and configuration data through HVRCommonUtils and checks which calls
// each step makes to Java. The records are drained after each step, so one step's calls cannot
// satisfy the check of the next.
TEST_F(ChatBridgeTest, TheLoginStepsHandTheJavaChatThePlayerAndSettings) {
    Dictionary* login =
        message({{"user", {{"uid", "u88"}, {"name", "Rider"}, {"isfirstJoin", "1"}, {"allianceId", "al-7"}}},
                 {"alliance", {{"uid", "al-7"}, {"abbr", "NRW"}, {"rank", "4"}}}});
    // The flag turns the initDatabase value into true, where the table above gets false without
    // it, and the login has to clear it afterwards.
    ChatServiceTarvel::isAccountChanged = true;
    takeHostCalls();
    HVRCommonUtils::initPlayerInfo(login);
    std::vector<std::string> order;
    for (const std::string& call : takeHostCalls()) {
        // A record without arguments has no '|'. find() then returns npos and substr() keeps the
        // whole name.
        const std::string method = call.substr(0, call.find('|'));
        // Only the four calls whose order matters are kept. setPlayerInfo goes in by name alone
        // because its values include the time stamp.
        if (method == "setCurrentUserId" || method == "initDatabase" || method == "setPlayerInfo" ||
            method == "setPlayerAllianceInfo")
            order.push_back(method == "setPlayerInfo" ? method : call);
    }
    // The player's id comes first and the database second, so the player and alliance data follow
    // once both are in place. The texts "4" and "1" of the login arrive as the number 4 and as
    // true.
    EXPECT_EQ(order, (std::vector<std::string>{"setCurrentUserId|u88", "initDatabase|true", "setPlayerInfo",
                                               "setPlayerAllianceInfo|NRW|al-7|4|true"}));
    EXPECT_FALSE(ChatServiceTarvel::isAccountChanged);

    // The reset before new login data.
    HVRCommonUtils::resetData(nullptr);
    const std::vector<std::string> reset = takeHostCalls();
    // Channels 0, 2 and 3 are each told false, in this order.
    EXPECT_EQ(callsOf(reset, "postChannelNoMoreData"),
              (std::vector<std::string>{"postChannelNoMoreData|0|false", "postChannelNoMoreData|2|false",
                                        "postChannelNoMoreData|3|false"}));
    for (const char* method : {"resetPlayerIsInAlliance", "clearCountryMsg", "onPlayerChanged", "notifyChangeLanguage"})
        EXPECT_EQ(callsOf(reset, method).size(), 1u) << method;
    data()->initPending = false;

    // The mails' counters, with the new mail list on.
    mails()->setIsNewMailListEnable(true);
    // The message holds two of the four counters, and the two it leaves out are sent as 0.
    HVRCommonUtils::initMails(message({{"mailCount", {{"saveR", "1"}, {"fightR", "1"}}}}));
    EXPECT_EQ(callsOf(takeHostCalls(), "setGlobalMailCount"), std::vector<std::string>{"setGlobalMailCount|1|0|1|0"});
    mails()->setIsNewMailListEnable(false);
    // With the switch off, even a counter of 7 sends nothing.
    HVRCommonUtils::initMails(message({{"mailCount", {{"saveR", "7"}}}}));
    EXPECT_TRUE(callsOf(takeHostCalls(), "setGlobalMailCount").empty());

    // The configuration's switches: the sort order, the default translation, and the mail screens
    // that end up off.
    data()->publishRegion = "google";
    // The value 2 occurs once in this message, under k8, and comes out as setMailSortType|2.
    HVRCommonUtils::initConfigData(message({{"dataConfig",
                                             {{"chat_switch", {{"k3", "1|x"}, {"k6", "1"}, {"k8", "2"}, {"k10", "1"}}},
                                              {"function_on", {{"k2", "1"}}}}}}));
    const std::vector<std::string> config = takeHostCalls();
    EXPECT_EQ(callsOf(config, "setMailSortType"), std::vector<std::string>{"setMailSortType|2"});
    EXPECT_EQ(callsOf(config, "setDefaultTranslateEnable"), std::vector<std::string>{"setDefaultTranslateEnable|true"});
    // The switch may be sent several times while the settings are read. Java is left with the last
    // value, so only that one counts.
    EXPECT_EQ(callsOf(config, "setIsNewMailListEnable").back(), "setIsNewMailListEnable|false");
    EXPECT_EQ(callsOf(config, "setMailNewUIEnable").back(), "setMailNewUIEnable|false");
}

}  // namespace
