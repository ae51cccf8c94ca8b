#include "scene/HVRLoadingScene.h"

using namespace engine;

HVRLoadingScene* HVRLoadingScene::create() {
    auto* scene = new HVRLoadingScene();
    return engine::autoreleasedOrNull(scene, scene->init());
}

HVRLoadingScene::~HVRLoadingScene() = default;
bool HVRLoadingScene::init() { return Layer::init(); }
void HVRLoadingScene::onEnter() { Layer::onEnter(); }
void HVRLoadingScene::onExit() { Layer::onExit(); }
bool HVRLoadingScene::onTouchBegan(engine::Touch*, engine::Event*) { return false; }
void HVRLoadingScene::onTouchEnded(engine::Touch*, engine::Event*) {}
void HVRLoadingScene::showLoading() {}
void HVRLoadingScene::setLoadingTips() {}
void HVRLoadingScene::setLoadingProgress() {}
void HVRLoadingScene::loadingAni(float) {}
void HVRLoadingScene::loadingAniForSec(float) {}
void HVRLoadingScene::doResourceUpdate(engine::Ref*) {}
void HVRLoadingScene::doLoginInit(float) {}
void HVRLoadingScene::doLoginInitError(engine::Ref*) {}
void HVRLoadingScene::stepLoading(engine::Ref*) {}
void HVRLoadingScene::forceUpdate(engine::Ref*) {}
void HVRLoadingScene::offerUpdate(engine::Ref*) {}
void HVRLoadingScene::gotoMainScene(float) {}
void HVRLoadingScene::doGotoMainScene(engine::Ref*) {}
void HVRLoadingScene::onEnterFrame(engine::Ref*) {}
void HVRLoadingScene::onGoToHelpShift(engine::Ref*) {}
void HVRLoadingScene::onClickQQ(engine::Ref*) {}
void HVRLoadingScene::onClickWX(engine::Ref*) {}
void HVRLoadingScene::getMainServerStatus() {}
void HVRLoadingScene::onGetMainServerStatus(engine::network::HttpClient*, engine::network::HttpResponse*) {}
void HVRLoadingScene::addParticle() {}
void HVRLoadingScene::addParticleToBatch(engine::Node*) {}
