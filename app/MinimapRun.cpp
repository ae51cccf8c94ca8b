#include <cstdio>

#include "Engine.h"
#include "RunSteps.h"
#include "controller/HVRDialogController.h"
#include "view/dialog/kingdom/HVRMinimapLayer.h"
#include "view/dialog/kingdom/HVRServerListLayer.h"

// The minimap over the world (its title and marks), then the kingdoms map from its kingdoms
// button (the kingdoms drawn after the first frames); both close again before the minimap's first
// opening would start its guide step.
void runMinimap(engine::Director* director, float interval) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRMinimapLayer* minimap = HVRMinimapLayer::create();
    if (!minimap) {
        std::printf("minimap: not made\n");
        return;
    }
    minimap->setTag(HVRMinimapLayer::kTag);
    dialogs->addDialogInView(minimap, true, false);
    // Frames while the alliance's tiles come ("world.al.leader.pt"), then the marks' frames.
    stepUntil(interval, [] { return answered("world.al.leader.pt"); });
    for (int i = 0; i < static_cast<int>(0.8f / interval); ++i) director->mainLoop(interval);
    const HVRMinimapInfo* info = minimap->getInfo();
    std::printf("minimap \"%s\": %zu marks (own tile %d, leader %d, %zu alliance tiles); ",
                minimap->getTitleLabel()->getString().c_str(), minimap->getMarkBatch()->getChildrenCount(), info->selfPoint,
                info->leaderPoint, info->points.size());
    minimap->clickServerBtn();
    // Frames until the kingdom list is in and the first kingdoms are drawn.
    HVRServerListLayer* kingdoms = nullptr;
    stepUntil(interval, [&] {
        kingdoms = dynamic_cast<HVRServerListLayer*>(dialogs->getCurrentDialog());
        return kingdoms && kingdoms->getCellsDrawn() > 0;
    });
    director->mainLoop(interval);
    if (kingdoms)
        std::printf("kingdoms map from its button: %d kingdoms drawn, grid %d x %d\n", kingdoms->getCellsDrawn(),
                    kingdoms->getGridWidth(), kingdoms->getGridHeight());
    else
        std::printf("kingdoms map from its button: not open\n");
    dialogs->removeAllDialog();
    director->mainLoop(interval);
}
