/*
 * Clicks the go-home button of a reinforcement's detail dialog and checks the request it sends and
 * what the reply does to the stored record and the open dialogs. The tests put records straight
 * into the HVREnemyInfoController singleton, open the detail for one of them, click, and pump
 * frames until the request is recorded and the connection idle. An agreed return removes the
 * record and brings up a list, while a refused one leaves records and detail as they were. The
 * controller outlives a test, so its data is purged before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "net/CityRoadFixture.h"
#include "view/dialog/HVREnemyInfoDetail2Dlg.h"
#include "view/dialog/building/HVREnemyInfoListDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kTower = 417000001;

// Sending a stationed reinforcement home from the march detail, through the real Java client, TCP
// and the development server, which answers "al.ref.return" as each test scripts it.
class WatchtowerRoadTest : public CityRoadFixture {
protected:
    WatchtowerRoadTest() : CityRoadFixture(nullptr, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVREnemyInfoController::purgeData();
        HVRFunBuildInfo& tower = data()->buildings[kTower];
        tower.key = kTower;
        tower.itemId = tower.type = 417000;
        tower.level = 3;
        tower.paraTexts[1] = "1;3";
    }
    // The dialogs go first and get two frames to finish closing while the records and the fixture
    // still exist.
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        HVREnemyInfoController::purgeData();
        CityRoadFixture::TearDown();
    }

    static void addReinforcement(const std::string& uuid, int type, const std::string& team) {
        Dictionary* dict = Dictionary::create();
        dict->setObject(String::create(uuid), "uuid");
        dict->setObject(Integer::create(type), "type");
        dict->setObject(Integer::create(1), "defType");
        dict->setObject(String::create(team), "teamId");
        // "et" is in milliseconds, hence the factor 1000, while arrivalTime below is in seconds.
        // The sum is made in double so that the multiplication cannot overflow an integer.
        dict->setObject(Double::create((double{kNow} + 100000) * 1000), "et");
        HVREnemyInfoController::getInstance()->pushEnemyData(dict);
        // The record exists only after the push, so the lookup by uuid has to come second.
        HVREnemyInfoController::getInstance()->getEnemyInfo(uuid)->arrivalTime = kNow + 600;
    }
    HVREnemyInfoDetail2Dlg* openDetail(const std::string& uuid, int kind) {
        HVREnemyInfoDetail2Dlg* detail = HVREnemyInfoDetail2Dlg::create(uuid, kTower, kind);
        if (detail) HVRDialogController::getInstance()->addDialogInView(detail, true, false, false);
        pumpFrames(2);
        return detail;
    }
    // Finds the list by its dynamic type among the open dialogs; null means that none is open.
    static HVREnemyInfoListDlg* openList() {
        for (HVRBaseDialog* dialog : HVRDialogController::getInstance()->getOpenDialogs())
            if (auto* list = dynamic_cast<HVREnemyInfoListDlg*>(dialog)) return list;
        return nullptr;
    }
};

TEST_F(WatchtowerRoadTest, GoingHomeNamesTheTeamOfARallysMemberOnly) {
    struct Case {
        int kind;
        bool withTeam;
    };
    // Recorded frames add up over the rounds, so round n waits for n of them: one for "ref-1", two
    // for "ref-2".
    int n = 0;
    for (const Case& c : {Case{5, true}, Case{7, false}}) {
        SCOPED_TRACE(c.kind);
        const std::string uuid = "ref-" + std::to_string(++n);
        addReinforcement(uuid, c.kind, "team-9");
        HVREnemyInfoDetail2Dlg* detail = openDetail(uuid, c.kind);
        ASSERT_NE(detail, nullptr);
        EXPECT_TRUE(detail->getGoHomeBtn()->isVisible());
        detail->onGoHomeClick();
        ASSERT_TRUE(pumpUntil([&] { return framesOf("al.ref.return").size() == static_cast<size_t>(n) && idle(); }));
        const json params = framesOf("al.ref.return").back()["params"];
        EXPECT_EQ(params.value("uuid", ""), uuid);
        // Both records carry "team-9", so its absence for kind 7 comes from the kind and not from
        // an empty team.
        EXPECT_EQ(params.contains("teamId"), c.withTeam);
        if (c.withTeam) {
            EXPECT_EQ(params.value("teamId", ""), "team-9");
        }
        pumpFrames(2);
        EXPECT_EQ(HVREnemyInfoController::getInstance()->getEnemyInfo(uuid), nullptr) << "gone once the server agreed";
        EXPECT_NE(openList(), nullptr) << "a new watchtower list";
        // A list left open here would satisfy the next round's openList() check.
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(WatchtowerRoadTest, ARefusedGoHomeKeepsTheRecordAndTheDetail) {
    ASSERT_TRUE(server.useScriptedError("al.ref.return", true));
    addReinforcement("ref-1", 5, "team-9");
    addReinforcement("ref-2", 7, "");
    HVREnemyInfoDetail2Dlg* detail = openDetail("ref-1", 5);
    ASSERT_NE(detail, nullptr);
    detail->onGoHomeClick();
    // Before the reply the record is still there.
    EXPECT_NE(HVREnemyInfoController::getInstance()->getEnemyInfo("ref-1"), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return framesOf("al.ref.return").size() == 1 && idle(); }));
    pumpFrames(2);
    const auto& list = HVREnemyInfoController::getInstance()->getList();
    ASSERT_EQ(list.size(), 2u) << "the row stays";
    EXPECT_EQ(list[0]->uuid, "ref-1");
    EXPECT_EQ(list[1]->uuid, "ref-2");
    const auto open = HVRDialogController::getInstance()->getOpenDialogs();
    // Only the pointer's value is compared, so the check stays valid even if the dialog has been
    // destroyed.
    EXPECT_NE(std::find(open.begin(), open.end(), detail), open.end()) << "the detail stays open";
    EXPECT_EQ(openList(), nullptr);
}

}  // namespace
