// The main screen's build-queue cells while a job runs: a second of frames, then one line per cell.

#include <cstdio>
#include <string>

#include "Engine.h"
#include "RunSteps.h"
#include "Ext/GUI/HVRLabel.h"
#include "model/HVRGlobalData.h"
#include "view/HVRGameUI.h"
#include "view/dialog/building/HVRBuildingQueueNode.h"

using namespace engine;

namespace {
const char* stateName(int state) {
    // Any value other than these three, including one set before a cell's first tick, reads as
    // "not ticked".
    switch (state) {
        case HVRBuildingQueueNode::kStateLocked: return "locked";
        case HVRBuildingQueueNode::kStateWorking: return "working";
        case HVRBuildingQueueNode::kStateFree: return "free";
        default: return "not ticked";
    }
}
}  // namespace

void printQueueCellsDuringJob(float interval) {
    // With no HUD there are no cells to ask, so the run prints nothing at all.
    if (!HVRGlobalData::shared()->hudCreated) return;
    // A little more than a second, so every cell has ticked once since the job began.
    Director* director = Director::getInstance();
    // The wait is counted in the director's own time, not in frames: at an interval of 0.1 it
    // takes about 12 passes, at 0.05 about 24.
    const double until = director->getTotalTime() + 1.2;
    while (director->getTotalTime() < until) director->mainLoop(interval);
    HVRGameUI* ui = HVRGameUI::getInstance();
    std::string line;
    for (const HVRBuildingQueueNode* cell :
         {ui->getBuildQueueCell1(), ui->getBuildQueueCell2(), ui->getBuildQueueCell3(), ui->getBuildQueueCell4()}) {
        // A missing cell is skipped without a placeholder, so the qid printed with each cell is
        // what tells them apart.
        if (!cell) continue;
        char part[160];
        // The separator depends on what is already in the line, so the first cell printed gets
        // none even when cell 1 is missing.
        std::snprintf(part, sizeof part, "%s%d %s", line.empty() ? "" : "; ", cell->getQid(), stateName(cell->getCurrState()));
        line += part;
        if (cell->getCurrState() == HVRBuildingQueueNode::kStateWorking) {
            const std::string left = cell->getTimeLabel() ? cell->getTimeLabel()->getString() : std::string("-");
            // The buffer is reused, which works because its former text was appended first. A cell
            // without a label shows "-" and one without a ring 0%.
            std::snprintf(part, sizeof part, " %s left, ring %.0f%%%s", left.c_str(),
                          cell->getProgress() ? cell->getProgress()->getPercentage() : 0.0f,
                          cell->isInFreeWindow() ? ", free finish" : "");
            line += part;
        }
        std::snprintf(part, sizeof part, " at (%.0f, %.0f)%s", cell->getPositionX(), cell->getPositionY(),
                      cell->isVisible() ? "" : " hidden");
        line += part;
    }
    std::printf("build queues during the job: %s\n", line.empty() ? "none shown" : line.c_str());
}
