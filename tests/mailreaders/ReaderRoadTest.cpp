/*
 * Drives the mail reader from opening to server answer: a record is put in the box, the reader is
 * opened on it, a button handler or link tap is called, and the frames sent, host calls, dialogs
 * and record are compared. Replies are set before the action that needs them, and waitFor is given
 * the running total of a command's frames, so a second request in one test waits for 2. The tests
 * share a text table in which most keys stand for themselves, so a number such as "105512" in an
 * expectation names the text chosen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "mailreaders/ReadersFixture.h"
#include "view/guiExt/MailPaperList.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class ReaderRoadTest : public ReadersFixture {
protected:
    // Builds the wire fields of a mail, with numbers sent as strings. The extra fields are
    // assigned last, so a key given there replaces the default of the same name; {"status", "0"}
    // would win over the "1" set here.
    static json mailFields(const std::string& uid, int type, const json& extra = json::object()) {
        json fields = {{"uid", uid},           {"type", std::to_string(type)}, {"status", "1"},
                       {"fromName", "Nia"},    {"fromUid", "u9"},              {"title", "Tidings"},
                       {"createTime", "1700000000000"}};
        for (const auto& [key, value] : extra.items()) fields[key] = value;
        return fields;
    }
    // Gives the x of each button in the order of the row, which need not run from left to right.
    static std::vector<float> rowXs(const MailReadPopUpView* view) {
        std::vector<float> xs;
        for (const ControlButton* button : view->getButtonRow()) xs.push_back(button->getPositionX());
        return xs;
    }
    // A missing child or one that is not a Label gives an empty string, so a wrong tag shows up as
    // a failed comparison and not as a crash.
    static std::string rowText(Node* row, int tag) {
        auto* label = dynamic_cast<Label*>(row->getChildByTag(tag));
        return label ? label->getString() : std::string();
    }
};

// Three anchors, of which the https and http ones become links; the third keeps its text but gets
// no target and no index.
constexpr const char* kTwoLinks =
        "See <a href=\"https://a.example/x\">one</a>, <a href=\"http://b.example/y\">two</a> and "
        "<a href=\"javascript:alert(1)\">three</a>.";

TEST_F(ReaderRoadTest, ASystemMailsLinksAskWithTheirAddressAndOpenOnlyAfterOk) {
    MailReadPopUpView* view = openReader(heldRead(mailFields("s-1", 2), kTwoLinks));
    ASSERT_NE(view, nullptr);
    HVRMarkupLabel* body = view->getBodyLabel();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(view->getLinkTargets(), (std::vector<std::string>{"https://a.example/x", "http://b.example/y"}))
            << "the javascript address is no link";
    ASSERT_EQ(body->getLinkCount(), 2);
    EXPECT_NE(body->getString().find("three"), std::string::npos) << "its text is still shown";
    // Taking the host calls empties the record, so the checks below see only what the taps cause.
    takeHostCalls();

    for (int link : {0, 1}) {
        SCOPED_TRACE(link);
        ASSERT_TRUE(body->tapLink(link));
        HVRYesNoDlg* question = shownQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(shownNotice(), "open " + view->getLinkTargets()[link] + "?");
        // openedAddresses also takes the calls it reads, so the check after OK compares against
        // this one question's address alone.
        EXPECT_TRUE(openedAddresses().empty()) << "nothing opens before OK";
        question->keyPressedBtnOk();
        EXPECT_EQ(openedAddresses(), std::vector<std::string>{view->getLinkTargets()[link]});
        EXPECT_TRUE(data()->outsideViewOpen);
        // The answered question needs frames to go away; the next pass and the null check after
        // the loop both look at the current dialog.
        pumpFrames(30);
    }
    // Index 2 would be the third anchor, which was dropped when the targets were collected, so it
    // is out of range.
    EXPECT_FALSE(body->tapLink(2));
    EXPECT_EQ(shownQuestion(), nullptr);
    EXPECT_TRUE(openedAddresses().empty());
}

TEST_F(ReaderRoadTest, PlayerTextStaysTextAndCannotShiftTheLinks) {
    const struct {
        const char* name;
        int type;
        std::string body;
        std::vector<std::string> targets;
    } cases[] = {
            {"a personal mail's links", 1, kTwoLinks, {}},
            {"a type-20 mail's links", 20, kTwoLinks, {}},
            {"markup written in a personal mail", 1, "[link]evil[/link]", {}},
            {"markup before a system mail's link", 2, "[link]evil[/link] <a href=\"https://a.example/x\">real</a>",
             {"https://a.example/x"}},
            {"an unfinished link", 2, "<a href=\"https://a.example/x\">never closed", {}},
    };
    // The counter gives each case its own uid, so no case replaces the record of an earlier one.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MailReadPopUpView* view = openReader(heldRead(mailFields("p-" + std::to_string(n++), c.type), c.body));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getLinkTargets(), c.targets);
        ASSERT_NE(view->getBodyLabel(), nullptr);
        EXPECT_EQ(view->getBodyLabel()->getLinkCount(), static_cast<int>(c.targets.size()));
        // If the typed [link] were counted, it would take index 0 and the mail's real anchor would
        // move to 1, so the question would no longer match targets[0].
        if (!c.targets.empty()) {
            ASSERT_TRUE(view->getBodyLabel()->tapLink(0));
            EXPECT_EQ(shownNotice(), "open " + c.targets[0] + "?") << "link 0 is the mail's own";
        }
        // The reader, and the question where a link was tapped, are cleared so that the next case
        // starts with its own dialog on top.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(ReaderRoadTest, ATakenRewardKeepsItsPlaceBetweenBlockAndReply) {
    MailReadPopUpView* view = openReader(
            heldRead(mailFields("c-1", 1, {{"rewardId", "goods,200010,5"}, {"rewardStatus", "1"}}), "thanks"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getButtonRow(),
              (std::vector<ControlButton*>{view->getBlockButton(), view->getRewardButton(), view->getReplyButton()}));
    EXPECT_FALSE(view->getRewardButton()->isVisible());
    EXPECT_TRUE(view->getBlockButton()->isVisible());
    EXPECT_TRUE(view->getReplyButton()->isVisible());
    // The places are 140, 320 and 585. The hidden reward button still holds the middle one, so the
    // other two do not close up when a reward has been taken.
    EXPECT_EQ(rowXs(view), (std::vector<float>{320 - 180, 320, 320 + 265}));
    for (const ControlButton* button : view->getButtonRow())
        EXPECT_EQ(button->getPreferredSize(), MailReadPopUpView::kSmallButtonSize);

    // One reward row: a paper 125 high, the row taken.
    EXPECT_EQ(view->getRewardHeight(), 125);
    ASSERT_EQ(view->getPaperList()->getChildrenCount(), 1u);
    auto* paper = dynamic_cast<MailPaperList*>(view->getPaperList()->getChildren().front());
    ASSERT_NE(paper, nullptr);
    ASSERT_EQ(view->getRewardRows().size(), 1u);
    Node* row = view->getRewardRows()[0];
    EXPECT_EQ(rowText(row, MailReadPopUpView::kCountTag), "5");
    // Grey marks a taken reward; the same colour is expected after a successful claim.
    EXPECT_EQ(row->getChildByTag(MailReadPopUpView::kNameTag)->getColor(), Color3B(141, 141, 141));
}

TEST_F(ReaderRoadTest, EachKindGetsItsButtonsBodyAndCell) {
    // A gift-pack offer: only the reply, titled as the offer, and the new-gift button.
    MailReadPopUpView* offer = openReader(heldRead(mailFields("k-37", 37, {{"rewardId", "goods,200010,5"}}), "offer"));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getButtonRow(), std::vector<ControlButton*>{offer->getReplyButton()});
    // The text table maps this key to itself, so the title shows which text was picked for the
    // reply button.
    EXPECT_EQ(offer->getReplyButton()->getTitleForState(Control::State::NORMAL), "101114");
    EXPECT_TRUE(offer->getReplyButton()->isEnabled());
    EXPECT_EQ(offer->getReplyButton()->getPositionX(), 320) << "one button at the centre";
    EXPECT_TRUE(offer->getNewGiftButton()->isVisible());

    // An alliance invitation: no body, the invitation cell 700 below the header's end.
    MailReadPopUpView* invitation = openReader(heldRead(mailFields("k-17", 17), "join us"));
    ASSERT_NE(invitation, nullptr);
    EXPECT_EQ(invitation->getBodyLabel(), nullptr);
    ASSERT_NE(invitation->getInvitationCell(), nullptr);
    // The header ends at -150, which puts the cell at -850.
    EXPECT_EQ(invitation->getInvitationCell()->getPositionY(), -130 - 20 - 700);
    EXPECT_FALSE(invitation->getNewGiftButton()->isVisible());

    // An office application: the answers only when the system list opened it with the reward open.
    const struct {
        int mode;
        int rewardStatus;
        bool shown;
    } offices[] = {{1, 0, true}, {0, 0, false}, {1, 1, false}};
    int n = 0;
    // Of the three pairs only mode 1 with reward status 0 shows the answers; changing either value
    // hides them.
    for (const auto& c : offices) {
        SCOPED_TRACE(n);
        MailReadPopUpView* office = openReader(
                heldRead(mailFields("k-32-" + std::to_string(n++), 32, {{"rewardStatus", std::to_string(c.rewardStatus)}}),
                         "apply"),
                c.mode);
        ASSERT_NE(office, nullptr);
        EXPECT_EQ(office->getOfferNode()->isVisible(), c.shown);
        // The titles are checked in the hidden cases too, so they have to be set whether or not
        // the answers are shown.
        EXPECT_EQ(office->getAgreeButton()->getTitleForState(Control::State::NORMAL), "115044");
        EXPECT_EQ(office->getRefuseButton()->getTitleForState(Control::State::NORMAL), "115045");
    }
}

TEST_F(ReaderRoadTest, DeleteRefusesALeftRewardAndASavedMailAndRemovesOnlyOnTheAnswer) {
    const struct {
        const char* name;
        json extra;
        const char* hint;
    } refusals[] = {{"reward left", {{"rewardId", "goods,200010,5"}, {"rewardStatus", "0"}}, "105512"},
                    {"saved", {{"save", "1"}}, "105575"}};
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        // Hint cards left from the case before are removed, so the text read below belongs to this
        // refusal.
        removeHintCards();
        MailReadPopUpView* view = openReader(heldRead(mailFields(std::string("d-") + c.name, 2, c.extra), "x"));
        ASSERT_NE(view, nullptr);
        view->onDeleteClick();
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_EQ(current(), view) << "no question";
    }
    // Neither refusal may have sent anything, which also makes the count of 1 awaited below mean
    // the confirmed delete.
    ASSERT_TRUE(framesOf("mail.delete").empty());

    HVRMailInfo* plain = heldRead(mailFields("d-plain", 2), "x");
    MailReadPopUpView* view = openReader(plain);
    ASSERT_NE(view, nullptr);
    view->onDeleteClick();
    ASSERT_NE(shownQuestion(), nullptr);
    EXPECT_EQ(shownNotice(), "105570");
    server.setReply("mail.delete", json::object());
    shownQuestion()->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("mail.delete", 1));
    EXPECT_EQ(lastSent("mail.delete").value("uids", ""), "d-plain");
    EXPECT_EQ(mail("d-plain"), nullptr) << "removed on the answer";
}

TEST_F(ReaderRoadTest, SavingChangesTheMailOnlyOnTheServersSuccess) {
    HVRMailInfo* record = heldRead(mailFields("v-1", 2), "x");
    MailReadPopUpView* view = openReader(record);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->getUnSaveButton()->isVisible());

    // A full saved folder: the red notice, nothing sent.
    data()->mailConfig = {500, 100, 0};
    view->onAddSaveClick();
    EXPECT_EQ(shownNotice(), "full");
    HVRDialogController::getInstance()->removeLastDialog();
    step();
    EXPECT_TRUE(framesOf("mail.save").empty());
    // Only the third value differs from the full case, so the zero there is what held the save
    // back.
    data()->mailConfig = {500, 100, 50};

    server.setReply("mail.save", {{"errorCode", "E100001"}});
    view->onAddSaveClick();
    ASSERT_TRUE(waitFor("mail.save", 1));
    EXPECT_EQ(record->save, 0) << "a refused save leaves it unsaved";
    EXPECT_TRUE(view->getUnSaveButton()->isVisible());
    // This closes the reader as well, so the old view pointer must not be used again and a new
    // reader is opened on the same record.
    HVRDialogController::getInstance()->removeAllDialog();
    view = openReader(record);

    removeHintCards();
    server.setReply("mail.save", json::object());
    view->onAddSaveClick();
    EXPECT_EQ(record->save, 0) << "unchanged until the answer";
    // The refused save was the first frame, so this one is the second.
    ASSERT_TRUE(waitFor("mail.save", 2));
    // The type goes out as a number although the mail's own fields carried it as the string "2".
    EXPECT_EQ(lastSent("mail.save"), (json{{"uid", "v-1"}, {"type", 2}}));
    EXPECT_EQ(record->save, 1);
    EXPECT_EQ(shownHintText(), "105575");
    EXPECT_TRUE(view->getAddSaveButton()->isVisible());
    EXPECT_FALSE(view->getUnSaveButton()->isVisible());
}

TEST_F(ReaderRoadTest, AFailedRewardGivesTheButtonBackAndASuccessRebuildsTheReader) {
    HVRMailInfo* record = heldRead(mailFields("r-1", 2, {{"rewardId", "wood,0,300"}, {"rewardStatus", "0"}}), "x");
    MailReadPopUpView* view = openReader(record);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->getRewardButton()->isVisible());

    server.setReply("mail.reward", {{"errorCode", "E100001"}});
    view->onRewardClick();
    EXPECT_FALSE(view->getRewardButton()->isEnabled()) << "off while it is under way";
    ASSERT_TRUE(waitFor("mail.reward", 1));
    EXPECT_TRUE(view->getRewardButton()->isEnabled());
    EXPECT_EQ(record->rewardStatus, 0);
    EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr) << "no spinner left";

    server.setReply("mail.reward", json::object());
    view->onRewardClick();
    // The count includes the refused claim, so 2 stands for the second click's request.
    ASSERT_TRUE(waitFor("mail.reward", 2));
    EXPECT_EQ(record->rewardStatus, 1);
    EXPECT_FALSE(view->getRewardButton()->isVisible()) << "rebuilt with the reward taken";
    // The rebuild happens inside the same view, so its pointer still holds, but the rows are read
    // from it again because they are made anew.
    ASSERT_EQ(view->getRewardRows().size(), 1u);
    EXPECT_EQ(view->getRewardRows()[0]->getChildByTag(MailReadPopUpView::kCountTag)->getColor(), Color3B(141, 141, 141));
}

TEST_F(ReaderRoadTest, AnOfficeAnswerMarksTheMailOnlyOnSuccess) {
    HVRMailInfo* record = heldRead(mailFields("o-1", 32, {{"rewardStatus", "0"}, {"allianceId", "al-7"}}), "apply");
    // The office type is set on the record by hand, before the reader is opened on it.
    record->invite().officalType = 2;
    MailReadPopUpView* view = openReader(record, 1);
    ASSERT_NE(view, nullptr);
    // The successful answer closes the reader. This reference keeps the object alive, so getParent
    // can still be asked at the end.
    HVRSafeObject<MailReadPopUpView> keep(view);

    server.setReply("al.offical.process", {{"errorCode", "E100001"}});
    view->onRefusedBtnClick();
    ASSERT_TRUE(waitFor("al.offical.process", 1));
    // Refusing sends operateType 2 and agreeing sends 1; both use the same command.
    EXPECT_EQ(lastSent("al.offical.process").value("operateType", 0), 2);
    EXPECT_EQ(record->rewardStatus, 0);
    EXPECT_TRUE(view->getAgreeButton()->isEnabled());
    EXPECT_NE(view->getParent(), nullptr) << "still open";

    server.setReply("al.offical.process", {{"operateType", "1"}});
    view->onAgreeBtnClick();
    ASSERT_TRUE(waitFor("al.offical.process", 2));
    const json sent = lastSent("al.offical.process");
    EXPECT_EQ(sent.value("operateType", 0), 1);
    // The applicant is the mail's sender, taken from fromUid, while uid names the mail itself.
    EXPECT_EQ(sent.value("playerId", ""), "u9");
    EXPECT_EQ(sent.value("uid", ""), "o-1");
    EXPECT_EQ(record->rewardStatus, 1);
    // The closing takes some frames, so the parent is looked at only after they have run.
    pumpFrames(60);
    EXPECT_EQ(view->getParent(), nullptr) << "closed";
}

TEST_F(ReaderRoadTest, AReaderOpenedBeforeItsDetailFillsWhenItsOwnDetailArrives) {
    // The record is made with held and not heldRead, so its detail is still missing when the
    // reader opens.
    HVRMailInfo* record = held(mailFields("late-1", 2, {{"rewardId", "goods,200010,5"}}));
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(record->isDetailLoaded);
    // The delay leaves time to see the reader without rows and to post the other mail's notice
    // before the real answer comes in.
    server.setDelay("mail.read", 300);
    server.setReply("mail.read", {{"result", json::array({{{"u", "late-1"}, {"contents", "Late news"}}})}});
    MailReadPopUpView* view = openReader(record);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getRewardRows().size(), 0u);

    // Another mail's detail leaves it as it is.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailContentRead, String::create("other"));
    EXPECT_EQ(view->getRewardRows().size(), 0u);

    ASSERT_TRUE(waitFor("mail.read", 1));
    // From here the same view is expected to have filled itself, without being opened again.
    ASSERT_TRUE(record->isDetailLoaded);
    EXPECT_EQ(view->getRewardRows().size(), 1u);
    ASSERT_NE(view->getBodyLabel(), nullptr);
    // The body is compared with the text the record now holds, so the check follows whatever the
    // detail parser stored.
    EXPECT_NE(view->getBodyLabel()->getString().find(record->contentText), std::string::npos);
}

TEST_F(ReaderRoadTest, BadRewardRowsAndAMailGoneFromTheBoxAreShownPlainly) {
    // Three entries that cannot be shown in full: one with two values where three are needed, one
    // with the id 999999, and one of the kind "nothing". Each must still get a row.
    MailReadPopUpView* view = openReader(
            heldRead(mailFields("b-1", 2, {{"rewardId", "goods,200010|goods,999999,2|nothing,1,7"}, {"rewardStatus", "0"}}),
                     "x"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getRewardRows().size(), 3u);
    EXPECT_EQ(rowText(view->getRewardRows()[0], MailReadPopUpView::kCountTag), "0") << "under three values";
    EXPECT_EQ(rowText(view->getRewardRows()[1], MailReadPopUpView::kCountTag), "2");
    EXPECT_EQ(rowText(view->getRewardRows()[2], MailReadPopUpView::kCountTag), "7");
    // Every entry takes 75, even the short one, and the paper adds 50, giving 275 for three rows;
    // a single row gives the 125 expected for the taken reward.
    EXPECT_EQ(view->getRewardHeight(), 3 * 75 + 50);

    // Removed meanwhile: the reader stays readable and sends nothing.
    data()->mails.erase("b-1");
    // The reader is still open but its uid is no longer in the box, so each of the four handlers
    // must give up before it asks or sends anything.
    view->onRewardClick();
    view->onAddSaveClick();
    view->onDeleteClick();
    view->onBlockClick();
    // The reader is still the top dialog, so neither delete nor block has put up a question.
    EXPECT_EQ(current(), view);
    // A command sent by mistake might show up only later, so all replies are settled before the
    // frames are counted.
    settle();
    for (const char* cmd : {"mail.reward", "mail.save", "mail.delete", "chat.lock"})
        EXPECT_TRUE(framesOf(cmd).empty()) << cmd;
}

TEST_F(ReaderRoadTest, StudioRepliesLikesAndSharesGoToTheirKitsWithNoAdministratorsAddress) {
    MailReadPopUpView* studio = openReader(heldRead(mailFields("st-1", 13, {{"reply", "1"}, {"like", "1"}}), "Ask us"));
    ASSERT_NE(studio, nullptr);
    ASSERT_EQ(studio->getButtonRow(), (std::vector<ControlButton*>{studio->getLikeButton(), studio->getReplyButton()}));
    // The like button comes first in the row but stands on the right, at 415, with the reply at
    // 225.
    EXPECT_EQ(rowXs(studio), (std::vector<float>{320 + 95, 320 - 95}));
    studio->onReplyClick();
    const std::string support = HVRCommonUtils::lastSupportRequest();
    // rfind with position 0 can match only at the start, so this tests the prefix of the request.
    EXPECT_EQ(support.rfind("showConversation", 0), 0u) << support;
    for (const char* address : {"admincp", "ifadmin", "useruid", "http"})
        EXPECT_EQ(support.find(address), std::string::npos) << support;
    EXPECT_TRUE(data()->outsideViewOpen);

    HVRMailInfo* shared = heldRead(mailFields("sh-1", 2), "A victory");
    // The share flag is set before the reader is opened, since the reader is then asked for its
    // share button straight away.
    shared->share = true;
    MailReadPopUpView* view = openReader(shared);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getShareButton(), nullptr);
    // Calls made while opening are thrown away, so the single feed counted below comes from the
    // click.
    takeHostCalls();
    view->onShareBtnClick();
    const std::vector<std::string> feeds = callsOf(takeHostCalls(), "publishFeedDialog");
    ASSERT_EQ(feeds.size(), 1u);
    EXPECT_EQ(feeds[0].rfind("publishFeedDialog|Halvaren|", 0), 0u) << feeds[0];
}

TEST_F(ReaderRoadTest, AReaderWhoseMailAPushReplacedActsOnTheNewRecord) {
    // Holding the old record keeps it from being freed, so the new one cannot be given the same
    // address and the comparison of pointers below means something.
    HVRSafeObject<HVRMailInfo> first(heldRead(mailFields("rp-1", 2), "x"));
    MailReadPopUpView* view = openReader(first.get());
    ASSERT_NE(view, nullptr);
    // Putting in fields with the same uid replaces the record in the box while the open reader
    // still holds the first one.
    HVRMailInfo* second = held(mailFields("rp-1", 2));
    ASSERT_NE(second, first.get()) << "the box holds a new record";
    EXPECT_EQ(first->getReferenceCount(), 2u) << "the reader and this test hold the old one";
    server.setReply("mail.save", json::object());
    view->onAddSaveClick();
    ASSERT_TRUE(waitFor("mail.save", 1));
    EXPECT_EQ(second->save, 1);
    // The reader has moved over to the record now in the box, so later actions and checks work on
    // that one.
    EXPECT_EQ(view->getMail(), second);
}

TEST_F(ReaderRoadTest, BlockingAsksByNameThenLocksTheSender) {
    MailReadPopUpView* view = openReader(heldRead(mailFields("bl-1", 1), "hey"));
    ASSERT_NE(view, nullptr);
    view->onBlockClick();
    // The name comes from the mail's fromName, filled into the text "block {0}?", while the
    // command sent after OK carries the sender's uid.
    EXPECT_EQ(shownNotice(), "block Nia?");
    shownQuestion()->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("chat.lock", 1));
    EXPECT_EQ(lastSent("chat.lock").value("uid", ""), "u9");

    // A sender already blocked: the block button is off and says so.
    data()->chatShield.addToList(message({{"other", "u9"}, {"uuid", "sh-1"}}));
    data()->chatShield.maxCount = 100;
    // The second mail has the default sender u9, the uid just added to the shield list, and its
    // reader is opened after the list has changed.
    MailReadPopUpView* again = openReader(heldRead(mailFields("bl-2", 1), "hey"));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->getBlockButton()->isEnabled());
    EXPECT_EQ(again->getBlockButton()->getTitleForState(Control::State::NORMAL), "101219");
}

}  // namespace
