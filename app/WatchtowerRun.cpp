// The watchtower opened on the login set's incoming marches: one line with each row's kind text
// and countdown.

#include <cstdio>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/building/HVREnemyInfoListDlg.h"

using namespace engine;

namespace {
void collectRows(Node* node, std::string& line, int& count) {
    for (Node* child : node->getChildren()) {
        auto* row = dynamic_cast<EnemyInfoCell*>(child);
        if (!row) {
            collectRows(child, line, count);
            continue;
        }
        // A rally counts down its wait and its march on two bars.
        const HVRLabel* time = row->getKind() == 4 ? row->getBarLabel1() : row->getBarLabel();
        const auto& list = HVREnemyInfoController::getInstance()->getList();
        const size_t index = static_cast<size_t>(row->getIndex());
        // A text the shipped table lacks is named by its key.
        std::string kind = row->getKindText();
        if (kind.empty() && index < list.size()) kind = "[" + EnemyInfoCell::kindTextKey(*list[index]) + "]";
        std::string countdown = time ? time->getString() : std::string();
        if (countdown.empty()) countdown = "arrived";
        line += std::string(count++ ? "; " : ": ") + kind + " " + countdown;
    }
}
}  // namespace

void printWatchtower(float interval) {
    // The city's watchtower, or the key a watchtower would have at its first place.
    int key = 417000001;
    for (const auto& entry : HVRGlobalData::shared()->buildings)
        if (entry.second.itemId == 417000 || entry.first / 1000 == 417000) key = entry.first;
    HVREnemyInfoListDlg* list = HVREnemyInfoListDlg::create(key);
    if (!list) {
        std::printf("watchtower: not opened\n");
        return;
    }
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->addDialogInView(list, true, false, false);
    Director* director = Director::getInstance();
    for (int i = 0; i < 12; ++i) director->mainLoop(interval);
    std::string line;
    int count = 0;
    if (list->getTable()) collectRows(list->getTable()->getContainer(), line, count);
    std::printf("watchtower %d: %d incoming march%s%s\n", key, count, count == 1 ? "" : "es", line.c_str());
    dialogs->goBackDialog(list);
    for (int i = 0; i < 30; ++i) director->mainLoop(interval);
}
