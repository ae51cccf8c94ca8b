/*
 * Drives the barracks' training dialog and the missile commands against the development server and
 * checks both the frames sent and the state left behind. SetUp fills the city's data by hand, with
 * one barracks, one soldier type and ample resources, so the dialog has something to train. The
 * training tests open the dialog, press its train button and pump frames until the reply has been
 * handled or the wait has run out. The missile test sends commands directly and collects their
 * callbacks. Dialogs from openBarracks carry an extra reference which the test must release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "command/MissileCommands.h"
#include "command/NetResult.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRQueueController.h"
#include "net/CityRoadFixture.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/soldier/HVRProduceSoldierDlgNew.h"

using namespace engine;
using nlohmann::json;

namespace {

// The key joins the item id and the position set in SetUp: 423000 * 1000 + 6.
constexpr int kRoadBarracks = 423000006;

// The training orders and the missile requests through the real Java client, TCP and the
// development server: its fixture replies, its errors and its silence.
class TrainingRoadTest : public CityRoadFixture {
protected:
    // No database is passed, so SetUp writes the building and soldier fields the tests need
    // itself.
    TrainingRoadTest() : CityRoadFixture(kTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRDialogController::getInstance();
        // One soldier costs 1 wood, so an order of ten takes 10 of 100000 and never runs short.
        data()->resources.wood = data()->resources.food = data()->resources.stone = data()->resources.iron = 100000;
        HVRFunBuildInfo& barracks = data()->buildings[kRoadBarracks];
        barracks.key = kRoadBarracks;
        barracks.itemId = barracks.type = 423000;
        barracks.pos = 6;
        barracks.level = 5;
        barracks.openArms = "1;107001";
        barracks.state = FUN_BUILD_IDLE;
        HVRFunBuildInfo& ground = data()->buildings[410000002];
        ground.key = 410000002;
        ground.itemId = ground.type = 410000;
        ground.para1 = 500;
        HVRArmyInfo& soldier = data()->soldiers["107001"];
        soldier.id = "107001";
        soldier.trainTime = 10;
        soldier.wood = 1;
        // Observing starts before any dialog opens, so a posted notice cannot be missed, and an
        // empty log means that none was posted.
        posts.observe(notice::kQuickTroops);
    }

    // Returns the dialog with a reference owned by the caller, who must release it. This lets a
    // test question the dialog after it has closed itself. It uses EXPECT with an early return
    // because ASSERT works only in functions returning void.
    HVRProduceSoldierDlgNew* openBarracks() {
        HVRProduceSoldierDlgNew* dialog = HVRProduceSoldierDlgNew::create(kRoadBarracks, 0, false);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        dialog->retain();
        HVRDialogController::getInstance()->addDialogInView(dialog, true);
        // Half a second of frames at 60 per second lets the dialog finish opening before it is
        // pressed.
        step(1.0f / 60, 30);
        return dialog;
    }
    // Gives an empty string when the top dialog is not a yes/no dialog or has no label, so a
    // missing message fails the comparison instead of crashing the test.
    std::string currentMessage() const {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }

    PostLog posts;

    static constexpr const char* kTexts = "E100001=Refused\nE100048=Reload?\n105248=Reload\n";
};

// Ten soldiers ordered: the server's "army.add" reply puts the job into the barracks' queue and the
// dialog goes back telling the barracks.
TEST_F(TrainingRoadTest, AnOrderOfTenAddsTheServersJob) {
    HVRProduceSoldierDlgNew* dialog = openBarracks();
    ASSERT_NE(dialog, nullptr);
    dialog->setCount(10);
    dialog->onTrainBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Waits for the notice as well as for idle, since both the queue and the notice are checked
    // below.
    ASSERT_TRUE(pumpUntil([&] { return idle() && !posts.names.empty(); }));
    const std::vector<json> frames = framesOf("army.add");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["params"]["id"], "107001");
    EXPECT_EQ(frames[0]["params"]["num"], 10);
    EXPECT_EQ(frames[0]["params"]["gold"], false);
    EXPECT_FALSE(frames[0]["params"].contains("isGuide"));
    EXPECT_EQ(posts.objectsOf(notice::kQuickTroops), (std::vector<std::string>{"423000006;0"}));
    // A qid of 0 means that no queue holds the uuid, so any other value shows that the job from
    // the reply was stored.
    EXPECT_NE(HVRQueueController::getInstance()->getQueueQidByUuid("q-1"), 0);
    EXPECT_EQ(data()->soldiers.at("107001").train, 10);
    dialog->release();
}

// The server's error frees the dialog and shows the error; its silence offers the reload after 30
// seconds.
TEST_F(TrainingRoadTest, AnErrorFreesTheDialogAndSilenceOffersTheReload) {
    // The dialog is left at its default count, as only the handling of the reply matters here.
    ASSERT_TRUE(server.useScriptedError("army.add", true));
    HVRProduceSoldierDlgNew* dialog = openBarracks();
    ASSERT_NE(dialog, nullptr);
    dialog->onTrainBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(pumpUntil([&] { return idle(); }));
    EXPECT_FALSE(dialog->isBusy());
    EXPECT_EQ(currentMessage(), "Refused");
    // Passes the 30 second limit by one second. No prompt may appear, so the error must have ended
    // the wait for a reply.
    step(1.0f, 31);
    EXPECT_FALSE(dialog->isReloadPromptShown());
    EXPECT_TRUE(posts.names.empty());
    // Clears the error message and the barracks dialog, so that the second half reads only its own
    // message; the frames after it let the removal finish.
    HVRDialogController::getInstance()->removeAllDialog();
    step(1.0f / 60, 30);
    dialog->release();

    // The scripted error is switched off before the silence is switched on, so the second order
    // meets no reply of any kind.
    server.useScriptedError("army.add", false);
    server.setSilent("army.add", true);
    dialog = openBarracks();
    ASSERT_NE(dialog, nullptr);
    dialog->onTrainBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Waits on the server's side because no reply will come. The 31 seconds then start with the
    // order known to have arrived.
    ASSERT_TRUE(server.waitForReceived("army.add", 5000));
    step(1.0f, 31);
    EXPECT_TRUE(dialog->isReloadPromptShown());
    EXPECT_EQ(currentMessage(), "Reload?");
    dialog->release();
}

// The missile requests: two targets' details each reach their own command; "missile.build" hands
// the count ordered as "train"; "missile.cd" with a third argument of 2 sends no "max".
TEST_F(TrainingRoadTest, MissileRequestsReachTheirOwnCommands) {
    // The receivers write here through a plain pointer, so it is declared before them and outlives
    // them.
    std::vector<int> points;
    struct Detail : Ref {
        explicit Detail(std::vector<int>* into, int point) : into(into), point(point) {}
        // Counts only a successful result; an error or an object of another type leaves the list
        // short, and the wait below fails.
        void done(Ref* object) {
            auto* result = dynamic_cast<NetResult*>(object);
            if (result && result->getErrorCode() == NetResult::kSuccess) into->push_back(point);
        }
        std::vector<int>* into;
        int point;
    };
    std::vector<HVRSafeObject<Ref>> keep;
    for (int point : {5, 7}) {
        auto* receiver = new Detail(&points, point);
        // The list takes its own reference and release() gives up the one from new, so the list
        // alone keeps each receiver alive until the test ends.
        keep.emplace_back(receiver);
        receiver->release();
        auto* detail = new MissileDetailCommand(point);
        detail->setCallback(CallFuncO::create(receiver, &Detail::done, nullptr));
        detail->sendAndRelease();
    }
    (new MissileStartCommand("500001", 4, false))->sendAndRelease();
    (new MissileStartUseGoldCommand("500001", 3, 2))->sendAndRelease();
    ASSERT_TRUE(pumpUntil([&] { return idle() && points.size() == 2; }));
    // The two replies may arrive in either order. Sorted, they must be 5 and 7; a callback
    // reaching the wrong receiver would give a pair such as 7 and 7.
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, (std::vector<int>{5, 7}));
    ASSERT_EQ(framesOf("missile.cd").size(), 1u);
    EXPECT_FALSE(framesOf("missile.cd")[0]["params"].contains("max"));
    EXPECT_EQ(framesOf("missile.build")[0]["params"]["num"], 4);
    EXPECT_NE(HVRQueueController::getInstance()->getQueueQidByUuid("q-m1"), 0);
}

}  // namespace
