// The main job's building information: the main building's information dialog opened, its level
// table opened from its more button, and the table's rows printed.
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

std::string textOf(Node* node) {
    auto* label = dynamic_cast<HVRLabel*>(node);
    return label ? label->getString() : std::string();
}

}  // namespace

void printMainBuildingInfo(float interval) {
    Director* director = Director::getInstance();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRBuildingInfoDlg* info = HVRBuildingInfoDlg::create(HVRBuildingController::kMainBuildingKey);
    if (!info) {
        std::printf("\nbuilding information: the dialog did not open\n");
        return;
    }
    dialogs->addDialogInView(info, true);
    for (int i = 0; i < 30; ++i) director->mainLoop(interval);
    std::printf("\nbuilding information of %d: \"%s\", \"%s\"; button \"%s\" (queue %d)\n",
                HVRBuildingController::kMainBuildingKey, textOf(info->getMember("m_nameLabel")).c_str(),
                textOf(info->getMember("m_lvLabel")).c_str(), textOf(info->getMember("m_btnMsgLabel")).c_str(),
                info->getQueueId());
    info->onMoreClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    for (int i = 0; i < 30; ++i) director->mainLoop(interval);
    auto* table = dynamic_cast<HVRBuildingInfoMoreDlg*>(dialogs->getCurrentDialog());
    if (!table) {
        std::printf("  the level table did not open\n");
    } else {
        const auto rows = table->getRowTexts();
        std::printf("  level table: %zu rows, level %d highlighted\n", rows.size(), table->getCurrentLevel());
        for (size_t r = 0; r < rows.size(); ++r) {
            std::string line;
            for (const std::string& text : rows[r]) line += (line.empty() ? "" : " | ") + text;
            std::printf("  %s %s\n", r == 0 ? "header" : ("row " + std::to_string(r)).c_str(), line.c_str());
        }
    }
    dialogs->removeAllDialog();
    for (int i = 0; i < 30; ++i) director->mainLoop(interval);
}
