#include "scene/Titan/HVRTitanScene.h"

#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"

HVRTitanScene* HVRTitanScene::create() {
    auto* scene = new HVRTitanScene();
    return engine::autoreleasedOrNull(scene, scene->init());
}

void HVRTitanScene::onEnter() {
    Layer::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(
        this, static_cast<void (HVRTitanScene::*)(engine::Ref*)>(&HVRTitanScene::disableBtnsAndTouch),
        notice::kTitanButtonsOff);
}

void HVRTitanScene::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kTitanButtonsOff);
    Layer::onExit();
}
