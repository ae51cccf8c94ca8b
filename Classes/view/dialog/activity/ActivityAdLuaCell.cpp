/*
 * Shows an event's banner and opens the event's page on a tap. The content is chosen once, at
 * creation: the node from the Lua pack if it has children, otherwise a picture with two labels.
 * Touches are accepted only between onEnter and onExit, and the start point kept by onTouchBegan
 * lets onTouchEnded tell a tap from a drag.
 */
#include "view/dialog/activity/ActivityAdLuaCell.h"

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/ActivityView.h"

using namespace engine;

ActivityAdLuaCell* ActivityAdLuaCell::create(HVRActivityEventObj* event) {
    auto* cell = new (std::nothrow) ActivityAdLuaCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(event));
}

bool ActivityAdLuaCell::initCell(HVRActivityEventObj* event) {
    if (!event || !Node::init()) return false;
    m_event = event;
    setContentSize(Size(kWidth, kHeight));
    HVRLuaController* lua = HVRLuaController::getInstance();
    if (lua->checkActLuaValid(event)) {
        Node* drawn = lua->createActivityAdCell(event);
        // A node without children counts as nothing drawn and falls through to the picture.
        if (drawn && drawn->getChildrenCount() > 0) {
            addChild(drawn);
            m_drawnByLua = true;
            return true;
        }
    }
    if (Sprite* picture = HVRLoadSprite::createSprite("57000_ad1.png")) {
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPosition(Vec2(0, 0));
        addChild(picture);
    }
    if (HVRLabel* name = HVRLabel::create(event->name)) {
        name->setPosition(Vec2(324, 280.2f));
        addChild(name);
    }
    // The description is looked up as a text key, while the name above is shown as it stands.
    if (HVRLabel* info = HVRLabel::create(HVRRecordHelpers::text(event->desc_info))) {
        info->setPosition(Vec2(324, 244.9f));
        addChild(info);
    }
    return true;
}

void ActivityAdLuaCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    // Touches pass on to what lies beneath, so a drag that starts on the banner can still scroll a
    // list around it.
    setSwallowsTouches(false);
}

void ActivityAdLuaCell::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool ActivityAdLuaCell::onTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(this, touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void ActivityAdLuaCell::onTouchEnded(Touch* touch, Event*) {
    // The distance is measured from start to end: a shift of 6 by 7 points, about 9.2, is a tap,
    // while 6 by 8 gives exactly 10 and is ignored.
    if (!m_event || touch->getLocation().distance(m_touchStart) >= kTapSlop) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    if (ActivityView* view = ActivityView::create(m_event.get()))
        HVRDialogController::getInstance()->addDialogInView(view, true, false, false);
}
