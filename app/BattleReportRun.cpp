// A mail's battle report fetched from the development server ("fight.report", its fixture report)
// and read into the battle records: one line with its rounds, its two sides and the result word.

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "DevServer.h"
#include "Engine.h"
#include "command/MailCommands.h"
#include "scene/battle/HVRBattleObjectManager.h"
#include "view/dialog/HVRBattleResulDlg.h"

using namespace engine;

namespace {
std::string sideOf(const HVRBattlePlayer* player) {
    if (!player) return "nobody";
    const Array* units = player->getMember();
    return player->getPlayername() + " (" + std::to_string(units ? units->count() : 0) + " units)";
}
}  // namespace

void printBattleReport(DevServer&, float interval) {
    HVRBattleObjectManager* battle = HVRBattleObjectManager::shared();
    bool answered = false;
    auto* command = new MailFightReportCommand("report-dev-1");
    command->setSuccessCallback(CallFuncO::create([&](Ref*) { answered = true; }, nullptr));
    command->sendAndRelease();
    for (int i = 0; i < 3000 && !answered; ++i) {
        Director::getInstance()->mainLoop(interval);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!answered) {
        std::printf("battle report: not replayed (\"fight.report\" unanswered or refused)\n");
        return;
    }
    std::printf("battle report (\"fight.report\"): %d rounds, %s against %s: %s\n", battle->getMaxRound(),
                sideOf(battle->getAttacker()).c_str(), sideOf(battle->getDefender()).c_str(),
                HVRBattleResulDlg::resultWord(battle->getWinside()));
}
