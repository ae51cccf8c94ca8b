// A mail's battle report fetched from the development server ("fight.report", its fixture report)
// and replayed through the battle scene (scene 2): one line with its rounds and two sides, one with
// the round labels, the result word and the scene the result dialog's back button returns to;
// with --verbose each round's troop list.

#include <cstdio>
#include <string>
#include <vector>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/GUI/HVRLabel.h"
#include "command/MailCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "scene/battle/BattleScene.h"
#include "scene/battle/HVRBattleManager.h"
#include "scene/battle/HVRBattleObjectManager.h"
#include "view/dialog/HVRBattleResulDlg.h"

using namespace engine;

namespace {
std::string sideOf(const HVRBattlePlayer* player) {
    if (!player) return "nobody";
    const Array* units = player->getMember();
    return player->getPlayername() + " (" + std::to_string(units ? units->count() : 0) + " units)";
}

// The troop list as the scene shows it, its lines joined.
std::string troopsOf(const BattleScene* battle) {
    std::string text;
    for (const Node* child : battle->getForceNode()->getChildren())
        if (auto* label = dynamic_cast<const HVRLabel*>(child)) text += (text.empty() ? "" : " ") + label->getString();
    return text;
}
}  // namespace

void printBattleReport(DevServer&, float interval, bool verbose) {
    HVRBattleObjectManager* battle = HVRBattleObjectManager::shared();
    Director* director = Director::getInstance();
    HVRSceneController* scenes = HVRSceneController::getInstance();
    bool answered = false;
    auto* command = new MailFightReportCommand("report-dev-1");
    command->setSuccessCallback(CallFuncO::create([&](Ref*) { answered = true; }, nullptr));
    command->sendAndRelease();
    stepUntil(interval, [&] { return answered; });
    if (!answered) {
        std::printf("battle report: not replayed (\"fight.report\" unanswered or refused)\n");
        return;
    }
    // One line: the report, then its replay.
    std::printf("battle report (\"fight.report\"): %d rounds, %s against %s; ", battle->getMaxRound(),
                sideOf(battle->getAttacker()).c_str(), sideOf(battle->getDefender()).c_str());
    std::fflush(stdout);

    // The replay as the mail's replay starts it, played in game time until its result dialog opens.
    HVRBattleManager::shared()->goToBattle();
    auto* scene = dynamic_cast<BattleScene*>(scenes->getCurrentLayerByLevel(0));
    if (!scene) {
        std::printf("replay: scene 2 did not open\n");
        return;
    }
    HVRSafeObject<BattleScene> held(scene);
    std::vector<std::string> rounds;
    HVRBattleResulDlg* result = nullptr;
    for (int i = 0; i < static_cast<int>(60.0f / interval) && !result; ++i) {
        director->mainLoop(interval);
        const std::string label = scene->getRoundLabel() ? scene->getRoundLabel()->getString() : std::string();
        if (!label.empty() && (rounds.empty() || rounds.back() != label)) {
            rounds.push_back(label);
            if (verbose) std::printf("\n  %s: %s", label.c_str(), troopsOf(scene).c_str());
        }
        result = dynamic_cast<HVRBattleResulDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
    const std::string word = result && result->getResultTxt() ? result->getResultTxt()->getString() : "no result";
    // The result dialog's back button: the main screen back and the scene the replay returns to.
    if (result) result->onBackClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    const int back = HVRBattleManager::shared()->getReturnSceneId();
    for (int i = 0; i < static_cast<int>(5.0f / interval) && scenes->getCurrentSceneId() != back; ++i) director->mainLoop(interval);
    std::string labels;
    for (const std::string& label : rounds) labels += label + " ";
    std::printf("%sreplay (scene 2): %s-> %s, back in scene %d\n", verbose ? "\n" : "", labels.c_str(), word.c_str(),
                scenes->getCurrentSceneId());
}
