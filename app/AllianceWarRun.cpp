// The alliance war list in the world against a scripted "alliance.team.ls" (a rally of ours, a
// single march against us and a monster siege): each row's panel, battle type, head slots and
// countdown, then the detail of our rally with its rows, open slots and countdown, as one text for
// the world's marches line.

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "model/HVRAllianceTeamInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRYuanJunInfo.h"
#include "view/dialog/alliance/HVRAllianceWarCell.h"
#include "view/dialog/alliance/HVRAllianceWarDetailDlg.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// The time in milliseconds as text, seconds from now, negative for the past: at a clock of 1000,
// 90 gives "1090000" and -30 gives "970000". The cast comes before the sum and the product because
// present-day seconds times 1000 do not fit 32 bits.
std::string warMs(int seconds) {
    return std::to_string((static_cast<int64_t>(HVRGlobalData::shared()->getTimeStamp()) + seconds) * 1000);
}

// The first visible panel wins, in the order territory, rally, march; a row lacking one of the
// nodes falls through to the next test, and "none" means that no panel is shown.
const char* panelOf(const HVRAllianceWarCell* row) {
    if (row->getTerritoryNode() && row->getTerritoryNode()->isVisible()) return "territory";
    if (row->getTeamNode() && row->getTeamNode()->isVisible()) return "rally";
    if (row->getSignNode() && row->getSignNode()->isVisible()) return "march";
    return "none";
}

// A missing head node counts as zero slots, so a row without that side still prints a number.
size_t slotsOf(Node* heads) { return heads ? heads->getChildrenCount() : 0; }

// The detail of the list's first own rally, opened as its row opens it: its rows by kind (members,
// open slots, the closing row) and its countdown.
std::string rallyDetail(HVRAllianceWarDlg* list, float interval) {
    // Searches the full list rather than the rows of the open tab, since the caller leaves the
    // second tab selected. The body returns at the first fight of battle type 2.
    for (Ref* object : *list->getAllList()) {
        auto* team = dynamic_cast<HVRAllianceTeamInfo*>(object);
        if (!team || team->getBattleType() != 2) continue;
        // The development server's login data set has no rally size: the script's is 5.
        std::array<int, 2>& war = HVRGlobalData::shared()->allianceWar;
        // Copied before the size is lent, because war is a reference into the shared data.
        const std::array<int, 2> kept = war;
        if (war[1] <= 0) war = {10, 5};
        HVRAllianceWarDetailDlg* detail = HVRAllianceWarDetailDlg::create(team);
        // Put back right after the creation and before the null check, so the shared sizes are
        // restored on both paths; just the creation sees the lent 5.
        war = kept;
        if (!detail) return "; rally detail: not made";
        HVRSafeObject<HVRAllianceWarDetailDlg> held(detail);
        HVRDialogController::getInstance()->addDialogInView(detail, true);
        // The detail gets one frame in view before its rows are read.
        Director::getInstance()->mainLoop(interval);
        int members = 0, slots = 0;
        for (Ref* row : *detail->getRows()) {
            // The index doubles as the row's kind: two reserved values mark open slots and the
            // closing row, and other values count as members. The cast is unchecked, so the rows
            // must be HVRYuanJunInfo objects.
            const int kind = static_cast<HVRYuanJunInfo*>(row)->getIndex();
            if (kind == HVRAllianceWarDetailDlg::kOpenSlot)
                ++slots;
            else if (kind != HVRAllianceWarDetailDlg::kClosingRow)
                ++members;
        }
        const double now = HVRGlobalData::shared()->getWorldTime();
        // Until the wait time has passed the countdown runs to it, afterwards to the march time.
        // With the scripted 90 and 300 seconds the rally starts out gathering. The fraction is cut
        // off, so 89.6 left shows as 89.
        const bool gathering = team->getWaitTime() - now > 0;
        const int left = static_cast<int>((gathering ? team->getWaitTime() : team->getMarchTime()) - now);
        // The closing row is in the total but in neither count: one member and four open slots
        // would make 6 rows.
        return "; rally detail " + team->getTeamId() + ": " + std::to_string(detail->getRows()->count()) + " rows (" +
               std::to_string(members) + " members, " + std::to_string(slots) + " open slots of " +
               std::to_string(detail->getCapacity()) + ", the closing row), " + (gathering ? "gathers " : "marches ") +
               CC_SECTOA(left);
    }
    return "; rally detail: no own rally";
}

}  // namespace

std::string runAllianceWar(DevServer& server, float interval) {
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // Kept as a copy so that the exits below can tell a lent id from the player's own and clear
    // just the lent one.
    const std::string alliance = player.getAllianceId();
    if (alliance.empty()) player.setAllianceId("dev-alliance");
    // An arrival 30 seconds in the past, so our one member has already reached the rally.
    const json member = {{"uid", player.uid}, {"pic", "g010"}, {"arrivalTime", warMs(-30)}};
    // The reply is set before the list is created, so it is ready whenever the list asks. Numbers
    // and times go as strings; the single march has no teamId, and the siege is the entry with a
    // monsterCount. The rally's wait ends before its march time, which the detail's countdown
    // relies on.
    server.setReply("alliance.team.ls",
                    {{"list", json::array({{{"teamId", "rally-1"}, {"mySide", "1"}, {"attackUid", player.uid},
                                            {"attackName", player.name}, {"member", json::array({member})},
                                            {"waitTime", warMs(90)}, {"marchTime", warMs(300)}},
                                           {{"mySide", "0"}, {"attackName", "Raider"}, {"marchTime", warMs(120)}},
                                           {{"teamId", "siege-1"}, {"mySide", "0"}, {"monsterCount", "7"},
                                            {"attackUid", "monster1"}, {"marchTime", warMs(600)}}})}});
    HVRAllianceWarDlg* list = HVRAllianceWarDlg::create(0);
    if (!list) {
        if (alliance.empty()) player.setAllianceId("");
        return "alliance war list: not made";
    }
    HVRSafeObject<HVRAllianceWarDlg> held(list);
    HVRDialogController::getInstance()->addDialogInView(list, true);
    // A list that stays loading is not treated as an error: the wait ends and the text is made
    // from whatever rows there are.
    stepUntil(interval, [&] { return !list->isLoading(); });
    // Read before the tab clicks below, so the tab printed is the one the list opened with.
    std::string line = "alliance war list (\"alliance.team.ls\"): " + std::to_string(list->getAllList()->count()) +
                       " fights, tab " + std::to_string(list->getTab());
    // Each tab's rows in turn: the fights, then the sieges.
    for (int tab = 0; tab < 2; ++tab) {
        // The click comes first because the shown list and the table's cells are read for the tab
        // just selected.
        if (tab == 0)
            list->onClickTab1();
        else
            list->onClickTab2();
        // The cast keeps the comparison signed, matching the index that cellAtIndex takes.
        for (ssize_t i = 0; i < static_cast<ssize_t>(list->getShowList()->count()); ++i) {
            auto* row = dynamic_cast<HVRAllianceWarCell*>(list->getTableView()->cellAtIndex(i));
            // An index without a cell, or a cell without a record, adds nothing to the line, so
            // fewer rows than fights may be printed.
            if (!row || !row->getRecord()) continue;
            // Types 2 and up keep their countdown and heads in the team widgets, lower types in
            // the single-march ones; reading the other set would describe a panel that is not in
            // use. Heads 1 and 2 are the two sides, printed as "a/b".
            const bool rally = row->getRecord()->getBattleType() >= 2;
            HVRLabel* time = row->getText(rally ? "m_teamTimeTxt" : "m_sTimeTxt");
            line += std::string("; ") + panelOf(row) + " type " + std::to_string(row->getRecord()->getBattleType()) +
                    " slots " + std::to_string(slotsOf(rally ? row->getTeamHeadNode(1) : row->getHead(1))) + "/" +
                    std::to_string(slotsOf(rally ? row->getTeamHeadNode(2) : row->getHead(2))) + " " +
                    (time ? time->getString() : "");
        }
    }
    // Done while the list is still held, since the rally's record comes from it.
    line += rallyDetail(list, interval);
    HVRDialogController::getInstance()->removeAllDialog();
    // The closing frame runs before the lent alliance id is cleared, so the dialogs go while the
    // id they were opened under still stands.
    Director::getInstance()->mainLoop(interval);
    if (alliance.empty()) player.setAllianceId("");
    return line;
}
