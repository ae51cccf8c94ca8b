// The prison opened on the login set's captives: one line per captive with the lashes and the
// term left that the view shows, captive by captive through its picker.

#include <cstdio>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/prison/PrisonScrollView.h"
#include "view/dialog/prison/PrisonView.h"
#include "view/guiExt/HVRPrisonScrollTableView.h"

using namespace engine;

namespace {
std::string textOf(const HVRLabel* label) { return label ? label->getString() : std::string("-"); }

void runFor(float seconds, float interval) {
    Director* director = Director::getInstance();
    for (int i = 0; i < static_cast<int>(seconds / interval); ++i) director->mainLoop(interval);
}
}  // namespace

void printPrisonCaptives(float interval) {
    // The city's prison, or the key a prison would have at its first place.
    int key = 461000001;
    for (const auto& entry : HVRGlobalData::shared()->buildings)
        if (entry.second.itemId == 461000 || entry.first / 1000 == 461000) key = entry.first;
    PrisonView* view = PrisonView::create(key);
    if (!view) {
        std::printf("prison: not opened\n");
        return;
    }
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->addDialogInView(view, true, false, false);
    runFor(0.2f, interval);
    const size_t count = view->getCaptives().size();
    // One line, printed when every captive is read (verbose logs come between the turns).
    char head[96];
    std::snprintf(head, sizeof head, "prison %d: %zu captive%s, a lash every %d s", key, count, count == 1 ? "" : "s",
                  view->getLashCooldown());
    std::string line = head;
    if (count == 0) line += "; " + textOf(view->getExplainLabel());
    for (size_t i = 0; i < count; ++i) {
        // The next captive to the middle: the picker shows the first at the right.
        if (i > 0 && view->getPicker() && view->getPicker()->getTable()) {
            view->getPicker()->getTable()->moveOneCell(true);
            runFor(0.3f, interval);
        }
        line += "; " + textOf(view->getCountsLabel()) + " " + textOf(view->getNameLabel()) + " (" + view->chosenUid() +
                "): " + textOf(view->getLashesLabel()) + " lashes, " + textOf(view->getTimeText());
    }
    std::printf("%s\n", line.c_str());
    dialogs->goBackDialog(view);
    runFor(0.5f, interval);
}
