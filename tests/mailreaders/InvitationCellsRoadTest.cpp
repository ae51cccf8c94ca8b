/*
 * Opens alliance and teleport mails in the mail reader and presses the answer buttons of the cell
 * it builds. The mail type picks the cell: 17 (invitation) and 25 (application) share one, 26 is
 * the teleport and 27 the kick-out notice. Refusals and the acceptance of an alliance go out as
 * commands, and the record is marked, in deal or teleportDeal, only when the server agrees.
 * Accepting a teleport instead leaves its state in the alliance manager and the world controller
 * and changes the scene. These are shared by all tests, as is the player's alliance, so state must
 * be cleared between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRSceneController.h"
#include "mailreaders/ReadersFixture.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"
#include "view/dialog/mail/MailAllianceInviteCell.h"
#include "view/dialog/mail/MailAllianceKickCell.h"
#include "view/dialog/mail/MailInviteTeleCell.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class InvitationCellsRoadTest : public ReadersFixture {
protected:
    // Both frames are cut from the same picture, since the tests compare frame names and not what
    // is drawn.
    void SetUp() override {
        ReadersFixture::SetUp();
        for (const char* frame : {"Angel_1.png", "flag_7.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("flags.png", Rect(0, 0, 80, 80)), frame);
    }
    // The manager and the player's alliance outlive a test. An accepted teleport leaves
    // pendingInviteMove at 1, while the nearest-point test expects 0, and a leftover alliance
    // would block accepting an invitation.
    void TearDown() override {
        HVRAllianceManager::purgeData();
        data()->playerInfo.setAllianceId("");
        data()->playerInfo.allianceInfo.reset();
        ReadersFixture::TearDown();
    }
    // The id is written both to the player and to the alliance info; the rank decides whether
    // applications can be answered.
    void joinAlliance(int rank) {
        data()->playerInfo.setAllianceId("a1");
        data()->playerInfo.allianceInfo.uid = "a1";
        data()->playerInfo.allianceInfo.rank = rank;
    }
    // Builds the record and fills its invite data by hand, so a cell finds it complete when it
    // opens. The inviter and the message are the same for every mail, whatever extra holds.
    HVRMailInfo* invitation(const std::string& uid, int type, const json& extra = json::object()) {
        json fields = {{"uid", uid}, {"type", std::to_string(type)}, {"status", "1"}, {"fromName", "Nia"},
                       {"fromUid", "u9"}, {"title", "Invitation"}};
        // Copied after the defaults, so a field in extra replaces the default of the same name.
        for (const auto& [key, value] : extra.items()) fields[key] = value;
        HVRMailInfo* record = heldRead(fields, "Come and join");
        // What the invitation's detail holds.
        record->invite().inviterName = "Nia";
        record->invite().message = "115291";
        // The tile must be given as a string of digits: "721801" becomes 721801, and without the
        // field it is 0.
        record->invite().targetPoint = fields.contains("targetPoint") ? std::stoi(fields["targetPoint"].get<std::string>()) : 0;
        return record;
    }
    // Null when the reader didn't open or built a cell of another type. The cell belongs to the
    // reader and may go when that closes, so a test that uses it afterwards must hold it.
    template <typename Cell>
    Cell* cellOf(HVRMailInfo* record) {
        MailReadPopUpView* view = openReader(record);
        return view ? dynamic_cast<Cell*>(view->getInvitationCell()) : nullptr;
    }
    // Empty for a null sprite or one without a frame, so the comparison fails instead of crashing.
    static std::string frameName(Sprite* sprite) {
        return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : std::string();
    }
};

// The answers need membership, rank 4 or 5 and a deal of 0: rank 3 sees none, and rank 5 sees none
// once the application is answered.
TEST_F(InvitationCellsRoadTest, AnApplicationsAnswersShowOnlyToRankFourAndUp) {
    const struct {
        int rank;  ///< -1: in no alliance
        int deal;
        bool shown;
    } cases[] = {{3, 0, false}, {4, 0, true}, {5, 0, true}, {-1, 0, false}, {5, 1, false}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank) + ", deal " + std::to_string(c.deal));
        // Takes the player out of the alliance the case before joined; without it the rank -1 case
        // would still run as a member.
        data()->playerInfo.setAllianceId("");
        if (c.rank >= 0) joinAlliance(c.rank);
        HVRMailInfo* record = invitation("ap-" + std::to_string(n++), 25);
        // Set before the reader opens, as the buttons are checked right after the opening.
        record->deal = c.deal;
        auto* cell = cellOf<MailAllianceInviteCell>(record);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getJoinButton()->isVisible(), c.shown);
        EXPECT_EQ(cell->getRefuseButton()->isVisible(), c.shown);
        EXPECT_EQ(cell->getJoinButton()->getTitleForState(Control::State::NORMAL), "115044");
        EXPECT_FALSE(cell->getInviteNode()->isVisible());
        EXPECT_TRUE(cell->getApplyNode()->isVisible());
        // Applications put the node at 600; invitations have it at 300, as the next test shows.
        EXPECT_EQ(cell->getMoveNode()->getPositionY(), 600);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

// An empty icon falls back to "Angel_1.png", while "flag_7" gets ".png" added. The language is a
// text key: "115700" shows its text, and an empty one shows "115600".
TEST_F(InvitationCellsRoadTest, TheAllianceCardFallsBackToTheAngelFlagAndTheUnknownLanguage) {
    const struct {
        const char* icon;
        const char* language;
        const char* frame;
        const char* languageText;
    } cases[] = {{"", "", "Angel_1.png", "115600"}, {"flag_7", "115700", "flag_7.png", "Speaks Elvish"}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        HVRMailInfo* record = invitation("card-" + std::to_string(n++), 17);
        record->invite().iconAlliance = c.icon;
        record->invite().allianceLang = c.language;
        auto* cell = cellOf<MailAllianceInviteCell>(record);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(frameName(cell->getFlag()), c.frame);
        EXPECT_EQ(cell->getLanguageText()->getString(), c.languageText);
        EXPECT_EQ(cell->getMoveNode()->getPositionY(), 300);
        EXPECT_EQ(cell->getJoinButton()->getTitleForState(Control::State::NORMAL), "103741");
        EXPECT_EQ(cell->getRefuseButton()->getTitleForState(Control::State::NORMAL), "103742");
    }
    // The kick-out notice shows the same card on its paper.
    HVRMailInfo* kicked = invitation("kick-1", 27);
    // No icon was set on this record, so the kick-out card shows the fallback flag.
    auto* kick = cellOf<MailAllianceKickCell>(kicked);
    ASSERT_NE(kick, nullptr);
    EXPECT_EQ(frameName(kick->getFlag()), "Angel_1.png");
    EXPECT_EQ(kick->getPaperPanel()->getChildrenCount(), 1u);
}

// Membership at any rank is enough to refuse, here 1. The hint comes at the click, without asking
// the server.
TEST_F(InvitationCellsRoadTest, AcceptingWhileInAnAllianceSendsNothingAndLeavesTheInvitationOpen) {
    joinAlliance(1);
    HVRMailInfo* record = invitation("in-1", 17);
    auto* cell = cellOf<MailAllianceInviteCell>(record);
    ASSERT_NE(cell, nullptr);
    cell->onJoinAllianceBtnClick();
    EXPECT_EQ(shownHintText(), "E100081");
    settle();
    EXPECT_TRUE(framesOf("al.acceptinvite").empty());
    EXPECT_EQ(record->deal, 0);
}

// The same cell is refused first and accepted second, which also proves that a failure leaves it
// usable.
TEST_F(InvitationCellsRoadTest, AnAcceptedInvitationIsMarkedOnlyOnTheServersSuccess) {
    HVRMailInfo* record = invitation("in-2", 17);
    auto* cell = cellOf<MailAllianceInviteCell>(record);
    ASSERT_NE(cell, nullptr);
    server.setReply("al.acceptinvite", {{"errorCode", "E100001"}});
    cell->onJoinAllianceBtnClick();
    // Disabled while the request is out; the error below enables it again so the player can retry.
    EXPECT_FALSE(cell->getJoinButton()->isEnabled());
    ASSERT_TRUE(waitFor("al.acceptinvite", 1));
    // A missing "mailId" reads as an empty string, so the check fails without throwing.
    EXPECT_EQ(lastSent("al.acceptinvite").value("mailId", ""), "in-2");
    EXPECT_EQ(record->deal, 0);
    EXPECT_TRUE(cell->getJoinButton()->isEnabled());

    // The success reply carries the new alliance, and the player is a member as soon as it is
    // handled.
    server.setReply("al.acceptinvite",
                    {{"allianceInfo", {{"alliance", {{"uid", "al-7"}, {"alliancename", "Northern Watch"}, {"rank", "1"}}}}}});
    cell->onJoinAllianceBtnClick();
    ASSERT_TRUE(waitFor("al.acceptinvite", 2));
    EXPECT_EQ(record->deal, 1);
    EXPECT_TRUE(data()->playerInfo.isInAlliance());
    EXPECT_NE(dynamic_cast<HVRAllianceInfoDlg*>(current()), nullptr) << "the new alliance's home page";
}

TEST_F(InvitationCellsRoadTest, RefusalsSendTheirCommandAndMarkTheMailOnSuccess) {
    HVRMailInfo* invited = invitation("rf-1", 17);
    auto* cell = cellOf<MailAllianceInviteCell>(invited);
    ASSERT_NE(cell, nullptr);
    cell->onRefuseAllianceBtnClick();
    ASSERT_TRUE(waitFor("al.refuseinvite", 1));
    EXPECT_EQ(lastSent("al.refuseinvite"), (json{{"mailId", "rf-1"}}));
    EXPECT_EQ(invited->deal, 1);
    // A fresh mail, since the first one is already marked as answered.
    HVRMailInfo* again = invitation("rf-3", 17);
    auto* second = cellOf<MailAllianceInviteCell>(again);
    ASSERT_NE(second, nullptr);
    server.setReply("al.refuseinvite", {{"errorCode", "E100001"}});
    second->onRefuseAllianceBtnClick();
    ASSERT_TRUE(waitFor("al.refuseinvite", 2));
    EXPECT_EQ(again->deal, 0) << "a refused refusal leaves it open";

    // Rank 4 is the lowest that may answer an application.
    joinAlliance(4);
    HVRMailInfo* applied = invitation("rf-2", 25);
    applied->invite().applicantId = "u-41";
    auto* application = cellOf<MailAllianceInviteCell>(applied);
    ASSERT_NE(application, nullptr);
    server.setReply("al.refuseapply", {{"errorCode", "E100001"}});
    application->onRefuseAllianceBtnClick();
    ASSERT_TRUE(waitFor("al.refuseapply", 1));
    // An application is refused by the applicant's id, where an invitation goes by its mail's uid.
    EXPECT_EQ(lastSent("al.refuseapply").value("playerId", ""), "u-41");
    EXPECT_EQ(applied->deal, 0) << "a refused answer leaves it open";
}

// The answer is kept in the record, in teleportDeal, so a cell built later for the same mail
// starts with both buttons disabled.
TEST_F(InvitationCellsRoadTest, ARefusedTeleportIsAnsweredAndStaysDisabledOnReopening) {
    HVRMailInfo* record = invitation("tp-1", 26, {{"inviterName", "Nia"}, {"message", "115291"}});
    auto* cell = cellOf<MailInviteTeleCell>(record);
    ASSERT_NE(cell, nullptr);
    // "115291" is a text key whose text takes the inviter's name.
    EXPECT_EQ(cell->getDescriptionText()->getString(), "Nia invites you");
    EXPECT_TRUE(cell->getAcceptButton()->isEnabled());
    EXPECT_EQ(cell->getAcceptButton()->getTitleForState(Control::State::NORMAL), "115290");

    removeHintCards();
    HVRSafeObject<MailInviteTeleCell> keep(cell);  // the refusal closes the reader
    cell->onRefuseBtnClick();
    EXPECT_FALSE(cell->getAcceptButton()->isEnabled());
    EXPECT_FALSE(cell->getRefuseButton()->isEnabled());
    ASSERT_TRUE(waitFor("al.invite.move.refuse", 1));
    EXPECT_EQ(lastSent("al.invite.move.refuse"), (json{{"mailId", "tp-1"}}));
    EXPECT_EQ(shownHintText(), "115292");
    EXPECT_EQ(record->invite().teleportDeal, 1);

    // Closes what is open, so the next cell is a new one that can know of the refusal only through
    // the record.
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    auto* again = cellOf<MailInviteTeleCell>(record);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->getAcceptButton()->isEnabled());
    EXPECT_FALSE(again->getRefuseButton()->isEnabled());
}

TEST_F(InvitationCellsRoadTest, TheTeleportRefusalsErrorReachesTheFailCallbackWithCodeFour) {
    server.setReply("al.invite.move.refuse", {{"errorCode", "E100001"}});
    // Comparing the whole list shows that the callbacks ran exactly once, with this code.
    EXPECT_EQ(runWithResults(new RefuseTeleportCommand("tp-2")), std::vector<int>{NetResult::kServerError});
    EXPECT_EQ(shownNotice(), "E100001") << "in red";
    server.setReply("al.invite.move.refuse", json::object());
    EXPECT_EQ(runWithResults(new RefuseTeleportCommand("tp-2")), std::vector<int>{NetResult::kSuccess});

    // Through the cell, the mail stays open.
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    HVRMailInfo* record = invitation("tp-3", 26, {{"inviterName", "Nia"}, {"message", "115291"}});
    auto* cell = cellOf<MailInviteTeleCell>(record);
    ASSERT_NE(cell, nullptr);
    server.setReply("al.invite.move.refuse", {{"errorCode", "E100001"}});
    cell->onRefuseBtnClick();
    // The third frame: the two commands run directly above were counted as well.
    ASSERT_TRUE(waitFor("al.invite.move.refuse", 3));
    EXPECT_EQ(record->invite().teleportDeal, 0);
}

// The click only prepares the move: it notes the mail and the tile for the world scene, closes the
// dialogs and starts the change of scene.
TEST_F(InvitationCellsRoadTest, AcceptingATeleportOutsideTheWorldGoesThereAtTheTargetTile) {
    const std::string key = data()->playerInfo.uid + "isFirstPop";
    // Cleared first, because the value is stored outside the test; the true found after the click
    // must come from the click.
    UserDefault::getInstance()->setBoolForKey(key.c_str(), false);
    HVRMailInfo* record = invitation("tp-4", 26, {{"inviterName", "Nia"}, {"message", "115291"}, {"targetPoint", "721801"}});
    ASSERT_EQ(record->invite().targetPoint, 721801);
    auto* cell = cellOf<MailInviteTeleCell>(record);
    ASSERT_NE(cell, nullptr);
    cell->onAcceptBtnClick();
    HVRAllianceManager* alliance = HVRAllianceManager::getInstance();
    // The flag and the mail's uid stay in the manager, so the move can be taken up once the world
    // is open.
    EXPECT_EQ(alliance->pendingInviteMove, 1);
    EXPECT_EQ(alliance->inviteMailUid, "tp-4");
    EXPECT_EQ(HVRWorldController::getInstance()->openTileOnEnter, 721801);
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey(key.c_str(), false));
    EXPECT_TRUE(HVRWorldController::getInstance()->resetFirstPop);
    // The reader is closed as well, so the cell must not be used from here on.
    EXPECT_EQ(current(), nullptr) << "every dialog closed";
    // The scene changes over several frames, so they are pumped until the world is the current
    // one.
    ASSERT_TRUE(pumpUntil([] {
        return HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kWorldSceneId;
    }));
}

// The answer is posted to every listener, so the cell has to compare "mailUid" with its own mail
// before it acts.
TEST_F(InvitationCellsRoadTest, TheNearestPointAnswerActsOnlyForItsMail) {
    HVRMailInfo* record = invitation("tp-5", 26, {{"inviterName", "Nia"}, {"message", "115291"}, {"targetPoint", "5"}});
    auto* cell = cellOf<MailInviteTeleCell>(record);
    ASSERT_NE(cell, nullptr);
    auto post = [](const json& info) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGetNearestPointEnd, message(info));
    };
    post({{"mailUid", "other"}, {"params", {{"point", "9"}}}});
    EXPECT_EQ(HVRAllianceManager::getInstance()->pendingInviteMove, 0);
    // The right mail but a failed search: the error is shown and no move is left pending.
    post({{"mailUid", "tp-5"}, {"params", {{"errorCode", "E100001"}}}});
    EXPECT_EQ(shownNotice(), "E100001");
    EXPECT_EQ(HVRAllianceManager::getInstance()->pendingInviteMove, 0);
}

}  // namespace
