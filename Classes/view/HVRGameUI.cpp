#include "view/HVRGameUI.h"

#include "controller/HVRBuildingController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

void HVRGameUI::initSingleton() {
    init();
    const Size window = Director::getInstance()->getWinSize();
    setContentSize(window);
    m_headPic = Node::create();
    m_headPic->setPosition(50, window.height - 50);
    addChild(m_headPic);
    m_storeBtn = Node::create();
    m_storeBtn->setPosition(window.width - 60, 60);
    addChild(m_storeBtn);
    for (int type = 0; type < 4; ++type) {
        m_resourceIcons[type] = Node::create();
        m_resourceIcons[type]->setPosition(150 + 120 * static_cast<float>(type), window.height - 30);
        m_resourceIcons[type]->setScale(0.4f);
        addChild(m_resourceIcons[type]);
    }
    HVRGlobalData::shared()->hudCreated = true;
    engine::Node* buildQueues = engine::Node::create();
    buildQueues->setContentSize(engine::Size(100, 70));
    addChild(buildQueues, 0, kBuildQueueNodeTag);
}

void HVRGameUI::updateGold(int64_t gold) {
    HVRGlobalData::shared()->playerInfo.gold = HVRRecordHelpers::clampInt(gold);
}

Vec2 HVRGameUI::getHeadPicWorldPoint() const { return m_headPic->convertToWorldSpace(Vec2::ZERO); }

Vec2 HVRGameUI::getStoreWorldPoint() const { return m_storeBtn->convertToWorldSpace(Vec2::ZERO); }

Node* HVRGameUI::getResourceIcon(int type) const { return type >= 0 && type < 4 ? m_resourceIcons[type] : nullptr; }

void HVRGameUI::playIconByType(int type) {
    Node* icon = getResourceIcon(type);
    if (!icon) return;
    icon->runAction(Sequence::create({ScaleTo::create(0.1f, 0.3f), ScaleTo::create(0, 0.4f)}));
}

void HVRGameUI::destroySingleton(HVRGameUI* gameUI) {
    gameUI->removeFromParent();
    gameUI->release();
    HVRGlobalData::shared()->hudCreated = false;
}

void HVRGameUI::onCancelMoveBuild() { HVRBuildingController::getInstance()->CancelMoveBuild(); }
