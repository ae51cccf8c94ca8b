/*
 * Builds the reward page in one pass: an event is handed in or found by its id, checked against
 * the Lua pack, and drawn by the pack's script into a node that becomes the page's child.
 */
#include "view/dialog/activity/ActivityRwdView.h"

#include "controller/HVRActivityController.h"
#include "controller/HVRLuaController.h"

using namespace engine;

ActivityRwdView* ActivityRwdView::create(HVRActivityEventObj* event) {
    auto* view = new ActivityRwdView();
    return autoreleasedOrNull(view, view->initWithEvent(event));
}

ActivityRwdView* ActivityRwdView::createByActId(const std::string& id) {
    Array* list = HVRActivityController::getInstance()->eventList.get();
    if (!list) return nullptr;
    for (Ref* object : *list) {
        auto* event = dynamic_cast<HVRActivityEventObj*>(object);
        if (!event) return nullptr;
        if (event->id == id) return create(event);
    }
    return nullptr;
}

bool ActivityRwdView::initWithEvent(HVRActivityEventObj* event) {
    if (!event || !HVRBaseDialog::init()) return false;
    HVRLuaController* lua = HVRLuaController::getInstance();
    // Comes before the event is stored and anything is drawn, so a refusal leaves an empty view
    // and create returns null.
    if (!lua->checkActLuaValid(event)) return false;
    m_event = event;
    setContentSize(Director::getInstance()->getWinSize());
    Node* content = lua->createActivityRwdView(event);
    if (!content || content->getChildrenCount() == 0) return false;
    addChild(content);
    return true;
}
