/*
 * Tests built on this fixture send ranking commands to the server and read the lists that land in
 * the shared global data. SetUp fills in the player and subscribes `posts` to the three ranking
 * notices before the test body runs, so posts caused by its commands are recorded. A command goes
 * through sendAndSettle, which counts the frames already sent under its name, sends it, and steps
 * the game until one more has appeared and the session is idle. The row helpers then turn the
 * engine arrays into plain vectors that one assertion can compare.
 */
#pragma once

// The ranking lists against the development server through the real Java client: a logged-in
// session on the suite's text table, the player "Tester" (uid 10001), the rankings emptied.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRRankNotifications.h"
#include "command/CommandBase.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "model/HVRAllianceRankInfo.h"
#include "model/HVREquipmentRankInfo.h"
#include "model/HVRPlayerRankInfo.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"

inline const char* const kRankTexts =
    "E100001=Something went wrong\n"
    "100001=Thing\n"
    "102163=Power\n"
    "105403=Leader: \n"
    "108100=Ranking\n"
    "108101=Player\n"
    "108102=Alliance\n"
    "108103=Power\n"
    "108104=Your place{0}\n"
    "108105=You are in no alliance\n"
    "108106=How rankings work\n"
    "108108=Honour\n"
    "108109=Kills\n"
    "108110=Buildings\n"
    "108112=Level\n"
    "108596=Alliance: {0}\n"
    "108634=Level\n"
    "115825=Name\n"
    "31000001=Honour\n";

inline const char* const kRankDatabase =
    "<Database>"
    "<Group name=\"goods\">"
    "<ItemSpec id=\"500100\" name=\"hero_eq\" des=\"hero_eq_des\" icon=\"heq\" color=\"3\" heroLevelLimit=\"10\"/>"
    "</Group>"
    "</Database>";

class RankFixture : public CityRoadFixture {
protected:
    RankFixture() : CityRoadFixture(kRankTexts, kRankDatabase) {}

    // The lists come through the Java client, slow on a loaded machine: waits go by the clock.
    bool waitFor(const std::string& cmd, size_t count) {
        // Both conditions are needed: the frame count shows that the command went out, idle() that
        // the session has finished with it.
        const bool done = pumpUntilDelivered([&] { return framesOf(cmd).size() >= count && idle(); });
        pumpFrames(2);
        return done;
    }

    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->playerInfo.uid = "10001";
        data()->playerInfo.name = "Tester";
        posts.observe(notice::kServerRank);
        posts.observe(notice::kAllianceRank);
        posts.observe(notice::kEquipmentRankUpdate);
    }
    void TearDown() override {
        // Dialogs and hint cards go first, while the session they were opened in still stands.
        closeNotices();
        CityRoadFixture::TearDown();
    }

    static HVRRankListInfo& ranks() { return data()->rankList; }
    static bool spinnerShown() { return HVRGameController::getInstance()->getWaitView() != nullptr; }
    // The text of the one-button notice on top; empty when none.
    static std::string shownNotice() {
        // The cast gives null both for no dialog and for a dialog of another type, so an empty
        // string can mean either, or a notice without a label.
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    static void closeNotices() {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
    }

    // Sends the command and steps frames until its reply was handled.
    void sendAndSettle(CommandBase* command) {
        // The name is copied because sendAndRelease gives the command up: the pointer must not be
        // used after that call.
        const std::string name = command->getCommand();
        const size_t before = framesOf(name).size();
        command->sendAndRelease();
        // A failed ASSERT leaves only this helper. The calling test goes on to its next line, so
        // expectations there may fail as well.
        ASSERT_TRUE(waitFor(name, before + 1)) << name;
    }

    template <typename Row>
    static std::vector<Row*> rowsOf(engine::Array* list) {
        std::vector<Row*> rows;
        // A row of another type stays in the result as a null pointer, so size and positions still
        // match the list.
        for (engine::Ref* row : *list) rows.push_back(dynamic_cast<Row*>(row));
        return rows;
    }
    static std::vector<std::string> playerNames() {
        std::vector<std::string> names;
        for (HVRPlayerRankInfo* row : rowsOf<HVRPlayerRankInfo>(ranks().playerRanks.get())) names.push_back(row->name);
        return names;
    }
    static std::vector<std::string> allianceNames() {
        std::vector<std::string> names;
        for (HVRAllianceRankInfo* row : rowsOf<HVRAllianceRankInfo>(ranks().allianceRanks.get()))
            names.push_back(row->allianceName);
        return names;
    }
    static std::vector<int> equipPowers(engine::Array* list) {
        std::vector<int> powers;
        for (HVREquipmentRankInfo* row : rowsOf<HVREquipmentRankInfo>(list)) powers.push_back(row->power);
        return powers;
    }

    PostLog posts;
};
