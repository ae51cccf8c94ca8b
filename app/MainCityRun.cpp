// The main city dialog opened in the city: one line with each resource's hourly income, the
// army's food upkeep and the net food income, as its rows show them.

#include <cstdio>
#include <string>

#include "Engine.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/building/HVRMainCityDlg.h"

using namespace engine;

// Before the game data has finished loading this returns without printing anything.
void printMainCityIncome(float interval) {
    if (!HVRGlobalData::shared()->initFinished) return;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRMainCityDlg* dialog = HVRMainCityDlg::create(HVRBuildingController::kMainBuildingKey);
    // addDialogInView reports a refusal by a negative number, so a dialog that was created can
    // still count as not opened.
    if (!dialog || dialogs->addDialogInView(dialog, true, false, false) < 0) {
        std::printf("main city dialog: not opened\n");
        return;
    }
    // One frame runs between adding the dialog and reading its rows.
    Director::getInstance()->mainLoop(interval);
    std::string line;
    // The pairs set the printed order, which is not the order of the type numbers: food is 3 and
    // stone is 1.
    const std::pair<int, const char*> kinds[] = {{0, "wood"}, {3, "food"}, {2, "iron"}, {1, "stone"}};
    for (const auto& kind : kinds) {
        const ResInfoCell* row = dialog->getRow(kind.first);
        // A missing row is skipped, so the comma depends on whether the line is still empty, not
        // on the position in the list.
        if (!row) continue;
        char part[96];
        if (row->isLocked())
            std::snprintf(part, sizeof part, "%s%s locked", line.empty() ? "" : ", ", kind.second);
        else
            std::snprintf(part, sizeof part, "%s%s %d/h", line.empty() ? "" : ", ", kind.second, row->getIncome());
        line += part;
    }
    // Without a food row, upkeep and net both print as 0. The row belongs to the dialog, so it is
    // read before removeAllDialog.
    const ResInfoCell* food = dialog->getRow(3);
    std::printf("main city dialog \"%s\": %s; food upkeep %d/h, net food %d/h\n", dialog->getTitle().c_str(),
                line.c_str(), food ? food->getUpkeep() : 0, food ? food->getNet() : 0);
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
}
