// The main job's lord screens: the lord profile (experience and honour as shown), the VIP screen
// (level, page and bar), a level-up reward claimed from its popup against the scripted
// "levelUp.reward", with the next level's popup that follows 1.5 s later, and a skill of the
// lord's first tree learnt from its tree and skill dialog against a scripted "skill.save", then
// used from the skill strip's dialog against a scripted "skill.use". One line; the details with
// --verbose.

#include <cstdio>
#include <string>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/HVRGeneralSkillCell.h"
#include "view/dialog/HVRGeneralSkillInfoDlg.h"
#include "view/dialog/HVRGeneralSkillListDlg.h"
#include "view/dialog/hero/HVRUseSkillDlg.h"
#include "view/dialog/hero/HVRGeneralInfoDlg.h"
#include "view/dialog/vip/HVRUserUpgradeDlg.h"
#include "view/dialog/vip/VipDetailView.h"

using namespace engine;

namespace {

// A missing label reads "-" while a label with no text reads as an empty string, so the two stay
// apart in the printed line.
std::string textOf(HVRLabel* label) { return label ? label->getString() : std::string("-"); }

// Removes every dialog, not only the caller's own, then runs one frame so that the loop has gone
// round once before the next screen is opened.
void closeAll(float interval) {
    HVRDialogController::getInstance()->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
}

// A failure comes back as text in the result's place. The caller joins it like any other outcome
// and the remaining screens still run.
std::string profile(float interval, bool verbose) {
    HVRSafeObject<HVRGeneralInfoDlg> dialog(HVRGeneralInfoDlg::create());
    // A negative return from adding the dialog counts as not opened, just as a null dialog does.
    if (!dialog || HVRDialogController::getInstance()->addDialogInView(dialog.get(), true) < 0)
        return "profile not opened";
    Director::getInstance()->mainLoop(interval);
    if (verbose)
        std::printf("lord:   profile stamina %s, free skill points %s\n", textOf(dialog->getStaminaText()).c_str(),
                    textOf(dialog->getPointText()).c_str());
    // The label texts are copied into the line while the dialog is still up; the close comes
    // after.
    const std::string line = "profile exp " + textOf(dialog->getExpText()) + ", honour " +
                             textOf(dialog->getHonorText());
    closeAll(interval);
    return line;
}

std::string vipScreen(float interval, bool verbose) {
    HVRSafeObject<VipDetailView> view(VipDetailView::create());
    if (!view || HVRDialogController::getInstance()->addDialogInView(view.get(), true) < 0)
        return "VIP screen not opened";
    Director::getInstance()->mainLoop(interval);
    const std::string level = view->getLevelText() ? view->getLevelText()->getString() : "-";
    if (verbose)
        std::printf("lord:   VIP points %d, time left %s, page marker at %.0f\n",
                    HVRGlobalData::shared()->playerInfo.vipPoints, textOf(view->getLeftTime()).c_str(),
                    view->getPageFlag() ? view->getPageFlag()->getPositionX() : 0.0f);
    char bar[32];
    std::snprintf(bar, sizeof bar, "%.0f", view->getBarWidth());
    // The bar's width is rounded to a whole number, so 133.4 prints as "133/400". The 400 is fixed
    // text, not read from the view, and must be changed by hand if the full width changes.
    const std::string line = "VIP level " + level + " page " + std::to_string(view->getPage()) + " bar " + bar + "/400";
    closeAll(interval);
    return line;
}

// Offers the level after 4 at the player's level, claims it and waits for the next popup.
std::string levelUp(float interval, bool verbose) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Kept so that both the failed opening and the normal end can put the player's own value back.
    // With 7 held, the run sets 4, reports what the claim made of it, and leaves 7 again.
    const int rewardedBefore = data->levelUpReward;
    data->levelUpReward = 4;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRSafeObject<HVRUserUpgradeDlg> popup(HVRUserUpgradeDlg::create());
    if (!popup || dialogs->addDialog(popup.get(), false, true) < 0) {
        data->levelUpReward = rewardedBefore;
        return "level-up popup not opened";
    }
    // Level, gains and reward count are read before the click, so they describe the popup as it
    // was offered.
    const int offered = popup->getOfferedLevel();
    const std::string gains = textOf(popup->getPowerGain()) + " power, " + textOf(popup->getTalentGain()) + " talent";
    const size_t rewards = popup->getRewardIds().size();
    popup->onRewardBtnClick();
    // The server may be another process's: the reply is in once nothing waits any more.
    const bool answered = settle(interval);
    // Read before the restore further down, which would otherwise replace the claim's result with
    // the old value.
    const int claimed = data->levelUpReward;
    // The next rewarded level's popup comes 1.5 s after the reply.
    HVRUserUpgradeDlg* next = nullptr;
    // The wait is counted in frames, not seconds: at 1/60 s a frame, 200 frames give about 3.3 s,
    // enough for the 1.5 s delay. An interval under 7.5 ms would end the loop too early. Running
    // out is no error; the line then leaves the next popup out.
    for (int i = 0; i < 200 && !next; ++i) {
        Director::getInstance()->mainLoop(interval);
        next = dynamic_cast<HVRUserUpgradeDlg*>(dialogs->getCurrentDialog());
    }
    const std::string following = next ? ", next popup level " + std::to_string(next->getOfferedLevel()) : "";
    if (verbose)
        std::printf("lord:   level-up popup level %d: %s, %zu rewards\n", offered, gains.c_str(), rewards);
    closeAll(interval);
    data->levelUpReward = rewardedBefore;
    return "level " + std::to_string(offered) + " reward claimed" + (answered ? "" : " (not answered)") +
           ", rewarded " + std::to_string(claimed) + following;
}

// The first skill of the lord's tree "50000" that can take a level, learnt from its cell's skill
// dialog, then used.
std::string learnAndUse(DevServer& server, float interval, bool verbose) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRGeneralInfo* lord = data->lordGeneral();
    if (!lord) return "no lord to learn a skill";
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The same key "50000" selects the tree shown here and the one searched below. They must
    // change together, or the skill found may have no cell in this dialog.
    HVRSafeObject<HVRGeneralSkillListDlg> tree(HVRGeneralSkillListDlg::create(lord, "50000", ""));
    if (!tree || dialogs->addDialogInView(tree.get(), true) < 0) return "skill tree not opened";
    Director::getInstance()->mainLoop(interval);
    HVRGeneralSkillInfo* skill = nullptr;
    auto held = lord->skillTrees.find("50000");
    // The `!skill` test keeps the first match while the loop runs on. A skill at 3 of 3 points is
    // passed over, one at 2 of 3 is taken, and locked skills and null entries are skipped.
    if (held != lord->skillTrees.end())
        for (const auto& entry : held->second)
            if (!skill && entry.second && !entry.second->isLocked() && entry.second->points < entry.second->maxPoint)
                skill = entry.second.get();
    HVRGeneralSkillCell* cell = skill ? tree->getCell(skill->skillId) : nullptr;
    if (!cell) {
        closeAll(interval);
        return "no skill to learn";
    }
    // Both counts are taken before the click, as the left-hand sides of the "before -> after"
    // pairs printed with --verbose.
    const int freeBefore = HVRGeneralManager::getInstance()->getTotalFreeSkillPoint(*lord);
    const int before = skill->points;
    cell->clickOnCell();
    // The cast gives null when the click brought up some other dialog or none; the save is then
    // not pressed.
    auto* detail = dynamic_cast<HVRGeneralSkillInfoDlg*>(dialogs->getCurrentDialog());
    if (detail) detail->onUpdateClick();
    // The reply is an empty object, so it carries no new point count; the level printed is read
    // from the skill held in the lord's tree.
    server.setReply("skill.save", nlohmann::json::object());
    const bool saved = stepUntil(interval, [] { return answered("skill.save"); });
    const std::string id = skill->skillId;
    const int after = skill->points;
    closeAll(interval);
    if (verbose)
        std::printf("lord:   skill tree 50000: %zu cells, skill %s %d -> %d of %d, free points %d -> %d\n",
                    held == lord->skillTrees.end() ? size_t{0} : held->second.size(), id.c_str(), before, after,
                    skill->maxPoint, freeBefore, HVRGeneralManager::getInstance()->getTotalFreeSkillPoint(*lord));
    std::string line = "skill " + id + " learnt to " + std::to_string(after) + (saved ? "" : " (\"skill.save\" not answered)");

    // The learnt skill used from the skill dialog.
    server.setReply("skill.use", {{"$echo", {"skillId"}}, {"uuid", "cd-" + id}, {"startTime", "1700000000000"},
                                  {"endTime", "1700003600000"}});
    HVRSafeObject<HVRUseSkillDlg> use(HVRUseSkillDlg::create());
    // What was learnt is already in the line, so a dialog that fails to open still reports the
    // first half.
    if (!use || dialogs->addDialog(use.get(), false, true) < 0) return line + ", skill dialog not opened";
    // The dialog is created without a skill; the id goes out in this notification, which therefore
    // has to come after the dialog exists and before the use is clicked.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSkillClick, String::create(id));
    use->onUseClick();
    const bool used = stepUntil(interval, [] { return answered("skill.use"); });
    const auto coolDown = HVRGeneralManager::getInstance()->skillCDs.find(id);
    // An id may be absent or held with a null entry. Both count as no cool-down, which keeps the
    // uuid from being read through null.
    const bool cooling = coolDown != HVRGeneralManager::getInstance()->skillCDs.end() && coolDown->second;
    closeAll(interval);
    return line + ", used (\"skill.use\" " + (used ? "answered" : "not answered") + ", cool-down " +
           (cooling ? coolDown->second->uuid : std::string("none")) + ")";
}

}  // namespace

void runLord(DevServer& server, float interval, bool verbose) {
    // The calls are operands of `+`, whose order of evaluation C++ leaves open, so no screen may
    // rely on another having run before it. The line is complete before it is printed, which puts
    // the --verbose details above it.
    const std::string line = profile(interval, verbose) + "; " + vipScreen(interval, verbose) + "; " +
                             levelUp(interval, verbose) + "; " + learnAndUse(server, interval, verbose);
    std::printf("lord: %s\n", line.c_str());
}
