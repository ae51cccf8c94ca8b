// The alliance joined by "al.apply" (the development server's reply carries the alliance): the
// record (uid, tag, name, rank) and the rights of its rank; its home page (header texts, each grid
// cell's kind, text key and badge, the newest event's preview); then left by "al.leave": the reset
// record. The member list of the joined alliance ("al.rank": its groups with online and total
// counts, members two a row, and the four official posts). Lines: the home page, the management
// grid's kinds, the settings cells, the member list, then the joining and leaving.

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "command/AllianceMembershipCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/alliance/HVRAllianceFunDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoMemberDlg.h"

using namespace engine;

namespace {

// Runs frames until the player's membership is as wanted; false when it never came.
bool waitForMembership(bool inAlliance, float interval) {
    return stepUntil(interval, [inAlliance] { return HVRGlobalData::shared()->playerInfo.isInAlliance() == inAlliance; });
}

std::string recordText() {
    const HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    return "uid \"" + alliance.uid + "\", tag \"" + alliance.abbr + "\", name \"" + alliance.name + "\", rank " +
           std::to_string(alliance.rank);
}

// Opens the home page of the joined alliance, waits for its first "al.event" reply and prints it.
void printHomePage(float interval) {
    HVRAllianceInfoDlg* page = HVRAllianceInfoDlg::create(&HVRGlobalData::shared()->playerInfo.allianceInfo);
    if (!page) {
        std::printf("alliance home page: not made\n");
        return;
    }
    HVRDialogController::getInstance()->addDialogInView(page, true, false, false);
    stepUntil(interval, [&] { return !page->isFirstLoad(); });
    std::string line = "alliance home page:";
    for (const char* member : {"m_nameTxt", "m_leaderTxt", "m_powerTxt", "m_membersTxt", "m_language"}) {
        HVRLabel* label = page->getHeaderText(member);
        line += std::string(" \"") + (label ? label->getString() : std::string()) + "\"";
    }
    line += "; grid";
    for (const auto& cell : page->getFunCells())
        line += " " + std::to_string(cell->getFunKind()) + ":" + cell->getTextKey() + "/" + std::to_string(cell->getBadge());
    AllianceEventCell* preview = page->getPreview();
    line += "; newest event: ";
    line += preview && preview->getContentText() ? "\"" + preview->getContentText()->getString() + "\"" : "none";
    if (page->isFirstLoad()) line += " (\"al.event\" not answered)";
    std::printf("%s\n", line.c_str());
}

// The members of the joined alliance as the development server states them for this run.
nlohmann::json memberReply() {
    const std::string self = HVRGlobalData::shared()->playerInfo.uid;
    auto entry = [](const std::string& uid, const char* name, int rank, bool online, const char* power) {
        return nlohmann::json{{"uid", uid},   {"name", name},           {"rank", std::to_string(rank)},
                              {"pic", "g010"}, {"online", online ? "1" : "0"}, {"power", power}};
    };
    return {{"rankName", {{"5", "Warden"}, {"4", "Captains"}, {"3", "Guards"}, {"2", "Scouts"}, {"1", "Recruits"}}},
            {"allianceOffical", {{"2", "u-51"}}},
            {"officalApply", ""},
            {"list", nlohmann::json::array({entry("u-lead", "Aldric", 5, true, "3000000000"),
                                            entry("u-51", "Maelis", 4, true, "2100000"),
                                            entry("u-53", "Orin", 4, false, "2500000"),
                                            entry("u-52", "Tarn", 2, true, "900000"),
                                            entry(self, "Tester", 1, true, "120000")})}};
}

// Opens the member list of the joined alliance with every group open (as a player taps each
// heading), prints its rows and posts in one line, and closes the groups again.
void printMemberList(DevServer& server, float interval) {
    server.setReply("al.rank", memberReply());
    const std::string allianceId = HVRGlobalData::shared()->playerInfo.getAllianceId();
    HVRAllianceInfoMemberDlg* list = HVRAllianceInfoMemberDlg::create(allianceId, false, 0);
    if (!list) {
        std::printf("alliance members: not made\n");
        return;
    }
    HVRDialogController::getInstance()->addDialogInView(list, true);
    stepUntil(interval, [&] { return !list->getMembers().empty(); });
    std::vector<int> opened;
    for (const auto& heading : list->getTitleRows()) {
        if (heading->getOpen()) continue;
        opened.push_back(heading->getRank());
        Dictionary* tap = Dictionary::create();
        tap->setObject(String::create(std::to_string(heading->getRank())), "rank");
        list->updateShowData(tap);
    }
    std::string line = "alliance members (\"al.rank\" of " + allianceId + "):";
    for (const auto& row : list->getTableRows()) {
        if (row.front()->getIsTitle()) {
            line += " | " + row.front()->getAllianceTitle() + " " + std::to_string(row.front()->getappOnlineNum()) + "/" +
                    std::to_string(row.front()->getAppNum());
            continue;
        }
        line += " [";
        for (size_t i = 0; i < row.size(); ++i)
            line += (i ? ", " : "") + row[i]->getName() + (row[i]->getOnline() ? "" : " (off)");
        line += "]";
    }
    line += "; posts:";
    for (int post = 1; post <= 4; ++post) {
        std::string holder = "vacant";
        for (const auto& member : list->getMembers())
            if (!list->getOfficialUids()[post - 1].empty() && member->getUid() == list->getOfficialUids()[post - 1])
                holder = member->getName();
        line += (post > 1 ? ", " : " ") + std::to_string(post) + " " + holder;
    }
    if (list->getMembers().empty()) line += " (\"al.rank\" not answered)";
    std::printf("%s\n", line.c_str());
    for (int rank : opened) {
        Dictionary* tap = Dictionary::create();
        tap->setObject(String::create(std::to_string(rank)), "rank");
        list->updateShowData(tap);
    }
}

// Opens the management grid of the joined alliance and prints the kinds of its buttons (the
// settings' cells follow on the line).
void printManagementGrid() {
    HVRAllianceFunDlg* grid = HVRAllianceFunDlg::create();
    if (!grid) {
        std::printf("alliance management grid: not made; ");
        return;
    }
    HVRDialogController::getInstance()->addDialogInView(grid, true, false, false);
    std::string line = "alliance management grid (rank " +
                       std::to_string(HVRGlobalData::shared()->playerInfo.allianceInfo.rank) + "): kinds";
    for (int kind : grid->getButtonKinds())
        line += " " + std::to_string(kind) + ":" + AllianceFunBtnCell::textKeyOf(kind);
    line += "; " + std::to_string(grid->numberOfCellsInTableView(grid->getGrid())) + " rows; ";
    std::printf("%s", line.c_str());
}

}  // namespace

// The settings screen's cells for the joined alliance (AllianceSettingsRun.cpp).
void printAllianceSettings();
// The help list and the sign-in boxes of the joined alliance (AllianceCoopRun.cpp).
void printAllianceDuties(DevServer& server, float interval);

void runAlliance(DevServer& server, float interval) {
    const std::string applied = "al-7";
    (new ApplyAllianceCommand(applied))->sendAndRelease();
    if (!waitForMembership(true, interval)) {
        std::printf("alliance: \"al.apply\" to %s not answered with an alliance\n", applied.c_str());
        return;
    }
    HVRDialogController::getInstance()->removeAllDialog();
    HVRAllianceManager* alliance = HVRAllianceManager::getInstance();
    const int rank = HVRGlobalData::shared()->playerInfo.allianceInfo.rank;
    std::string rights;
    for (int type = 0; type < kRankTypeCount; ++type)
        if (alliance->checkRight(type, rank))
            rights += std::string(rights.empty() ? "" : " ") + HVRAllianceManager::kRankFields[type];
    const std::string joined = recordText();
    printHomePage(interval);
    HVRDialogController::getInstance()->removeAllDialog();
    printManagementGrid();
    HVRDialogController::getInstance()->removeAllDialog();
    printAllianceSettings();
    printMemberList(server, interval);
    HVRDialogController::getInstance()->removeAllDialog();
    printAllianceDuties(server, interval);

    (new LeaveAllianceCommand())->sendAndRelease();
    const bool left = waitForMembership(false, interval);
    HVRDialogController::getInstance()->removeAllDialog();
    std::printf("alliance joined (\"al.apply\"): %s; rights: %s; left (\"al.leave\"%s): %s, %zu events\n",
                joined.c_str(), rights.empty() ? "none" : rights.c_str(), left ? "" : " not answered",
                recordText().c_str(), alliance->getEvents().size());
}
