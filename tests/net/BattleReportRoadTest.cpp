/*
 * Asks for a mail battle report and checks what becomes of the reply: a good one fills the battle
 * object manager and switches to the replay scene, while an error or a refused report leaves the
 * scene as it was and the attacker and report text empty. The reply is handled while frames are
 * pumped, so the tests wait for the network to be idle and then read the singletons. The GM flag
 * decides whether a request goes out at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "net/CityRoadFixture.h"
#include "scene/battle/HVRBattleManager.h"
#include "scene/battle/HVRBattleObjectManager.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// The mail replay through the real Java client, TCP and the development server, whose fixture
// answers "fight.report" with a report of "Tester" against "Raider".
class BattleReportRoadTest : public CityRoadFixture {
protected:
    BattleReportRoadTest() : CityRoadFixture(nullptr, nullptr) {}

    // Both battle managers are singletons, so they are purged first; otherwise a report left by an
    // earlier test could spoil the checks for a null attacker and an empty text. The GM flag is
    // raised because without it nothing is sent.
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRBattleManager::purgeData();
        HVRBattleObjectManager::purgeData();
        HVRDialogController::getInstance();
        data()->playerInfo.gmFlag = 1;
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        step(1.0f / 60, 2);
        CityRoadFixture::TearDown();
    }
    static int sceneId() { return HVRSceneController::getInstance()->getCurrentSceneId(); }
    static HVRBattleObjectManager* battle() { return HVRBattleObjectManager::shared(); }
    // An empty result covers both no dialog and a dialog of another class.
    std::string shownNotice() const {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
};

// A GM account's request carries the report's uid; the fixture report is parsed and the replay scene
// follows.
TEST_F(BattleReportRoadTest, TheFixtureReportIsParsedAndTheReplayStarts) {
    HVRBattleManager::shared()->mailFightReport("report-7");
    ASSERT_TRUE(pumpUntil([&] { return idle() && sceneId() == 2; }));
    const std::vector<json> frames = framesOf("fight.report");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["params"].value("reportUid", ""), "report-7");
    ASSERT_NE(battle()->getAttacker(), nullptr);
    ASSERT_NE(battle()->getDefender(), nullptr);
    EXPECT_EQ(battle()->getAttacker()->getPlayername(), "Tester");
    EXPECT_EQ(battle()->getDefender()->getPlayername(), "Raider");
    EXPECT_EQ(battle()->getAttacker()->getMember()->count(), 2u);
    EXPECT_EQ(battle()->getWinside(), 0);
    EXPECT_EQ(battle()->getMaxRound(), 8);
    EXPECT_EQ(battle()->getBattleSequences()->count(), 10u);
    EXPECT_FALSE(HVRBattleManager::shared()->getReportText().empty());
}

// An error reply, or a report reaching round 5000, starts no replay and keeps no report; an account
// that is not GM sends nothing.
TEST_F(BattleReportRoadTest, AnErrorOrARefusedReportStartsNoReplay) {
    const int before = sceneId();
    const struct {
        json params;
        std::string notice;
    } cases[] = {
        {{{"errorCode", "E100001"}}, ""},
        {{{"report", R"({"attacker": {}, "defender": {}, "battlereport": {"maxRound": 5000}})"}},
         HVRBattleManager::kNoReportText},
    };
    // Frames from earlier cases stay in framesOf, so the wait is for the running total: 1, then 2.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params.dump());
        // A notice left from the case before could otherwise satisfy shownNotice().
        HVRDialogController::getInstance()->removeAllDialog();
        server.setReply("fight.report", c.params);
        HVRBattleManager::shared()->mailFightReport("report-8");
        ++sent;
        ASSERT_TRUE(pumpUntil([&] { return idle() && framesOf("fight.report").size() == sent; }));
        // Nothing marks a replay that doesn't start, so ten more frames give a wrong scene change
        // time to show.
        step(1.0f / 60, 10);
        EXPECT_EQ(sceneId(), before);
        EXPECT_EQ(battle()->getAttacker(), nullptr);
        EXPECT_TRUE(HVRBattleManager::shared()->getReportText().empty());
        if (!c.notice.empty()) {
            EXPECT_EQ(shownNotice(), c.notice);
        }
    }
    // With the flag down the total must stay at 2 after half a second of frames.
    data()->playerInfo.gmFlag = 0;
    HVRBattleManager::shared()->mailFightReport("report-9");
    step(1.0f / 60, 30);
    EXPECT_EQ(framesOf("fight.report").size(), sent);
}

}  // namespace
