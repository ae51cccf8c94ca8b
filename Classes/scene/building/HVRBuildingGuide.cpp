/*
 * Puts a guide bubble over a city building and answers the tap on it.
 * HVRBuilding::addFunBuildGuide creates the bubble and places it on the scene's top layer;
 * removeFunBuildGuide takes it off and lets the scene and the guide controller know. While init
 * loads the layout, the resolver methods below fill the node members and connect the button to
 * onGuideBtnClick. A tap hands one story to the guide controller, restarts the guide's state and
 * sends an analytics event.
 */
#include "scene/building/HVRBuildingGuide.h"

#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"

using namespace engine;

HVRBuildingGuide* HVRBuildingGuide::create(const std::string& guideId, int type) {
    auto* guide = new (std::nothrow) HVRBuildingGuide();
    if (!guide) return nullptr;
    return autoreleasedOrNull(guide, guide->init(guideId, type));
}

HVRBuildingGuide::~HVRBuildingGuide() = default;

bool HVRBuildingGuide::init(const std::string& guideId, int) {
    if (!HVRAniNode::init()) return false;
    m_guideId = guideId;
    m_stories.clear();
    CCBLoadFile(kLayout, this, this);
    // The layout fills m_guideIconNode while it loads, so this test has to follow CCBLoadFile.
    // Without the node or the picture the bubble just has no icon.
    if (m_guideIconNode) {
        if (Sprite* icon = HVRLoadSprite::createSprite(kIcon)) m_guideIconNode->addChild(icon);
    }
    // Empty pieces are no stories: a guide without "plot" has none and its button does nothing.
    HVRCommonUtils::splitString(HVRCommonUtils::getPropById(guideId, "plot"), ";", m_stories);
    return true;
}

void HVRBuildingGuide::onGuideBtnClick(Ref*, Control::EventType) {
    if (m_stories.empty()) return;
    // Restarting the guide may take this bubble off its building.
    HVRSafeObject<HVRBuildingGuide> self(this);
    const int last = static_cast<int>(m_stories.size()) - 1;
    const int pick = HVRMathUtils::getRandomInt(0, last);
    // With four stories last is 3 and the picks run from 0 to 3. The clamp keeps the index inside
    // the list whatever number the random helper returns.
    const std::string story = m_stories[pick < 0 ? 0 : (pick > last ? last : pick)];
    HVRGuideController* guide = HVRGuideController::share();
    guide->buildingGuideDoPlot(story);
    guide->resetBuildingGuideState(true);
    if (HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene()) city->hideArrowOnQuest();
    const std::array<std::string, 5> texts = analyticsTexts();
    HVRDevice::fabricTriggeringEvent(texts[0], texts[1], texts[2], texts[3], texts[4]);
}

std::array<std::string, 5> HVRBuildingGuide::analyticsTexts() {
    const int serverId = HVRGlobalData::shared()->playerInfo.serverId;
    const int level = HVRBuildingController::getInstance()->getMainCityLv();
    // Integer division drops the last digit: level 17 gives band 10 and "Castle_Lv10_20", level 9
    // gives "Castle_Lv0_10", and level 20 already counts as "Castle_Lv20_30".
    const int band = level / 10 * 10;
    char server[48], castle[48], castleLevel[32];
    std::snprintf(server, sizeof server, "YinNiang(HVR%d)", serverId);
    std::snprintf(castle, sizeof castle, "Castle_Lv%d_%d", band, band + 10);
    std::snprintf(castleLevel, sizeof castleLevel, "castle_level%d", level);
    return {server, castle, castleLevel, "", ""};
}

SelectorResolver::MenuItemHandler HVRBuildingGuide::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRBuildingGuide::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onGuideBtnClick", onGuideBtnClick);
    return {};
}

bool HVRBuildingGuide::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_guideBubbleNode", Node*, m_guideBubbleNode);
    HVR_BIND_MEMBER("m_guideBtn", ControlButton*, m_guideBtn);
    HVR_BIND_MEMBER("m_guideIconNode", Node*, m_guideIconNode);
    return false;
}

// --- the building's guide bubble ---

HVRBuildingGuide* HVRBuilding::getGuide() const { return static_cast<HVRBuildingGuide*>(m_guide.get()); }

bool HVRBuilding::showsStateBubble() const { return static_cast<bool>(m_buildState); }

bool HVRBuilding::addFunBuildGuide(const std::string& guideId) {
    // A state bubble has precedence. The refusal comes before the removal below, so it leaves the
    // guide as it was.
    if (showsStateBubble()) return false;
    // From here on the old bubble is gone, even if a later check fails and false is returned.
    removeFunBuildGuide();
    if (!m_topLayer || !m_touchNode || !m_touchNode->getParent()) return false;
    const HVRFunBuildInfo* record = getInfo();
    HVRBuildingGuide* bubble = HVRBuildingGuide::create(guideId, record ? record->type : 0);
    if (!bubble) return false;
    // The touch node and the top layer have different parents, so the point goes through world
    // space. Of the result just y is used; x is the middle of the building, m_x plus half its
    // width.
    const Vec2 world = m_touchNode->getParent()->convertToWorldSpace(m_touchNode->getPosition());
    const Vec2 onTop = m_topLayer->convertToNodeSpace(world);
    bubble->setPosition(Vec2(static_cast<float>(m_x + m_width / 2),
                             onTop.y + m_touchNode->getContentSize().height));
    m_topLayer->addChild(bubble, m_zIndex);
    m_guide = bubble;
    return true;
}

void HVRBuilding::removeFunBuildGuide() {
    // Without a bubble nothing is touched, so a building that has none cannot clear the showing
    // flag set for another one.
    if (!m_guide) return;
    if (HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene()) city->clearCurShowGuideBuildId();
    m_guide->removeFromParent();
    m_guide = nullptr;
    HVRGuideController::share()->setBuildingGuideShowing(false);
}
