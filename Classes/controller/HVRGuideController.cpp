#include "controller/HVRGuideController.h"

#include "model/HVRGlobalData.h"

void HVRGuideController::destroySingleton(HVRGuideController* guide) {
    guide->removeGuideLightNode();
    engine::UserDefault::getInstance()->setStringForKey("ForecastGuide", "");
    guide->release();
}

void HVRGuideController::clearGuideData() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(HVRGlobalData::shared()->playerInfo.uid + "guideStep", "");
    store->setStringForKey("Guide_Fake", "");
    store->setStringForKey("ForecastGuide", "");
    store->setBoolForKey("TASK_TIPS_ON", true);
    store->flush();
}

bool HVRGuideController::needGuide() const {
    if (!m_firstStepPending) return false;
    std::string fake = engine::UserDefault::getInstance()->getStringForKey("Guide_Fake", "");
    return fake.empty() || fake == "start_1";
}

void HVRGuideController::showGuideLightOnNode(engine::Node* node, int) {
    if (!node || !node->getParent()) return;
    removeGuideLightNode();
    engine::Node* light = engine::Node::create();
    light->setContentSize(node->getContentSize());
    light->setAnchorPoint(node->getAnchorPoint());
    light->setPosition(node->getPosition());
    node->getParent()->addChild(light, 10);
    light->retain();
    m_lightNode = light;
}

void HVRGuideController::removeGuideLightNode() {
    if (!m_lightNode) return;
    m_lightNode->removeFromParent();
    m_lightNode->release();
    m_lightNode = nullptr;
}
