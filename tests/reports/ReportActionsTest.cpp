/*
 * Runs the delete, save, share, jump and collect actions of the reports and checks what is sent,
 * what is shown and what stays on the record. The tests with a server answer set the reply first,
 * call the action, then wait until the frame has been answered. The number given to waitFor is the
 * total for that command in the test, so a second request waits for 2. Dialogs and hint cards
 * outlive a step, so they are cleared before the next one reads a text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controller/HVRSceneController.h"
#include "controller/JNIScheduleObject.h"
#include "reports/ReportsFixture.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/mail/HVRBattleReportMailDlg.h"
#include "view/dialog/mail/HVRReportActions.h"
#include "view/dialog/mail/HVRResourceMailDlg.h"
#include "view/dialog/mail/MailReportFolderView.h"
#include "view/dialog/mail/OccupyMailPopUpView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class ReportActionsTest : public ReportsFixture {
protected:
    // A callback that counts its calls.
    static CallFuncO* counter(int& calls) {
        // The count is captured by reference, so the int must live for as long as the callback can
        // still run. The tests declare it in a scope that also contains the wait for the answer.
        return CallFuncO::create([&calls](Ref*) { ++calls; }, nullptr);
    }
    // Device time and world time are set to the same second, so the cool-down sees one "now"
    // whichever of the two it reads.
    void moveClockTo(int seconds) {
        HVRClock::setDeviceTime(seconds);
        data()->setWorldTime(seconds, 0);
    }
};

// Asking and deleting are separate steps. askDelete only shows the hint or the question and runs
// the callback on OK; deleteMail sends the command, removes the record and closes the reader.
TEST_F(ReportActionsTest, DeleteRefusesASavedMailAndRemovesAnUnsavedOneAfterTheConfirmation) {
    const struct {
        const char* save;
        const char* hint;
        bool asks;
    } cases[] = {{"1", "105575", false}, {"0", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save);
        // The second case expects an empty hint, so the card of the first must be gone.
        removeHintCards();
        HVRMailInfo* record = held(reportFields(std::string("del-") + c.save, 4, {{"save", c.save}}));
        HVRBattleReportMailDlg* reader = show(HVRBattleReportMailDlg::create(record));
        ASSERT_NE(reader, nullptr);
        bool confirmed = false;
        // The flag is captured by reference and read after the step that follows the OK button.
        HVRReportActions::askDelete(record, [&confirmed] { confirmed = true; });
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_EQ(shownQuestion() != nullptr, c.asks);
        if (c.asks) {
            EXPECT_EQ(shownNotice(), "105570");
            shownQuestion()->keyPressedBtnOk();
            step();
            EXPECT_TRUE(confirmed);
        }
        EXPECT_TRUE(framesOf("mail.delete").empty()) << "the confirmation sends nothing itself";
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }

    // The record is still in the box although the question was answered with OK, since asking
    // removed nothing.
    HVRMailInfo* record = mail("del-0");
    HVRBattleReportMailDlg* reader = show(HVRBattleReportMailDlg::create(record));
    // Makes sure the reader is on top now. Without this, finding another dialog on top later would
    // prove nothing.
    ASSERT_EQ(current(), reader);
    server.setReply("mail.delete", json::object());
    HVRReportActions::deleteMail(record, reader);
    ASSERT_TRUE(waitFor("mail.delete", 1));
    EXPECT_EQ(lastSent("mail.delete").value("uids", ""), "del-0");
    EXPECT_EQ(posts.objectsOf(notice::kMailListDelete), std::vector<std::string>{"-1"});
    // The pointer is only compared, not followed, because the reader may already be destroyed.
    EXPECT_NE(current(), reader) << "the reader went back";
    EXPECT_EQ(mail("del-0"), nullptr);
}

// Walks one record through a full folder, an error, a success and the way back. The flag moves
// only with a good answer, and each of the two counters shows which callback ran.
TEST_F(ReportActionsTest, SavingChangesTheFlagOnlyWhenTheServerAgrees) {
    HVRMailInfo* record = held(reportFields("sv-1", 4));
    int changed = 0;
    int failed = 0;

    // A full saved folder: "full", nothing sent.
    data()->mailConfig = {500, 100, 0};
    // The third number of mailConfig decides the room for saved mails: 0 leaves none even for the
    // first, 50 leaves plenty. The refusal is immediate and returns false, and neither callback is
    // called, as the counts after the next attempt show.
    EXPECT_FALSE(HVRReportActions::toggleSave(record, counter(changed), counter(failed)));
    EXPECT_EQ(shownNotice(), "full");
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    data()->mailConfig = {500, 100, 50};

    // An error: its text, the flag kept, the reader told of the failure.
    server.setReply("mail.save", {{"errorCode", "E100001"}});
    // True means that the request went out, not that the mail was saved; the outcome arrives
    // through the callbacks.
    ASSERT_TRUE(HVRReportActions::toggleSave(record, counter(changed), counter(failed)));
    ASSERT_TRUE(waitFor("mail.save", 1));
    EXPECT_EQ(record->save, 0);
    EXPECT_EQ(shownNotice(), "E100001");
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(failed, 1);
    HVRDialogController::getInstance()->removeAllDialog();
    step();

    // A success, with a second tap while it is under way.
    server.setReply("mail.save", json::object());
    // Keeps the first request open so that the second tap really falls into its waiting time.
    server.setDelay("mail.save", 200);
    ASSERT_TRUE(HVRReportActions::toggleSave(record, counter(changed), counter(failed)));
    EXPECT_FALSE(HVRReportActions::toggleSave(record, counter(changed), counter(failed))) << "one at a time";
    EXPECT_EQ(record->save, 0) << "unchanged until the answer";
    ASSERT_TRUE(waitFor("mail.save", 2));
    // One frame is from the attempt that failed and one from this success, so the tap in between
    // added none.
    EXPECT_EQ(framesOf("mail.save").size(), 2u);
    EXPECT_EQ(lastSent("mail.save"), (json{{"uid", "sv-1"}, {"type", 4}}));
    EXPECT_EQ(record->save, 1);
    EXPECT_EQ(shownHintText(), "105575");
    EXPECT_EQ(changed, 1);
    server.setDelay("mail.save", 0);

    // Unsaving needs no room.
    removeHintCards();
    data()->mailConfig = {500, 100, 0};
    server.setReply("mail.cancel.save", json::object());
    // The same call now takes the other way because the record is saved: it sends
    // "mail.cancel.save". The limit is back at 0, which blocks saving but must not block this.
    ASSERT_TRUE(HVRReportActions::toggleSave(record, counter(changed), counter(failed)));
    ASSERT_TRUE(waitFor("mail.cancel.save", 1));
    EXPECT_EQ(lastSent("mail.cancel.save"), (json{{"uid", "sv-1"}, {"type", 4}}));
    EXPECT_EQ(record->save, 0);
    EXPECT_EQ(shownHintText(), "105576");
    EXPECT_EQ(changed, 2);
}

// The end of the cool-down is written when the answer comes, not at the tap. An error therefore
// costs the player nothing and the next share can follow at once.
TEST_F(ReportActionsTest, TheShareCoolDownStartsWhenTheServerTakesTheMessage) {
    HVRMailInfo* record = held(reportFields("sh-1", 4));
    // Picks the four fields that matter, so anything else in the frame cannot upset the
    // comparison. An absent "reportLang" becomes null, which the last check relies on.
    const auto sharedParams = [this](size_t index) {
        json sent = sentParams("al.msg").at(index);
        return json{{"msg", sent["msg"]}, {"post", sent["post"]}, {"reportUid", sent["reportUid"]},
                    {"reportLang", sent.value("reportLang", json())}};
    };

    // A refused message leaves the next share free.
    server.setReply("al.msg", {{"errorCode", "E100001"}});
    ASSERT_TRUE(HVRReportActions::share(record, "we won", 4, "115277"));
    ASSERT_TRUE(waitFor("al.msg", 1));
    EXPECT_EQ(record->shareEndTime, 0);
    HVRDialogController::getInstance()->removeAllDialog();
    step();

    server.setReply("al.msg", json::object());
    ASSERT_TRUE(HVRReportActions::share(record, "we won", 4, "115277"));
    EXPECT_EQ(record->shareEndTime, 0) << "not before the answer";
    ASSERT_TRUE(waitFor("al.msg", 2));
    EXPECT_EQ(sharedParams(1), (json{{"msg", "we won"}, {"post", 4}, {"reportUid", "sh-1"}, {"reportLang", "115277"}}));
    EXPECT_EQ(record->shareEndTime, kNow + 599);

    // The cool-down ends at kNow + 599. At kNow there are 599 seconds left, shown as 10 minutes;
    // at kNow + 569 there are 30, shown as 1. At kNow + 599 nothing is left, but that second still
    // blocks and still shows 1, never 0.
    const struct {
        int now;
        const char* hint;
    } coolDown[] = {{kNow, "115276 10"}, {kNow + 569, "115276 1"}, {kNow + 599, "115276 1"}};
    for (const auto& c : coolDown) {
        SCOPED_TRACE(c.now);
        removeHintCards();
        moveClockTo(c.now);
        EXPECT_FALSE(HVRReportActions::share(record, "again", 4, "115277"));
        EXPECT_EQ(shownHintText(), c.hint);
    }
    EXPECT_EQ(framesOf("al.msg").size(), 2u) << "nothing sent during the cool-down";

    // The first second past the stored end, so sharing is open again.
    moveClockTo(kNow + 600);
    // Called without the fourth argument, so the frame must carry no "reportLang".
    ASSERT_TRUE(HVRReportActions::share(record, "again", 5));
    ASSERT_TRUE(waitFor("al.msg", 3));
    EXPECT_EQ(sharedParams(2), (json{{"msg", "again"}, {"post", 5}, {"reportUid", "sh-1"}, {"reportLang", json()}}));
}

TEST_F(ReportActionsTest, AJumpStoresTheTileEntersTheWorldAndClosesTheDialogs) {
    HVRMailInfo* record = held(reportFields("j-1", 4));
    show(HVRBattleReportMailDlg::create(record));
    // Set beforehand so that finding it false afterwards is the work of the jump.
    JNIScheduleObject::getInstance()->waitingForPopupClose = true;
    HVRReportActions::jumpToTile(1205);
    EXPECT_EQ(HVRWorldController::getInstance()->openTileOnEnter, 1205);
    EXPECT_EQ(current(), nullptr);
    EXPECT_FALSE(JNIScheduleObject::getInstance()->waitingForPopupClose) << "the chat would come back over the map";
    // Both objects are singletons, so the flag and the tile are put back for the tests that
    // follow.
    JNIScheduleObject::getInstance()->waitingForPopupClose = false;
    HVRWorldController::getInstance()->openTileOnEnter = -1;
}

// The occupation's and the gathering's place buttons and a folder row's coordinates jump too: each
// stops a pending return to the Java chat.
TEST_F(ReportActionsTest, EveryReadersJumpStopsAPendingReturnToTheJavaChat) {
    struct Case {
        const char* name;
        int tile;
        std::function<void(int)> jump;
    };
    // Each entry has a tile number of its own, so a tile left over from the entry before could not
    // pass for a jump.
    const Case cases[] = {
        {"occupation", 1206,
         [this](int tile) {
             HVRMailInfo* record = held(reportFields("jo-9", 9));
             record->occupyPointId = tile;
             OccupyMailPopUpView* view = show(OccupyMailPopUpView::create(record));
             // A fatal check inside a lambda leaves the lambda alone; the checks after the call
             // still run and report the tile that was not stored.
             ASSERT_NE(view, nullptr);
             view->onBtnPosClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
         }},
        {"gathering", 1207,
         [this](int tile) {
             HVRMailInfo* record = held(reportFields("jg-5", 5));
             record->pointId = tile;
             HVRResourceMailDlg* view = show(HVRResourceMailDlg::create(record));
             ASSERT_NE(view, nullptr);
             view->onPosClick();
         }},
        {"folder row", 1208,
         [](int tile) {
             Touch touch;
             touch.setTouchInfo(0, Vec2(100, 100), true);
             // The two points differ by 5, which must still count as a tap and not as a drag.
             MailReportFolderView::endTileTap(Vec2(100, 95), &touch, tile);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JNIScheduleObject::getInstance()->waitingForPopupClose = true;
        c.jump(c.tile);
        EXPECT_EQ(HVRWorldController::getInstance()->openTileOnEnter, c.tile);
        EXPECT_FALSE(JNIScheduleObject::getInstance()->waitingForPopupClose);
        JNIScheduleObject::getInstance()->waitingForPopupClose = false;
        HVRWorldController::getInstance()->openTileOnEnter = -1;
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

// "Already collected" is the mixed case: the status becomes 1 and the refresh is posted as after a
// success, yet the failure callback runs too. Another error runs the callback alone and leaves the
// status at 0.
TEST_F(ReportActionsTest, CollectingSendsTheRewardAndTellsTheReaderOfAFailure) {
    const struct {
        const char* name;
        json reply;
        int status;
        int failures;
        int refreshes;
    } cases[] = {{"collected", {{"goods", {{{"itemId", "200010"}, {"count", "1"}}}}}, 1, 0, 1},
                 {"already collected", {{"errorCode", "E105016"}}, 1, 1, 1},
                 {"another error", {{"errorCode", "E100001"}}, 0, 1, 0}};
    // Gives every record its own uid and is at the same time the total of "mail.reward" frames to
    // wait for.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string uid = "rw-" + std::to_string(++n);
        HVRMailInfo* record = held(reportFields(uid, 4, {{"rewardId", "goods,200010,1"}}));
        // Drops the notices posted so far, so the refresh count below belongs to this case only.
        forgetPosts();
        int failed = 0;
        server.setReply("mail.reward", c.reply);
        HVRReportActions::collectReward(record, counter(failed));
        ASSERT_TRUE(waitFor("mail.reward", static_cast<size_t>(n)));
        EXPECT_EQ(lastSent("mail.reward"), (json{{"uid", uid}, {"type", 4}}));
        EXPECT_EQ(record->rewardStatus, c.status);
        EXPECT_EQ(failed, c.failures);
        EXPECT_EQ(posts.count(notice::kMailGetRewardRefresh), c.refreshes);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

}  // namespace
