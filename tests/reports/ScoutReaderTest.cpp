// The scout report reader against the development server: the scouted notice and its head tap,
// a detached record's life, the share into the alliance chat, taps and drags, the content asked
// for once and drawn on its own "mailContentRead", and a rebuild.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRNotificationCenter.h"
#include "model/HVRClock.h"
#include "reports/ScoutFixture.h"
#include "scene/world/HVRWorldController.h"
#include "support/HintCards.h"
#include "view/dialog/HVRGeneralSkillListDlg.h"
#include "view/dialog/HVRPlayerInfoBtnDlg.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/mail/DetectPlayerInfoCell.h"
#include "view/dialog/mail/DetectedByPlayerCell.h"
#include "view/dialog/mail/MailItemCell.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Adds a fixed clock, scouted notices and hand-made touches to the scout fixture. The clock
// matters for the share cool-down, which the tests check to the second.
class ScoutReaderTest : public ScoutFixture {
protected:
    void SetUp() override {
        ScoutFixture::SetUp();
        moveClockTo(kNow);
    }
    // Sets the device clock and the world time to the same second, so code reading either one
    // agrees with the other.
    void moveClockTo(int seconds) {
        HVRClock::setDeviceTime(seconds);
        data()->setWorldTime(seconds, 0);
    }
    // A scouted notice from "u-eve" ("Eve") held by the box.
    static HVRMailInfo* notice(const std::string& fromUid) {
        // The uid follows from the sender: "u77" gives "n-u77" and an empty sender gives "n-", so
        // the notices of one test stay separate records.
        json fields = scoutFields("n-" + fromUid, 6);
        fields["fromUid"] = fromUid;
        fields["fromName"] = "Eve";
        fields["title"] = "You were scouted";
        fields["contents"] = "Eve";
        HVRMailInfo* record = held(fields);
        if (record) record->isDetailLoaded = true;
        return record;
    }
    // A touch from `from` to `to` handed to the target's began and, when it is claimed, ended.
    // Whether it was claimed.
    template <typename Target>
    static bool touchAt(Target* target, int id, const Vec2& from, const Vec2& to) {
        Touch touch;
        touch.setTouchInfo(id, from, true);
        // An unclaimed touch gets no end call, and the caller sees false. A true result says only
        // that the touch was claimed, not that it counted as a tap.
        if (!target->onTouchBegan(&touch, nullptr)) return false;
        touch.setTouchInfo(id, to, false);
        target->onTouchEnded(&touch, nullptr);
        return true;
    }
    static HVRBaseDialog* current() { return HVRDialogController::getInstance()->getCurrentDialog(); }
};

TEST_F(ScoutReaderTest, TheScoutedNoticeShowsOnlyItsBlockAndTheMailTitle) {
    HVRMailInfo* record = notice("u-eve");
    ASSERT_NE(record, nullptr);
    HVRDetectMailDlg* reader = open(record);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(kinds(reader), (std::vector<std::string>{"notice"}));
    EXPECT_EQ(reader->getMailTitle()->getString(), "You were scouted");
    EXPECT_FALSE(reader->getShareButton()->isVisible());
    auto* block = dynamic_cast<DetectedByPlayerCell*>(reader->getSections()[0].node);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getTipText()->getString(), record->contentText);
    EXPECT_FALSE(record->contentText.empty());
    // The offset is exactly the block's height below zero, so nothing else took up room in the
    // layout.
    EXPECT_EQ(reader->getOffset(), -static_cast<int>(block->getContentSize().height));
    // Calls the handler directly although the button is hidden: the handler itself has to refuse.
    // Replies are settled before the check, so that a request still under way would be noticed.
    reader->onShareClick();
    settleReplies();
    EXPECT_TRUE(framesOf("al.msg").empty());
}

// "u77" is the player, so that notice leads to the own profile, while another sender leads to the
// list of actions on that player.
TEST_F(ScoutReaderTest, TheNoticesHeadOpensTheOwnProfileOrTheActionsOnTheScout) {
    const struct {
        const char* fromUid;
        bool own;
    } cases[] = {{"u77", true}, {"u-eve", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromUid);
        HVRDetectMailDlg* reader = open(notice(c.fromUid));
        auto* block = dynamic_cast<DetectedByPlayerCell*>(reader->getSections().at(0).node);
        ASSERT_NE(block, nullptr);
        Node* head = block->getHeadBG();
        // The head's position is relative to its parent, but touches are given in world
        // coordinates.
        const Vec2 on = head->getParent()->convertToWorldSpace(head->getPosition());
        ASSERT_TRUE(touchAt(block, 0, on, on + Vec2(21, 0)));
        step();
        EXPECT_EQ(current(), reader) << "a drag of 21 is no tap";

        // This still counts as a tap although the finger moved about 28 units in a straight line
        // (20 across and 20 down). The limit of 20 therefore holds for each axis by itself, and 21
        // on one axis is already too much.
        ASSERT_TRUE(touchAt(block, 1, on, on + Vec2(20, -20)));
        step();
        if (c.own) {
            auto* profile = dynamic_cast<HVRRoleInfoDlg*>(current());
            ASSERT_NE(profile, nullptr);
            EXPECT_EQ(profile->getMode(), 1);
            // Compares addresses: the profile must show the player's own live record, not a
            // look-alike.
            EXPECT_EQ(profile->getPlayer(), &data()->playerInfo);
        } else {
            auto* actions = dynamic_cast<HVRPlayerInfoBtnDlg*>(current());
            ASSERT_NE(actions, nullptr);
            EXPECT_EQ(actions->getUid(), "u-eve");
            // The wire field fromName says "Eve", yet the dialog gets "Scout", the text of key
            // 105522.
            EXPECT_EQ(actions->getName(), "Scout") << "the mail's shown name";
            EXPECT_NE(actions->getMailButton(), nullptr);
        }
        // Leaves no dialog open, so current() in the next case cannot return one from this case.
        closeAll();
    }

    // A notice without a sender takes no touch.
    HVRMailInfo* anonymous = notice("");
    HVRDetectMailDlg* reader = open(anonymous);
    auto* block = dynamic_cast<DetectedByPlayerCell*>(reader->getSections().at(0).node);
    Node* head = block->getHeadBG();
    const Vec2 on = head->getParent()->convertToWorldSpace(head->getPosition());
    // The same spot on the head is claimed when there is a sender, so the refusal comes from the
    // empty fromUid and not from a missed target.
    EXPECT_FALSE(touchAt(block, 2, on, on));
}

// The record is created by hand and never put in the mail box, so the reader's own reference has
// to keep it alive. The test compares reference counts before, during and after the reader's life.
TEST_F(ScoutReaderTest, ADetachedReportOffersNoMailBoxActionAndLivesAsLongAsItsReader) {
    HVRMailInfo* record = HVRMailInfo::create();
    // The test's own reference keeps the record readable after the reader is gone. It is given
    // back at the very end, after the last count.
    record->retain();
    record->uid = "shared-scout";
    record->type = 8;
    record->isShareReport = true;
    record->isDetailLoaded = true;
    record->scoutDetail = message(fullContent());
    // A frame passes before the starting count is taken, so that a release left pending by
    // create() does not distort the comparison.
    step();
    const unsigned before = record->getReferenceCount();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    {
        HVRDetectMailDlg* reader = open(record);
        ASSERT_NE(reader, nullptr);
        for (ControlButton* button :
             {reader->getDeleteButton(), reader->getAddSaveButton(), reader->getUnSaveButton(), reader->getShareButton()})
            EXPECT_FALSE(button->isVisible());
        // Hidden buttons alone would not prove much, so the three handlers are called as well: no
        // share, no save request and no delete question may follow.
        reader->onShareClick();
        reader->onAddSaveClick();
        reader->onDeleteClick();
        settleReplies();
        EXPECT_TRUE(framesOf("al.msg").empty());
        EXPECT_TRUE(framesOf("mail.save").empty());
        EXPECT_EQ(current(), reader) << "no delete question";

        // An ability tile opens the talent tree as a full-screen view over the reader.
        const HVRDetectMailDlg::Section* abilities = reader->findSection("abilities");
        ASSERT_NE(abilities, nullptr);
        MailItemCell* tile = nullptr;
        // Keeps the last item cell found among the children. fullContent() has one ability, so
        // that is the tile for 50010.
        for (Node* child : dynamic_cast<DetectBgCell*>(abilities->node)->getBg()->getChildren())
            if (auto* cell = dynamic_cast<MailItemCell*>(child)) tile = cell;
        ASSERT_NE(tile, nullptr);
        tile->clickAbilityHandle();
        step();
        auto* tree = dynamic_cast<HVRGeneralSkillListDlg*>(current());
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->getAbilityId(), "50010");
        EXPECT_EQ(tree->getText(), "");
        // Going back removes the tree alone. The reader must be on top again with the same record
        // and its ten sections intact.
        dialogs->goBackDialog(tree);
        step();
        ASSERT_EQ(current(), reader);
        EXPECT_EQ(reader->getMail(), record) << "the record outlives the view over it";
        EXPECT_EQ(reader->getMail()->uid, "shared-scout");
        EXPECT_EQ(kinds(reader).size(), 10u);
        // While the reader is open it holds at least one reference more than the starting count.
        EXPECT_GT(record->getReferenceCount(), before);
    }
    closeAll();
    EXPECT_EQ(record->getReferenceCount(), before) << "released once the reader is gone";
    record->release();
}

TEST_F(ScoutReaderTest, AnAbilityTileWithoutContentOpensTheXmlGeneral) {
    // Made on its own, without a reader or a report around it, so the tree has to take its general
    // from the database.
    MailItemCell* tile = MailItemCell::create("Charge", "ability_charge.png", "50010");
    ASSERT_NE(tile, nullptr);
    tile->clickAbilityHandle();
    step();
    auto* tree = dynamic_cast<HVRGeneralSkillListDlg*>(current());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getGeneral()->generalId, "240000");
    closeAll();

    MailItemCell* research = MailItemCell::create("Masonry", "science_1.png", "");
    research->clickAbilityHandle();
    step();
    // After closeAll() there may be no current dialog at all. The cast of a null pointer gives
    // null, so the check holds in that case too.
    EXPECT_EQ(dynamic_cast<HVRGeneralSkillListDlg*>(current()), nullptr) << "a tile without id ignores taps";
}

TEST_F(ScoutReaderTest, ShareSendsTheTargetsNameAndASecondShareShowsTheMinutesLeft) {
    // An alliance goes in brackets before the name, and an empty one leaves no brackets behind.
    // The null user is never put into the content, so the third message keeps its {0} unfilled.
    const struct {
        const char* name;
        json user;
        const char* message;
    } cases[] = {
            {"with the alliance", {{"name", "Eve"}, {"abbr", "AB"}}, "115297 (AB)Eve"},
            {"an empty abbr", {{"name", "Eve"}, {"abbr", ""}}, "115297 Eve"},
            {"no target", nullptr, "115297 {0}"},
    };
    server.setReply("al.msg", json::object());
    // Counts the shares sent so far. Each pass waits for one more, so an earlier frame cannot
    // satisfy the wait.
    size_t sent = 0;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json content = json::object();
        if (!c.user.is_null()) content["user"] = c.user;
        // Every case gets its own uid (sh1, sh2, sh3) and so its own record. Reusing one would run
        // into the cool-down the share before it started.
        HVRMailInfo* record = scout("sh" + std::to_string(++n), content);
        HVRDetectMailDlg* reader = open(record);
        EXPECT_EQ(reader->shareMessage(), c.message);
        reader->onShareClick();
        ASSERT_TRUE(waitFor("al.msg", ++sent));
        const json params = lastSent("al.msg");
        EXPECT_EQ(params.value("msg", ""), c.message);
        EXPECT_EQ(params.value("post", 0), 5);
        EXPECT_EQ(params.value("reportUid", ""), record->uid);
        EXPECT_EQ(record->shareEndTime, kNow + 599);
        closeAll();
    }

    // Within 599 s the share waits: whole minutes left, at least 1.
    HVRMailInfo* record = mail("sh1");
    // Opens the first case's record again. Its shareEndTime of kNow + 599 is still set, although
    // its first reader was closed.
    HVRDetectMailDlg* reader = open(record);
    // Minutes are rounded up. At kNow 599 s are left, which is 9.98 minutes and shows as 10. At
    // kNow + 540 there are 59 s left and at kNow + 598 just 1 s, and both show as 1.
    const struct {
        int now;
        const char* hint;
    } coolDown[] = {{kNow, "115276 10"}, {kNow + 540, "115276 1"}, {kNow + 598, "115276 1"}};
    for (const auto& c : coolDown) {
        SCOPED_TRACE(c.now);
        // The last two cases expect the same text, so a card left over from the one before would
        // hide a missing hint.
        removeHintCards();
        moveClockTo(c.now);
        reader->onShareClick();
        EXPECT_EQ(shownHintText(), c.hint);
    }
    settleReplies();
    // The count is still the three shares from the cases above.
    EXPECT_EQ(framesOf("al.msg").size(), sent) << "nothing sent during the cool-down";
}

TEST_F(ScoutReaderTest, ATapOnTheCoordinatesJumpsAndADragOf21DoesNot) {
    HVRMailInfo* record = scout("j1", {{"user", target()}});
    HVRDetectMailDlg* reader = open(record);
    const HVRDetectMailDlg::Section* section = reader->findSection("target");
    ASSERT_NE(section, nullptr);
    auto* block = dynamic_cast<DetectPlayerInfoCell*>(section->node);
    ASSERT_NE(block, nullptr);
    // The label comes from pointId 1205, and the jump further down must arrive at that same
    // number.
    EXPECT_EQ(block->getPlayPoint()->getString(), "pos 3,1");
    Node* pos = block->getPosBG();
    const Vec2 on = pos->getParent()->convertToWorldSpace(pos->getPosition() + Vec2(20, 0));
    HVRWorldController* world = HVRWorldController::getInstance();
    // A known start value makes the jump visible: it must stay -1 after the drag and become 1205
    // after the tap.
    world->openTileOnEnter = -1;

    // Both touches end on the coordinates and differ only in where they begin, 21 or 20 units
    // above. The reader claims both and tells tap from drag when the touch ends.
    ASSERT_TRUE(touchAt(reader, 0, on + Vec2(0, 21), on));
    step();
    EXPECT_EQ(current(), reader) << "a drag of 21 is no tap";
    EXPECT_EQ(world->openTileOnEnter, -1);

    ASSERT_TRUE(touchAt(reader, 1, on + Vec2(0, 20), on));
    step();
    EXPECT_EQ(world->openTileOnEnter, 1205);
    EXPECT_EQ(current(), nullptr) << "every dialog closed";
    // The world controller is a singleton, so the tile is reset here to keep it from reaching a
    // later test.
    world->openTileOnEnter = -1;
}

TEST_F(ScoutReaderTest, OpenedWithoutContentItAsksOnceAndDrawsOnItsOwnContentRead) {
    // Unlike the records from scout(), this one is not marked as loaded, so opening it has to send
    // the request.
    HVRMailInfo* record = held(scoutFields("c1", 8));
    ASSERT_NE(record, nullptr);
    json content = fullContent();
    content["u"] = "c1";
    content["pointType"] = "1";
    // The reply must be in place before the dialog is shown, because showing it triggers the
    // request.
    server.setReply("mail.read", {{"result", json::array({content})}});
    // Shown as open() shows it, looked at before any frame can bring the reply in.
    HVRDetectMailDlg* reader = HVRDetectMailDlg::create(record);
    ASSERT_NE(reader, nullptr);
    HVRDialogController::getInstance()->addDialogInView(reader, true);
    EXPECT_TRUE(kinds(reader).empty()) << "the frame, the picture and the time only";
    EXPECT_EQ(reader->getTimeText()->getString().empty(), false);
    step();
    ASSERT_TRUE(waitFor("mail.read", 1));
    EXPECT_EQ(lastSent("mail.read"), (json{{"uid", "c1"}, {"type", "8"}}));
    settleReplies();
    EXPECT_EQ(kinds(reader).size(), 10u);
    EXPECT_EQ(framesOf("mail.read").size(), 1u) << "asked once";

    // Another mail's content leaves it alone; its own again builds one set of sections.
    const size_t children = reader->getContentNode()->getChildren().size();
    const float height = reader->getContentHeight();
    // Cuts the record's content down to the target without redrawing the open reader. The reader's
    // ten sections are now out of date, which shows exactly when it rebuilds.
    HVRMailController::getInstance()->parseDetail(record, message({{"u", "c1"}, {"user", target()}}), false);
    HVRNotificationCenter* notices = HVRNotificationCenter::sharedNotificationCenter();
    // The notification carries a mail's uid, and "other" does not match this reader's "c1", so the
    // old sections must stay.
    notices->postNotification(notice::kMailContentRead, String::create("other"));
    EXPECT_EQ(kinds(reader).size(), 10u);
    EXPECT_EQ(reader->getContentNode()->getChildren().size(), children);
    notices->postNotification(notice::kMailContentRead, String::create("c1"));
    EXPECT_EQ(kinds(reader), (std::vector<std::string>{"target"}));
    // A single child shows that the old nodes were removed before the new one was added, and the
    // lower height below shows that the layout was measured afresh.
    EXPECT_EQ(reader->getContentNode()->getChildren().size(), 1u);
    EXPECT_EQ(reader->getScrollView()->getContainer()->getChildren().size(), 1u) << "the talent frame went too";
    EXPECT_LT(reader->getContentHeight(), height);
}

TEST_F(ScoutReaderTest, SaveAndDeleteAreTheSharedActions) {
    HVRMailInfo* record = scout("v1", {{"user", target()}});
    HVRDetectMailDlg* reader = open(record);
    // The button names are easy to misread: getUnSaveButton() is the one shown while the report is
    // not saved, and getAddSaveButton() the one shown once it is.
    EXPECT_TRUE(reader->getUnSaveButton()->isVisible());
    EXPECT_FALSE(reader->getAddSaveButton()->isVisible());
    server.setReply("mail.save", json::object());
    reader->onAddSaveClick();
    ASSERT_TRUE(waitFor("mail.save", 1));
    // The saved flag and the buttons are checked after the reply has been handled, not straight
    // after the click.
    settleReplies();
    EXPECT_EQ(record->save, 1);
    EXPECT_FALSE(reader->getUnSaveButton()->isVisible());
    EXPECT_TRUE(reader->getAddSaveButton()->isVisible());
    // Clears older cards, so the hint read below can only come from the delete click.
    removeHintCards();
    reader->onDeleteClick();
    EXPECT_EQ(shownHintText(), "105575") << "a saved report is not deleted";
    // The reader is still the current dialog, so no delete question was opened over it and it was
    // not closed.
    EXPECT_EQ(current(), reader);
}

}  // namespace
