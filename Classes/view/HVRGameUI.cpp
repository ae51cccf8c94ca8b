#include "view/HVRGameUI.h"

#include "model/HVRGlobalData.h"

namespace {
HVRGameUI* g_gameUI = nullptr;
}

HVRGameUI* HVRGameUI::getInstance() {
    if (!g_gameUI) {
        g_gameUI = new HVRGameUI();
        g_gameUI->init();
        g_gameUI->setContentSize(engine::Director::getInstance()->getWinSize());
        HVRGlobalData::shared()->hudCreated = true;
    }
    return g_gameUI;
}

void HVRGameUI::purgeData() {
    if (!g_gameUI) return;
    g_gameUI->removeFromParent();
    g_gameUI->release();
    g_gameUI = nullptr;
    HVRGlobalData::shared()->hudCreated = false;
}
