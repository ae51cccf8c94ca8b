// The main job's store: the store window opened on the mall's hot page, its rows printed on one
// line (the row texts, two item ids each), then closed.

#include <cstdio>
#include <string>

#include "Engine.h"
#include "controller/HVRDialogController.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"
#include "view/dialog/storeAndBag/HVRStoreMallPanle.h"

using namespace engine;

void runStore(float interval) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRStoreDlg* store = HVRStoreDlg::create(0, -1);
    if (!store || dialogs->addDialogInView(store, true) < 0) {
        std::printf("store: not opened\n");
        return;
    }
    Director::getInstance()->mainLoop(interval);
    const HVRStoreMallPanle* mall = store->getMallPanel();
    std::string rows;
    constexpr size_t kShownRows = 6;
    const size_t count = mall ? mall->getRows().size() : 0;
    for (size_t i = 0; i < count && i < kShownRows; ++i) rows += (i ? " " : "") + mall->getRows()[i];
    if (count > kShownRows) rows += " ...";
    std::printf("store: tab %d, mall page %d, %zu rows: %s\n", store->getCurrentTab(),
                mall ? mall->getCurrentPage() : 0, count, count ? rows.c_str() : "none");
    dialogs->removeDialog(store);
    Director::getInstance()->mainLoop(interval);
}
