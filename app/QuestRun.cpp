// The main job's quests: the quest dialog opened by its registry row on the login set's quests
// (the recommended main quest, the badge and the side quests it lists); the completed main quest
// claimed by the dialog's reward button against the development server's scripted
// "task.reward.get" (the wood the reply stores, the next quest it adds); then the day's points and
// box states from its scripted "daily.quest.ls". Three lines; each quest and task with --verbose.

#include <cstdio>
#include <string>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRTaskController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRQuestInfo.h"
#include "view/dialog/task/HVRTaskDlg.h"

using namespace engine;

namespace {

std::string questText(const HVRQuestInfo* quest) {
    if (!quest) return "none";
    return quest->itemId + " (state " + std::to_string(quest->state) + ", " + std::to_string(quest->curNum) + "/" +
           std::to_string(quest->para2) + ")";
}

const char* boxState(int state) {
    switch (state) {
        case 0: return "out of reach";
        case 1: return "claimable";
        default: return "claimed";
    }
}

}  // namespace

void runQuests(DevServer&, float interval, bool verbose) {
    HVRTaskController* quests = HVRTaskController::getInstance();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (verbose)
        for (const auto& [id, quest] : quests->getActiveQuests())
            std::printf("quest %s: type %d, go type %d to %d, %s\n", id.c_str(), quest->type, quest->gotype, quest->go,
                        questText(quest.get()).c_str());

    // Held: a reply's effects may close the dialogs while the claim is under way.
    HVRSafeObject<HVRTaskDlg> dialog(dynamic_cast<HVRTaskDlg*>(dialogs->createDialog("HVRTaskDlg", nullptr)));
    if (!dialog || dialogs->addDialogInView(dialog.get(), true) < 0) {
        std::printf("quests: the quest dialog did not open\n");
        return;
    }
    for (int i = 0; i < 5; ++i) Director::getInstance()->mainLoop(interval);
    HVRSafeObject<HVRQuestInfo> claimed = dialog->getRecommendQuest();
    std::string rows;
    for (HVRQuestInfo* quest : dialog->getRowQuests()) rows += (rows.empty() ? "" : ", ") + questText(quest);
    std::printf("quests: recommended %s, badge %d, rows %s\n", questText(claimed.get()).c_str(),
                quests->getCompleteQuestNum(), rows.empty() ? "none" : rows.c_str());

    // The claim as the player taps it; the development server's scripted reply stores the wood total
    // and adds the next quest.
    const int woodBefore = HVRGlobalData::shared()->resources.wood;
    const std::string claimedId = claimed ? claimed->itemId : std::string();
    // The button claims a completed quest at its target (else it goes to the target).
    const bool tapped = claimed && claimed->state == 1 && claimed->curNum >= claimed->para2;
    if (tapped) dialog->onRewardBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    const bool answered = tapped && stepUntil(interval, [&] {
        return !quests->isGettingReward() && !quests->getActiveQuest(claimedId);
    });
    HVRQuestInfo* next = quests->getRecommendQuest(true);
    std::printf("\"task.reward.get\" %s for %s: wood %s before, %s stored, next quest %s, badge %d\n",
                !tapped ? "not sent" : answered ? "answered" : "not answered", claimedId.empty() ? "no quest" : claimedId.c_str(),
                CC_CMDITOA(woodBefore).c_str(), CC_CMDITOA(HVRGlobalData::shared()->resources.wood).c_str(),
                questText(next).c_str(), quests->getCompleteQuestNum());
    dialogs->removeAllDialog();
    for (int i = 0; i < 5; ++i) Director::getInstance()->mainLoop(interval);

    // The day's activity of the scripted "daily.quest.ls": 5 times the first task (5 points each),
    // twice the second (10 each).
    HVRDailyActiveController* daily = HVRDailyActiveController::shared();
    if (daily->getDailyActiveOpenFlag() != 1) {
        std::printf("daily activity: switched off by the configuration\n");
        return;
    }
    daily->getDataFormServer();
    const bool loaded = stepUntil(interval, [daily] { return daily->getHasInit(); });
    if (verbose)
        for (const auto& [id, task] : daily->getItems())
            std::printf("daily task %s: %d of %d times\n", id.c_str(), task.times, task.totalTimes);
    std::string boxes;
    for (const auto& [point, box] : daily->getBoxes())
        boxes += (boxes.empty() ? "" : ", ") + std::to_string(point) + " " + boxState(box->state);
    std::printf("daily activity: \"daily.quest.ls\" %s, %d points of %d, boxes %s\n", loaded ? "answered" : "not answered",
                daily->getActivePoints(), daily->getTotalPoint(), boxes.empty() ? "none" : boxes.c_str());
}
