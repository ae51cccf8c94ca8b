#include <cmath>

#include "controller/HVRGuideController.h"
#include "model/HVRGlobalData.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {
constexpr float kDragDistance = 30;
constexpr float kSwipeDistance = 20;
enum TouchCode { kNone = 0, kMail = 2, kChat = 6, kWorld = 14, kStore = 16, kAlliance = 17 };

bool shown(const Node* node) { return node && node->isVisible(); }

bool inside(const Node* node, const Vec2& worldPoint) {
    if (!node || !node->getParent()) return false;
    const Vec2 local = node->getParent()->convertToNodeSpace(worldPoint);
    return node->getBoundingBox().containsPoint(local);
}
}  // namespace

bool HVRGameUI::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    m_touchTarget = kNone;
    if (!isVisible()) return false;
    const bool bar = shown(m_touch.mainControlNode);
    if (HVRGuideController::getInstance()->isInNewGuide()) {
        if (bar && inside(m_touch.world, m_touchStart)) m_touchTarget = kWorld;
        return m_touchTarget != kNone;
    }
    const struct {
        int code;
        Node* node;
        bool condition;
    } areas[] = {
        {kMail, m_touch.mailNode, bar},
        {kChat, m_touch.chatBG, bar},
        {kWorld, m_touch.world, bar},
        {kStore, m_touch.bagNode, bar},
        {kAlliance, m_touch.allianceKuang, bar},
    };
    for (const auto& area : areas) {
        if (area.condition && inside(area.node, m_touchStart)) {
            m_touchTarget = area.code;
            return true;
        }
    }
    return false;
}

void HVRGameUI::onTouchEnded(Touch* touch, Event*) {
    m_lastTouchAction.clear();
    const Vec2 end = touch->getLocation();
    if (m_touchTarget != kChat &&
        (std::fabs(end.x - m_touchStart.x) > kDragDistance || std::fabs(end.y - m_touchStart.y) > kDragDistance))
        return;
    switch (m_touchTarget) {
    case kMail:
        m_lastTouchAction = "mail";
        break;
    case kChat: {
        if (!inside(m_touch.chatBG, end)) break;
        const float dx = end.x - m_touchStart.x;
        if (dx > kSwipeDistance) {
            m_lastTouchAction = "chat_country";
        } else if (dx < -kSwipeDistance) {
            if (HVRGlobalData::shared()->playerInfo.isInAlliance()) m_lastTouchAction = "chat_alliance";
            else m_lastTouchAction = "chat";
        } else {
            m_lastTouchAction = "chat_tap";
        }
        break;
    }
    case kWorld:
        m_lastTouchAction = shown(m_touch.homeBack) ? "home" : "world";
        break;
    case kStore:
        m_lastTouchAction = "store";
        break;
    case kAlliance:
        m_lastTouchAction = "alliance";
        break;
    default:
        break;
    }
}

Node* HVRGameUI::getNodeByIndex(const std::string& name) const {
    const struct {
        const char* name;
        Node* node;
    } anchors[] = {
        {"UI_world_go", m_touch.world},        {"UI_world_back", m_touch.homeBack},
        {"UI_achievement", m_touch.quest},     {"UI_goods", m_touch.bagNode},
        {"UI_mail", m_touch.allianceBG},       {"UI_target", m_touch.questBG},
        {"UI_target2", m_touch.quest},         {"SC2_out", m_touch.popupReturnBtn},
        {"UI_alliance", m_touch.allianceKuang}, {"UI_back", m_touch.popupReturnBtn},
    };
    for (const auto& anchor : anchors)
        if (name == anchor.name) return anchor.node;
    return nullptr;
}
