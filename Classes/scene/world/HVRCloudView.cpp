#include "scene/world/HVRCloudView.h"

#include "controller/HVRSceneController.h"

using namespace engine;

HVRCloudView* HVRCloudView::createTransition(int sceneId, bool keep, bool cleanup, bool, int index) {
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running || running->getChildByTag(kTag)) return nullptr;
    auto* view = new HVRCloudView();
    view->m_sceneId = sceneId;
    view->m_keep = keep;
    view->m_cleanup = cleanup;
    view->m_index = index;
    if (!autoreleasedOrNull(view, view->init())) return nullptr;
    running->addChild(view, 10000, kTag);
    return view;
}

void HVRCloudView::start() {
    retain();  // the view lives until it has removed itself
    HVRSceneController* scenes = HVRSceneController::getInstance();
    scenes->doLastSceneClear(m_sceneId);
    scenes->doSceneInit(m_sceneId, m_keep, m_cleanup, true, m_index);
    removeFromParent();
    release();
}
