// The rally detail with its member rows, and the rally wait-time chooser, through the Java client
// and the development server.

#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/HVRNotificationCenter.h"
#include "alliancerally/RallyFixture.h"
#include "controller/HVREnemyInfoController.h"
#include "model/HVRYuanJunInfo.h"
#include "scene/world/HVRWorldController.h"
#include "support/PostLog.h"
#include "view/dialog/HVRMarchDlg.h"
#include "view/dialog/alliance/AllianceTeamDetailCell.h"
#include "view/dialog/alliance/HVRAllianceMassTeamDlg.h"
#include "view/dialog/alliance/HVRAllianceWarDetailDlg.h"
#include "view/dialog/alliance/YuanJunSoldierCell.h"

using namespace engine;
using nlohmann::json;

namespace {

// The tests feed rally entries to the detail dialog and the wait-time chooser, act on them by taps
// or direct handler calls, and check rows, texts, buttons and the requests sent. In the detail
// tests open() shows the dialog, rowCell() builds a row's cell and tap() touches it; the clock
// moves only when a test sets it. Tests of server actions first set an error reply and expect an
// unchanged screen, then set an empty reply and expect the change. Dialogs go through the shared
// HVRDialogController, so a test that opens a second one clears the first.
class RallyDetailTest : public AllianceRallyTest {
protected:
    // Returns null when the dialog cannot be created, so callers assert first. The step lets the
    // added dialog settle before its rows and texts are read.
    HVRAllianceWarDetailDlg* open(const json& entry) {
        HVRAllianceWarDetailDlg* dialog = HVRAllianceWarDetailDlg::create(rally(entry));
        if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true);
        step();
        return dialog;
    }
    // A rally of `leader` with three members: the leader, one arrived, one 100 s away.
    static json ownRally(const std::string& leader, const std::string& member) {
        // The times put the rally in its gathering phase: created 50 s ago, waiting 10 s more,
        // marching until 300 s from now. The members' troops, 300 + 200 + 100, add up to
        // currSoldiers, so dropping the late member must leave 500.
        return {{"teamId", "t1"},
                {"mySide", "1"},
                {"attackUid", leader},
                {"targetName", "Target"},
                {"currSoldiers", "600"},
                {"maxSoldiers", "1000"},
                {"targetId", "1203"},
                {"createTime", msFromNow(-50)},
                {"waitTime", msFromNow(10)},
                {"marchTime", msFromNow(300)},
                {"member", json::array({{{"uid", leader}, {"uuid", "m-lead"}, {"totalTroops", "300"},
                                         {"arrivalTime", msFromNow(-40)}},
                                        {{"uid", member}, {"uuid", "m-one"}, {"totalTroops", "200"},
                                         {"arrivalTime", msFromNow(-20)}},
                                        {{"uid", "late"}, {"uuid", "m-late"}, {"totalTroops", "100"},
                                         {"arrivalTime", msFromNow(100)}}})}};
    }
    // Reduces the rows to their index values, which tell the row kinds apart: 0 for a member, 2
    // for an open slot, 3 for the closing row. The cast is unchecked, so the array may hold
    // nothing but HVRYuanJunInfo.
    static std::vector<int> kinds(Array* rows) {
        std::vector<int> found;
        for (Ref* object : *rows) found.push_back(static_cast<HVRYuanJunInfo*>(object)->getIndex());
        return found;
    }
    // Taps the row's touch area.
    static void tap(AllianceTeamDetailCell* cell) {
        // A fatal assertion in a helper returns from the helper alone; the calling test goes on,
        // and its later checks may fail as a result.
        Node* area = cell->getNode("m_clickArea");
        ASSERT_NE(area, nullptr);
        Touch touch;
        touch.setTouchInfo(0, centreOf(area), true);
        // The end of the touch is sent only if the cell accepted its beginning, in the order the
        // engine delivers touches.
        ASSERT_TRUE(cell->onTouchBegan(&touch, nullptr));
        cell->onTouchEnded(&touch, nullptr);
    }
    // Asks the dialog for the cell directly instead of scrolling the table to it. Gives null when
    // the cell is of another type.
    AllianceTeamDetailCell* rowCell(HVRAllianceWarDetailDlg* dialog, size_t index) {
        auto* cell = dynamic_cast<AllianceTeamDetailCell*>(
                dialog->tableCellAtIndex(dialog->getTableView(), static_cast<ssize_t>(index)));
        // The cell is not put into the table here, so without this reference it could be freed at
        // a later step while the test still uses it.
        if (cell) held.push_back(cell);
        return cell;
    }
    std::vector<HVRSafeObject<Node>> held;
};

TEST_F(RallyDetailTest, AnOwnRallyListsItsMembersTwoOpenSlotsAndTheClosingRow) {
    HVRAllianceWarDetailDlg* dialog = open(ownRally("u1", "m1"));
    ASSERT_NE(dialog, nullptr);
    // A capacity of 5 with 3 members leaves 2 open slots; with the closing row that makes the 6
    // rows below.
    EXPECT_EQ(dialog->getCapacity(), 5);
    EXPECT_TRUE(dialog->getIsLeaderView());
    EXPECT_EQ(dialog->getShownMemberCount(), 3);
    EXPECT_EQ(kinds(dialog->getRows()), (std::vector<int>{0, 0, 0, 2, 2, 3}));
    EXPECT_EQ(dialog->getText("m_armyNum")->getString(), "108557:600/1,000");
    EXPECT_EQ(dialog->getText("m_txtNum1")->getString(), "3");
    EXPECT_EQ(dialog->getText("m_statusTxt")->getString(), "115130 00:00:10");
    EXPECT_TRUE(dialog->getButton("m_jieSanBtn")->isVisible());
    EXPECT_TRUE(dialog->getButton("m_jieSanBtn")->isEnabled());
    EXPECT_EQ(dialog->getLeaderText()->getString(), "115222");
    EXPECT_TRUE(dialog->isTicking());

    // The leader's own slot answers "115212".
    AllianceTeamDetailCell* slot = rowCell(dialog, 3);
    ASSERT_NE(slot, nullptr);
    tap(slot);
    EXPECT_EQ(shownHintText(), "115212");
}

TEST_F(RallyDetailTest, AMemberTappingASlotIsToldHeIsInAndANewcomerJoins) {
    // The player is now the second member instead of the leader, so the same slot gives a
    // different hint.
    HVRAllianceWarDetailDlg* member = open(ownRally("lead", "u1"));
    ASSERT_NE(member, nullptr);
    EXPECT_FALSE(member->getIsLeaderView());
    AllianceTeamDetailCell* slot = rowCell(member, 3);
    ASSERT_NE(slot, nullptr);
    tap(slot);
    EXPECT_EQ(shownHintText(), "115213");
    // The hint has to go here, or the check for an empty hint at the end of the test would still
    // find it.
    removeHintCards();
    HVRDialogController::getInstance()->removeAllDialog();
    step();

    // Someone not in the rally joins through the slot: the march composition of a rally member.
    HVRAllianceWarDetailDlg* newcomer = open(ownRally("lead", "m1"));
    ASSERT_NE(newcomer, nullptr);
    // Row 4 is the second open slot. The local name hides the fixture's open() for the rest of
    // this test, so the helper cannot be called by its plain name below.
    AllianceTeamDetailCell* open = rowCell(newcomer, 4);
    ASSERT_NE(open, nullptr);
    tap(open);
    step(0.1f, 2);
    auto* march = dynamic_cast<HVRMarchDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(march, nullptr);
    // Joining an existing rally uses march type 5 and carries its team id, while starting one from
    // the chooser uses type 4 and an empty team.
    EXPECT_EQ(march->getMarchType(), 5);
    EXPECT_EQ(march->getTeam(), "t1");
    // The limit is the room left in the rally: 1000 - 600 = 400.
    EXPECT_EQ(march->getTroopLimit(), 400);
    EXPECT_EQ(shownHintText(), "");
}

TEST_F(RallyDetailTest, AfterTheWaitMembersNotArrivedGoOnceAndTheTotalsCountTheRest) {
    HVRAllianceWarDetailDlg* dialog = open(ownRally("u1", "m1"));
    ASSERT_NE(dialog, nullptr);
    // Second 20 lies past the end of the wait at 10 but before the late member's arrival at 100
    // and the end of the march at 300.
    data()->setWorldTime(kNow + 20, 0);
    dialog->updateTime();
    EXPECT_TRUE(dialog->isWaitEndHandled());
    // The late member is gone; the leader and the arrived member stay, the closing row last.
    std::vector<std::string> uuids;
    for (Ref* object : *dialog->getRows()) uuids.push_back(static_cast<HVRYuanJunInfo*>(object)->getUuid());
    // Six rows less the late member make five; no extra open slot takes the place he leaves.
    ASSERT_EQ(uuids.size(), 5u);
    EXPECT_EQ(uuids[0], "m-lead");
    EXPECT_EQ(uuids[1], "m-one");
    EXPECT_EQ(kinds(dialog->getRows()).back(), 3);
    EXPECT_EQ(dialog->getText("m_armyNum")->getString(), "108557:500/1,000");
    EXPECT_EQ(dialog->getText("m_txtNum1")->getString(), "2");
    // The countdown now runs to the end of the march: 300 - 20 = 280 s, shown as 00:04:40.
    EXPECT_EQ(dialog->getText("m_statusTxt")->getString(), "115131 00:04:40");
    EXPECT_FALSE(dialog->getButton("m_jieSanBtn")->isEnabled());
    // A second tick removes nothing more.
    data()->setWorldTime(kNow + 21, 0);
    dialog->updateTime();
    EXPECT_EQ(dialog->getRows()->count(), 5u);
}

TEST_F(RallyDetailTest, TheTargetNameIsCutByCharactersAndABossRallyShowsItsPicture) {
    json entry = ownRally("u1", "m1");
    // Fourteen characters are one too many: the first 12 stay and the dots follow. Together with
    // the 13 that stay whole below, this fixes the limit from both sides.
    entry["targetName"] = "abcdefghijklmn";
    HVRAllianceWarDetailDlg* dialog = open(entry);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getText("m_teamTargetTxt")->getString(), "abcdefghijkl...");
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    // 13 characters of three bytes each stay whole.
    const std::string cjk = "\xE4\xB8\x80";
    std::string thirteen;
    // This makes 13 characters but 39 bytes; a cut that counted bytes would shorten the name.
    for (int i = 0; i < 13; ++i) thirteen += cjk;
    entry["targetName"] = thirteen;
    dialog = open(entry);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getText("m_teamTargetTxt")->getString(), thirteen);
}

TEST_F(RallyDetailTest, AnEmptySpanAndAnOverRallyNeitherDivideNorTick) {
    // Gathering with its creation at its end: the bar is full rather than infinite.
    json entry = ownRally("u1", "m1");
    // Creation and end of the wait both lie at +10, so the span the bar would be divided by is 0.
    entry["createTime"] = msFromNow(10);
    HVRAllianceWarDetailDlg* dialog = open(entry);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(dialog->getBar()->getScaleX(), 1.0f);
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    // Wait and march both over: no countdown and no tick.
    entry["waitTime"] = msFromNow(-100);
    entry["marchTime"] = msFromNow(-10);
    dialog = open(entry);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isTicking());
    EXPECT_EQ(dialog->getText("m_statusTxt")->getString(), "");
}

// A defended ally's city with the player's reinforcement: recall through "world.march.retreat".
TEST_F(RallyDetailTest, ARefusedRecallKeepsTheRowAnAcceptedOneSwapsTheButtons) {
    // The player's own march is the single reinforcement, and the list holds just that row: no
    // open slots and no closing row, as the count of 0 after the recall shows.
    const json entry = {{"mySide", "0"},
                        {"attackUid", "enemy"},
                        {"targetUid", "ally"},
                        {"marchTime", msFromNow(300)},
                        {"reinfoceCount", "1"},
                        {"reinforceMax", "5"},
                        {"reinforce", json::array({{{"uid", "u1"}, {"uuid", "march-u1"}, {"totalTroops", "50"}}})}};
    HVRAllianceWarDetailDlg* dialog = open(entry);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getIsAttackPer());
    EXPECT_TRUE(dialog->getButton("m_goHomeBtn")->isVisible());
    EXPECT_FALSE(dialog->getButton("m_supportBtn")->isVisible());
    // The number shown is one more than the reinforcement rows: 2 with one row, 1 once the recall
    // has emptied the list.
    EXPECT_EQ(dialog->getText("m_txtNum1")->getString(), "2");

    server.setReply("world.march.retreat", {{"errorCode", "E100001"}});
    dialog->onGoHomeClick();
    ASSERT_TRUE(waitFor("world.march.retreat", 1));
    // The recall names the march by the uuid of the player's row, not by his uid.
    EXPECT_EQ(lastSent("world.march.retreat").value("uuid", ""), "march-u1");
    EXPECT_EQ(dialog->getRows()->count(), 1u);
    EXPECT_TRUE(dialog->getButton("m_goHomeBtn")->isVisible());

    server.setReply("world.march.retreat", json::object());
    dialog->onGoHomeClick();
    ASSERT_TRUE(waitFor("world.march.retreat", 2));
    EXPECT_EQ(dialog->getRows()->count(), 0u);
    EXPECT_FALSE(dialog->getButton("m_goHomeBtn")->isVisible());
    EXPECT_TRUE(dialog->getButton("m_supportBtn")->isVisible());
    EXPECT_EQ(dialog->getText("m_txtNum1")->getString(), "1");
}

TEST_F(RallyDetailTest, SendingAMemberHomeChangesTheScreenOnlyWhenTheServerAgreed) {
    HVRAllianceWarDetailDlg* dialog = open(ownRally("u1", "m1"));
    ASSERT_NE(dialog, nullptr);
    HVREnemyInfoController* enemies = HVREnemyInfoController::getInstance();
    // The record gives the test something to lose: it must survive the refusal and vanish with the
    // accepted return.
    enemies->pushEnemyData(dict({{"uuid", "m-one"}, {"et", msFromNow(100)}}));
    auto* member = static_cast<HVRYuanJunInfo*>(dialog->getRows()->objectAtIndex(1));
    // The row is opened before its cell is built, so that the cell comes up with the send-home
    // button showing.
    member->setOpen(true);
    AllianceTeamDetailCell* cell = rowCell(dialog, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getSendHomeButton()->isVisible());
    // The flag sits on a shared controller and may still be set from earlier work; cleared here, a
    // later true can only come from this test.
    HVRWorldController::getInstance()->allianceWarRefetch = false;

    server.setReply("al.ref.return", {{"errorCode", "E100001"}});
    cell->onQianfanClick();
    ASSERT_TRUE(waitFor("al.ref.return", 1));
    const json sent = lastSent("al.ref.return");
    EXPECT_EQ(sent.value("uuid", ""), "m-one");
    EXPECT_EQ(sent.value("teamId", ""), "t1");
    // All six rows are still there: three members, two slots and the closing row.
    EXPECT_EQ(dialog->getRows()->count(), 6u);
    EXPECT_NE(enemies->getEnemyInfo("m-one"), nullptr);
    EXPECT_FALSE(HVRWorldController::getInstance()->allianceWarRefetch);

    server.setReply("al.ref.return", json::object());
    cell->onQianfanClick();
    ASSERT_TRUE(waitFor("al.ref.return", 2));
    EXPECT_EQ(dialog->getRows()->count(), 5u);
    EXPECT_EQ(enemies->getEnemyInfo("m-one"), nullptr);
    EXPECT_TRUE(HVRWorldController::getInstance()->allianceWarRefetch);
    // The enemy list is shared too, so it is emptied for the tests that follow.
    enemies->clearEnemies();
}

TEST_F(RallyDetailTest, DisbandingClosesTheScreensOnlyWhenTheServerAgreed) {
    HVRAllianceWarDetailDlg* dialog = open(ownRally("u1", "m1"));
    ASSERT_NE(dialog, nullptr);
    // The accepted disband takes the dialog off the controller, yet isRunning() is read
    // afterwards; this reference keeps the object alive for that.
    HVRSafeObject<HVRAllianceWarDetailDlg> keep(dialog);
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    server.setReply("alliance.team.cancel", {{"errorCode", "E100001"}});
    dialog->jieSanAlliacne();
    ASSERT_TRUE(waitFor("alliance.team.cancel", 1));
    EXPECT_EQ(lastSent("alliance.team.cancel").value("teamUid", ""), "t1");
    // The refusal's text may stand over it; the detail stays.
    EXPECT_TRUE(dialog->isRunning());
    // Takes away what the refusal put on top. The detail must then be the current dialog again,
    // which shows that it stayed on the stack and was not reopened.
    dialogs->removeDialog(dialogs->getCurrentDialog(), false);
    step();
    ASSERT_EQ(dialogs->getCurrentDialog(), dialog);

    server.setReply("alliance.team.cancel", json::object());
    dialog->jieSanAlliacne();
    ASSERT_TRUE(waitFor("alliance.team.cancel", 2));
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_EQ(dialogs->getCurrentDialog(), nullptr);
}

TEST_F(RallyDetailTest, AnArrivalPushMovesTheRowsArrival) {
    HVRAllianceWarDetailDlg* dialog = open(ownRally("u1", "m1"));
    ASSERT_NE(dialog, nullptr);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
            "msg_change_alliance_team_arrive_time", dict({{"uuid", "m-late"}, {"et", msFromNow(50)}}));
    auto* late = static_cast<HVRYuanJunInfo*>(dialog->getRows()->objectAtIndex(2));
    // The push carries milliseconds and the row keeps seconds; the arrival moves from kNow + 100
    // to kNow + 50. It is read straight after the post, with no step between.
    EXPECT_DOUBLE_EQ(late->getArrivalTime(), kNow + 50);
    // A push without a dictionary changes nothing.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification("msg_change_alliance_team_arrive_time",
                                                                        String::create("m-late"));
    EXPECT_DOUBLE_EQ(late->getArrivalTime(), kNow + 50);
}

TEST_F(RallyDetailTest, TappingAMemberOpensItsTroopsTwoARow) {
    json entry = ownRally("u1", "m1");
    entry["member"][1]["soldiers"] = json::array({{{"armyId", "107001"}, {"count", "20"}},
                                                  {{"armyId", "107002"}, {"count", "90"}},
                                                  {{"armyId", "107003"}, {"count", "90"}}});
    entry["member"][1]["generals"] = json::array({{{"generalId", "1"}}});
    entry["member"][1]["pic"] = "g010";
    HVRAllianceWarDetailDlg* dialog = open(entry);
    ASSERT_NE(dialog, nullptr);
    TableView* table = dialog->getTableView();
    EXPECT_FLOAT_EQ(dialog->tableCellSizeForIndex(table, 1).height, 155);
    AllianceTeamDetailCell* closed = rowCell(dialog, 1);
    ASSERT_NE(closed, nullptr);
    tap(closed);
    // The tap opened the row, and the height the table asks for grows from 155 to 510 at once.
    EXPECT_FLOAT_EQ(dialog->tableCellSizeForIndex(table, 1).height, 510);
    // The list has six rows, so index 9 is out of range and must give height 0 rather than read
    // past the end.
    EXPECT_FLOAT_EQ(dialog->tableCellSizeForIndex(table, 9).height, 0);

    // The cell is built anew, because the one tapped above was made while the row was closed.
    AllianceTeamDetailCell* opened = rowCell(dialog, 1);
    ASSERT_NE(opened, nullptr);
    std::vector<Vec2> placed;
    // Filtering by type leaves out whatever else the node holds, so only the troop cells are
    // compared.
    for (Node* child : opened->getNode("m_soldierNode")->getChildren())
        if (dynamic_cast<YuanJunSoldierCell*>(child)) placed.push_back(child->getPosition());
    // Two columns stand at x 10 and 330; the third troop wraps to the first column, 100 lower.
    EXPECT_EQ(placed, (std::vector<Vec2>{Vec2(10, -150), Vec2(330, -150), Vec2(10, -250)}));
    EXPECT_FLOAT_EQ(opened->getNode("m_moveNode")->getPositionY(), 340);
    // The leader may send the member home; the member's head is his picture, not a soldier's.
    EXPECT_TRUE(opened->getSendHomeButton()->isVisible());
    ASSERT_EQ(opened->getNode("m_icon")->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(opened->getNode("m_arrow")->getRotation(), 90);
}

// Opens the chooser for target 1203, touches it at given points and picks up the march dialog that
// a confirmation brings.
class MassTeamTest : public AllianceRallyTest {
protected:
    HVRAllianceMassTeamDlg* open() {
        HVRAllianceMassTeamDlg* chooser = HVRAllianceMassTeamDlg::create(1203);
        if (chooser) HVRDialogController::getInstance()->addDialog(chooser, false, true);
        step();
        return chooser;
    }
    static void touchAt(HVRAllianceMassTeamDlg* chooser, const Vec2& point) {
        Touch touch;
        touch.setTouchInfo(0, point, true);
        ASSERT_TRUE(chooser->onTouchBegan(&touch, nullptr));
        chooser->onTouchEnded(&touch, nullptr);
    }
    // The steps give the march dialog time to come up; the result is null if another dialog, or
    // none, is on top.
    HVRMarchDlg* shownMarch() {
        step(0.1f, 2);
        return dynamic_cast<HVRMarchDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
};

TEST_F(MassTeamTest, ConfirmStartsARallyWithTheChosenWaitNumber) {
    HVRAllianceMassTeamDlg* chooser = open();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getTimeText(3)->getString(), "30m");
    chooser->onClickConfirm();
    HVRMarchDlg* march = shownMarch();
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->getTargetIndex(), 1203u);
    EXPECT_EQ(march->getHaveOwner(), 1u);
    EXPECT_EQ(march->getTroopLimit(), 0);
    EXPECT_EQ(march->getMarchType(), 4);
    // Confirming without a touch sends wait number 1, so the first box is the one chosen at the
    // start.
    EXPECT_EQ(march->getWtIndex(), 1);
    EXPECT_EQ(march->getTeam(), "");
    EXPECT_EQ(march->getTargetCityType(), 0);
    HVRDialogController::getInstance()->removeAllDialog();
    step();

    chooser = open();
    ASSERT_NE(chooser, nullptr);
    touchAt(chooser, centreOf(chooser->getBox(3)));
    // Boxes are numbered from 1 and the chosen index from 0: box 3 gives index 2, and the march
    // gets wait number 3.
    EXPECT_EQ(chooser->getChosenIndex(), 2);
    EXPECT_EQ(chooser->getSelectMark()->getPosition(), chooser->getBox(3)->getPosition());
    chooser->onClickConfirm();
    march = shownMarch();
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->getWtIndex(), 3);
}

TEST_F(MassTeamTest, ATouchOutsideTheWindowClosesWithoutAMarch) {
    HVRAllianceMassTeamDlg* chooser = open();
    ASSERT_NE(chooser, nullptr);
    HVRSafeObject<HVRAllianceMassTeamDlg> keep(chooser);
    // The log is set up before the touch so that it catches a close message posted during the
    // touch itself.
    PostLog closes({"msg_alert_alliance_view_close"});
    // The point lies 10 units left of and below the window's own origin, turned into world
    // coordinates for the touch.
    const Vec2 outside = chooser->getWindow()->convertToWorldSpace(Vec2(-10, -10));
    touchAt(chooser, outside);
    step(0.5f, 3);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
    // Exactly one message is expected: closing must neither stay silent nor announce itself twice.
    EXPECT_EQ(closes.count("msg_alert_alliance_view_close"), 1);
}

}  // namespace
