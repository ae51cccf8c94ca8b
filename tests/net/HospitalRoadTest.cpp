/*
 * Drives the hospital's healing and dismissal from the dialogs' own click handlers to the frames
 * the server receives, then on to the wounded counts and screens the reply leaves behind. Each
 * test sets the stock or the wounded, scripts the reply before the click that triggers it, opens
 * the dialog and pumps until the frame has arrived and the connection is idle. The wounded entry
 * "107001" in data()->treats is the state shared by the setup, the dialogs and the checks. Dialogs
 * stay with the dialog controller, so TearDown empties it before the fixture beneath goes down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "controller/HVRDialogController.h"
#include "hospital/HospitalData.h"
#include "net/CityRoadFixture.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/dialog/hospital/HVRFireSoldierDlg.h"
#include "view/dialog/hospital/HVRHospitalDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// The healing and the dismissal through the real Java client, TCP and the development server,
// with replies scripted per test.
class HospitalRoadTest : public CityRoadFixture {
protected:
    HospitalRoadTest() : CityRoadFixture("n107001=Rifleman\n", nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->goldByTimeTable.cdGold = {{"k1", 60.f}, {"k2", 0.f}};
        hospital_data::putHospital(1000);
        hospital_data::putWounded("107001", 120);
        hospital_data::putHealQueue();
        // Observed before a dialog opens, so log.names holds the healing's posts in the order they
        // were sent.
        for (const char* name : {notice::kArmyNumChange, notice::kTroopsChange, notice::kGoToHealthing}) observe(name);
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        CityRoadFixture::TearDown();
    }

    // Returns null when the dialog cannot be created, which the tests catch with ASSERT_NE. The
    // step after adding it gives the dialog one frame before a test clicks in it.
    HVRHospitalDlg* openHospital() {
        HVRHospitalDlg* dialog = HVRHospitalDlg::create(data()->buildings.at(hospital_data::kHospitalKey));
        if (!dialog) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(dialog, true);
        step();
        return dialog;
    }
    // The cure reply of the server's healing queue for 120 s from now.
    static json cureReply() {
        // Times go out in milliseconds. kNow is widened to int64_t before the multiplication,
        // because seconds since the epoch times 1000 do not fit in 32 bits. "finish" and the
        // queue's "updateTime" are the same instant, 1200000 above "startTime", and the queue id
        // must be the one putHealQueue set up.
        return {{"finish", (int64_t{kNow} + 1200) * 1000},
                {"food", "100"},
                {"queue", {{"qid", std::to_string(hospital_data::kHealQueueId)}, {"type", "3"}, {"uuid", "q-h1"},
                           {"startTime", int64_t{kNow} * 1000}, {"updateTime", (int64_t{kNow} + 1200) * 1000}}}};
    }
    // The notifications of the healing seen, in order.
    std::vector<std::string> healingPosts() const {
        std::vector<std::string> seen;
        // The log may hold other names too, so only these three are kept. Their relative order is
        // untouched, which lets the test compare the whole sequence.
        for (const std::string& name : log.names)
            if (name == notice::kArmyNumChange || name == notice::kTroopsChange || name == notice::kGoToHealthing)
                seen.push_back(name);
        return seen;
    }
};

// Enough of all: "hospital.cure" {type: count, "isBuyRes": 0}; the reply heals, posts the army,
// troops and healing notices in order, and the dialog closes.
TEST_F(HospitalRoadTest, HealingWithEnoughResourcesSendsTheCountsAndTheReplyClosesTheDialog) {
    hospital_data::setStock(100000, 100000);
    server.setReply("hospital.cure", cureReply());
    HVRHospitalDlg* dialog = openHospital();
    ASSERT_NE(dialog, nullptr);
    // The reply takes the dialog off its parent while the test still reads dialog->getParent(), so
    // this reference must keep the object alive until the test ends.
    HVRSafeObject<HVRHospitalDlg> keep(dialog);
    dialog->onAllClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    dialog->onHealthClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(pumpUntil([&] { return !framesOf("hospital.cure").empty() && idle(); }));
    const json params = framesOf("hospital.cure").front().value("params", json::object());
    // The default of -1 turns a missing key into a failed comparison, as neither 120 nor 0 can
    // come from it. The count is all the wounded SetUp put in, picked by onAllClick.
    EXPECT_EQ(params.value("107001", -1), 120);
    EXPECT_EQ(params.value("isBuyRes", -1), 0);
    ASSERT_TRUE(pumpUntil([&] { return dialog->getParent() == nullptr; }));
    EXPECT_EQ(healingPosts(), (std::vector<std::string>{notice::kArmyNumChange, notice::kTroopsChange,
                                                         notice::kGoToHealthing}));
    // The reply moves the whole count from one field to the other: dead goes from 120 to 0 and
    // heal ends at 120.
    EXPECT_EQ(data()->treats.at("107001").dead, 0);
    EXPECT_EQ(data()->treats.at("107001").heal, 120);
}

// Food short: the purchase confirmation opens; its OK sends "isBuyRes" 1. An error reply leaves
// the wounded and keeps the dialog open.
TEST_F(HospitalRoadTest, AShortfallBoughtThroughTheConfirmationSendsIsBuyResOne) {
    // Healing all 120 costs 1200 food, 10 each, so a stock of 400 is 800 short while the second
    // resource is ample.
    hospital_data::setStock(400, 100000);
    server.setReply("hospital.cure", {{"errorCode", "E100001"}});
    HVRHospitalDlg* dialog = openHospital();
    ASSERT_NE(dialog, nullptr);
    HVRSafeObject<HVRHospitalDlg> keep(dialog);
    dialog->onAllClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);  // 1200 food
    dialog->onHealthClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* confirm = dynamic_cast<HVRBuyResConfirmDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(confirm, nullptr);
    // Nothing may be sent while the confirmation is open; the request leaves only after its OK.
    EXPECT_TRUE(framesOf("hospital.cure").empty());
    confirm->keyPressedBtnOk();
    ASSERT_TRUE(pumpUntil([&] { return !framesOf("hospital.cure").empty() && idle(); }));
    const json params = framesOf("hospital.cure").front().value("params", json::object());
    EXPECT_EQ(params.value("107001", -1), 120);
    EXPECT_EQ(params.value("isBuyRes", -1), 1);
    // One more frame, so that a dialog about to close would have done so before its parent is
    // checked.
    step();
    EXPECT_EQ(data()->treats.at("107001").dead, 120);
    EXPECT_NE(dialog->getParent(), nullptr);
    EXPECT_EQ(data()->treats.at("107001").treatNum, 0);
}

// Dismissing 100 of 250: "hospital.fire" {id, num}; the reply's "dead" 150 is the entry's count.
TEST_F(HospitalRoadTest, TheDismissalsReplySetsTheWounded) {
    // Replaces the 120 from SetUp, so that dismissing 100 leaves the 150 the reply names. "dead"
    // is a total and not an amount to take off: subtracting it would give 250 - 150 = 100.
    data()->treats.at("107001").dead = 250;
    server.setReply("hospital.fire", {{"hospital", json::array({{{"id", "107001"}, {"dead", "150"}}})}});
    HVRHospitalDlg* hospital = openHospital();
    ASSERT_NE(hospital, nullptr);
    HVRFireSoldierDlg* dialog = HVRFireSoldierDlg::create("107001");
    ASSERT_NE(dialog, nullptr);
    HVRDialogController::getInstance()->addDialog(dialog, false, false);
    step();
    dialog->setNum(100);
    dialog->goToDismissAction();
    ASSERT_TRUE(pumpUntil([&] { return !framesOf("hospital.fire").empty() && idle(); }));
    const json params = framesOf("hospital.fire").front().value("params", json::object());
    EXPECT_EQ(params.value("id", std::string()), "107001");
    EXPECT_EQ(params.value("num", -1), 100);
    ASSERT_TRUE(pumpUntil([] { return data()->treats.at("107001").dead == 150; }));
    // The list gets a frame to follow the new count. The type still has 150 wounded, so its row
    // must remain.
    step();
    ASSERT_EQ(hospital->getShownIds(), std::vector<std::string>{"107001"});
    EXPECT_NE(hospital->getMember("m_troopText"), nullptr);
}

}  // namespace
