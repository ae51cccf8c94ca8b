/*
 * Switches between a countdown and a wiggling button, and turns a click on the button into a
 * useFood call on the food shop controller. The button node is bound while init loads the layout,
 * so the wiggle starts after that, and showInState later sets its visibility opposite to the
 * running state.
 */
#include "scene/building/FoodShopUpdateNode.h"

#include <cstdio>

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRSceneController.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"

using namespace engine;

FoodShopUpdateNode* FoodShopUpdateNode::create() {
    auto* node = new (std::nothrow) FoodShopUpdateNode();
    if (!node) return nullptr;
    return autoreleasedOrNull(node, node->init());
}

FoodShopUpdateNode::~FoodShopUpdateNode() = default;

bool FoodShopUpdateNode::init() {
    if (!initWithLayout(kLayout)) return false;
    // The five turns add up to zero (15 - 30 + 22 - 14 + 7), so the node ends each round at its
    // starting angle and repeating does not make it drift.
    if (m_recNode) {
        // A wiggle, then a pause, for ever.
        m_recNode->runAction(RepeatForever::create(Sequence::create(
            {RotateBy::create(0.1f, 15), RotateBy::create(0.1f, -30), RotateBy::create(0.1f, 22),
             RotateBy::create(0.1f, -14), RotateBy::create(0.1f, 7), DelayTime::create(5.0f)})));
    }
    return true;
}

int FoodShopUpdateNode::secondsLeft() const { return HVRFoodShopController::getInstance()->getCountDownTime(); }

void FoodShopUpdateNode::showInState(bool running) {
    HVRTimedStateNode::showInState(running);
    if (m_recNode) m_recNode->setVisible(!running);
}

void FoodShopUpdateNode::onRecBtnClick(Ref*, Control::EventType) {
    HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene();
    if (!city || city->getSceneId() != 1) return;
    if (HVRDialogController::getInstance()->getCurrDlgCount() >= 1) return;
    HVRFoodShopController* shop = HVRFoodShopController::getInstance();
    // A null pointer and a building of another type both come out of the cast as null and end the
    // click here, before any food is used.
    auto* building = dynamic_cast<HVRBuilding*>(shop->getFoodShopBuild());
    if (!building) return;
    shop->useFood(building->getUUID());
    // The fixed text takes 11 characters and a 32-bit int at most 11 more, so the name fits with
    // its terminator.
    char step[32];
    std::snprintf(step, sizeof step, "BU_%d_soldier", HVRFoodShopController::kBuildingType);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                        String::create(step));
    HVRGATrackingController::changeScreen("Pop_Cafe", false);
}

bool FoodShopUpdateNode::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // A name not matched here is passed on to the base class.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_recNode", Node*, m_recNode);
    return HVRTimedStateNode::onAssignCCBMemberVariable(target, memberName, node);
}

SelectorResolver::ControlHandler FoodShopUpdateNode::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onRecBtnClick", onRecBtnClick);
    return {};
}
