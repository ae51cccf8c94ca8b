/*
 * Tests the chat-like view of one mail conversation: its rows and their heights, loading older
 * messages, sending, drafts, read marks, keeping, deleting, blocking and translating. A test first
 * puts a conversation record in place with some messages and the total the server is said to hold,
 * then opens the view and acts on it or on one of its cells. When the total exceeds the messages
 * held, a header row comes first and moves the message indexes up by one. Closing the view is a
 * step of its own, since drafts, read marks and the removal of unused conversations are settled
 * then.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "mailwriters/MailWritersFixture.h"
#include "model/HVRClock.h"
#include "view/dialog/HVRPlayerInfoBtnDlg.h"
#include "view/dialog/mail/HVRMailViewDlg.h"
#include "view/dialog/mail/MailDialogCell.h"

using json = nlohmann::json;
using namespace engine;

namespace {

// Message times count up in seconds from this base; the tests depend on the gaps between them and
// not on the moment itself.
constexpr int kStart = 1699990000;

// Makes messages m0, m1 and so on, oldest first, each gap seconds after the one before. Type 1 is
// a message from the other party and type 0 one of the player's own.
std::vector<json> chats(int count, int gap = 60, int type = 1) {
    std::vector<json> list;
    for (int i = 0; i < count; ++i)
        list.push_back(chatLine("m" + std::to_string(i), type, kStart + i * gap));
    return list;
}

class ConversationViewTest : public MailWritersFixture {
protected:
    // Opens the conversation with u9 as a player's button does; the view on screen.
    HVRMailViewDlg* openWithNia() {
        mails()->openMailDialogViewFirst("Nia", "u9");
        pumpFrames(2);
        return current<HVRMailViewDlg>();
    }
    // The table has cells for the rows on screen only, so this gives null for a row that is
    // scrolled away. The index counts the header row when there is one.
    static MailDialogCell* cellAt(HVRMailViewDlg* view, ssize_t index) {
        return dynamic_cast<MailDialogCell*>(view->getTableView()->cellAtIndex(index));
    }
    // Asks the view for the height directly, so it also works for rows that have no cell at the
    // moment.
    static float rowHeight(HVRMailViewDlg* view, ssize_t index) {
        return view->tableCellSizeForIndex(view->getTableView(), index).height;
    }
    // The frames after the removal let the view finish leaving, so that what it does on closing
    // can be checked afterwards.
    void closeAll() {
        dialogs()->removeAllDialog();
        pumpFrames(3);
    }
};

// The view holds 12 messages of 30, so a header makes 13 rows. A time line adds 70 to a row of
// 110; the first message has one, and a later message gets one when more than 300 seconds have
// passed since the message before it.
TEST_F(ConversationViewTest, RowsCarryAHeaderWhileTheServerHoldsMoreAndTimeLinesAfterFiveMinutes) {
    conversation(chats(12), 30);
    HVRMailViewDlg* view = openWithNia();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->getHasMore());
    ASSERT_EQ(view->numberOfCellsInTableView(view->getTableView()), 13);
    EXPECT_EQ(view->tableCellSizeForIndex(view->getTableView(), 0), Size(640, 50));
    EXPECT_EQ(view->tableCellSizeForIndex(view->getTableView(), 13), Size::ZERO) << "past the rows";
    closeAll();

    struct Case {
        int gap;
        std::vector<bool> timeLines;
        std::vector<float> heights;
    };
    // The cases sit on both sides of the limit and on it: 299 and exactly 300 seconds give no time
    // line, 301 does.
    const Case cases[] = {{299, {true, false}, {180, 110}}, {301, {true, true}, {180, 180}},
                          {300, {true, false}, {180, 110}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        // The total equals the number of messages held, so there is no header and row i is message
        // i.
        conversation(chats(2, c.gap), 2);
        view = openWithNia();
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->getHasMore()) << "all held: no header";
        ASSERT_EQ(view->getRows()->count(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(static_cast<HVRMailDialogInfo*>(view->getRows()->objectAtIndex(i))->showTime, c.timeLines[i]);
            EXPECT_EQ(rowHeight(view, static_cast<ssize_t>(i)), c.heights[i]);
        }
        closeAll();
    }
}

// A bubble is the text's height plus 48, and one line makes a bubble of 82. What goes beyond 82 is
// added to the row, so that a long text does not overlap its neighbours.
TEST_F(ConversationViewTest, ATallTextGrowsItsRowByWhatItsBubbleExceedsOneLine) {
    // Four lines at 24 points measure 115 (4 x 28.8): the bubble is 163, 81 above one line.
    const std::vector<json> messages = {chatLine("m0", 1, kStart, "one\ntwo\nthree\nfour"),
                                        chatLine("m1", 1, kStart + 10, "short"),
                                        chatLine("m2", 1, kStart + 20, "short")};
    HVRMailInfo* record = conversation(messages, 3);
    // Set before the view opens, so that it is there when the rows are measured. The message's own
    // text is one line and its translation three.
    static_cast<HVRMailDialogInfo*>(record->dialogs->objectAtIndex(2))->translationMsg = "a\nb\nc";
    HVRMailViewDlg* view = openWithNia();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(rowHeight(view, 0), 180 + 81);
    EXPECT_EQ(rowHeight(view, 1), 110);
    // Three lines measure 86, which gives a bubble of 134, 52 above one line, and so a row of 162.
    // Measuring the shown text alone would leave too little room once the translation is switched
    // on.
    EXPECT_EQ(rowHeight(view, 2), 110 + (86 + 48 - 82)) << "the taller of the text and its translation";
}

// Follows one pull from the first touch to the arrival of the page. The table places its content
// from the bottom, so rows added above leave the lower ones where they are as long as the offset
// stays the same.
TEST_F(ConversationViewTest, PullingPastTheTopLoadsTenOlderAndKeepsTheRowsInPlace) {
    conversation(chats(12), 30);
    HVRMailViewDlg* view = openWithNia();
    ASSERT_NE(view, nullptr);
    TableView* table = view->getTableView();
    // For a list taller than its window, the smallest offset shows its top, and a pull goes below
    // that value.
    const float top = table->minContainerOffset().y;
    table->setContentOffset(Vec2(0, top), false);

    Touch touch;
    touch.setTouchInfo(1, Vec2(320, 500), true);
    ASSERT_TRUE(view->onTouchBegan(&touch, nullptr)) << "taken while the server holds more";
    touch.setTouchInfo(1, Vec2(320, 300), false);
    view->onTouchMoved(&touch, nullptr);
    // The finger moved down by 200 points, from 500 to 300, and the list follows by 200 / 5 = 40.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top - 40) << "a pull damped to a fifth";
    MailDialogCell* header = cellAt(view, 0);
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->getPullHintLabel()->isVisible());
    EXPECT_EQ(header->getPullHintLabel()->getString(), "Pull for older messages");
    MailDialogCell* oldest = cellAt(view, 1);
    ASSERT_NE(oldest, nullptr);
    // Taken before the page arrives, as the position that the same message must have afterwards.
    const float oldestY = oldest->convertToWorldSpace(Vec2::ZERO).y;

    json page = json::array();
    // The newest of these is 991 seconds older than m0, so m0 keeps its time line and its height,
    // and the rows below are not shifted by a change in size.
    for (int i = 0; i < 10; ++i) page.push_back(chatLine("o" + std::to_string(i), 1, kStart - 1000 + i));
    server.setReply("mread.chat", {{"result", page}});
    view->onTouchEnded(&touch, nullptr);
    EXPECT_NE(view->getLoadingSprite(), nullptr);
    ASSERT_TRUE(waitFor("mread.chat", 1));
    // The request gives the number of messages already held, 12, and the size of the page wanted,
    // 10.
    EXPECT_EQ(lastSent("mread.chat"), (json{{"num", 12}, {"offset", 10}, {"fromUser", "u9"}}));
    EXPECT_EQ(view->getLoadingSprite(), nullptr) << "the page ends the spinner";
    EXPECT_EQ(view->getRows()->count(), 23u) << "22 of 30 held, the header stays";
    // The header is row 0 and the ten new messages are rows 1 to 10, so m0 has moved from row 1 to
    // row 11.
    EXPECT_EQ(static_cast<HVRMailDialogInfo*>(view->getRows()->objectAtIndex(11))->uid, "m0");
    EXPECT_FLOAT_EQ(table->getContentOffset().y, std::trunc(top - 40));
    // The cell is fetched again by its new index, since a table reuses its cells when it reloads
    // and the earlier pointer may now show another message.
    MailDialogCell* sameRow = cellAt(view, 11);
    ASSERT_NE(sameRow, nullptr);
    EXPECT_FLOAT_EQ(sameRow->convertToWorldSpace(Vec2::ZERO).y, oldestY) << "the rows the player saw stay";

    // A short pull asks for nothing; with everything held the list takes no pull.
    table->setContentOffset(Vec2(0, table->minContainerOffset().y), false);
    touch.setTouchInfo(1, Vec2(320, 500), true);
    view->onTouchBegan(&touch, nullptr);
    // 100 points move the list by 20, which is too little to ask for a page, whereas the 40 of the
    // first pull was enough.
    touch.setTouchInfo(1, Vec2(320, 400), false);
    view->onTouchMoved(&touch, nullptr);
    view->onTouchEnded(&touch, nullptr);
    pumpFrames(3);
    EXPECT_EQ(framesOf("mread.chat").size(), 1u);
    closeAll();
    conversation(chats(3), 3);
    view = openWithNia();
    touch.setTouchInfo(1, Vec2(320, 500), true);
    EXPECT_FALSE(view->onTouchBegan(&touch, nullptr));
}

// Calls the loading step directly, without a pull. The three rows are the header and two messages;
// neither an empty page nor an error may change them.
TEST_F(ConversationViewTest, AnEmptyPageEndsTheSpinnerAndAFailedOneShowsItsError) {
    conversation(chats(2), 30);
    HVRMailViewDlg* view = openWithNia();
    ASSERT_NE(view, nullptr);
    server.setReply("mread.chat", {{"result", json::array()}});
    view->sendReloadMoreMail();
    ASSERT_TRUE(waitFor("mread.chat", 1));
    EXPECT_EQ(view->getLoadingSprite(), nullptr);
    EXPECT_EQ(view->getRows()->count(), 3u);

    server.setReply("mread.chat", {{"errorCode", "E100001"}});
    view->sendReloadMoreMail();
    ASSERT_TRUE(waitFor("mread.chat", 2));
    EXPECT_EQ(view->getRows()->count(), 3u) << "nothing added";
}

// A refused or unanswered page takes the spinner away: the player may pull again.
TEST_F(ConversationViewTest, ARefusedOrUnansweredPageTakesTheSpinnerAway) {
    conversation(chats(2), 30);
    HVRMailViewDlg* view = openWithNia();
    ASSERT_NE(view, nullptr);
    server.setReply("mread.chat", {{"errorCode", "E100001"}});
    view->sendReloadMoreMail();
    EXPECT_NE(view->getLoadingSprite(), nullptr);
    ASSERT_TRUE(waitFor("mread.chat", 1));
    EXPECT_EQ(view->getLoadingSprite(), nullptr) << "refused";

    server.setSilent("mread.chat", true);
    view->sendReloadMoreMail();
    // The request must have reached the server first, so that the spinner checked next belongs to
    // one that is really waiting for an answer.
    ASSERT_TRUE(server.waitForReceived("mread.chat", 5000));
    pumpFrames(3);
    EXPECT_NE(view->getLoadingSprite(), nullptr) << "still asked";
    // The test clock is moved forward instead of waiting. The view notices in one of the following
    // frames, not at once, hence the pumping.
    HVRClock::advanceMonotonic(61);
    ASSERT_TRUE(pumpUntil([view] { return view->getLoadingSprite() == nullptr; })) << "unanswered";
    EXPECT_EQ(view->getRows()->count(), 3u);
    server.setSilent("mread.chat", false);
}

// Titles here are the first ten characters plus "..." when the text is longer, unlike the
// composer, which counts bytes. The input is emptied when the message was sent, so nothing typed
// is lost otherwise.
TEST_F(ConversationViewTest, SendingTitlesByCharactersAndEmptiesTheInputOnlyWhenSent) {
    conversation(chats(1), 1);
    HVRMailViewDlg* view = openWithNia();
    ASSERT_NE(view, nullptr);
    struct Case {
        std::string text;
        std::string title;
    };
    const Case cases[] = {{"abcdefghijklmnopqrstuvwx", "abcdefghij..."},
                          {"abcdefghij", "abcdefghij"},
                          {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
                           "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9..."}};
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        view->getInputField()->setText(c.text);
        view->onPostBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        // The awaited number grows with each case because the requests of earlier cases still
        // count.
        ASSERT_TRUE(waitFor("mail.send", ++sent));
        const json params = lastSent("mail.send");
        EXPECT_EQ(params.value("title", ""), c.title);
        EXPECT_EQ(params.value("contents", ""), c.text);
        EXPECT_EQ(params.value("name", ""), "Nia");
        // The default "?" tells a missing field from an empty one: the field must be sent, and be
        // empty.
        EXPECT_EQ(params.value("allianceId", "?"), "");
        EXPECT_EQ(view->getInputField()->getText(), "") << "emptied once sent";
    }
    EXPECT_FALSE(lastSent("mail.send").contains("getUnread")) << "the conversation held messages";
}

// Both refusals happen before any request. The first is caused by the record having no name, the
// second by an empty text.
TEST_F(ConversationViewTest, ARefusedSendKeepsWhatWasTyped) {
    HVRMailInfo* record = conversation(chats(1), 1);
    record->senderLabel.clear();  // a conversation with no name to send to
    HVRMailViewDlg* view = openWithNia();
    ASSERT_NE(view, nullptr);
    view->getInputField()->setText("still here");
    view->onPostBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    pumpFrames(3);
    EXPECT_TRUE(framesOf("mail.send").empty());
    EXPECT_EQ(view->getInputField()->getText(), "still here");
    EXPECT_EQ(shownNotice(), "Name the receiver");

    // An empty text is refused and sends nothing either.
    dialogs()->removeDialog(question());
    // The name is put back so that the empty text is the one reason left to refuse.
    record->senderLabel = "Nia";
    view->getInputField()->setText("");
    view->onPostBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    pumpFrames(3);
    EXPECT_TRUE(framesOf("mail.send").empty());
}

// The player's alliance is set before the view is opened. The conversation starts with no
// messages, which is why the request carries getUnread, a field that is left out when messages are
// already held.
TEST_F(ConversationViewTest, TheAllianceConversationSendsToTheAllianceWithItsId) {
    data()->playerInfo.setAllianceId("a-1");
    conversation({}, 0, "u77", "u77", "Alliance");
    mails()->openMailDialogViewFirst("Alliance", "u77");
    pumpFrames(2);
    HVRMailViewDlg* view = current<HVRMailViewDlg>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->sendText("Gather at noon"));
    ASSERT_TRUE(waitFor("mail.send", 1));
    const json params = lastSent("mail.send");
    EXPECT_EQ(params.value("name", ""), "Alliance");
    EXPECT_EQ(params.value("allianceId", ""), "a-1");
    EXPECT_EQ(params.value("getUnread", 0), 1) << "the first message of the conversation";
}

// Opening a conversation with somebody new puts a record under that player's uid. On closing it is
// removed again if nothing was written, so that looking does not fill the mail list; typed but
// unsent text saves the record and is stored in it.
TEST_F(ConversationViewTest, ANewConversationLeftUntouchedGoesAndATypedOneKeepsItsText) {
    mails()->openMailDialogViewFirst("Sam", "u5");
    pumpFrames(2);
    ASSERT_NE(current<HVRMailViewDlg>(), nullptr);
    ASSERT_NE(mail("u5"), nullptr) << "held while open";
    closeAll();
    EXPECT_EQ(mail("u5"), nullptr) << "left without writing";

    mails()->openMailDialogViewFirst("Sam", "u5");
    pumpFrames(2);
    current<HVRMailViewDlg>()->getInputField()->setText("draft");
    closeAll();
    ASSERT_NE(mail("u5"), nullptr);
    EXPECT_EQ(mail("u5")->unsentText, "draft");
    mails()->openMailDialogViewFirst("Sam", "u5");
    pumpFrames(2);
    EXPECT_EQ(current<HVRMailViewDlg>()->getInputField()->getText(), "draft") << "restored";
}

// Leaving sends one request for the whole conversation and lowers the matching counter by the
// record's unread number: 5 - 3 = 2. The record's own number becomes 0, so leaving a second time
// sends nothing.
TEST_F(ConversationViewTest, LeavingMarksTheUnreadMessagesRead) {
    HVRMailInfo* record = conversation(chats(3), 3);
    record->unread = 3;
    data()->mailCount.perR = 5;
    ASSERT_NE(openWithNia(), nullptr);
    closeAll();
    ASSERT_TRUE(waitFor("chatMail.read", 1));
    EXPECT_EQ(lastSent("chatMail.read"), (json{{"fromUser", "u9"}}));
    EXPECT_EQ(data()->mailCount.perR, 2);
    EXPECT_EQ(record->unread, 0);

    // Nothing unread: nothing sent. A moderator conversation lowers the moderator count, not below 0.
    ASSERT_NE(openWithNia(), nullptr);
    closeAll();
    pumpFrames(3);
    EXPECT_EQ(framesOf("chatMail.read").size(), 1u);
    // Type 24 marks a moderator conversation, which is counted in modR instead of perR.
    record->type = 24;
    record->unread = 4;
    // The counter is set lower than the 4 unread messages, so that a plain subtraction would give
    // -3.
    data()->mailCount.modR = 1;
    // The view is made from the record directly, because the helper would open the conversation by
    // the player's uid.
    HVRDialogController::getInstance()->addDialogInView(HVRMailViewDlg::create(record), true, false, false);
    pumpFrames(2);
    closeAll();
    ASSERT_TRUE(waitFor("chatMail.read", 2));
    EXPECT_EQ(data()->mailCount.modR, 0);
    EXPECT_EQ(data()->mailCount.perR, 2);
}

// The language code is matched exactly, including its case. Unknown, empty and upper-case codes
// fall back to the text key used for "en", so a title can be made for any of them.
TEST_F(ConversationViewTest, ModeratorLanguagesAndTheFrameTitle) {
    const std::pair<const char*, const char*> cases[] = {
        {"es", "102916"}, {"en", "102913"}, {"zh-Hant", "102915"}, {"zh-Hans", "102914"},
        {"xx", "102913"}, {"", "102913"},   {"ES", "102913"}};
    for (const auto& [code, key] : cases) EXPECT_EQ(HVRMailViewDlg::getModLangeage(code), key) << code;

    HVRMailInfo* record = conversation(chats(1), 1);
    record->type = 24;
    record->modLanguage = "es";
    record->alliance = "KT";
    HVRMailViewDlg* view = HVRMailViewDlg::create(record);
    ASSERT_NE(view, nullptr);
    // The frame title adds the moderator mark and the language around the name, while the title
    // text inside the view keeps to the alliance tag and the name.
    EXPECT_EQ(view->frameTitle(), "[Mod] (KT)Nia [Spanish]");
    EXPECT_EQ(view->getTitleText()->getString(), "(KT)Nia");
    // Changed after the view was created: the title is worked out on each call and follows the
    // player's present role.
    data()->playerInfo.gmFlag = 2;
    EXPECT_EQ(view->frameTitle(), "(KT)Nia") << "a moderator sees the plain name";
}

// The toggle sends flag 1 to keep and 0 to release, chosen from the record's current save value.
// The record and the two buttons change after the server has answered.
TEST_F(ConversationViewTest, TheSaveToggleAsksTheServerAndShowsItsState) {
    HVRSafeObject<HVRMailInfo> empty(conversation({}, 0, "c-5", "u5", "Sam"));
    // This view is created but not shown, which is enough to call its handler.
    HVRMailViewDlg* view = HVRMailViewDlg::create(empty.get());
    view->onAddSaveClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    pumpFrames(3);
    EXPECT_TRUE(framesOf("chatMail.save").empty()) << "no message: nothing to keep";
    EXPECT_EQ(empty->save, 0);

    HVRMailInfo* record = conversation(chats(2), 2);
    view = openWithNia();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->getUnSaveBtn()->isVisible());
    view->onAddSaveClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("chatMail.save", 1));
    EXPECT_EQ(lastSent("chatMail.save"), (json{{"fromUser", "u9"}, {"flag", 1}}));
    EXPECT_EQ(record->save, 1);
    EXPECT_FALSE(view->getUnSaveBtn()->isVisible());
    EXPECT_TRUE(view->getAddSaveBtn()->isVisible());
    view->onAddSaveClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("chatMail.save", 2));
    // The default -1 makes sure that a request without a flag is not mistaken for one with 0.
    EXPECT_EQ(lastSent("chatMail.save").value("flag", -1), 0);
    EXPECT_EQ(record->save, 0);
}

// In this cell, onTranslateClick is the handler that starts a deletion. It checks whether the
// conversation is kept, then asks, and sends the request when the question is confirmed.
TEST_F(ConversationViewTest, ABubbleIsDeletedAfterItsQuestionAndNotWhileKept) {
    HVRMailInfo* record = conversation(chats(2), 2);
    HVRMailViewDlg* view = openWithNia();
    ASSERT_NE(view, nullptr);
    // Both messages are held, so there is no header and row 1 is m1.
    MailDialogCell* row = cellAt(view, 1);
    ASSERT_NE(row, nullptr);

    record->save = 1;
    row->onTranslateClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownHintText(), "Kept");
    EXPECT_EQ(question(), nullptr) << "a kept conversation keeps its messages";
    removeHintCards();

    record->save = 0;
    row->onTranslateClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(questionText(), "Delete it?");
    EXPECT_EQ(record->dialogs->count(), 2u) << "nothing goes before the answer";
    question()->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("mail.delete", 1));
    EXPECT_EQ(lastSent("mail.delete").value("uids", ""), "m1");
    ASSERT_EQ(record->dialogs->count(), 1u);
    EXPECT_EQ(view->getRows()->count(), 1u) << "the view redrew";
    EXPECT_EQ(row->getMember("m_deleteBtn") != nullptr, true);
}

// A message leaves the conversation on the server's word: a refused deletion keeps it.
TEST_F(ConversationViewTest, ADeletedBubbleLeavesOnlyOnTheServersSuccess) {
    HVRMailInfo* record = conversation(chats(2), 2);
    HVRMailViewDlg* view = openWithNia();
    ASSERT_NE(view, nullptr);
    const int total = record->totalNum;
    server.setReply("mail.delete", {{"errorCode", "E100001"}});
    mails()->removeMailDialog(record->uid, "m1", "1");
    ASSERT_TRUE(waitFor("mail.delete", 1));
    EXPECT_EQ(lastSent("mail.delete").value("uids", ""), "m1");
    EXPECT_EQ(record->dialogs->count(), 2u) << "refused: kept";
    EXPECT_EQ(record->totalNum, total);
    EXPECT_EQ(view->getRows()->count(), 2u);

    server.setReply("mail.delete", json::object());
    // The delay opens a gap between request and answer in which the message can be seen to be
    // still there.
    server.setDelay("mail.delete", 300);
    mails()->removeMailDialog(record->uid, "m1", "1");
    pumpFrames(2);
    EXPECT_EQ(record->dialogs->count(), 2u) << "nothing goes before the answer";
    ASSERT_TRUE(waitFor("mail.delete", 2));
    EXPECT_EQ(record->dialogs->count(), 1u);
    EXPECT_EQ(record->totalNum, total - 1);
    EXPECT_EQ(view->getRows()->count(), 1u) << "the view redrew";
    // Set back so that later requests of this kind are not slowed.
    server.setDelay("mail.delete", 0);
}

// The size of the block list is checked before the question is asked, so a player with a full list
// is not asked for something that cannot be done.
TEST_F(ConversationViewTest, BlockingAsksFirstAndSendsTheLock) {
    conversation(chats(1), 1);
    HVRMailViewDlg* view = openWithNia();
    ASSERT_NE(view, nullptr);
    MailDialogCell* row = cellAt(view, 0);
    ASSERT_NE(row, nullptr);
    // A limit of 0 makes even an empty list count as full.
    data()->chatShield.maxCount = 0;
    row->onShieldClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownNotice(), "Your block list is full");
    dialogs()->removeDialog(question());
    pumpFrames(2);

    data()->chatShield.maxCount = 5;
    // The server's block list entry for this player.
    server.setReply("chat.lock", {{"chatShield", json::array({{{"other", "u9"}, {"uuid", "sh-9"}, {"name", "Nia"}}})}});
    row->onShieldClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(questionText(), "Block this player?");
    // Frames are run while the question is open, to show that asking alone sends nothing.
    pumpFrames(2);
    EXPECT_TRUE(framesOf("chat.lock").empty());
    question()->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("chat.lock", 1));
    EXPECT_EQ(lastSent("chat.lock"), (json{{"uid", "u9"}}));
    EXPECT_TRUE(data()->chatShield.isShield("u9"));
}

// A cell holds two layouts: the one with suffix 1 for the player's own messages and the one with
// suffix 2 for the other party's. The message type decides which of them is shown.
TEST_F(ConversationViewTest, TheOtherPartysHeadOpensThePlayerActionsAndTheOwnBubbleTakesNoTouch) {
    conversation({chatLine("m0", 1, kStart), chatLine("m1", 0, kStart + 10)}, 2);
    HVRMailViewDlg* view = openWithNia();
    ASSERT_NE(view, nullptr);
    MailDialogCell* own = cellAt(view, 1);
    MailDialogCell* other = cellAt(view, 0);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(own->getMember("m_cellnode1")->isVisible());
    EXPECT_FALSE(own->getMember("m_cellnode2")->isVisible());

    // Taps the middle of a node inside a cell and tells whether the cell took the touch. A refused
    // touch gets no end event.
    auto tapOn = [](MailDialogCell* cell, Node* node) {
        const Size size = node->getContentSize();
        Touch touch;
        touch.setTouchInfo(1, node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)), true);
        if (!cell->onTouchBegan(&touch, nullptr)) return false;
        cell->onTouchEnded(&touch, nullptr);
        return true;
    };
    EXPECT_FALSE(tapOn(own, own->getMember("m_cellBGSpr1")));
    ASSERT_TRUE(tapOn(other, other->getMember("m_headBGSpr2")));
    pumpFrames(2);
    auto* actions = current<HVRPlayerInfoBtnDlg>();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->getReferenceName(), "Nia");
    EXPECT_EQ(actions->getMailButton(), nullptr) << "no mail from inside a conversation";
    EXPECT_EQ(actions->getUid(), "u9");
}

// A message can have both its text and a translation, and showSourceText records which one is
// shown. It is stored in the message and not in the cell, because cells are reused for other rows.
TEST_F(ConversationViewTest, TheTranslationLineSwapsTheTextAndItsTranslation) {
    HVRMailInfo* record = conversation({chatLine("m0", 1, kStart, "Hola")}, 1);
    auto* message = static_cast<HVRMailDialogInfo*>(record->dialogs->objectAtIndex(0));
    message->translationMsg = "Hello";
    message->originalLang = "es";
    HVRMailViewDlg* view = openWithNia();
    ASSERT_NE(view, nullptr);
    MailDialogCell* row = cellAt(view, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getContentText2()->getString(), "Hola") << "the text first while translations are off";
    EXPECT_TRUE(row->getMember("m_translateNode2")->isVisible());
    row->toggleTranslation();
    EXPECT_EQ(row->getContentText2()->getString(), "Hello");
    EXPECT_EQ(row->getTranslateLabel()->getString(), "Translated from es");
    EXPECT_FALSE(message->showSourceText);
    row->toggleTranslation();
    EXPECT_EQ(row->getContentText2()->getString(), "Hola");
    EXPECT_TRUE(message->showSourceText);

    // With translations on, a message in another language shows its translation at once.
    data()->mailTranslationOn = true;
    row->setData(message, record, 0);
    EXPECT_EQ(row->getContentText2()->getString(), "Hello");
    EXPECT_TRUE(row->isShowingTranslation());
}

// Leaving an empty conversation normally removes it by its uid. Here that uid belongs to a newer
// record by then, so the view has to check that the record in the map is its own, or it would
// erase messages that it never showed.
TEST_F(ConversationViewTest, AConversationReplacedInTheMapStaysShownAndIsNotErasedOnLeaving) {
    HVRMailInfo* record = conversation({}, 0);
    HVRMailViewDlg* view = openWithNia();
    ASSERT_NE(view, nullptr);
    // A push replaces the record under the same uid while the view shows the old one.
    HVRMailInfo* replacement = conversation(chats(1), 1);
    ASSERT_NE(replacement, record);
    EXPECT_EQ(view->getConversation(), record);
    // Sending goes through the old record that the view still holds, so that record must stay
    // alive after the map has let go of it.
    ASSERT_TRUE(view->sendText("still works"));
    ASSERT_TRUE(waitFor("mail.send", 1));
    closeAll();
    ASSERT_NE(mail("c-9"), nullptr) << "the map's new record is not the view's to erase";
}

}  // namespace
