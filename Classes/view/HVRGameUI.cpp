#include "view/HVRGameUI.h"

namespace {
HVRGameUI* g_gameUI = nullptr;
}

HVRGameUI* HVRGameUI::getInstance() {
    if (!g_gameUI) {
        g_gameUI = new HVRGameUI();
        g_gameUI->init();
    }
    return g_gameUI;
}

void HVRGameUI::purgeData() {
    if (!g_gameUI) return;
    g_gameUI->removeFromParent();
    g_gameUI->release();
    g_gameUI = nullptr;
}
