// The built-in chat window against the development server: sending and its cool-down, the slash
// command, pulling for older history, the horn while notices are off, and the taps on its rows
// (the menu after "al.check", the shared report, the welcome).

#include "chat/ChatWindowFixture.h"

#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/HVRMathUtils.h"

using namespace engine;

class ChatViewTest : public ChatWindowFixture {
protected:
    // Types the text and presses send.
    static void send(ChatView* view, const std::string& typed) {
        view->getInputField()->setText(typed);
        // Calls the button's handler with the event a released touch gives; the text is taken from
        // the input field, so it has to be set first.
        view->onPostBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    }
};

TEST_F(ChatViewTest, SendingKeepsItsCoolDownAndTheSlashCommand) {
    // With kingdom rows already stored, opening the window asks for no history page, which keeps
    // the frames below to what was typed.
    for (int i = 0; i < 3; ++i) add(0, kNow - 100 + i);
    ChatView* view = openWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getSecondsSinceSend(), ChatView::kSendCounterStart);

    // The interval is put above the counter's starting value, so even the first send of a new
    // window is refused.
    chat()->chatInterval = 20;
    send(view, "too soon");
    EXPECT_EQ(shownNotice(), "Too fast");
    EXPECT_EQ(view->getInputField()->getText(), "too soon") << "the text stays";
    // Closes the notice so that the next send works on the chat window alone.
    HVRDialogController::getInstance()->removeDialog(HVRDialogController::getInstance()->getCurrentDialog());

    // With an interval of 1 the starting value passes. The empty text gets through the cool-down
    // check and sets the counter to 0, but no frame leaves.
    chat()->chatInterval = 1;
    send(view, "");
    EXPECT_EQ(view->getSecondsSinceSend(), 0) << "an empty send restarts the cool-down";
    EXPECT_TRUE(idle()) << "nothing sent";
    pumpFrames(3);
    EXPECT_TRUE(framesOf("chat.country").empty());

    // Just over one second gives the counter one tick. It then equals the interval of 1, which is
    // enough for the next send.
    Director::getInstance()->mainLoop(1.05f);
    EXPECT_EQ(view->getSecondsSinceSend(), 1) << "the counter runs each second";
    HVRChatCMDController::getInstance()->setRandomSource([] { return 41u; });
    send(view, "/roll");
    ASSERT_TRUE(waitFor("chat.country", 1));
    const nlohmann::json rolled = lastSent("chat.country");
    // The "post" value tells the two kinds apart on the server: 1 for a roll's announcement, 0 for
    // ordinary text.
    EXPECT_EQ(rolled.value("post", -1), 1);
    EXPECT_NE(rolled.value("msg", std::string()), "/roll") << "the roll's announcement";
    EXPECT_EQ(view->getInputField()->getText(), "");

    // The roll set the counter back to 0, so another second has to pass before "/dance" may go.
    Director::getInstance()->mainLoop(1.05f);
    send(view, "/dance");
    ASSERT_TRUE(waitFor("chat.country", 2));
    EXPECT_EQ(lastSent("chat.country").value("post", -1), 0) << "any other slash text as typed";
    EXPECT_EQ(lastSent("chat.country").value("msg", std::string()), "/dance");
}

// Follows one pull after another. A pull past the top asks for a page and closes the gate, and the
// list is held only when a pull that asks goes beyond 80.
TEST_F(ChatViewTest, PullingDownAsksForOnePageAndHoldsTheList) {
    for (int i = 0; i < 12; ++i) add(0, kNow - 1000 + i);
    ChatView* view = openWindow();
    ASSERT_NE(view, nullptr);
    TableView* table = view->getTableView();
    ASSERT_NE(table, nullptr);
    // The least offset shows the top of the list, so pulling down means a y below it.
    const float top = table->minContainerOffset().y;
    table->setContentOffset(Vec2(0, top), false);

    table->setContentOffset(Vec2(0, top - 50), false);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top - 50) << "31 to 80: not held";
    // The request has closed the gate, and it stays closed until the page arrives.
    EXPECT_FALSE(view->isHistoryRequestAllowed());
    // A pull of 120 would be held if it asked for a page; with the gate closed it does neither and
    // the offset stays as set.
    table->setContentOffset(Vec2(0, top - 120), false);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top - 120) << "asked once: no second request, no hold";
    ASSERT_TRUE(waitFor("chat.get", 1));
    EXPECT_EQ(framesOf("chat.get").size(), 1u);
    // The page starts after the 12 rows already held.
    EXPECT_EQ(lastSent("chat.get").value("start", -1), 12);
    // The 12 rows and a page of 15 make 27.
    EXPECT_EQ(chat()->kingdomMessages.size(), 27u);

    // The page's "chat_update" opens the gate; beyond 80 the list is held at 80.
    EXPECT_TRUE(view->isHistoryRequestAllowed());
    // The page made the content taller, so the offset of the top has to be read again.
    const float newTop = table->minContainerOffset().y;
    table->setContentOffset(Vec2(0, newTop), false);
    table->setContentOffset(Vec2(0, newTop - 120), false);
    // This pull does ask, so the offset of 120 past the top is cut back to the hold distance.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, newTop - ChatView::kPullHold);
    ASSERT_TRUE(waitFor("chat.get", 2));

    // Within 5 seconds of a request without a reply: nothing.
    server.setSilent("chat.get", true);
    // Returns to the top first, so that the 60 after it is a fresh pull beyond the threshold.
    table->setContentOffset(Vec2(0, table->minContainerOffset().y), false);
    table->setContentOffset(Vec2(0, table->minContainerOffset().y - 60), false);
    // Waits for the third request itself, since the silent server sends no reply that could be
    // waited for.
    ASSERT_TRUE(pumpUntil([&] { return framesOf("chat.get").size() == 3; }));
    table->setContentOffset(Vec2(0, table->minContainerOffset().y), false);
    table->setContentOffset(Vec2(0, table->minContainerOffset().y - 60), false);
    // Time for a fourth request to show itself; the gate is still closed because neither a reply
    // nor the 5 seconds have come.
    pumpFrames(60);
    EXPECT_EQ(framesOf("chat.get").size(), 3u);
    EXPECT_FALSE(view->isHistoryRequestAllowed());
}

TEST_F(ChatViewTest, TheHornWithNoticesOffSendsAPlainMessage) {
    add(0, kNow - 60);
    ASSERT_FALSE(chat()->getIsNoticeOpen());
    ChatView* view = openWindow(0, "", 1);
    ASSERT_NE(view, nullptr);
    // The window is opened with 1 as its third argument, yet with notices off the mode stays 0,
    // the state button is hidden and the text goes out as "chat.country" instead of "chat.notice".
    EXPECT_EQ(view->getNoticeMode(), 0);
    EXPECT_FALSE(view->getMember("m_btnState")->isVisible());
    send(view, "hear me");
    ASSERT_TRUE(waitFor("chat.country", 1));
    EXPECT_EQ(lastSent("chat.country").value("msg", std::string()), "hear me");
    EXPECT_TRUE(framesOf("chat.notice").empty());
}

TEST_F(ChatViewTest, AKingdomTapOpensOneMenuAfterTheCheckForTheTappedRecord) {
    data()->playerInfo.setAllianceId("al-9");
    add(0, kNow - 300, {{"senderUid", "u5"}, {"msg", "first"}});
    add(0, kNow - 200, {{"senderUid", "u6"}, {"msg", "second"}});
    ChatView* view = openWindow();
    ASSERT_NE(view, nullptr);
    // Row 1 is the second record, the one of "u6".
    ChatCell* cell = cellOf(view, 1);
    ASSERT_NE(cell, nullptr);

    ASSERT_TRUE(tap(cell, "m_touchNode1"));
    // The cell remembers that its check is under way, and this is what makes the second tap do
    // nothing.
    EXPECT_TRUE(cell->isCheckPending());
    ASSERT_TRUE(tap(cell, "m_touchNode1"));
    // History lands at the list's front before the reply.
    chat()->kingdomMessages.push_front(record({{"senderUid", "u4"}, {"msg", "older"}, {"type", "0"}}));
    ASSERT_TRUE(waitFor("al.check", 1));
    // Lets the reply open the menu, and would also let a second check show up, before the frames
    // are counted.
    settleReplies();
    EXPECT_EQ(framesOf("al.check").size(), 1u) << "a tap while the check runs does nothing";
    EXPECT_EQ(lastSent("al.check").value("uid", std::string()), "u6");
    EXPECT_EQ(openCount("ChatFunView"), 1);
    auto* menu = openOf<ChatFunView>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChannel(), 0);
    // The tap was on index 1 and the record put in front moves it to 2. A menu that kept the old
    // index would act on "first", the message of another player.
    EXPECT_EQ(menu->getIndex(), 2) << "the tapped record where it is now";
    EXPECT_EQ(chat()->kingdomMessages[static_cast<size_t>(menu->getIndex())].msg, "second");
    EXPECT_FALSE(cell->isCheckPending());

    // A scroll, not a tap.
    HVRDialogController::getInstance()->removeDialog(menu);
    pumpFrames(2);
    // The 40 makes the finger move between touch and release. The node still takes the touch, but
    // no further check is sent.
    ASSERT_TRUE(tap(cell, "m_touchNode1", 40));
    pumpFrames(3);
    EXPECT_EQ(framesOf("al.check").size(), 1u);
}

TEST_F(ChatViewTest, ASharedReportOpensTheTappedReportAfterHistoryArrived) {
    data()->playerInfo.setAllianceId("al-9");
    data()->outsideViewOpen = false;
    add(2, kNow - 300, {{"senderUid", "u5"}});
    // The report's uid in the record is what the request must carry; the row before it is an
    // ordinary message, so the report stands at index 1.
    add(2, kNow - 200, {{"senderUid", "u214"}, {"post", "4"}, {"reportUid", "rep-battle-1"}, {"reportLang", "115276"}});
    ChatView* view = openWindow(2);
    ASSERT_NE(view, nullptr);
    ChatCell* cell = cellOf(view, 1);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->getMember("m_joinBtn")->isVisible()) << "the report button";

    // The held-back reply leaves time for rows to arrive while the request is under way.
    server.setDelay("mail.read", 100);
    ASSERT_TRUE(tap(cell, "m_joinBtn"));
    // Three rows in front move the report from index 1 to 4, so the request and the dialog must go
    // by the record and not by the row number.
    for (int i = 0; i < 3; ++i)
        chat()->allianceMessages.push_front(record({{"senderUid", "u1"}, {"type", "2"}, {"msg", "old"}}));
    ASSERT_TRUE(waitFor("mail.read", 1));
    settleReplies();
    EXPECT_EQ(lastSent("mail.read").value("uid", std::string()), "rep-battle-1");
    EXPECT_EQ(lastSent("mail.read").value("type", std::string()), "4");
    EXPECT_EQ(openCount("HVRBattleReportMailDlg"), 1);
    EXPECT_EQ(openCount("ChatFunView"), 0) << "the report button opens no menu";
}

TEST_F(ChatViewTest, TheWelcomeGreetsOnceAndStaysHidden) {
    data()->playerInfo.setAllianceId("al-9");
    // A message of this form is what gives the row its welcome button.
    add(2, kNow - 300, {{"senderUid", "u8"}, {"msg", "77000053_sanbuqujp20150921"}});
    ChatView* view = openWindow(2);
    ASSERT_NE(view, nullptr);
    ChatCell* cell = cellOf(view, 0);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->getMember("m_welcomeBtn")->isVisible());
    ASSERT_TRUE(tap(cell, "m_welcomeBtn"));
    ASSERT_TRUE(waitFor("al.msg", 1));
    const std::string greeting = lastSent("al.msg").value("msg", std::string());
    // The greeting is one of three texts, so any of them is accepted.
    EXPECT_TRUE(greeting == "Hi A" || greeting == "Hi B" || greeting == "Hi C") << greeting;
    // The mark sits on the stored record and not on the cell, so it outlives the cell's next use.
    EXPECT_TRUE(chat()->allianceMessages[0].welcomed);
    // Fills the cell again as a table does when it reuses one; the button stays hidden because the
    // record says it was used.
    cell->setData(2, 0, "");
    EXPECT_FALSE(cell->getMember("m_welcomeBtn")->isVisible()) << "hidden for good";
    EXPECT_EQ(openCount("ChatFunView"), 0);
}

// Opening on a filled kingdom list asks for nothing, while the first switch to the empty alliance
// tab asks for its page. This holds for a good reply and for an error.
TEST_F(ChatViewTest, AnEmptyChannelAsksItsFirstPageOnOpeningAndOnItsTab) {
    struct Case {
        const char* name;
        const char* reply;   ///< the fixture's reply of "chat.get"
        size_t rows;         ///< alliance rows after it
        bool hasMore;
    } cases[] = {
        {"a page of 14", "chat.get.alliance", 14, false},
        {"an error", "chat.get.error", 0, true},
    };
    data()->playerInfo.setAllianceId("al-9");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the lists left by the case before, so that the alliance channel has no rows
        // again.
        chat()->resetAccountState();
        add(0, kNow - 60);
        server.setReply("chat.get", fixture[c.reply]);
        // The frames of both cases add up in one list, so each case counts from here.
        const size_t before = framesOf("chat.get").size();
        ChatView* view = openWindow(0);
        ASSERT_NE(view, nullptr);
        settleReplies();
        EXPECT_EQ(framesOf("chat.get").size(), before) << "the kingdom list was not empty";

        view->onUnionClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        ASSERT_TRUE(waitFor("chat.get", before + 1));
        settleReplies();
        EXPECT_EQ(lastSent("chat.get").value("type", -1), 2);
        EXPECT_EQ(view->getChannel(), 2);
        size_t stored = 0;
        // Counts only rows with a positive seqId; a row held without one is not part of the page.
        for (const HVRChatInfo& held : chat()->allianceMessages) stored += held.seqId > 0;
        EXPECT_EQ(stored, c.rows);
        // A page of 14 falls short of the 15 that the pull for history brings, so nothing older is
        // left. After an error the flag stays set, as the end is not known.
        EXPECT_EQ(chat()->allianceHasMore, c.hasMore);
        EXPECT_EQ(view->numberOfCellsInTableView(view->getTableView()), static_cast<ssize_t>(chat()->allianceMessages.size()));

        view->onCountryClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        // Leaves the tab and returns. In the error case the list is still empty, and even so it is
        // not asked for again.
        view->onUnionClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        settleReplies();
        EXPECT_EQ(framesOf("chat.get").size(), before + 1) << "asked once per opening";
        // Closes the window so that the next case opens a new one, which may ask once more.
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(ChatViewTest, TheCommentBoardShowsItsPageAndAppendsTheSentComment) {
    HVRPlayerInfo& player = data()->playerInfo;
    player.setAllianceId("al-9");
    player.allianceInfo.abbr = "NRW";
    // The short name set just before this is expected back as the "asn" of the comment sent below.
    player.allianceInfo.icon = "Sun";
    ChatView* view = openWindow(3, "al-9");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitFor("al.commentview", 1));
    settleReplies();
    EXPECT_EQ(lastSent("al.commentview").value("allianceId", std::string()), "al-9");
    // A reference to the controller's own list, so the sent comment shows up in it without a new
    // fetch.
    std::deque<HVRChatInfo>& board = chat()->boardMessages;
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board.front().senderName, "Northern Watch") << "the page's order reversed";
    // The type 3 is the board's channel number, while typeCopy holds the kind of post.
    EXPECT_EQ(board.front().type, 3);
    EXPECT_EQ(board.front().typeCopy, 2) << "a post of an alliance as such";
    EXPECT_FALSE(view->getMember("m_tabNode")->isVisible());

    send(view, "Well met, neighbours");
    ASSERT_TRUE(waitFor("al.comment", 1));
    // The comment is added to the list once the reply has been handled, so the size is checked
    // only after this.
    settleReplies();
    EXPECT_EQ(lastSent("al.comment").value("comment", std::string()), "Well met, neighbours");
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board.back().msg, "Well met, neighbours");
    EXPECT_EQ(board.back().senderAllianceId, "al-9");
    EXPECT_EQ(board.back().typeCopy, 2);
    EXPECT_EQ(board.back().asn, "NRW");
    // The player's own post opens no menu.
    ChatCell* own = cellOf(view, 2);
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(tap(own, "m_touchNode1"));
    EXPECT_EQ(openCount("ChatFunView"), 0);
    // Row 1 is from the page and by another member. It shows that taps on the board do open the
    // menu and that the row before was left out for being the player's own.
    ChatCell* other = cellOf(view, 1);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(tap(other, "m_touchNode1"));
    EXPECT_EQ(openCount("ChatFunView"), 1) << "a member's post on the player's own board";
}
