/*
 * Drives the mail composer, the gift slot with its item chooser, and the reader of gift mails
 * through their click handlers, then checks the screen, the mail records and the requests that
 * reach a test server. A typical test prepares items or a mail, opens a dialog, sets the server's
 * next reply, calls a handler and waits for the request. Request counts add up within a test, so
 * the second request of a kind is awaited with 2. The chooser and the slot never call each other:
 * a chosen item id travels between them, and to the composer, as a posted notification.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "mailwriters/MailWritersFixture.h"
#include "view/dialog/mail/MailGiftCell.h"
#include "view/dialog/mail/MailGiftItemCell.h"
#include "view/dialog/mail/MailGiftItemView.h"
#include "view/dialog/mail/MailGiftReadPopUpView.h"
#include "view/dialog/mail/MailWritePopUpView.h"

using json = nlohmann::json;
using namespace engine;

namespace {

// Handlers are called directly with this event, so a click reaches them even when the button
// itself is disabled.
constexpr auto kTap = Control::EventType::TOUCH_UP_INSIDE;

class ComposerAndGiftTest : public MailWritersFixture {
protected:
    // Shows the composer and returns what is then on top of the screen, not the argument, so a
    // composer that failed to open comes back as null. A null view is passed through, which lets
    // the caller's ASSERT report a failed create.
    static MailWritePopUpView* openComposer(MailWritePopUpView* view) {
        if (!view) return nullptr;
        dialogs()->addDialogInView(view, true, false, false);
        pumpFrames(2);
        return current<MailWritePopUpView>();
    }
    // Stands in for a tap in the chooser: it posts the item id that a tapped row would post, so a
    // test can choose without opening the list.
    static void choose(int itemId) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailGiftChoose,
                                                                           Integer::create(itemId));
    }
    // The button's state and the icon's colour must agree; an enabled button under a dark icon
    // counts as not sendable.
    static bool sendable(MailWritePopUpView* view) {
        return view->getSendBtn()->isEnabled() && view->getMailIcon()->getColor() == Color3B::WHITE;
    }
    // Builds a gift mail under uid "g-1" from sender u9. A rewardStatus of 0 means the reward
    // still waits and 1 means it was collected; the reader's button and the delete rule both
    // depend on it.
    static HVRMailInfo* giftMail(int rewardStatus, const std::string& rewardId = "goods,200011,1") {
        HVRMailInfo* record = held({{"uid", "g-1"}, {"type", "28"}, {"fromUid", "u9"}, {"fromName", "Nia"},
                                    {"status", "1"}, {"rewardId", rewardId},
                                    {"rewardStatus", std::to_string(rewardStatus)}, {"contents", "For you"}});
        // Markup is put in the text so that a test can tell whether the reader shows it literally
        // or turns it into a link.
        record->contentText = "For you <a href='http://x'>link</a>";
        return record;
    }
    static MailGiftReadPopUpView* openReader(HVRMailInfo* record) {
        dialogs()->addDialogInView(MailGiftReadPopUpView::create(record), true, false, false);
        pumpFrames(2);
        return current<MailGiftReadPopUpView>();
    }
};

// A text of up to 30 bytes is its own title. A longer one is cut to 29 bytes, and further back if
// that would split a UTF-8 character, since half a character would be invalid text in the request.
TEST_F(ComposerAndGiftTest, TheTitleIsTheTextCutToTwentyNineBytesAtACharacterBoundary) {
    EXPECT_EQ(MailWritePopUpView::titleOf(std::string(40, 'a')), std::string(29, 'a'));
    const std::string euro = "\xe2\x82\xac";  // three bytes, here bytes 28 to 30
    EXPECT_EQ(MailWritePopUpView::titleOf(std::string(27, 'a') + euro + std::string(10, 'b')), std::string(27, 'a'));
    EXPECT_EQ(MailWritePopUpView::titleOf(std::string(30, 'a')), std::string(30, 'a')) << "30 bytes is its own title";
    // This text is 31 bytes long, so it is cut. Byte 29 is the first of the euro sign's three, so
    // the whole sign goes and 28 bytes remain.
    EXPECT_EQ(MailWritePopUpView::titleOf(std::string(28, 'a') + euro), std::string(28, 'a'));
    EXPECT_EQ(MailWritePopUpView::titleOf(std::string(29, 'a') + "\xff\xfe"), std::string(29, 'a'))
        << "stray bytes count one each";

    // Sent as written: the title goes with the contents, and the composer closes on the reply.
    MailWritePopUpView* view = openComposer(MailWritePopUpView::create("Nia", "", "", ""));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getNameInput()->getText(), "Nia");
    EXPECT_TRUE(view->getNameInput()->getEnabled()) << "a plain recipient may be changed";
    // The same 40-byte text as above, now through the real send path, to show that the request's
    // title comes from the same cut.
    view->getContentInput()->setText(std::string(27, 'a') + euro + std::string(10, 'b'));
    view->onSendClick(nullptr, kTap);
    ASSERT_TRUE(waitFor("mail.send", 1));
    const json params = lastSent("mail.send");
    EXPECT_EQ(params.value("title", ""), std::string(27, 'a'));
    EXPECT_EQ(params.value("name", ""), "Nia");
    EXPECT_FALSE(params.contains("thanksUid"));
    EXPECT_EQ(current<MailWritePopUpView>(), nullptr) << "closed by \"mail_send_success\"";
}

// Filling just one of the two fields must leave the button off. The second half calls the handler
// despite the disabled button, which shows that the refusal does not depend on the button alone.
TEST_F(ComposerAndGiftTest, TheSendButtonWaitsForBothFields) {
    MailWritePopUpView* view = openComposer(MailWritePopUpView::create("", "", "", ""));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(sendable(view));
    EXPECT_EQ(view->getMailIcon()->getColor(), Color3B::BLACK);
    view->getNameInput()->setText("Nia");
    EXPECT_FALSE(sendable(view));
    view->getContentInput()->setText("Hi");
    EXPECT_TRUE(sendable(view));
    EXPECT_GT(view->getPaper()->getChildrenCount(), 1u) << "ruled lines and their end";

    // An empty field is refused by the mail controller without a request.
    view->getNameInput()->setText("");
    view->updateBtnStatus();  // as a deletion's input event does
    EXPECT_FALSE(sendable(view));
    view->onSendClick(nullptr, kTap);
    // Frames are run before looking for requests, so that one sent by mistake would have had time
    // to arrive.
    pumpFrames(3);
    EXPECT_TRUE(framesOf("mail.send").empty());
    EXPECT_EQ(shownNotice(), "Name the receiver");
}

// The last argument of create is the uid of the mail being answered. It fixes the recipient, fills
// in the text, and goes out as thanksUid so the server can tie the reply to the gift.
TEST_F(ComposerAndGiftTest, AThankYouReplyHasItsRecipientFixedAndItsText) {
    MailWritePopUpView* view = openComposer(MailWritePopUpView::create("Nia", "", "", "g-1"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getNameInput()->getText(), "Nia");
    EXPECT_FALSE(view->getNameInput()->getEnabled());
    EXPECT_EQ(view->getContentInput()->getText(), "Thank you for the gift!");
    EXPECT_TRUE(sendable(view));
    view->onSendClick(nullptr, kTap);
    ASSERT_TRUE(waitFor("mail.send", 1));
    EXPECT_EQ(lastSent("mail.send").value("thanksUid", ""), "g-1");

    // Given with an alliance the recipient is fixed too; alone it is not.
    view = openComposer(MailWritePopUpView::create("Nia", "", "a-1", ""));
    EXPECT_FALSE(view->getNameInput()->getEnabled());
}

// Sending a gift takes a chosen item and a confirmed question. From the confirmation until the
// reply the composer counts as sending, and further taps or direct sends are dropped, so that one
// gift is not paid for twice.
TEST_F(ComposerAndGiftTest, AGiftNeedsAnItemAndTwoTapsSendOneRequest) {
    // Two items take part: this one is used up by sending and goes out as consum_item, while
    // 200011 is the gift itself and goes out as gift_item.
    item(MailWritePopUpView::kGiftConsumeItem, 2);
    item(200011, 3);
    // An item id of -1 means that nothing is chosen yet.
    MailWritePopUpView* view = openComposer(MailWritePopUpView::createWithGift("Nia", -1));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isGift());
    EXPECT_FALSE(view->getNameInput()->getEnabled());
    EXPECT_EQ(view->getContentInput()->getText(), "A gift for you");
    ASSERT_NE(view->getGiftSlot(), nullptr);
    EXPECT_FALSE(sendable(view)) << "no item chosen";
    view->onSendClick(nullptr, kTap);
    EXPECT_EQ(question(), nullptr) << "nothing to send";

    choose(200011);
    EXPECT_EQ(view->getGiftSlot()->getItemID(), 200011) << "the slot shows the choice at once";
    EXPECT_TRUE(sendable(view));

    // The first attempt is made to fail so that the test can check two things at once: that
    // repeated taps give a single request, and that a failure frees the composer for another try.
    server.setReply("mail.gift.send", {{"errorCode", "E100001"}});
    view->onSendClick(nullptr, kTap);
    ASSERT_NE(question(), nullptr);
    question()->keyPressedBtnOk();
    view->onSendClick(nullptr, kTap);
    EXPECT_EQ(question(), nullptr) << "a second tap while the first is on its way asks nothing";
    // Calls the sending step itself, past the question, to show that the guard also holds there
    // and not just in the click handler.
    view->onSendGift();
    ASSERT_TRUE(waitFor("mail.gift.send", 1));
    pumpFrames(3);
    EXPECT_EQ(framesOf("mail.gift.send").size(), 1u);
    EXPECT_EQ(lastSent("mail.gift.send"), (json{{"name", "Nia"},
                                                {"contents", "A gift for you"},
                                                {"consum_item", "200010"},
                                                {"gift_item", "200011"}}));
    EXPECT_FALSE(view->getIsSending()) << "a failure lets the player try again";
    removeHintCards();
    ASSERT_EQ(current<MailWritePopUpView>(), view);

    server.setReply("mail.gift.send", {{"uid", "m-78"}, {"toUid", "u9"}});
    // Works without a new question because the earlier failure ended the sending state. The item
    // chosen before is still in the slot.
    view->onSendGift();
    ASSERT_TRUE(waitFor("mail.gift.send", 2));
    EXPECT_EQ(current<MailWritePopUpView>(), nullptr) << "closed once sent";
}

// The slot can be opened while the player owns at least one of the item that sending uses up. The
// test starts with that item absent from the table, then adds four and refreshes.
TEST_F(ComposerAndGiftTest, TheGiftSlotOpensTheChooserOnlyWhileTheSpentItemIsOwned) {
    MailGiftCell* slot = MailGiftCell::create(Size(600, 310), -1);
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->getCanChoose()) << "item 200010 not even in the table";
    EXPECT_EQ(slot->getDescriptionLabel()->getString(), "You hold 0");
    // A lookup by id can create an entry, as the chooser test below relies on, so reading the
    // count must leave the table unchanged.
    EXPECT_FALSE(HVRToolController::getInstance()->hasToolInfo(MailWritePopUpView::kGiftConsumeItem))
        << "looking did not add the item";
    item(MailWritePopUpView::kGiftConsumeItem, 4);
    // The slot read the count when it was created; giving the player items does not reach it until
    // this refresh.
    slot->refreshData(nullptr);
    EXPECT_TRUE(slot->getCanChoose());
    EXPECT_EQ(slot->getDescriptionLabel()->getString(), "You hold 4");
    EXPECT_EQ(slot->getItemID(), -1);
    // No composer holds the slot in this test, so it is put into the running scene by hand and
    // taken out again at the end.
    scene()->addChild(slot);
    slot->onChooseItem();
    pumpFrames(2);
    ASSERT_NE(current<MailGiftItemView>(), nullptr);
    choose(200011);
    pumpFrames(2);
    EXPECT_EQ(current<MailGiftItemView>(), nullptr) << "a choice closes the chooser";
    EXPECT_EQ(slot->getItemID(), 200011);
    slot->removeFromParent();
}

// Rows are strings of four item ids joined by colons, with -1 for an unused place. The number of
// rows is the item count divided by four, rounded down, plus one: five items give two rows, four
// items also give two with the second empty, and no items give one empty row.
TEST_F(ComposerAndGiftTest, TheChooserListsOwnedGiftableItemsFourARow) {
    struct Case {
        const char* name;
        std::vector<int> storeItems;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"five", {1, 2, 3, 4, 5}, {"250005:250004:250003:250002", "250001:-1:-1:-1"}},
        {"four", {1, 2, 3, 4}, {"250004:250003:250002:250001", "-1:-1:-1:-1"}},
        {"none", {}, {"-1:-1:-1:-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty table and empty lists; otherwise the items of the case
        // before would turn up in its rows.
        HVRToolController::purgeData();
        HVRToolController::getInstance()->bagList.clear();
        HVRToolController::getInstance()->giftList.clear();
        // The consumed item is owned, giftable and listed first, yet never offered.
        item(MailWritePopUpView::kGiftConsumeItem, 9, -100);
        item(200090, 0, 1);            // not owned
        item(200091, 5, 1, false);     // not giftable
        // Item n gets order number 100 - n, so with five items 250005 has 95 and comes first,
        // while 250001 has 99 and comes last.
        for (int n : c.storeItems) item(250000 + n, n, 100 - n);  // order_num: the last first
        MailGiftItemView* chooser = MailGiftItemView::create(Size(620, 500));
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->getRows(), c.rows);
    }

    // Type-7 items follow the store's, in their list's order; an item listed in neither is not offered.
    HVRToolController::purgeData();
    HVRToolController::getInstance()->bagList.clear();
    HVRToolController::getInstance()->giftList.clear();
    item(200012, 1, 5);
    item(200011, 1, 1);
    // This item has the lowest order number of the four, 0, yet is expected after 200011 with 1
    // and 200012 with 5. The two groups are joined one after the other and not sorted together.
    item(300002, 2, 0, true, true);
    item(300001, 2, 9, true, true);
    // The lookup creates the entry here, so the item is owned but stands in neither list.
    HVRToolController::getInstance()->getToolInfoById(200099)->setCNT(3);
    EXPECT_EQ(MailGiftItemView::giftableItems(), (std::vector<int>{200011, 200012, 300002, 300001}));
}

TEST_F(ComposerAndGiftTest, AChooserRowShowsItsSlotsAndPostsTheTappedItem) {
    item(200011, 1234);
    // The four fields are a good id, a word, an empty field and a number too large for an int. The
    // last three must each become -1 without disturbing the first.
    MailGiftItemCell* row = MailGiftItemCell::create("200011:abc::99999999999", nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getRowItemIds(), (std::array<int, 4>{{200011, -1, -1, -1}})) << "bad fields are empty slots";
    EXPECT_TRUE(row->getItemNode(0)->isVisible());
    EXPECT_EQ(row->getCountLabel(0)->getString(), "1,234");
    for (int slot = 1; slot < 4; ++slot) EXPECT_FALSE(row->getItemNode(slot)->isVisible()) << slot;
    // The id is well formed this time, but no such item exists, so the slot is hidden just like an
    // empty one.
    row->setData("200077:-1:-1:-1");
    EXPECT_FALSE(row->getItemNode(0)->isVisible()) << "an item not in the table";

    // A tap inside the list on a filled slot posts its id; a drag or an empty slot posts nothing.
    Node* list = Node::create();
    list->setContentSize(Size(605, 145));
    scene()->addChild(list);
    MailGiftItemCell* shown = MailGiftItemCell::create("200011:-1:-1:-1", list);
    list->addChild(shown);
    posts.observe(notice::kMailGiftChoose);
    // Presses at the centre of a slot and lifts the finger the given distance to the right. If the
    // row does not take the touch, the end is not delivered, as the engine would do.
    auto tap = [&](int slot, float drag) {
        Node* area = shown->getSlotArea(slot);
        const Vec2 centre = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
        Touch touch;
        touch.setTouchInfo(1, centre, true);
        if (!shown->onTouchBegan(&touch, nullptr)) return;
        touch.setTouchInfo(1, centre + Vec2(drag, 0), false);
        shown->onTouchEnded(&touch, nullptr);
    };
    tap(1, 0);
    // A finger that moved 15 points counts as a drag, while the 5 points of the later tap are
    // still a tap, so small jitter does not lose a choice.
    tap(0, 15);
    EXPECT_EQ(posts.count(notice::kMailGiftChoose), 0);
    tap(0, 5);
    EXPECT_EQ(posts.objectsOf(notice::kMailGiftChoose), (std::vector<std::string>{"200011"}));
    list->removeFromParent();
}

// With the reward already collected, the same button that would collect it opens a composer
// instead. The sender's name and the mail's uid are handed over, and no reward request may go out.
TEST_F(ComposerAndGiftTest, ACollectedGiftRepliesWithThanksToTheSender) {
    item(200011, 0);
    MailGiftReadPopUpView* reader = openReader(giftMail(1));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getRewardBtn()->getTitleForState(Control::State::NORMAL), "Say thanks");
    EXPECT_EQ(reader->getContentLabel()->getString(), "For you <a href='http://x'>link</a>")
        << "the sender's words shown as written";
    reader->onRewardClick(nullptr, kTap);
    pumpFrames(3);
    EXPECT_TRUE(framesOf("mail.reward").empty());
    MailWritePopUpView* reply = current<MailWritePopUpView>();
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->getToName(), "Nia");
    EXPECT_EQ(reply->getThanksUid(), "g-1");
    EXPECT_EQ(reply->getContentInput()->getText(), "Thank you for the gift!");
}

// The spinner also acts as the lock against a second request, so it has to go on failure as well
// as on success, or the button would stay dead. The record changes on success alone, which is why
// the same record can be used for both rounds.
TEST_F(ComposerAndGiftTest, CollectingShowsASpinnerThatEveryAnswerRemoves) {
    item(200011, 0);
    HVRMailInfo* record = giftMail(0);
    MailGiftReadPopUpView* reader = openReader(record);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getRewardBtn()->getTitleForState(Control::State::NORMAL), "Collect");
    EXPECT_GT(reader->getGiftNode()->getChildrenCount(), 0u);

    server.setReply("mail.reward", {{"errorCode", "E100001"}});
    reader->onRewardClick(nullptr, kTap);
    // The spinner is there as soon as the click returns, before a frame runs, so no second tap can
    // slip in between.
    ASSERT_NE(reader->getRewardWaitView(), nullptr);
    reader->onRewardClick(nullptr, kTap);  // ignored while the spinner shows
    ASSERT_TRUE(waitFor("mail.reward", 1));
    EXPECT_EQ(framesOf("mail.reward").size(), 1u);
    EXPECT_EQ(lastSent("mail.reward"), (json{{"uid", "g-1"}, {"type", 28}}));
    EXPECT_EQ(reader->getRewardWaitView(), nullptr) << "a failed collection ends the spinner";
    EXPECT_EQ(record->rewardStatus, 0);
    dialogs()->removeAllDialog();
    pumpFrames(2);

    reader = openReader(record);
    server.setReply("mail.reward", {{"goods", json::array()}});
    reader->onRewardClick(nullptr, kTap);
    // Another mail's collection leaves this spinner alone.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailGetRewardRefresh,
                                                                       String::create("other"));
    EXPECT_NE(reader->getRewardWaitView(), nullptr);
    ASSERT_TRUE(waitFor("mail.reward", 2));
    EXPECT_EQ(reader->getRewardWaitView(), nullptr);
    EXPECT_EQ(record->rewardStatus, 1);
    EXPECT_EQ(reader->getRewardBtn()->getTitleForState(Control::State::NORMAL), "Say thanks");
}

// A reward is written as comma-separated fields, such as "goods,200011,1". With too few of them
// the reader must still be created, just without an icon. The text ",," has the separators for
// three fields but nothing in them, and counts as too few.
TEST_F(ComposerAndGiftTest, AGiftRewardOfUnderThreeFieldsShowsNoIcon) {
    for (const char* rewardId : {"goods,200011", "", ",,"}) {
        SCOPED_TRACE(rewardId);
        MailGiftReadPopUpView* reader = MailGiftReadPopUpView::create(giftMail(0, rewardId));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->getGiftNode()->getChildrenCount(), 0u);
    }
}

// One handler both keeps and releases a mail, depending on the record's save field. That field
// follows the server's answer, so a refusal leaves both the record and the buttons as they were.
TEST_F(ComposerAndGiftTest, SavingChangesTheGiftMailOnlyOnTheServersSuccess) {
    HVRMailInfo* record = giftMail(1);
    MailGiftReadPopUpView* reader = openReader(record);
    ASSERT_NE(reader, nullptr);
    server.setReply("mail.save", {{"errorCode", "E100001"}});
    reader->onAddSaveClick(nullptr, kTap);
    ASSERT_TRUE(waitFor("mail.save", 1));
    EXPECT_EQ(record->save, 0);
    EXPECT_TRUE(reader->getUnSaveBtn()->isVisible());
    // The refusal may leave messages on screen; they are cleared so that the notice read at the
    // end is a new one.
    dialogs()->removeDialog(question());
    removeHintCards();

    server.setReply("mail.save", json::object());
    reader->onAddSaveClick(nullptr, kTap);
    ASSERT_TRUE(waitFor("mail.save", 2));
    EXPECT_EQ(record->save, 1);
    EXPECT_TRUE(reader->getAddSaveBtn()->isVisible());
    EXPECT_FALSE(reader->getUnSaveBtn()->isVisible());

    // The record is kept now, so the same click sends mail.cancel.save instead of mail.save.
    reader->onAddSaveClick(nullptr, kTap);
    ASSERT_TRUE(waitFor("mail.cancel.save", 1));
    EXPECT_EQ(record->save, 0);

    // A full saved folder sends nothing.
    data()->mailConfig = {500, 100, 0};
    reader->onAddSaveClick(nullptr, kTap);
    pumpFrames(3);
    // The two are the refused and the accepted request from above; the click on the full folder
    // added none.
    EXPECT_EQ(framesOf("mail.save").size(), 2u);
    EXPECT_EQ(shownNotice(), "full");
}

// An uncollected reward and a kept mail each block deletion with a hint. They are tested one at a
// time, with the reward marked collected before save is set, so that each hint can come from one
// cause alone.
TEST_F(ComposerAndGiftTest, DeletingAGiftMailAsksUnlessItsRewardWaitsOrItIsKept) {
    HVRMailInfo* record = giftMail(0);
    MailGiftReadPopUpView* reader = openReader(record);
    ASSERT_NE(reader, nullptr);
    reader->onDeleteClick(nullptr, kTap);
    EXPECT_EQ(shownHintText(), "Collect the reward first");
    removeHintCards();
    record->rewardStatus = 1;
    record->save = 1;
    reader->onDeleteClick(nullptr, kTap);
    EXPECT_EQ(shownHintText(), "Kept");
    EXPECT_EQ(question(), nullptr);
    record->save = 0;
    reader->onDeleteClick(nullptr, kTap);
    ASSERT_EQ(questionText(), "Delete it?");
    question()->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("mail.delete", 1));
    EXPECT_EQ(lastSent("mail.delete").value("uids", ""), "g-1");
    // The mail is looked up again by uid instead of through record, which may no longer be valid
    // once the mail is removed.
    EXPECT_EQ(mail("g-1"), nullptr) << "gone on the server's success";
}

}  // namespace
