#include "view/HVRGameUI.h"

#include "model/HVRGlobalData.h"

void HVRGameUI::initSingleton() {
    init();
    setContentSize(engine::Director::getInstance()->getWinSize());
    HVRGlobalData::shared()->hudCreated = true;
}

void HVRGameUI::destroySingleton(HVRGameUI* gameUI) {
    gameUI->removeFromParent();
    gameUI->release();
    HVRGlobalData::shared()->hudCreated = false;
}
