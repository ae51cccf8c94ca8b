/*
 * Opens the action menu on a chat record, triggers an action by touch or by act(), and checks the
 * dialogs left open, the clipboard calls on the Java host and the commands the development server
 * received. A test first sets the player's rank and moderator flag, then adds a record and opens
 * the menu with its index, because the buttons offered depend on all of these. Mute and block pass
 * through a confirmation dialog, which question() fetches. Sent commands accumulate over a test,
 * so a later waitFor() asks for a higher total.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "chat/ChatFixture.h"
#include "model/HVRAllianceInfo.h"
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"
#include "view/dialog/chat/ChatFunView.h"
#include "view/dialog/chat/ChatView.h"

using namespace engine;
using json = nlohmann::json;
using Fun = ChatFunView;

namespace {

// The menu against the development server, with the replies of devserver/fixtures/chatmenu.json.
class ChatFunViewTest : public ChatFixture {
protected:
    // The base set-up comes first, since it provides the session and the server that take the
    // replies below.
    void SetUp() override {
        ChatFixture::SetUp();
        std::ifstream in(std::string(HVR_SOURCE_DIR) + "/devserver/fixtures/chatmenu.json");
        // Parsing without exceptions turns a missing or malformed file into a discarded value; the
        // assertion after it then fails, and the test body does not run.
        fixture = json::parse(in, nullptr, false);
        ASSERT_TRUE(fixture.is_object());
        // Every command in the file gets its usual reply here; a test that needs another one sets
        // it again afterwards, before sending.
        for (auto& [cmd, params] : fixture["replies"].items()) server.setReply(cmd, params);
    }

    // A kingdom (0), alliance (2) or board (3) record of a sender at the end of its list; its index.
    int addRecord(int channel, const std::string& uid, const std::string& asn = "", const std::string& allianceId = "",
                  int banTime = 0) {
        // The record skips the push path, so no Java call or notice comes from it. Fields not set
        // here keep their defaults.
        HVRChatInfo record;
        record.type = channel;
        record.senderUid = uid;
        record.senderName = uid == "u77" ? "Tester" : "Spammer";
        record.msg = "hello from " + uid;
        record.asn = asn;
        record.allianceId = allianceId;
        record.banTime = banTime;
        std::deque<HVRChatInfo>* list = chat()->listOf(channel);
        list->push_back(record);
        // The index holds as long as nothing is inserted in front of the record.
        return static_cast<int>(list->size()) - 1;
    }
    // The player in alliance "a1" with the rank, or in none (rank 0).
    void setPlayer(int rank, int gmFlag = 0) {
        HVRPlayerInfo& player = data()->playerInfo;
        // The id "a1" is what a record's allianceId is compared with: a record of "a1" is from the
        // player's own alliance, one of "a9" from another.
        player.setAllianceId(rank > 0 ? "a1" : "");
        player.allianceInfo.rank = rank;
        player.gmFlag = gmFlag;
    }
    // Returns null, and adds no dialog, when the index has no record; callers check before they
    // use the menu.
    ChatFunView* open(int index, int channel) {
        ChatFunView* menu = ChatFunView::create(index, channel);
        if (menu) HVRDialogController::getInstance()->addDialog(menu, false, true);
        return menu;
    }
    // Begins and ends a touch at the same point. The menu must claim the touch wherever it starts,
    // even outside the panel, because closing it from there depends on receiving the end.
    static void release(ChatFunView* menu, const Vec2& at) {
        Touch touch;
        touch.setTouchInfo(0, at, true);
        EXPECT_TRUE(menu->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(0, at, false);
        menu->onTouchEnded(&touch, nullptr);
    }
    // Touches are given in world coordinates, so the node's local centre is converted first.
    static Vec2 centreOf(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // Looks at the top dialog only, so a menu covered by a question counts as not open. The
    // pointer is compared and not followed, which allows asking after the menu has closed.
    static bool isOpen(ChatFunView* menu) {
        return HVRDialogController::getInstance()->getCurrentDialog() == menu;
    }
    // Null when the top dialog is of another type or none is open, so it can also show that no
    // question was asked.
    static HVRYesNoDlg* question() {
        return dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }

    // Replies stand under "replies" and refusals under "errors", both keyed by command.
    json fixture;
};

TEST_F(ChatFunViewTest, TheActionsFollowTheChannelTheAllianceAndTheModeratorFlag) {
    struct Case {
        const char* name;
        int channel;
        int rank;     // the player's rank; 0 outside an alliance
        int gmFlag;
        const char* sender;
        const char* asn;
        const char* allianceId;
        const char* queried;  // the last "al.check" alliance id
        // In button order from top to bottom; the comparison is exact, so a surplus or misplaced
        // action fails too.
        std::vector<int> actions;
    };
    // Neighbouring rows differ in what decides an action. In the kingdom, rank 3 may invite a free
    // sender and rank 2 may not, and a known alliance, by tag or by query, removes the invitation.
    // On the board, rank 4 is needed to block, and blocking the alliance is offered just for a
    // foreign one. Own and system messages allow copying alone, whatever the moderator flag.
    const Case cases[] = {
        {"own message", 0, 5, 0, "u77", "", "", "", {Fun::kCopy}},
        {"own message of a game master", 2, 5, 3, "u77", "", "", "", {Fun::kCopy}},
        {"system message", 0, 0, 3, ChatFunView::kSystemUid, "", "", "", {Fun::kCopy}},
        {"tagged sender, no alliance", 0, 0, 0, "u-spam", "ABC", "", "",
         {Fun::kJoin, Fun::kBlock, Fun::kCopy, Fun::kMail, Fun::kView}},
        {"free sender, rank 3", 0, 3, 0, "u-spam", "", "", "",
         {Fun::kInvite, Fun::kBlock, Fun::kCopy, Fun::kMail, Fun::kView}},
        {"sender found in an alliance", 0, 3, 0, "u-spam", "", "", "a9",
         {Fun::kBlock, Fun::kCopy, Fun::kMail, Fun::kView}},
        {"free sender, rank 2", 0, 2, 0, "u-spam", "", "", "",
         {Fun::kBlock, Fun::kCopy, Fun::kMail, Fun::kView}},
        {"alliance channel, moderator", 2, 1, 2, "u-spam", "", "a1", "",
         {Fun::kInvite, Fun::kBlock, Fun::kCopy, Fun::kMail, Fun::kView, Fun::kBan}},
        {"board of another alliance, rank 4", 3, 4, 0, "u-spam", "", "a9", "",
         {Fun::kInvite, Fun::kBlock, Fun::kBlockAlliance, Fun::kCopy, Fun::kMail, Fun::kView}},
        {"own board, rank 4", 3, 4, 0, "u-spam", "", "a1", "",
         {Fun::kInvite, Fun::kBlock, Fun::kCopy, Fun::kMail, Fun::kView}},
        {"board, rank 3", 3, 3, 0, "u-spam", "", "a9", "", {Fun::kCopy, Fun::kMail, Fun::kView}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPlayer(c.rank, c.gmFlag);
        // The controller outlives a row, so the answer of an earlier query is overwritten each
        // time, also with an empty id.
        chat()->queriedAllianceId = c.queried;
        const int index = addRecord(c.channel, c.sender, c.asn, c.allianceId);
        ChatFunView* menu = ChatFunView::create(index, c.channel);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getActions(), c.actions);
        // One button per action, 75 apart, the last at 0; the panel 72 per action and 60 more.
        const size_t n = c.actions.size();
        ASSERT_EQ(menu->getButtons().size(), n);
        // Buttons count upwards from the last one at 0: five actions put the first at 75 * 4 =
        // 300, and a single one stands at 0.
        EXPECT_FLOAT_EQ(menu->getButtons().front()->getPositionY(), 75.0f * static_cast<float>(n - 1));
        EXPECT_FLOAT_EQ(menu->getButtons().back()->getPositionY(), 0.0f);
        ASSERT_EQ(menu->getBackground()->getChildrenCount(), 1u);
        EXPECT_FLOAT_EQ(menu->getBackground()->getChildren().at(0)->getContentSize().height,
                        72.0f * static_cast<float>(n) + 60);
        // The title moves with the panel: five actions give a panel of 72 * 5 + 60 = 420 and a
        // title at 397.
        EXPECT_FLOAT_EQ(menu->getTitleNode()->getPositionY(), 72.0f * static_cast<float>(n) + 37);
        // One side is a std::string so that the characters are compared and not the two pointers.
        EXPECT_EQ(menu->getNameLabel()->getString(), c.sender == std::string("u77") ? "Tester" : "Spammer");
    }
    // No record at the index: no menu.
    EXPECT_EQ(ChatFunView::create(99, 0), nullptr);
    EXPECT_EQ(ChatFunView::create(0, 5), nullptr);
}

TEST_F(ChatFunViewTest, TouchesOutsideCloseAndBetweenButtonsDoNothing) {
    setPlayer(0);
    ChatFunView* menu = open(addRecord(0, "u-spam"), 0);
    ASSERT_NE(menu, nullptr);
    takeHostCalls();
    // Inside the panel, left of the buttons: nothing runs, the menu stays.
    ControlButton* copy = menu->buttonOf(Fun::kCopy);
    ASSERT_NE(copy, nullptr);
    // The height is that of the copy button, so only the horizontal position misses it.
    release(menu, Vec2(20, centreOf(copy).y));
    EXPECT_TRUE(isOpen(menu));
    EXPECT_TRUE(callsOf(takeHostCalls(), "clipboardSetText").empty());
    // On copy: the text goes to the clipboard and the menu closes.
    release(menu, centreOf(copy));
    EXPECT_EQ(callsOf(takeHostCalls(), "clipboardSetText"),
              std::vector<std::string>{"clipboardSetText|hello from u-spam"});
    EXPECT_FALSE(isOpen(menu));
    // Above the panel: the menu closes and nothing runs.
    menu = open(0, 0);
    ASSERT_NE(menu, nullptr);
    release(menu, Vec2(320, 840));
    EXPECT_FALSE(isOpen(menu));
    EXPECT_TRUE(callsOf(takeHostCalls(), "clipboardSetText").empty());
}

TEST_F(ChatFunViewTest, AMuteWithoutAChosenDurationLastsAnHour) {
    setPlayer(1, 3);
    chat()->setBanTime(-1);
    ChatFunView* menu = open(addRecord(2, "u-spam"), 2);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getBanButton(), nullptr);
    // The duration of an earlier mute does not carry over to this one.
    chat()->setBanTime(86400);
    // The question opens here, after the earlier duration was set, so starting a mute has to clear
    // it.
    menu->act(Fun::kBan);
    HVRYesNoDlg* confirm = question();
    ASSERT_NE(confirm, nullptr);
    // Confirmed without touching a duration box: the fallback of 3600 seconds goes out, not the
    // 86400 set above.
    confirm->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("chat.ban", 1));
    EXPECT_EQ(lastSent("chat.ban"), (json{{"uid", "u-spam"}, {"time", 3600}}));
    EXPECT_EQ(menu->getBanButton()->getCurrentTitle(), "The player is muted");
    EXPECT_FALSE(menu->getBanButton()->isEnabled());

    // A chosen duration is sent as chosen.
    HVRDialogController::getInstance()->removeAllDialog();
    // A fresh record carries no mute, so the new menu offers muting again.
    menu = open(addRecord(2, "u-spam"), 2);
    ASSERT_NE(menu, nullptr);
    menu->act(Fun::kBan);
    confirm = question();
    ASSERT_NE(confirm, nullptr);
    Node* box = confirm->getBanBox(1);
    ASSERT_NE(box, nullptr);
    Touch touch;
    // The dialog picks its box when a touch ends, so the end alone is enough here; box 1 stands
    // for 14400 seconds, four hours.
    touch.setTouchInfo(0, centreOf(box), false);
    confirm->onTouchEnded(&touch, nullptr);
    confirm->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("chat.ban", 2));
    EXPECT_EQ(lastSent("chat.ban"), (json{{"uid", "u-spam"}, {"time", 14400}}));
}

TEST_F(ChatFunViewTest, AMutedSenderIsUnmutedOnlyByAGameMaster) {
    // A record's banTime is the moment the mute ends, not its length: 600 past the fixture's clock
    // means still muted.
    const int muted = kNow + 600;
    setPlayer(1, 2);
    ChatFunView* menu = open(addRecord(2, "u-spam", "", "a1", muted), 2);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getBanButton(), nullptr);
    EXPECT_EQ(menu->getBanButton()->getCurrentTitle(), "The player is muted");
    EXPECT_FALSE(menu->getBanButton()->isEnabled()) << "a moderator sees the mute";
    // act() goes past the disabled button, so the refusal has to come from the action itself and
    // not merely from the button's state.
    menu->act(Fun::kBan);
    // Waiting comes before the empty check; a command sent by mistake would otherwise not have
    // arrived yet.
    settleReplies();
    EXPECT_TRUE(framesOf("chat.unban").empty());

    HVRDialogController::getInstance()->removeAllDialog();
    // The record is muted in the same way as before; only the flag rises from 2 to 3, which
    // enables the button and turns the action into an unmute.
    setPlayer(1, 3);
    menu = open(addRecord(2, "u-spam", "", "a1", muted), 2);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->getBanButton()->isEnabled());
    menu->act(Fun::kBan);
    ASSERT_TRUE(waitFor("chat.unban", 1));
    EXPECT_EQ(lastSent("chat.unban"), (json{{"uid", "u-spam"}}));
    EXPECT_EQ(question(), nullptr) << "no mute question after the unmute";
}

TEST_F(ChatFunViewTest, TheInvitationIsAnnouncedOnlyWhenTheServerAgreed) {
    setPlayer(5);
    struct Case {
        const char* name;
        bool fails;
        size_t announcements;
    };
    // The refused case runs first, because the announcements are counted over the whole test: 0
    // after it, 1 after the agreed one.
    const Case cases[] = {{"refused", true, 0}, {"agreed", false, 1}};
    size_t invites = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("al.invite", c.fails ? fixture["errors"]["al.invite"] : fixture["replies"]["al.invite"]);
        ChatFunView* menu = open(addRecord(2, "u-spam"), 2);
        ASSERT_NE(menu, nullptr);
        menu->act(Fun::kInvite);
        // The menu closes at once, before the server has answered, so the announcement that
        // follows cannot depend on it being open.
        EXPECT_FALSE(isOpen(menu));
        ASSERT_TRUE(waitFor("al.invite", ++invites));
        EXPECT_EQ(lastSent("al.invite"), (json{{"playerId", "u-spam"}}));
        // The announcement is sent in answer to the invitation's reply, so the replies must be
        // handled before the frames are counted.
        settleReplies();
        EXPECT_EQ(framesOf("al.msg").size(), c.announcements);
        HVRDialogController::getInstance()->removeAllDialog();
    }
    // Built from table text 115182 with the sender's name filled in, two spaces, and text 115181
    // in brackets.
    EXPECT_EQ(lastSent("al.msg").value("msg", ""), "Spammer was invited  (join us)");
}

TEST_F(ChatFunViewTest, BlockingActsOnTheTappedSenderAfterHistoryMovedTheList) {
    setPlayer(1);
    ChatFunView* menu = open(addRecord(0, "u-spam"), 0);
    ASSERT_NE(menu, nullptr);
    // An older page lands in front of the list: index 0 is another sender now.
    HVRChatInfo older;
    older.senderUid = "u-old";
    // The tapped record moves from index 0 to 1 while the menu is open. Reading the list again by
    // the old index would block "u-old", so the menu has to hold on to the sender.
    chat()->kingdomMessages.push_front(older);
    menu->act(Fun::kBlock);
    HVRYesNoDlg* confirm = question();
    ASSERT_NE(confirm, nullptr);
    confirm->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("chat.lock", 1));
    EXPECT_EQ(lastSent("chat.lock"), (json{{"uid", "u-spam"}}));
    EXPECT_TRUE(data()->chatShield.isShield("u-spam"));
    // Blocked now: the button lifts the block by its entry's uuid, without a question.
    menu = open(1, 0);
    ASSERT_NE(menu, nullptr);
    // The button is named after what it will do: for a blocked sender it shows the unblocking
    // text.
    EXPECT_EQ(menu->buttonOf(Fun::kBlock)->getCurrentTitle(), "Unblocked");
    menu->act(Fun::kBlock);
    ASSERT_TRUE(waitFor("chat.unlock", 1));
    EXPECT_EQ(lastSent("chat.unlock"), (json{{"uuid", "sh-9"}}));
}

TEST_F(ChatFunViewTest, JoinReplacesTheMenuAndTheChatByTheSendersAlliancePage) {
    setPlayer(0);
    struct Case {
        const char* name;
        json reply;
        std::vector<std::string> open;  ///< the open dialogs afterwards
    };
    // A reply counts as an alliance when the inner "alliance" is a record. A text in the outer
    // place or a number in the inner one leaves both dialogs as they were.
    const Case cases[] = {
        {"no alliance", {{"alliance", "none"}}, {"ChatView", "ChatFunView"}},
        {"alliance of no record", {{"alliance", {{"alliance", 7}}}}, {"ChatView", "ChatFunView"}},
        {"in an alliance", {{"alliance", {{"alliance", {{"uid", "al-9"}, {"alliancename", "Iron Ford"}}}}}},
         {"HVRCheckAllianceInfoDlg"}},
    };
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    size_t asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->removeAllDialog();
        server.setReply("get.user.info", c.reply);
        ASSERT_GE(dialogs->addDialogInView(ChatView::create(0, "", 0), true), 0);
        // The tag "ABC" together with a player outside any alliance is what brings up the join
        // button.
        ChatFunView* menu = open(addRecord(0, "u-spam", "ABC"), 0);
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->buttonOf(Fun::kJoin), nullptr);
        release(menu, centreOf(menu->buttonOf(Fun::kJoin)));
        ASSERT_TRUE(waitFor("get.user.info", ++asked));
        EXPECT_EQ(lastSent("get.user.info"), (json{{"uid", "u-spam"}}));
        // Opening the page and closing the others may take further frames after the reply, so a
        // few pass before the dialogs are listed.
        pumpFrames(5);
        std::vector<std::string> open;
        for (HVRBaseDialog* dialog : dialogs->getOpenDialogs()) open.push_back(dialog->getDescription());
        EXPECT_EQ(open, c.open);
    }
    // No dialog is removed after the loop, so the page opened by the last case is still on top.
    auto* page = dynamic_cast<HVRCheckAllianceInfoDlg*>(dialogs->getCurrentDialog());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getAlliance(), nullptr);
    EXPECT_EQ(page->getAlliance()->uid, "al-9");
    EXPECT_EQ(page->getAlliance()->name, "Iron Ford");
}

}  // namespace
