/*
 * Shows an event on the same layout as the native row, but lets the event's Lua pack supply the
 * picture. initCell binds the layout, writes the fixed texts and then asks the Lua controller for
 * a node to replace the icon. From onEnter to onExit a one-second timer keeps the countdown
 * current, and a short tap opens the detail view.
 */
#include "view/dialog/activity/ActivityListLuaCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/ActivityView.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {
constexpr char kTickKey[] = "activity.lua.row.tick";
// Must stay equal to the type for which ActivityListNewCell creates this row, or taps would play
// the sound and open nothing.
constexpr int kLuaType = 6;
}  // namespace

ActivityListLuaCell* ActivityListLuaCell::create(HVRActivityEventObj* event, Node* listNode) {
    auto* cell = new (std::nothrow) ActivityListLuaCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(event, listNode));
}

bool ActivityListLuaCell::initCell(HVRActivityEventObj* event, Node* listNode) {
    if (!event || !Node::init()) return false;
    m_event = event;
    m_listNode = listNode;
    setContentSize(Size(kWidth, kHeight));
    if (!CCBLoadFile(ActivityListCell::kLayout, this, this)) return false;
    ActivityListCellMembers& m = m_members;
    if (m.m_cardNode) m.m_cardNode->setVisible(false);
    if (m.m_cellNode) m.m_cellNode->setVisible(true);
    if (m.m_nameLabel) m.m_nameLabel->setString(event->name);
    if (m.m_infoTTF) {
        m.m_infoTTF->setString(H::text(event->desc_info));
        m.m_infoTTF->setColor(Color3B(147, 170, 196));
    }
    if (m.m_timeLabel1) m.m_timeLabel1->setColor(Color3B(244, 181, 76));
    HVRLuaController* lua = HVRLuaController::getInstance();
    if (lua->checkActLuaValid(event)) {
        Node* drawn = lua->createActivityListCellSprite(event);
        // The icon is cleared only once the pack has returned a node with children, so an empty
        // result does not leave a blank space.
        if (drawn && drawn->getChildrenCount() > 0 && m.m_aIcon) {
            m.m_aIcon->removeAllChildren();
            m.m_aIcon->addChild(drawn);
            m_drawnByLua = true;
        }
    }
    return true;
}

// Picks the text from the event's period: with an end of 3600 and a time of 3000, 600 seconds
// remain.
void ActivityListLuaCell::onGameTick(float) {
    HVRLabel* time = m_members.m_timeLabel1.get();
    if (!m_event || !time) return;
    const int now = HVRGlobalData::shared()->getWorldTime();
    if (m_event->startTime < now && now < m_event->endTime) {
        time->setString(H::text("105805", {CC_SECTOA(m_event->endTime - now)}));
        time->setColor(Color3B(175, 24, 9));
    } else if (now < m_event->startTime) {
        time->setString(H::text("105804", {CC_SECTOA(m_event->startTime - now)}));
        time->setColor(Color3B(35, 106, 7));
    } else {
        time->setString("");
    }
}

void ActivityListLuaCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    // Lets the touch travel on to listeners below, so a drag that begins on a row can still reach
    // them.
    setSwallowsTouches(false);
    // initCell leaves the time label's text alone, so this first tick fills it before the timer
    // fires.
    onGameTick(0);
    schedule([this](float dt) { onGameTick(dt); }, 1.0f, kTickKey);
}

void ActivityListLuaCell::onExit() {
    setTouchEnabled(false);
    // The timer's callback holds a bare this and must stop before the row can be destroyed.
    unscheduleAllCallbacks();
    CCIFTouchNode::onExit();
}

bool ActivityListLuaCell::onTouchBegan(Touch* touch, Event*) {
    // Rejects a touch on the part of a row that lies outside the list container; a null container
    // skips the test.
    if (m_listNode && !isTouchInside(m_listNode, touch)) return false;
    if (!isTouchInside(this, touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void ActivityListLuaCell::onTouchEnded(Touch* touch, Event*) {
    // Here a move of exactly 10 is already a drag, whereas the native row still takes it as a tap.
    if (!m_event || touch->getLocation().distance(m_touchStart) >= kTapSlop) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    if (m_event->type != kLuaType) return;
    if (ActivityView* view = ActivityView::create(m_event.get()))
        HVRDialogController::getInstance()->addDialogInView(view, true, false, false);
}

bool ActivityListLuaCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_members.bind(memberName, node);
}
