/*
 * Opens the march dialog on chosen tiles, clicks its button and checks what reaches the
 * development server and what the dialog does with the answer. A march goes out either directly or
 * after a check request whose reply decides whether the march follows, a notice asks first, or the
 * dialog closes. Replies, scripted errors and silence are set on the server before the click.
 * Requests are then read back from the server's record, while dialogs and stamina are read from
 * shared controllers, which SetUp and TearDown reset around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRTroopsController.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRMarchDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Numbers tiles row by row from 1, with 1201 tiles to a row: (0, 0) gives 1, and (40, 40) gives 40
// + 48040 + 1 = 48081.
constexpr uint32_t sendTile(int x, int y) { return static_cast<uint32_t>(x + y * 1201 + 1); }

// The march dialog's sends through the real Java client, TCP and the development server, outside
// the world scene: the direct "world.march" and the "world.march.check" before it.
class MarchSendRoadTest : public CityRoadFixture {
protected:
    // kTexts can be handed to the base constructor because it is a static constant; an ordinary
    // member would not be initialised yet.
    MarchSendRoadTest() : CityRoadFixture(kTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->soldiers.clear();
        data()->heroes.clear();
        data()->playerInfo.zombieBattleWin = 1;
        data()->marchGeneralMax = 50;
        HVRTroopsController::purgeData();
        HVRBuildingController::getInstance()->buildingBase[4] = 5000;
        HVRHeroInfo& general = data()->heroes["300001"];
        general.heroId = "300001";
        general.heroStatus = 2;
        // Two kinds of soldier with 2000 free each, 4000 in all, so a troop limit below that
        // forces the fill to choose between them.
        for (const char* id : {"107001", "107102"}) {
            HVRArmyInfo& army = data()->soldiers[id];
            army.id = id;
            army.free = 2000;
            army.load = 1;
            army.speed = 100;
        }
        world()->setOwnCityPoint(Vec2(10, 20));
        // An empty table matters to the tests: those that expect a check for an empty tile enter
        // that tile here first, and the direct marches use tiles without an entry.
        world()->cityTable.clear();
        world()->marchs.clear();
        world()->staminaValue = 50;
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        // The selection is static and outlives the dialog, so it would otherwise carry over into
        // the next test.
        HVRMarchDlg::selectedGeneralId().clear();
        CityRoadFixture::TearDown();
    }

    static HVRWorldController* world() { return HVRWorldController::getInstance(); }
    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    // Gives null when the dialog on top after three frames is not a march dialog, so callers
    // assert the result before they click.
    HVRMarchDlg* open(uint32_t target, int marchType, int troopLimit) {
        world()->openMarchDeploy(target, 1, troopLimit, marchType, -1, "", 0);
        pumpFrames(3);
        return dynamic_cast<HVRMarchDlg*>(dialogs()->getCurrentDialog());
    }
    // The message of the newest open notice, empty when none.
    static std::string shownMessage() {
        // A dynamic_cast of null gives null, so having no dialog at all and having another kind on
        // top both end in the empty string.
        auto* notice = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        return notice && notice->getMessageLabel() ? notice->getMessageLabel()->getString() : std::string();
    }
    // Compares addresses only and never looks inside the dialog, so it can be asked about one that
    // has already closed.
    static bool isOpen(HVRBaseDialog* dialog) {
        for (HVRBaseDialog* open : dialogs()->getOpenDialogs())
            if (open == dialog) return true;
        return false;
    }
    // Waits through the network time-out.
    void timeOut(const char* cmd) {
        ASSERT_TRUE(server.waitForReceived(cmd, 5000));
        HVRClock::advanceMonotonic(61);
        ASSERT_TRUE(pumpUntil(idle));
        pumpFrames(3);
    }

    static constexpr const char* kTexts =
        "101438=Break your shield?\nE100088=The server could not be reached.\n108896=Taken\n";
};

TEST_F(MarchSendRoadTest, AReinforcementGoesDirectlyWithItsLineUpAndNoRallyFields) {
    // The limit of 3800 is under the 4000 free soldiers: 107102 gives all its 2000, which leaves
    // 1800 for 107001.
    HVRSafeObject<HVRMarchDlg> dialog(open(sendTile(40, 40), 7, 3800));
    ASSERT_TRUE(dialog);
    dialog->onClickMarchBtn();
    ASSERT_TRUE(server.waitForReceived("world.march", 5000));
    ASSERT_TRUE(pumpUntil(idle));
    const std::vector<json> frames = framesOf("world.march");
    ASSERT_EQ(frames.size(), 1u);
    const json& params = frames[0]["params"];
    EXPECT_EQ(params["point"], sendTile(40, 40));
    EXPECT_EQ(params["type"], 7);
    EXPECT_EQ(params["ownerFlag"], 1);
    // The quick fill: the higher tier first, up to the troop limit.
    EXPECT_EQ(params["soldiers"], (json{{"107102", 2000}, {"107001", 1800}}));
    EXPECT_EQ(params["generals"], json::array());
    EXPECT_EQ(params["altarHeroId"], "300001");
    EXPECT_FALSE(params.contains("ept"));
    EXPECT_FALSE(params.contains("wtIndex"));
    EXPECT_FALSE(params.contains("team"));
    EXPECT_TRUE(framesOf("world.march.check").empty());
    // The reply: every dialog closes and the world opens.
    EXPECT_FALSE(isOpen(dialog.get()));
}

TEST_F(MarchSendRoadTest, AnEmptyTileIsCheckedFirstAndTheCheckDecidesWhatFollows) {
    const uint32_t empty = sendTile(41, 40);
    struct Case {
        const char* name;
        json reply;          ///< the check's reply; null: the scripted error "108896"
        const char* notice;  ///< the notice it asks, empty for none
        bool marched;
        bool dialogStays;
    };
    // The flag arrives as text. "true" holds the march back and asks the player, while "yes" is
    // not taken as true, so the march goes out as if the flag were absent.
    const Case cases[] = {
        {"a plain pass", json::object(), "", true, false},
        {"the shield must break", {{"needBreakShield", "true"}}, "Break your shield?", false, true},
        {"not a boolean", {{"needBreakShield", "yes"}}, "", true, false},
        {"refused with 108896", nullptr, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's record grows through the whole loop, so each case compares with the counts
        // it started from.
        const size_t checksBefore = framesOf("world.march.check").size();
        const size_t marchesBefore = framesOf("world.march").size();
        // The shield case leaves its dialog and notice open; without this the next case would
        // start with them still there.
        dialogs()->removeAllDialog();
        world()->cityTable[empty].setInfo(empty);
        world()->cityTable[empty].cityType = WORLD_CITY_EMPTY;
        world()->marchTargetKind = 0;
        if (c.reply.is_null()) {
            server.useScriptedError("world.march.check", true);
        } else {
            // A scripted error stays on until it is switched off, and the reply set on the next
            // line is meant to be the one that is sent.
            server.useScriptedError("world.march.check", false);
            server.setReply("world.march.check", c.reply);
        }
        HVRSafeObject<HVRMarchDlg> dialog(open(empty, 0, 0));
        ASSERT_TRUE(dialog);
                dialog->onClickMarchBtn();
        // Both conditions are needed: the count shows that the check reached the server, and idle
        // shows that the client is done with it.
        ASSERT_TRUE(pumpUntil([&] { return framesOf("world.march.check").size() > checksBefore && idle(); }));
        pumpFrames(3);
        const std::vector<json> checks = framesOf("world.march.check");
        ASSERT_EQ(checks.size(), checksBefore + 1);
        EXPECT_EQ(checks.back()["params"]["point"], empty);
        EXPECT_EQ(checks.back()["params"]["cityType"], 0);
        EXPECT_EQ(checks.back()["params"]["wantToFight"], 0);
        // The march is a second request, sent only once the check's reply is in, so it gets a wait
        // of its own. Cases without a march skip the wait, which could only run out.
        if (c.marched) {
            ASSERT_TRUE(pumpUntil([&] { return framesOf("world.march").size() > marchesBefore && idle(); }));
        }
        EXPECT_EQ(framesOf("world.march").size(), marchesBefore + (c.marched ? 1u : 0u));
        // For 108896 the text table does hold "Taken", yet no notice is expected: the refusal just
        // closes the dialog.
        EXPECT_EQ(shownMessage(), c.notice);
        EXPECT_EQ(isOpen(dialog.get()), c.dialogStays);
    }
    server.useScriptedError("world.march.check", false);
}

TEST_F(MarchSendRoadTest, ACheckThatTimesOutSendsNothingAndGivesTheButtonBack) {
    const uint32_t empty = sendTile(42, 40);
    world()->cityTable[empty].setInfo(empty);
    world()->marchTargetKind = 0;
    // Set before the click, so that the check is received but never answered.
    server.setSilent("world.march.check", true);
    HVRSafeObject<HVRMarchDlg> dialog(open(empty, 0, 0));
    ASSERT_TRUE(dialog);
    dialog->onClickMarchBtn();
    timeOut("world.march.check");
    server.setSilent("world.march.check", false);
    EXPECT_TRUE(framesOf("world.march").empty());
    EXPECT_EQ(shownMessage(), "The server could not be reached.");
    EXPECT_TRUE(isOpen(dialog.get()));
    EXPECT_TRUE(dialog->getMarchButton()->isEnabled());
}

TEST_F(MarchSendRoadTest, ADirectMarchThatTimesOutKeepsTheDialogAndTheStamina) {
    const uint32_t boss = sendTile(43, 40);
    data()->worldConfig.bossDecr = 20;
    server.setSilent("world.march", true);
    // Called directly because open() passes 0 as the last argument and this march needs 15 there.
    world()->openMarchDeploy(boss, 1, 0, 0, -1, "", 15);
    pumpFrames(3);
    HVRSafeObject<HVRMarchDlg> dialog(dynamic_cast<HVRMarchDlg*>(dialogs()->getCurrentDialog()));
    ASSERT_TRUE(dialog);
    dialog->onClickMarchBtn();
    // Read straight after the click with no frame in between: the button is locked by the click
    // itself, so a second click cannot send the march twice.
    EXPECT_FALSE(dialog->getMarchButton()->isEnabled()) << "while it is on its way";
    timeOut("world.march");
    server.setSilent("world.march", false);
    EXPECT_TRUE(isOpen(dialog.get()));
    // Still the 50 from SetUp: a march that got no answer must not cost stamina.
    EXPECT_EQ(world()->staminaValue, 50);
    EXPECT_TRUE(dialog->getMarchButton()->isEnabled());
}

TEST_F(MarchSendRoadTest, ADirectMarchRefusedByTheServerGivesTheButtonBack) {
    server.useScriptedError("world.march", true);
    HVRSafeObject<HVRMarchDlg> dialog(open(sendTile(44, 40), 0, 0));
    ASSERT_TRUE(dialog);
    dialog->onClickMarchBtn();
    ASSERT_TRUE(server.waitForReceived("world.march", 5000));
    ASSERT_TRUE(pumpUntil(idle));
    // The network can be idle before the dialog has dealt with the refusal, so the button gets a
    // wait of its own.
    ASSERT_TRUE(pumpUntil([&] { return dialog->getMarchButton()->isEnabled(); }));
    server.useScriptedError("world.march", false);
    EXPECT_TRUE(isOpen(dialog.get()));
    EXPECT_EQ(world()->staminaValue, 50);
}

}  // namespace
