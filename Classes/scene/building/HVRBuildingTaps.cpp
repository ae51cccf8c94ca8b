#include "scene/building/HVRBuilding.h"

#include <cstdlib>

#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuildCCB.h"

using namespace engine;

namespace {

constexpr int kMainType = 400000;
constexpr int kUndrawnType = 408000;
constexpr int kMissileSiloType = 431000;

}  // namespace

void HVRBuilding::setTime(int remainingSeconds, bool force) {
    HVRFunBuildInfo* record = getInfo();
    if (record && (record->state == FUN_BUILD_UPGRADING || record->state == FUN_BUILD_DEMOLISHING) && !m_isUping)
        showUping(false);
    if (m_isUping && remainingSeconds < 1) {
        hideUping();
        const std::string trigger = "BU_" + std::to_string(m_buildKey / 1000) + "_cd";
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                            String::create(trigger));
    }
    if ((remainingSeconds < 1 || force) && record && m_placed) {
        for (HVRSafeObject<Sprite>& digit : m_lvDigits) digit->removeFromParentAndCleanup(true);
        m_lvDigits.clear();
        makeLevelBadge(record->level);
        placeLevelDigits();
    }
}

void HVRBuilding::onEnter() {
    HVRAniNode::onEnter();
    // The watch tower shows the tower state (the tower of type 418000 has none to show).
    m_followsTowerState = !isFreePosition() && m_buildKey / 1000 == 417000;
    if (m_followsTowerState)
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRBuilding::onShowTowerState,
                                                                       notice::kShowTowerState);
}

void HVRBuilding::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kShowTowerState);
    unscheduleAllCallbacks();
    HVRAniNode::onExit();
}

void HVRBuilding::onShowTowerState(Ref* flag) {
    auto* text = dynamic_cast<String*>(flag);
    m_towerStateShown = text && text->getCString() == std::string("true");
}

bool HVRBuilding::onTouchBegan(Touch* touch, Event*) {
    if (isFreePosition()) return m_tileSpr && m_tileSpr->isVisible() && isTouchInside(m_tileSpr.get(), touch);
    if (m_buildKey / 1000 == kUndrawnType) return false;
    HVRFunBuildInfo* record = getInfo();
    if (record && record->instantPending) return false;
    return m_touchNode && isTouchInside(m_touchNode.get(), touch);
}

void HVRBuilding::onTouchEnded(Touch*, Event*) {
    if (!m_canClick) return;
    m_canClick = false;
    if (m_spr) m_spr->setColor(Color3B(166, 166, 166));
    scheduleOnce([this](float dt) { onClickThis(dt); }, 0.1f, "HVRBuilding::onClickThis");
}

void HVRBuilding::onClickThis(float) {
    scheduleOnce([this](float dt) { onCanClick(dt); }, 0.2f, "HVRBuilding::onCanClick");
    if (m_spr) m_spr->setColor(Color3B::WHITE);
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    if (isFreePosition()) {
        const int position = m_buildKey;
        const std::vector<std::string> types =
            HVRRecordHelpers::split(controller->orderBuild(controller->getBuildByPos(position)), ";");
        int barracks = 0;
        bool buildable = false;
        for (auto it = types.rbegin(); it != types.rend(); ++it) {
            const int type = std::atoi(it->c_str());
            if (type == 423000 || type == 424000 || type == 425000 || type == 426000 || type == kMissileSiloType)
                barracks = type;
            Dictionary* item = HVRRecordHelpers::dbItem(*it);
            const int most = item ? HVRDictReader::getInt(item, "num") : 0;
            if (most <= 0 || controller->getBuildNumByType(type, true) < most) buildable = true;
        }
        const auto& tiles = controller->getTiles();
        auto tile = tiles.find(position);
        const bool open = tile != tiles.end() && tile->second && tile->second->state == 2;
        if (buildable && open) {
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMainSceneSavePos);
            if (barracks) {
                controller->startOpenFunBuild(barracks, position, 0, false, true);
                if (m_repairBtn) m_repairBtn->setVisible(false);
            }
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(
                notice::kGuideIndexChange, String::create("MC_" + std::to_string(position)));
        } else if (!buildable) {
            HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("E100008"), 0, 3.0f);
        }
        return;
    }
    HVRFunBuildInfo* record = getInfo();
    if (!record) return;
    if (m_lockSpr && m_lockSpr->isVisible()) {
        const std::string hint = HVRRecordHelpers::text("102184");
        HVRCommonUtils::flyHint("", "", hint, 2, 3.0f);
        return;
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
        notice::kGuideIndexChange, String::create("MC_" + std::to_string(m_buildKey / 1000)));
}

Vec2 HVRBuilding::IsNeedMove(float x, float y, float s) {
    const Size window = Director::getInstance()->getWinSize();
    auto axis = [](float value, float low, float high, float whole) -> float {
        const bool below = value < low, above = value > high;
        if (below && above) return whole / 2;
        if (below) return low;
        if (above) return high;
        return 0;
    };
    const float e = 456 * s / 2;
    const float c = 164 * s + 150;
    return Vec2(static_cast<float>(static_cast<int>(axis(x, e, window.width - e, window.width))),
                static_cast<float>(static_cast<int>(axis(y, c, window.height - 150, window.height))));
}

void HVRBuilding::showUping(bool) {
    HVRFunBuildInfo* record = getInfo();
    if (!record || !m_upperNode) return;
    changeBg();
    const int qid = HVRQueueController::getInstance()->getQueueQidByKey(std::to_string(m_buildKey));
    const int type = record->itemId;
    int kind = 2, offset = 70;
    if (type == kMainType) {
        kind = 1;
        offset = 90;
    } else if (type >= 412000 && type <= 415000) {
        kind = 3;
        offset = 50;
    } else if (type >= 423000 && type <= 426000) {
        kind = 4 + (type - 423000) / 1000;  // infantry, vehicles, shooters, chariots
        offset = 80;
    }
    m_site = HVRBuildCCB::create(kind);
    if (!m_site) return;
    m_site->setNamePos(m_x + m_width / 2, m_y + offset, m_particleLayer, m_positionBatch, m_zIndex, qid, true);
    m_upperNode->addChild(m_site.get());
    m_isUping = true;
    if (AnimationManager* manager = getAnimationManager())
        if (manager->getSequenceId("Update") >= 0) manager->runAnimationsForSequenceNamed("Update");
}

void HVRBuilding::changeBg() {
    if (m_site) {
        m_site->onBuildDelete();
        m_site->removeFromParent();
        m_site = nullptr;
    }
    if (m_upperNode) m_upperNode->removeAllChildren();
    m_isUping = false;
}

void HVRBuilding::hideUping() {
    changeBg();
    for (HVRSafeObject<Sprite>& digit : m_lvDigits) digit->setVisible(true);
}

void HVRBuilding::canShowState() {}

void HVRBuilding::onUpdateUpIcon(float) {}
