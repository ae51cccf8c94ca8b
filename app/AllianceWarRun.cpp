// The alliance war list in the world against a scripted "alliance.team.ls" (a rally of ours, a
// single march against us and a monster siege): each row's panel, battle type, head slots and
// countdown, as one text for the world's marches line.

#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "model/HVRAllianceTeamInfo.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/alliance/HVRAllianceWarCell.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

std::string warMs(int seconds) {
    return std::to_string((static_cast<int64_t>(HVRGlobalData::shared()->getTimeStamp()) + seconds) * 1000);
}

const char* panelOf(const HVRAllianceWarCell* row) {
    if (row->getTerritoryNode() && row->getTerritoryNode()->isVisible()) return "territory";
    if (row->getTeamNode() && row->getTeamNode()->isVisible()) return "rally";
    if (row->getSignNode() && row->getSignNode()->isVisible()) return "march";
    return "none";
}

size_t slotsOf(Node* heads) { return heads ? heads->getChildrenCount() : 0; }

}  // namespace

std::string runAllianceWar(DevServer& server, float interval) {
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    const std::string alliance = player.getAllianceId();
    if (alliance.empty()) player.setAllianceId("dev-alliance");
    const json member = {{"uid", player.uid}, {"pic", "g010"}, {"arrivalTime", warMs(-30)}};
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
    for (int i = 0; i < 3000 && list->isLoading(); ++i) {
        Director::getInstance()->mainLoop(interval);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string line = "alliance war list (\"alliance.team.ls\"): " + std::to_string(list->getAllList()->count()) +
                       " fights, tab " + std::to_string(list->getTab());
    // Each tab's rows in turn: the fights, then the sieges.
    for (int tab = 0; tab < 2; ++tab) {
        if (tab == 0)
            list->onClickTab1();
        else
            list->onClickTab2();
        for (ssize_t i = 0; i < static_cast<ssize_t>(list->getShowList()->count()); ++i) {
            auto* row = dynamic_cast<HVRAllianceWarCell*>(list->getTableView()->cellAtIndex(i));
            if (!row || !row->getRecord()) continue;
            const bool rally = row->getRecord()->getBattleType() >= 2;
            HVRLabel* time = row->getText(rally ? "m_teamTimeTxt" : "m_sTimeTxt");
            line += std::string("; ") + panelOf(row) + " type " + std::to_string(row->getRecord()->getBattleType()) +
                    " slots " + std::to_string(slotsOf(rally ? row->getTeamHeadNode(1) : row->getHead(1))) + "/" +
                    std::to_string(slotsOf(rally ? row->getTeamHeadNode(2) : row->getHead(2))) + " " +
                    (time ? time->getString() : "");
        }
    }
    HVRDialogController::getInstance()->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
    if (alliance.empty()) player.setAllianceId("");
    return line;
}
