// The main job's upgrade through the upgrade dialog: a building of the city opened in its dialog,
// its requirement rows and prices printed, its start pressed (the purchase confirmation answered
// when resources are short).
#include <cstdio>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"

using namespace engine;

namespace {

// Opens the upgrade dialog on a building, prints what it shows, presses start and deals with
// whichever dialog comes up in front. The helpers turn row kinds and labels into text and run
// frames. State that decides the result, such as the grey button and the dialog count, is read
// before the press, because the dialogs are removed before the function returns. The caller gets
// true or false, with the reason in "why" on false.
const char* kindName(int kind) {
    switch (kind) {
        case UpgradeCell::kResource: return "resource";
        case UpgradeCell::kItem: return "item";
        case UpgradeCell::kBuilding: return "building";
        case UpgradeCell::kQueue: return "queue";
        default: return "other";
    }
}

// A missing label reads as an empty text, so callers need no null test.
std::string textOf(HVRLabel* label) { return label ? label->getString() : std::string(); }

void frames(float interval, int count) {
    for (int i = 0; i < count; ++i) Director::getInstance()->mainLoop(interval);
}

}  // namespace

// True means that start was pressed and no busy queue stood in the way; "why" is then left
// untouched. It does not wait for a server's answer.
bool startUpgradeThroughDialog(int key, float interval, bool verbose, std::string& why) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Checked first, because buildings[key] further down would insert a blank record for an
    // unknown key.
    if (!data->buildings.count(key)) {
        why = "no building " + std::to_string(key);
        return false;
    }
    HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(key, 0);
    if (!dialog) {
        why = "the upgrade dialog did not open";
        return false;
    }
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->addDialogInView(dialog, true);
    frames(interval, 30);

    const HVRFunBuildInfo& record = data->buildings[key];
    // Without verbose the line stays open here and the rows are added to it after the loop; with
    // verbose each row gets a line of its own.
    std::printf("upgrade dialog of building %d (type %d, level %d): build time %d s, instant %d gold, "
                "missing resources and items %d gold%s",
                key, record.itemId, record.level, dialog->getBuildTime(), dialog->getInstantGold(),
                dialog->getResGold(), verbose ? "\n" : "");
    std::string rows;
    for (UpgradeCell* row : dialog->getRows()) {
        if (verbose)
            std::printf("  row at y %.0f: %s %d, need %d, %s%s%s\n", row->getPositionY(), kindName(row->getType()),
                        row->getItemId(), row->getNeedNum(), row->isOk() ? "met" : "not met",
                        textOf(row->getValueLabel()).empty() ? "" : ", shows ", textOf(row->getValueLabel()).c_str());
        // An unmet row is marked, for example "resource 0 (short)".
        rows += std::string(rows.empty() ? "" : ", ") + kindName(row->getType()) + " " +
                std::to_string(row->getItemId()) + (row->isOk() ? "" : " (short)");
    }
    if (!verbose) std::printf("; rows: %s\n", rows.empty() ? "none" : rows.c_str());
    if (verbose)
        std::printf("  shortfall: wood %d, stone %d, iron %d, food %d; start %s, instant %s\n", dialog->getLackWood(),
                    dialog->getLackStone(), dialog->getLackIron(), dialog->getLackFood(),
                    dialog->getUpButton() && dialog->getUpButton()->isVisible() && dialog->getUpButton()->isEnabled()
                        ? "enabled"
                        : "not offered",
                    dialog->getInstantButton() && dialog->getInstantButton()->isEnabled() ? "enabled" : "disabled");

    // A visible grey button means that no queue is free. This and the queue's id are read now,
    // since the dialog must not be used after removeAllDialog.
    const bool queueFree = !(dialog->getGreyButton() && dialog->getGreyButton()->isVisible());
    const int busyQueue = dialog->getQueueId();
    const size_t before = dialogs->getCurrDlgCount();
    dialog->onCreateOrUpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // May be null; both casts then give null and no branch is taken.
    HVRBaseDialog* front = dialogs->getCurrentDialog();
    if (auto* confirm = dynamic_cast<HVRBuyResConfirmDlg*>(front)) {
        if (verbose)
            std::printf("  purchase confirmation: \"%s\" for %s gold, answered with OK\n",
                        textOf(confirm->getTipLabel()).c_str(), textOf(confirm->getGoldLabel()).c_str());
        confirm->keyPressedBtnOk();
    } else if (auto* notice = dynamic_cast<HVRYesNoDlg*>(front)) {
        // A yes/no dialog counts as the queue offer only if the press added a dialog: 1 before and
        // 2 after is an offer, 1 and 1 is not.
        if (static_cast<size_t>(dialogs->getCurrDlgCount()) > before) {
            if (verbose)
                std::printf("  no build queue takes the job: an offer for %s gold\n",
                            textOf(notice->getGoldNumLabel()).c_str());
            // The offer is dropped without an answer, so nothing is bought.
            dialogs->removeAllDialog();
            frames(interval, 30);
            why = "no build queue free: the dialog offered a queue";
            return false;
        }
    }
    dialogs->removeAllDialog();
    frames(interval, 1);
    // Covers a busy queue for which no offer came up in front.
    if (!queueFree) {
        why = "no build queue free (queue " + std::to_string(busyQueue) + " finishes first)";
        return false;
    }
    return true;
}
