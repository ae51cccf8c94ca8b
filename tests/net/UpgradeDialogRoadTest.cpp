/*
 * Follows a building upgrade that lacks resources from the upgrade dialog through the purchase
 * confirmation to the server's reply. SetUp creates an idle barracks, a building queue, enough
 * gold and none of the two resources needed, so pressing the start button brings up the
 * confirmation instead of sending the upgrade. One test confirms and expects a single request; the
 * other closes the upgrade dialog first and expects confirming to do nothing. The confirmation
 * thus depends on the dialog that opened it still being there.
 */
#include <gtest/gtest.h>

#include <string>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"
#include "net/CityRoadFixture.h"
#include "support/PostLog.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Item id and position joined, 423000 * 1000 + 6, matching the record made in SetUp.
constexpr int kBarracks = 423000006;

// The upgrade of a barracks short of stone and food, through the upgrade dialog and its purchase
// confirmation, to the development server over the real Java client and TCP.
class UpgradeDialogRoadTest : public CityRoadFixture {
protected:
    UpgradeDialogRoadTest() : CityRoadFixture(kTexts, kDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRFunBuildInfo record(HVRRecordHelpers::dbItem("423000"));
        record.key = kBarracks;
        record.pos = 6;
        record.level = 5;
        // The upgrade request names the building by this uuid, which the first test looks for in
        // the frame.
        record.uuid = "b-6";
        record.state = FUN_BUILD_IDLE;
        data()->buildings[kBarracks] = record;
        HVRQueueInfo& queue = data()->queues[1101];
        queue.qid = 1101;
        queue.type = HVRQueueInfo::kTypeBuilding;
        queue.uuid = "q-b1";
        // The upgrade costs 500 stone and 1200 food, so with both at 0 the whole cost is missing.
        // Iron is 0 too but not required, and so must not show up in the confirmation.
        data()->resources.wood = 5000;
        data()->resources.stone = 0;
        data()->resources.iron = 0;
        data()->resources.food = 0;
        data()->playerInfo.gold = 5000;
        // Ends 600 seconds after kNow, given in milliseconds, in line with the building's time of
        // 600. The uuid is that of the queue set up above.
        server.setReply("build.upgrade", {{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"},
                                          {"updateTime", std::to_string((int64_t{kNow} + 600) * 1000)},
                                          {"itemObj", {{"itemId", "423000"}, {"pos", "6"}, {"level", "6"}}}});
        posts.observe(notice::kGuideIndexChange);
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }

    // Opens the barracks' upgrade dialog and presses its start: the confirmation comes up.
    HVRBuyResConfirmDlg* openConfirmation() {
        HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(kBarracks, 0);
        if (!dialog) return nullptr;
        upgrade = dialog;
        dialogs()->addDialogInView(dialog, true);
        pumpFrames(5);
        dialog->onCreateOrUpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        // Null when something other than the confirmation is on top, so the callers check the
        // result before using it.
        return dynamic_cast<HVRBuyResConfirmDlg*>(dialogs()->getCurrentDialog());
    }

    PostLog posts;
    // A plain pointer without a reference of its own: valid only while the dialog is open, so it
    // must not be used after the dialog is removed.
    HVRUpgradeBuildingDlg* upgrade = nullptr;

    static constexpr const char* kTexts = "102104=Upgrade\n102312=Buy and upgrade?\n102177=Buy?\n102131=Buy\n";
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n  <Group id=\"building\">\n"
        "    <ItemSpec id=\"423000\" name=\"n423000\" pic=\"pic423000\" time=\"600\" stone=\"500\" food=\"1200\""
        " num=\"1\"/>\n  </Group>\n</tables>\n";
};

TEST_F(UpgradeDialogRoadTest, TheShortfallIsBoughtOnConfirmationAndTheUpgradeGoesToTheServerOnce) {
    HVRBuyResConfirmDlg* confirm = openConfirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTipLabel()->getString(), "Buy and upgrade?");
    EXPECT_EQ(confirm->getButtonLabel()->getString(), "Upgrade");
    std::vector<Vec2> icons, amounts;
    // Labels are the amounts and every other child is an icon; both lists keep the order of the
    // children.
    for (Node* child : confirm->getResNode()->getChildren())
        (dynamic_cast<HVRLabel*>(child) ? amounts : icons).push_back(child->getPosition());
    // Two entries 65 apart, one for each missing resource; each amount sits 2 to the right of its
    // icon and 40 below it.
    EXPECT_EQ(icons, (std::vector<Vec2>{Vec2(0, 0), Vec2(65, 0)})) << "stone, then food";
    EXPECT_EQ(amounts, (std::vector<Vec2>{Vec2(2, -40), Vec2(67, -40)}));
    // Each resource is priced separately and the prices are added, rather than pricing the total
    // of 1700 at once.
    const int price = HVRCommonUtils::getResGlodByType(1, 500) + HVRCommonUtils::getResGlodByType(3, 1200);
    EXPECT_EQ(confirm->getGoldLabel()->getString(), std::to_string(price));

    // The press closes the dialogs, and confirm is a plain pointer, so it is not touched after
    // this.
    confirm->keyPressedBtnOk();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0) << "every dialog closed";
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"BC_423000_up"});
    ASSERT_TRUE(server.waitForReceived("build.upgrade", 5000));
    // Waits until the controller has no current job as well, so the building's state below is the
    // one after the reply.
    ASSERT_TRUE(pumpUntil([] { return idle() && HVRBuildingController::getInstance()->getCurrentJobKey() == 0; }));
    const std::vector<json> frames = framesOf("build.upgrade");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["params"].value("uuid", ""), "b-6");
    EXPECT_EQ(data()->buildings[kBarracks].state, FUN_BUILD_UPGRADING);
}

TEST_F(UpgradeDialogRoadTest, WithTheUpgradeDialogClosedUnderItTheConfirmationCallsNothing) {
    // Holds a reference of its own, so the confirmation can still be pressed whatever happens to
    // the dialogs around it.
    HVRSafeObject<HVRBuyResConfirmDlg> confirm(openConfirmation());
    ASSERT_TRUE(confirm);
    dialogs()->removeDialog(upgrade, false);
    // Lets the removal run to its end, so that the upgrade dialog is really gone when the button
    // is pressed.
    pumpFrames(60);
    confirm->keyPressedBtnOk();
    // Gives a request sent by mistake time to appear before the frames are checked.
    pumpFrames(30);
    EXPECT_TRUE(framesOf("build.upgrade").empty());
    EXPECT_TRUE(posts.objectsOf(notice::kGuideIndexChange).empty());
    EXPECT_EQ(data()->buildings[kBarracks].state, FUN_BUILD_IDLE);
}

}  // namespace
