#include "scene/world/HVRWorldScene.h"

namespace {
HVRWorldScene* g_worldScene = nullptr;
}

HVRWorldScene* HVRWorldScene::create(const engine::Vec2&) {
    auto* scene = new HVRWorldScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    g_worldScene = scene;
    scene->autorelease();
    return scene;
}

HVRWorldScene* HVRWorldScene::instance() { return g_worldScene; }

HVRWorldScene::~HVRWorldScene() {
    if (g_worldScene == this) g_worldScene = nullptr;
}

void HVRWorldScene::clearPopupView() { ++m_clearPopupCount; }
