// The main job's building information: the main building's information dialog opened, its level
// table opened from its more button, and the table's rows printed: one line, or a line each with
// verbose.
#include <cstdio>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "view/dialog/building/HVRBuildingInfoDlg.h"
#include "view/dialog/building/HVRBuildingInfoMoreDlg.h"

using namespace engine;

namespace {

// A null node or one that is no label gives an empty text, so a member the dialog lacks prints as
// "" instead of stopping the run.
std::string textOf(Node* node) {
    auto* label = dynamic_cast<HVRLabel*>(node);
    return label ? label->getString() : std::string();
}

}  // namespace

void printMainBuildingInfo(float interval, bool verbose) {
    Director* director = Director::getInstance();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRBuildingInfoDlg* info = HVRBuildingInfoDlg::create(HVRBuildingController::kMainBuildingKey);
    if (!info) {
        std::printf("\nbuilding information: the dialog did not open\n");
        return;
    }
    dialogs->addDialogInView(info, true);
    // A fixed 30 frames rather than a wait on a condition: at an interval of 0.05 that is 1.5
    // seconds of game time for the dialog to settle before its labels are read.
    for (int i = 0; i < 30; ++i) director->mainLoop(interval);
    std::printf("building information of %d: \"%s\", \"%s\"; button \"%s\" (queue %d)%s",
                HVRBuildingController::kMainBuildingKey, textOf(info->getMember("m_nameLabel")).c_str(),
                textOf(info->getMember("m_lvLabel")).c_str(), textOf(info->getMember("m_btnMsgLabel")).c_str(),
                info->getQueueId(), verbose ? "\n" : ";");
    // Calls the button's handler directly, with no sender, in place of a player's tap.
    info->onMoreClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    for (int i = 0; i < 30; ++i) director->mainLoop(interval);
    // The table is found as the current dialog; if another one is still in front, or none, the
    // cast gives null and the run says so.
    auto* table = dynamic_cast<HVRBuildingInfoMoreDlg*>(dialogs->getCurrentDialog());
    if (!table) {
        std::printf("%sthe level table did not open\n", verbose ? "  " : " ");
    } else {
        const auto rows = table->getRowTexts();
        // The count includes the header, which is row 0, so a table of 3 levels prints as 4 rows.
        std::printf("%slevel table: %zu rows, level %d highlighted%s", verbose ? "  " : " ", rows.size(),
                    table->getCurrentLevel(), verbose ? "\n" : ":");
        for (size_t r = 0; r < rows.size(); ++r) {
            std::string line;
            // The separator goes in once the line has text, so empty leading cells leave no mark:
            // "", "a", "b" becomes "a/b".
            for (const std::string& text : rows[r]) line += (line.empty() ? "" : verbose ? " | " : "/") + text;
            // The temporary string behind c_str() lives until the printf call ends, so its pointer
            // is good here but must not be stored for later.
            if (verbose)
                std::printf("  %s %s\n", r == 0 ? "header" : ("row " + std::to_string(r)).c_str(), line.c_str());
            else
                std::printf("%s %s", r == 0 ? "" : ";", line.c_str());
        }
        // Without verbose the rows share one line, which is ended here; verbose rows end their
        // own.
        if (!verbose) std::printf("\n");
    }
    // Closes both dialogs, then runs frames so that the removal is worked off before the caller
    // goes on.
    dialogs->removeAllDialog();
    for (int i = 0; i < 30; ++i) director->mainLoop(interval);
}
