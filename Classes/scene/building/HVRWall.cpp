#include "scene/building/HVRWall.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRBuildingController.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRBuilding.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

HVRWall* HVRWall::create() {
    auto* wall = new HVRWall();
    return autoreleasedOrNull(wall, wall->init());
}

HVRWall::~HVRWall() = default;

bool HVRWall::init() {
    if (!HVRAniNode::init()) return false;
    m_cityMode = HVRBuilding::getCityMode();
    HVRGlobalData* data = HVRGlobalData::shared();
    int faction = data->playerForce();
    if (m_cityMode == 10 && data->visitedPlayer) faction = data->visitedPlayer->shili;
    m_holder = Node::create();
    addChild(m_holder.get());
    const std::string layout = "wall_" + std::to_string(faction) + "_1";
    if (CCBLoadFile(layout.c_str(), m_holder.get(), this)) m_layoutName = layout;
    m_holder->setVisible(false);
    setAnchorPoint(Vec2::ZERO);
    m_nodeA = Node::create();
    m_nodeB = Node::create();
    return true;
}

bool HVRWall::onAssignCCBMemberVariable(Ref* target, const std::string& name, Node* node) {
    if (target != this) return false;
    if (name.compare(0, 10, "m_backWall") == 0) return m_backWalls.push_back(node), true;
    if (name.compare(0, 11, "m_frontWall") == 0) return m_frontWalls.push_back(node), true;
    if (name.compare(0, 11, "m_touchNode") == 0) return m_touchNodes.push_back(node), true;
    if (name.compare(0, 9, "m_sprColo") == 0) return m_sprColors.push_back(node), true;
    if (name == "m_fTouchNode" || name == "m_wallNode") {
        (name == "m_wallNode" ? m_wallNode : m_fTouchNode) = node;
        if (!node) logMessage("HVRWall: layout member %s is null", name.c_str());
        return true;
    }
    return false;
}

void HVRWall::setNamePos(int x, int y, Layer* particleLayer, SpriteBatchNode* batchA, SpriteBatchNode* batchB,
                         int zIndex) {
    m_x = x;
    m_y = y;
    m_particleLayer = particleLayer;
    m_batchA = batchA;
    m_batchB = batchB;
    m_zIndex = zIndex;
    for (HVRSafeObject<Node>* node : {&m_nodeA, &m_nodeB}) {
        (*node)->setPosition(Vec2(static_cast<float>(x), static_cast<float>(y)));
        if (particleLayer && !(*node)->getParent()) particleLayer->addChild(node->get());
    }
}

void HVRWall::onEnter() {
    HVRAniNode::onEnter();
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, "HVRWall::onEnterFrame");
}

void HVRWall::onExit() {
    unscheduleAllCallbacks();
    HVRAniNode::onExit();
}

void HVRWall::onBuildDelete() {
    if (m_particleLayer) {
        for (HVRSafeObject<Node>* node : {&m_nodeA, &m_nodeB})
            if ((*node)->getParent() == m_particleLayer) (*node)->removeFromParent();
    }
    m_sprColors.clear();
}

int HVRWall::burnedDefence(double now, double received, double fireEnd, double ratePerHour) {
    if (!(received < fireEnd)) return 0;
    const double burned = (std::min(now, fireEnd) - received) * ratePerHour / 3600000.0;
    if (!(burned > 0)) return 0;
    return burned >= 2147483647.0 ? 2147483647 : static_cast<int>(burned);
}

int HVRWall::defenceCap() {
    auto& city = HVRGlobalData::shared()->buildings;
    auto it = city.find(kWallKey);
    const double para2 = it == city.end() ? 0 : it->second.para2;
    const double cap = para2 + HVRCommonUtils::getEffectValueByNum(125, true);
    if (!(cap > 0)) return 0;
    return cap >= 2147483647.0 ? 2147483647 : static_cast<int>(cap);
}

void HVRWall::runTimeline(const char* name) {
    m_timelinesRun.push_back(name);
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(name);
}

void HVRWall::onEnterFrame(float) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // The first burn rate while the city stands outside the relic zone, the second inside.
    const auto& config = data->worldConfig;
    const double rate = data->gridType != 0 ? config.fire1Values[0] : config.fire2Values[0];
    const int burned = burnedDefence(HVRWorldController::getInstance()->getTime(), data->cityFireSyncTime,
                                     data->cityFireTime, rate);
    const int64_t remaining = static_cast<int64_t>(data->cityDefValue) - burned;
    const bool damaged = remaining < 0 || remaining < defenceCap();
    if (damaged) {
        if (m_fireState == 0) {
            m_fireState = 1;
            runTimeline("Fire");
        }
    } else if (m_fireState != 0) {
        m_fireState = 0;
        if (m_fTouchNode) m_fTouchNode->setVisible(false);
        runTimeline("Default");
    }
}
