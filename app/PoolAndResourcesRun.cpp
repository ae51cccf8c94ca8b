// The main job's wishing pool and resource items: one line with the pool opened against the
// development server ("user.pray.info": its rows and free prays), one free pray for food
// ("user.pray" scripted with a multiplier: the answer and the food before and after), and the
// resource item dialog opened on food: its rows and whether the offer carousel shows.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/HVRSacrificeCell.h"
#include "view/dialog/HVRSacrificeDlg.h"
#include "view/dialog/HVRSacrificeOneCell.h"
#include "view/dialog/HVRUseResToolDlg.h"

using namespace engine;

namespace {

// The resource type used twice: to find the cell in the pool and to open the item dialog.
constexpr int kFood = 3;

// Goes through the table's rows and the cells inside each row, and returns the first cell of the
// given type. The table keeps ownership, so the pointer is for use while the pool is open. No
// table or no such cell gives null.
HVRSacrificeOneCell* poolCellOf(HVRSacrificeDlg* pool, int type) {
    TableView* table = pool->getTable();
    if (!table) return nullptr;
    for (ssize_t i = 0; i < table->getCellCount(); ++i) {
        auto* row = dynamic_cast<HVRSacrificeCell*>(table->cellAtIndex(i));
        // A null from the table and a cell of another class both end up here as null and are
        // skipped.
        if (!row) continue;
        for (Node* child : row->getContainer()->getChildren())
            if (auto* cell = dynamic_cast<HVRSacrificeOneCell*>(child); cell && cell->getType() == type) return cell;
    }
    return nullptr;
}

}  // namespace

void runPoolAndResources(DevServer& server, float interval) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Read before anything is scripted, because the pray's answer is built from it.
    const int foodBefore = data->resources.food;
    server.setReply("user.pray.info", {{"prayCount", "0"}, {"prayCountFree", "3"}, {"prayCountMax", "10"},
                                       {"food", "1000"}, {"wood", "1000"}, {"goldfood", "20"}, {"isSteelOpen", "1"}});
    // The numbers agree with each other: 1000 food with a hit of 2 makes 2000, so "FOOD" is the
    // old stock plus 2000. A stock of 5000 is answered with 7000.
    server.setReply("user.pray", {{"$echo", {"resource", "num"}}, {"hit", "2"}, {"prayCount", "1"},
                                  {"prayCountFree", "3"}, {"prayCountMax", "10"}, {"food", "1000"},
                                  {"isSteelOpen", "1"}, {"FOOD", std::to_string(foodBefore + 2000)}});
    // An earlier load may have left the flag set, and the wait below would then end at once on old
    // data.
    data->sacrifice.dataReceived = false;
    HVRSafeObject<HVRSacrificeDlg> pool(HVRSacrificeDlg::create());
    if (!pool) {
        std::printf("wishing pool: not opened\n");
        return;
    }
    dialogs->addDialogInView(pool.get(), 1);
    stepUntil(interval, [&] { return data->sacrifice.dataReceived; });
    // The rows and free prays are copied before the pray, whose answer carries new counts, so the
    // line tells the state in which the pool opened.
    const size_t rows = pool->getRows().size();
    const int free = data->sacrifice.getLeftFreeCount();
    std::string prayed = "no food cell";
    if (HVRSacrificeOneCell* food = poolCellOf(pool.get(), kFood)) {
        food->buyPray();
        stepUntil(interval, [&] { return data->sacrifice.dataReceived; });
        // The second food value comes from the player's data, not from the scripted reply, so it
        // shows whether the answer was taken over.
        prayed = "x" + std::to_string(pool->getMultiple()) + " of " + std::to_string(pool->getAmount()) + ", food " +
                 std::to_string(foodBefore) + " -> " + std::to_string(data->resources.food);
    }
    dialogs->removeAllDialog();
    // Frames for the pool to go before the next dialog is opened.
    for (int i = 0; i < 20; ++i) Director::getInstance()->mainLoop(interval);

    std::string resources = "not opened";
    // When the dialog can't be made, the text stays "not opened" and the pool's results are still
    // printed.
    if (HVRUseResToolDlg* dialog = HVRUseResToolDlg::create(kFood, "", "", 0)) {
        dialogs->addDialogInView(dialog, 1);
        for (int i = 0; i < 10; ++i) Director::getInstance()->mainLoop(interval);
        // The node is looked up by its member name; a missing node counts the same as a hidden
        // one.
        Node* offers = dialog->getMember("m_resPayNode");
        resources = std::to_string(dialog->getItemIds().size()) + " rows, " +
                    (offers && offers->isVisible() ? "offers shown" : "no offers");
        dialogs->removeAllDialog();
        for (int i = 0; i < 20; ++i) Director::getInstance()->mainLoop(interval);
    }
    // Printed at the very end from copied values, so both dialogs are already closed and the two
    // parts stay on one line.
    std::printf("wishing pool: %zu rows, %d free; prayed food: %s; resource items on food: %s\n", rows, free,
                prayed.c_str(), resources.c_str());
}
