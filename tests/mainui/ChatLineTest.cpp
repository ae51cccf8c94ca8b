// The main screen's chat line, mail badge and alliance entries, headless on the "gameUI" layout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRMailNotifications.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "mainui/MainScreenSupport.h"
#include "model/HVRChatGreeting.h"
#include "model/HVRChatInfo.h"
#include "model/HVRMailInfo.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "support/SentChats.h"
#include "view/dialog/IconDailyActivities/IconDailyActivities.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"
#include "view/dialog/chat/ChatView.h"
#include "view/dialog/mail/MailPopUpView.h"
#include "view/dialog/mail/MailWritePopUpView.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;

namespace {

// Texts the fixture loads before each test, one key=text pair per line. The literals join into a
// single string, so an entry without its \n would run into the next. Expected strings below are
// these texts with the placeholders filled: 80000016 with 3 becomes "The alliance opens at embassy
// level 3", so a changed wording has to be changed in the checks too.
const char* const kTexts =
    "105109=Pinned\n"
    "105310=No messages yet\n"
    "103001=VIP{0}\n"
    "80000016=The alliance opens at embassy level {0}\n"
    "77000027=Welcome, {0}!\n"
    "77000028=The alliance {0} invites you ({1})\n"
    "77000053=Hello, alliance!\n"
    "77000054=Glad to be here!\n"
    "77000055=Ready to fight together!\n"
    "E100081=You are in an alliance already\n";

// Puts the main screen in a known state before a test: game's own chat, game's own mail, no
// alliance. The tests set static flags and the shared player data directly, and these outlive a
// single test, so SetUp and TearDown put back what the tests change most; a test that touches
// other shared state restores it itself.
class ChatLineTest : public MainScreenTest {
protected:
    void SetUp() override {
        // The base comes first here and last in TearDown, so this class sets and resets its own
        // state while the base's set-up still stands.
        MainScreenTest::SetUp();
        loadLocalTables(kTexts, nullptr);
        gui = ui();
        ChatServiceTarvel::enableNativeChat = false;
        ChatServiceTarvel::isChatShowing = false;
        HVRGlobalData::shared()->nativeMailSwitch = 0;
        // An empty id means no alliance; tests become a member by setting one such as "al-7".
        HVRGlobalData::shared()->playerInfo.setAllianceId("");
    }
    void TearDown() override {
        ChatServiceTarvel::enableNativeChat = false;
        ChatServiceTarvel::isChatShowing = false;
        // The join guide's switch is static, so a test that turned it on would leave it on for the
        // next one.
        HVRGameUI::_enableSanBuQu = false;
        // Invitation mails left in the shared map would be collected again by a later join guide
        // update.
        HVRGlobalData::shared()->mails.clear();
        removeHintCards();
        MainScreenTest::TearDown();
    }
    // Builds a received message. The defaults give a plain sender: VIP 0 and honour -1 both keep
    // their marks hidden. The sequence id is 1 because a newest message with id 0 counts as
    // absent, which the refresh test relies on.
    static HVRChatInfo message(const std::string& name, const std::string& text, int vip = 0, int honor = -1,
                               const std::string& tag = "") {
        HVRChatInfo info;
        info.senderUid = "u-2";
        info.senderName = name;
        info.msg = text;
        info.vip = vip;
        info.honor = honor;
        info.asn = tag;
        info.seqId = 1;
        return info;
    }
    // Counts only the picture node's children that load an uploaded head. The sender's own picture
    // is a child of another type, so a message with an upload gives 1 here while the node has two
    // children.
    int headLoaders() const {
        int count = 0;
        for (Node* child : gui->m_picNode->getChildren())
            if (dynamic_cast<HVRHeadImgNode*>(child)) ++count;
        return count;
    }
    // Null both when no dialog is in front and when the front one has another type, so a non-null
    // result proves the right dialog opened.
    template <typename Dialog>
    Dialog* openDialog() const {
        return dynamic_cast<Dialog*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
    HVRGameUI* gui = nullptr;
};

// Draws the cases one after another on the same screen, so a mark left over from the sender before
// would be caught as well.
TEST_F(ChatLineTest, AMessageShowsItsSenderAndText) {
    struct Case {
        const char* what;
        HVRChatInfo msg;
        const char* name;
        const char* text;
        bool vip;
        bool honor;
    };
    const Case cases[] = {
        {"plain sender", message("Ann", "hello"), "Ann:", "hello", false, false},
        {"tag, vip and honour", message("Bob", "hi", 3, 2, "NRW"), "(NRW)Bob:", "hi", true, true},
        // Another player's words are shown as they stand, never read as markup or a text key.
        {"markup", message("Dee", "<font color='red'>{0}</font> 105109"), "Dee:",
         "<font color='red'>{0}</font> 105109", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A known start for the honour mark, whatever the previous case did to it; the plain cases
        // expect the name at exactly this x.
        gui->m_honor->setPositionX(33);
        HVRChatInfo msg = c.msg;
        gui->showChatNormal(msg);
        EXPECT_EQ(gui->m_playername->getString(), c.name);
        EXPECT_TRUE(shown(gui->m_playername.get()));
        EXPECT_EQ(gui->m_messageText->getString(), c.text);
        EXPECT_EQ(shown(gui->m_chatVip.get()), c.vip);
        EXPECT_EQ(shown(gui->m_honor.get()), c.honor);
        EXPECT_FALSE(shown(gui->m_chaticon.get()));
        EXPECT_TRUE(shown(gui->m_picNode.get()));
        if (!c.vip) {
            // Hiding the label is not enough: its text is emptied too, so no earlier sender's
            // level stays in it.
            EXPECT_EQ(gui->m_chatVip->getString(), "");
        }
        if (!c.honor && !c.vip) {
            // Without honour and VIP the name starts where the honour was last placed.
            EXPECT_FLOAT_EQ(gui->m_playername->getPositionX(), 33);
        }
        if (c.vip) {
            EXPECT_EQ(gui->m_chatVip->getString(), "VIP3");
            // The marks stand in a row: honour, VIP, name. The content size is unscaled, hence the
            // multiplication. With x 33, width 40 and scale 0.5, for instance, the honour ends at
            // 33 + 20 + 20 = 73, so the VIP label stands at 73 and the name at 123.
            const float honourEnd = gui->m_honor->getPositionX() +
                                    gui->m_honor->getContentSize().width * gui->m_honor->getScale() + 20;
            EXPECT_FLOAT_EQ(gui->m_chatVip->getPositionX(), honourEnd);
            EXPECT_FLOAT_EQ(gui->m_playername->getPositionX(), honourEnd + 50);
        }
        // The text stands 10 points after the name.
        EXPECT_FLOAT_EQ(gui->m_messageText->getPositionX(),
                        gui->m_playername->getPositionX() + gui->m_playername->getContentSize().width + 10);
    }
}

// An empty sender name alone makes the record skipped, with or without text. The third record also
// carries VIP 4, honour 3 and a tag: its VIP label must stay hidden, so the name is judged before
// any part of the line changes.
TEST_F(ChatLineTest, ARecordWithoutSenderKeepsTheLastLine) {
    HVRChatInfo first = message("Ann", "hello");
    gui->showChatNormal(first);
    for (HVRChatInfo bad : {message("", "text without sender"), message("", ""), message("", "x", 4, 3, "NRW")}) {
        gui->showChatNormal(bad);
        EXPECT_EQ(gui->m_playername->getString(), "Ann:");
        EXPECT_EQ(gui->m_messageText->getString(), "hello");
        EXPECT_FALSE(shown(gui->m_chatVip.get()));
    }
}

TEST_F(ChatLineTest, OnlyPictureVersionsOneToNineHundredNinetyNineThousandLoadAnUpload) {
    // Both edges are tried from either side: 0 and 1 at the bottom, 999999 and 1000000 at the top.
    const struct {
        int version;
        int loaders;
    } cases[] = {{0, 0}, {-3, 0}, {1, 1}, {999999, 1}, {1000000, 0}};
    for (const auto& c : cases) {
        HVRChatInfo msg = message("Ann", "hello");
        msg.senderPic = "g026.png";
        msg.senderPicVer = c.version;
        gui->showChatNormal(msg);
        EXPECT_EQ(headLoaders(), c.loaders) << c.version;
        // The static range check has to agree with what the drawing just did for the same version.
        EXPECT_EQ(HVRGameUI::showCustomPic(c.version), c.loaders == 1) << c.version;
        // The sender's own picture is there either way; nothing piles up between messages.
        EXPECT_EQ(static_cast<int>(gui->m_picNode->getChildrenCount()), 1 + c.loaders) << c.version;
    }
}

TEST_F(ChatLineTest, TheSelectedChannelShowsItsNewestMessageOrTheEmptyLine) {
    HVRChatController* chat = HVRChatController::getInstance();
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // The newest message stands at the end of the list: "kingdom news" is expected, not "first".
    chat->kingdomMessages = {message("Old", "first"), message("Ann", "kingdom news")};
    chat->allianceMessages = {message("Bob", "alliance news")};

    gui->changeChatChannel(0);
    EXPECT_TRUE(shown(gui->m_countryIcon.get()));
    EXPECT_FALSE(shown(gui->m_allianceIcon.get()));
    EXPECT_EQ(gui->m_messageText->getString(), "kingdom news");
    // The choice is also kept in the chat controller, not just in the icons.
    EXPECT_EQ(chat->hudChannel, 0);

    // The alliance channel without an alliance shows the empty line at its layout place.
    gui->changeChatChannel(2);
    EXPECT_TRUE(shown(gui->m_allianceIcon.get()));
    // Bob's message is in the alliance list all the same; the missing alliance id is enough to
    // bring up the empty line.
    EXPECT_EQ(gui->m_messageText->getString(), "No messages yet");
    // A sender's message moves the text behind the name, so the empty line has to move it back to
    // its layout position.
    EXPECT_EQ(gui->m_messageText->getPosition(), gui->getMessageTextHome());
    EXPECT_TRUE(shown(gui->m_chaticon.get()));
    // The casts give the list one element type; without them the loop could not deduce it.
    for (Node* hidden : {static_cast<Node*>(gui->m_chatVip.get()), static_cast<Node*>(gui->m_honor.get()),
                         static_cast<Node*>(gui->m_playername.get()), gui->m_picNode.get()})
        EXPECT_FALSE(shown(hidden));

    player.setAllianceId("al-7");
    // Redraws the channel that is already selected: the same list now yields its message because
    // the player has an alliance.
    gui->updateChatInfo(2);
    EXPECT_EQ(gui->m_messageText->getString(), "alliance news");

    // Another value changes no icon; an empty kingdom list shows the empty line.
    chat->kingdomMessages.clear();
    gui->changeChatChannel(5);
    EXPECT_TRUE(shown(gui->m_allianceIcon.get()));
    gui->changeChatChannel(0);
    EXPECT_EQ(gui->m_messageText->getString(), "No messages yet");
}

// The refresh draws from the single newest message the controller holds per channel; the message
// lists are not filled here.
TEST_F(ChatLineTest, TheRefreshShowsTheLastMessageOnlyWhenItIsThere) {
    HVRChatController* chat = HVRChatController::getInstance();
    ChatServiceTarvel::enableNativeChat = true;
    // Selects the kingdom channel, so the refresh for 0 applies to the visible line and the one
    // for 2 does not.
    gui->showCountryIcon(true);
    chat->newestKingdomMessage = message("Ann", "kingdom news");
    gui->refreshChatInfo(0);
    EXPECT_EQ(gui->m_messageText->getString(), "kingdom news");
    // Sender and text are still filled in; the zero sequence id alone marks the message as absent.
    chat->newestKingdomMessage.seqId = 0;
    gui->refreshChatInfo(0);
    EXPECT_EQ(gui->m_messageText->getString(), "No messages yet");
    // The other channel's refresh leaves the line.
    chat->newestAllianceMessage = message("Bob", "alliance news");
    // A line that matches neither stored message, so any unwanted redraw would show.
    HVRChatInfo shownMsg = message("Cy", "still here");
    gui->showChatNormal(shownMsg);
    gui->refreshChatInfo(2);
    EXPECT_EQ(gui->m_messageText->getString(), "still here");
    // While the host's chat screen is in front nothing is drawn.
    ChatServiceTarvel::isChatShowing = true;
    chat->newestKingdomMessage = message("Ann", "kingdom news");
    gui->refreshChatInfo(0);
    EXPECT_EQ(gui->m_messageText->getString(), "still here");
}

TEST_F(ChatLineTest, TheChatButtonOpensTheChatOfTheSelectedChannel) {
    gui->changeChatChannel(2);
    gui->onChatBtnClick();
    auto* view = openDialog<ChatView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getChannel(), 2);
    // Closed here so that the dialog counts of 0 below prove that the host's path opens no dialog
    // of the game.
    HVRDialogController::getInstance()->removeAllDialog();

    // With the host's chat the host screen opens on the alliance channel instead.
    HVRGlobalData::shared()->nativeMailSwitch = 1;
    gui->onChatBtnClick();
    // The selected channel 2 is passed on as chat type 2, while the host screen's own channel
    // value becomes 1.
    EXPECT_EQ(ChatServiceTarvel::m_curChatType, 2);
    EXPECT_EQ(ChatServiceTarvel::m_channelType, 1);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 0);
    // Already in front: the kingdom button leaves the host screen's channel.
    ChatServiceTarvel::isChatShowing = true;
    gui->changeChatChannel(0);
    gui->onChatBtnClick();
    EXPECT_EQ(ChatServiceTarvel::m_channelType, 1);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 0);
}

// With the game's own list the badge is the sum of seven counts, and the list's number is ignored:
// 1 + 2 + ... + 7 = 28 although the list says 9. With the host's list it is the other way round.
// Negative counts are dropped one by one before adding, so -50 and 2 give 2, not a hidden badge
// for -48.
TEST_F(ChatLineTest, TheMailBadgeShowsTheUnreadCount) {
    HVRMailController* mails = HVRMailController::getInstance();
    HVRMailCountObj& count = HVRGlobalData::shared()->mailCount;
    struct Case {
        const char* what;
        bool newList;
        int listUnread;
        std::vector<int> kinds;  // saveR, perR, sysR, upR, studioR, fightR, modR
        const char* badge;       // null: hidden
    } cases[] = {
        {"none", false, 0, {0, 0, 0, 0, 0, 0, 0}, nullptr},
        {"the seven kinds", false, 9, {1, 2, 3, 4, 5, 6, 7}, "28"},
        {"a negative kind counts as none", false, 0, {-50, 2, 0, 0, 0, 0, 0}, "2"},
        {"the host's list", true, 3, {1, 1, 1, 1, 1, 1, 1}, "3"},
        {"the host's list empty", true, 0, {1, 1, 1, 1, 1, 1, 1}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mails->setIsNewMailListEnable(c.newList);
        mails->setNewMailUnreadNum(c.listUnread);
        // Same order as the numbers in kinds. The loop reads seven of them unchecked, so a new
        // case needs all seven.
        int* fields[] = {&count.saveR, &count.perR, &count.sysR, &count.upR, &count.studioR, &count.fightR, &count.modR};
        for (int i = 0; i < 7; ++i) *fields[i] = c.kinds[static_cast<size_t>(i)];
        gui->updateMailNum(nullptr);
        EXPECT_EQ(shown(gui->m_mailBGFlag2.get()), c.badge != nullptr);
        EXPECT_EQ(shown(gui->m_mailBtnTimes.get()), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(gui->m_mailBtnTimes->getString(), c.badge);
        }
    }
    mails->setIsNewMailListEnable(false);
    // In the background the badge keeps what it shows.
    count.saveR = 5;
    HVRGlobalData::shared()->inBackground = true;
    gui->updateMailNum(nullptr);
    EXPECT_FALSE(shown(gui->m_mailBtnTimes.get()));
    // Neither SetUp nor TearDown of this class resets this shared flag, so it is put back here.
    HVRGlobalData::shared()->inBackground = false;
}

// Presses the buttons in the order a player would, each step building on the state the previous
// one left. Entering and leaving the delete state both have to drop the selected mails, or an old
// selection could carry over into the next deletion.
TEST_F(ChatLineTest, TheMailButtonsOpenTheMailBoxAndDriveItsDeleteBar) {
    PostLog posts;
    for (const char* name : {notice::kMailDelMsg, notice::kMailEditMsg, notice::kMailDelAllMsg, "guide_index_change"})
        posts.observe(name);
    HVRMailController* mails = HVRMailController::getInstance();

    gui->onMailClick();
    EXPECT_NE(openDialog<MailPopUpView>(), nullptr);
    EXPECT_EQ(posts.count("guide_index_change"), 1);
    gui->onWriteMailBtnClick();
    auto* writer = openDialog<MailWritePopUpView>();
    ASSERT_NE(writer, nullptr);
    // Opened from the main screen the composer has no receiver filled in.
    EXPECT_EQ(writer->getToName(), "");

    // A selection left from before, there to be emptied by entering the delete state.
    mails->opMails = {"m1", "m2"};
    gui->changeMailDelState();
    EXPECT_TRUE(mails->mailDelState);
    EXPECT_TRUE(mails->opMails.empty());
    EXPECT_TRUE(shown(gui->m_cancelDelMailBtn.get()));
    gui->onDelMailOPClick();
    EXPECT_FALSE(shown(gui->m_delMailNode.get()));
    EXPECT_TRUE(shown(gui->m_cancelDelMailNode.get()));
    mails->opMails = {"m3"};
    gui->onCancelDelMailClick();
    EXPECT_TRUE(shown(gui->m_delMailNode.get()));
    EXPECT_FALSE(shown(gui->m_cancelDelMailNode.get()));
    EXPECT_FALSE(mails->mailDelState);
    EXPECT_TRUE(mails->opMails.empty());
    gui->onDelAllMailClick();
    // These totals cover all presses above, so adding or moving one changes them.
    EXPECT_EQ(posts.count(notice::kMailDelMsg), 2);
    EXPECT_EQ(posts.count(notice::kMailEditMsg), 2);
    EXPECT_EQ(posts.count(notice::kMailDelAllMsg), 1);
}

// Membership is looked at before the embassy, and the level matters only if an embassy exists. So
// level 2 gives the hint, level 3 and no embassy at all give the search, and a member gets in even
// at level 1.
TEST_F(ChatLineTest, TheAllianceButtonWaitsForTheEmbassyOrOpensTheAlliance) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Creates the embassy on the first call and changes its level on later ones, always under the
    // same key, so there is never more than one.
    auto embassy = [&](int level) {
        HVRFunBuildInfo& building = data->buildings[419000001];
        building.key = 419000001;
        building.itemId = 419000;
        building.level = level;
    };
    // Level 2 without an alliance: the hint, nothing opens.
    embassy(2);
    gui->onAllianceBtnClick();
    EXPECT_EQ(shownHintText(), "The alliance opens at embassy level 3");
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 0);
    removeHintCards();
    // Level 3: the search.
    embassy(3);
    gui->onAllianceBtnClick();
    auto* search = openDialog<HVRJoinAllianceDlg>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->getType(), 11);
    // No embassy at all: the search too.
    data->buildings.erase(419000001);
    gui->onAllianceBtnClick();
    EXPECT_NE(openDialog<HVRJoinAllianceDlg>(), nullptr);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 1);  // the first one closed
    // A member at any level: the own alliance's home.
    embassy(1);
    data->playerInfo.setAllianceId("al-7");
    gui->onAllianceBtnClick();
    auto* home = openDialog<HVRAllianceInfoDlg>();
    ASSERT_NE(home, nullptr);
    // Compares addresses: the dialog has to work on the player's own alliance record, not on a
    // copy.
    EXPECT_EQ(home->getAllianceInfo(), &data->playerInfo.allianceInfo);
    EXPECT_EQ(shownHintText(), "");
    // The buildings are shared data that this fixture does not clear.
    data->buildings.erase(419000001);
}

// The badge adds up five counts for a member: 1 + 2 + 3 + 4 + 5 = 15. A negative count is left out
// instead of lowering the sum, so -9 and 2 give 2. Without an alliance the badge is hidden even
// with the same counts that made 15.
TEST_F(ChatLineTest, TheAllianceBadgeSumsTheFiveCounts) {
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    HVRAllianceInfo& alliance = player.allianceInfo;
    // The update hands the active reward count on to this icon, so it has to hang in its node
    // before the first case runs.
    IconDailyActivities* daily = IconDailyActivities::create();
    daily->setTag(1000);
    gui->m_DailyActivitiesNode->addChild(daily);
    struct Case {
        const char* what;
        bool member;
        int help, military, wage, active, contribution;
        const char* badge;  // null: hidden
        bool helpAll;
    } cases[] = {
        {"all five", true, 1, 2, 3, 4, 5, "15", true},
        {"help only", true, 4, 0, 0, 0, 0, "4", true},
        {"rewards without help", true, 0, 0, 2, 0, 1, "3", false},
        {"nothing", true, 0, 0, 0, 0, 0, nullptr, false},
        {"negative counts count as none", true, -9, 0, 0, 0, 2, "2", false},
        {"no alliance", false, 1, 2, 3, 4, 5, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player.setAllianceId(c.member ? "al-7" : "");
        alliance.helpcount = c.help;
        alliance.militaryNum = c.military;
        alliance.allianceWageNum = c.wage;
        alliance.allianceActiveRewardNum = c.active;
        alliance.allianceContributionRewardNum = c.contribution;
        gui->updateHelpData(nullptr);
        EXPECT_EQ(shown(gui->m_helpNumNode.get()), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(gui->m_helpNumTxt->getString(), c.badge);
        }
        // The help-all mark depends on the help count alone: rewards can raise the badge to 3
        // while it stays hidden.
        EXPECT_EQ(shown(gui->m_allianceHelpAll.get()), c.helpAll);
        if (c.helpAll) {
            // Shows the helps only, so 1 here while the badge beside it says 15.
            EXPECT_EQ(gui->m_helpNumText->getString(), std::to_string(c.help));
        }
        // Holds for the case without an alliance too: the icon gets 4 there although the badge is
        // hidden.
        EXPECT_EQ(daily->getValue(), c.active);
    }
}

// Collects mails of type 17 and passes over the others, then draws them by a position that counts
// from 1: position 1 is m1, position 2 is m3.
TEST_F(ChatLineTest, TheJoinGuideCollectsTheInvitationMailsAndDrawsTheirCard) {
    HVRGameUI::_enableSanBuQu = true;
    HVRGlobalData* data = HVRGlobalData::shared();
    data->playerInfo.name = "Mira";
    auto addMail = [&](const std::string& uid, int type) {
        HVRMailInfo* mail = HVRMailInfo::create();
        mail->uid = uid;
        mail->type = type;
        data->mails[uid] = mail;
        return mail;
    };
    HVRMailInfo* full = addMail("m1", 17);
    full->alliance = "Northern Watch";
    full->pic = "g044";
    full->invitation = 2;
    addMail("m2", 3);
    addMail("m3", 17);  // an invitation without fields
    gui->updateAllianceInvites(nullptr);
    EXPECT_EQ(gui->joinGuideInvites, (std::vector<std::string>{"m1", "m3"}));
    EXPECT_EQ(gui->joinGuideInviteIndex, 2);
    EXPECT_EQ(gui->joinGuideStage, 1);
    EXPECT_FLOAT_EQ(gui->m_moveNode->getPositionX(), -130);

    gui->allianceIcon(gui->m_moveNode.get(), 1);
    EXPECT_EQ(gui->m_title->getString(), "Welcome, Mira!");
    // The mail's alliance name fills {0} and its invitation number fills {1}.
    EXPECT_EQ(gui->m_tomic->getString(), "The alliance Northern Watch invites you (2)");
    ASSERT_EQ(gui->m_invite->getChildrenCount(), 1u);
    // The mail names the picture without an ending; ".png" is added on drawing.
    EXPECT_EQ(gui->m_invite->getChildren().at(0)->getName(), "g044.png");

    gui->allianceIcon(gui->m_moveNode.get(), 2);
    // The second mail has no picture, so the first one's has to be gone rather than stay under the
    // new text.
    EXPECT_EQ(gui->m_invite->getChildrenCount(), 0u);
    // Empty fields still have to replace their placeholders, or the player would read a bare {0}.
    EXPECT_EQ(gui->m_tomic->getString().find('{'), std::string::npos) << gui->m_tomic->getString();
    // A position outside the list draws nothing.
    gui->allianceIcon(gui->m_moveNode.get(), 3);
    EXPECT_EQ(gui->m_invite->getChildrenCount(), 0u);

    // A member collects nothing.
    data->playerInfo.setAllianceId("al-7");
    // Emptied by hand first, so the check is that the update adds nothing for a member.
    gui->joinGuideInvites.clear();
    gui->updateAllianceInvites(nullptr);
    EXPECT_TRUE(gui->joinGuideInvites.empty());
}

// Covers the whole way of a greeting: the button queues it for the alliance channel, opens the
// chat and moves the guide from stage 2 to 3, then the sent text is fed back as a received
// message.
TEST_F(ChatLineTest, TheSecondStageGreetsTheAllianceWithOneOfTheThreeGreetings) {
    HVRGameUI::_enableSanBuQu = true;
    HVRGlobalData::shared()->playerInfo.uid = "u77";
    HVRGlobalData::shared()->playerInfo.setAllianceId("al-7");
    gui->joinGuideStage = 2;
    gui->onJoinAllianceBtnClick();
    const std::vector<SentChat> sent = queuedChats();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second, 2);
    // Any of the three greetings will do, so the check asks only whether the sent text is
    // recognised, and prints it if not.
    EXPECT_FALSE(HVRChatGreeting::keyOf(sent[0].first).empty()) << sent[0].first;
    EXPECT_TRUE(shown(gui->m_allianceIcon.get()));
    EXPECT_NE(openDialog<ChatView>(), nullptr);
    EXPECT_EQ(gui->joinGuideStage, 3);
    // The stage is stored under the player's uid plus a fixed ending, so players on one device do
    // not share it.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("u77alliance_sanbuqu", 0), 3);
    // A received greeting shows its text; the marker after another key stays the sender's words.
    Dictionary* greeting = Dictionary::create();
    greeting->setObject(String::create("2"), "type");
    greeting->setObject(String::create(sent[0].first), "msg");
    HVRChatInfo received(greeting);
    EXPECT_TRUE(received.isNotice);
    EXPECT_FALSE(received.msg.empty());
    // The reader must see the greeting's text, not the key with its marker.
    EXPECT_EQ(received.msg.find("_sanbuqu"), std::string::npos);
}

TEST_F(ChatLineTest, GreetingsAreExactlyTheThreeKeysWithTheMarker) {
    // The match is exact. The misses are the keys on either side of the three, another valid text
    // key with the marker, a space before or after, the key without marker, and the empty string.
    const struct {
        const char* msg;
        const char* key;
    } cases[] = {
        {"77000053_sanbuqujp20150921", "77000053"}, {"77000054_sanbuqujp20150921", "77000054"},
        {"77000055_sanbuqujp20150921", "77000055"}, {"77000052_sanbuqujp20150921", ""},
        {"77000056_sanbuqujp20150921", ""},         {"105109_sanbuqujp20150921", ""},
        {" 77000053_sanbuqujp20150921", ""},        {"77000053_sanbuqujp20150921 ", ""},
        {"77000053", ""},                           {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HVRChatGreeting::keyOf(c.msg), c.key) << c.msg;
    // Indexes outside 0 to 2 must give a valid greeting too, which -1 and 3 try.
    for (int i = -1; i <= 3; ++i) EXPECT_FALSE(HVRChatGreeting::keyOf(HVRChatGreeting::message(i)).empty()) << i;
}

TEST_F(ChatLineTest, TheSupportWarningTakesOnlyZeroOrMinusOne) {
    gui->m_kefuHelpWarn->setVisible(true);
    gui->m_kefuHelpBG->setVisible(true);
    // Other numbers are ignored, and so is the text "0": the value has to come as an Integer.
    for (Ref* object : std::vector<Ref*>{Integer::create(5), Integer::create(1), String::create("0")}) {
        gui->showKefuWarn(object);
        EXPECT_TRUE(shown(gui->m_kefuHelpWarn.get()));
        EXPECT_TRUE(shown(gui->m_kefuHelpBG.get()));
    }
    // Without the host no message is unread: the mark goes.
    gui->showKefuWarn(Integer::create(0));
    EXPECT_FALSE(shown(gui->m_kefuHelpWarn.get()));
    // The background is not simply hidden with the mark; it follows whether the button may be
    // shown at all.
    EXPECT_EQ(shown(gui->m_kefuHelpBG.get()), gui->canShowActBtn(0));
}

TEST_F(ChatLineTest, LeavingTheAllianceStartsTheGuideAgainAndTheSwitchOffStoresNothing) {
    HVRGlobalData::shared()->playerInfo.uid = "u77";
    UserDefault* store = UserDefault::getInstance();
    // A value the call below would not write, so an unwanted store would show.
    store->setIntegerForKey("u77alliance_sanbuqu", 9);
    gui->saveSanBuQuStage(3);  // the switch is off
    EXPECT_EQ(store->getIntegerForKey("u77alliance_sanbuqu", 0), 9);

    HVRGameUI::_enableSanBuQu = true;
    // Puts the guide in the middle of a run: odd stage, playing, a card drawn and its node moved
    // away. Leaving the alliance has to undo all of it, and with the switch now on the new stage
    // is stored as well.
    gui->joinGuideStage = -1;
    gui->joinGuidePlaying = true;
    gui->m_invite->addChild(Node::create());
    gui->m_moveNode->setPosition(-250, 0);
    gui->onLeaveAllianceForSanBuQu();
    EXPECT_EQ(gui->joinGuideStage, 1);
    EXPECT_EQ(store->getIntegerForKey("u77alliance_sanbuqu", 0), 1);
    EXPECT_FALSE(gui->joinGuidePlaying);
    EXPECT_EQ(gui->m_invite->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(gui->m_moveNode->getPositionX(), -130);
}

}  // namespace
