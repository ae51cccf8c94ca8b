/*
 * Shows the captioned comic pages for a fixed time and reports when they are gone. init takes the
 * sheet and fills the layout, onEnter starts the removal timer, and the removal leads to onExit,
 * which does the reporting. The report therefore goes out however the view leaves the scene, not
 * only when the timer fires.
 */
#include "view/guide/HVRManhuaView.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRCommonActions.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {
// Names the removal timer; onExit must cancel it under the same key that onEnter used.
constexpr char kRemoveKey[] = "manhua_remove";
}  // namespace

HVRManhuaView* HVRManhuaView::create() {
    auto* view = new (std::nothrow) HVRManhuaView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

HVRManhuaView::~HVRManhuaView() {
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRManhuaView::init() {
    if (!HVRAniNode::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Set before the layout is loaded, so a failed init still releases the sheet in the
    // destructor.
    m_sheetLoaded = true;
    if (!CCBLoadFile(kLayout, this, this) || !m_mainNode) return false;
    const Size win = Director::getInstance()->getWinSize();
    // Only the height is stretched: a window 1136 high gives scale 1, one 1278 high gives 1.125.
    // The width keeps its layout scale.
    m_mainNode->setScaleY(win.height / kDesignHeight);
    setPosition(win.width / 2, win.height / 2);
    if (m_label_1) m_label_1->setString(HVRRecordHelpers::text("77550001"));
    if (m_label_2) m_label_2->setString(HVRRecordHelpers::text("77550002"));
    if (m_label_3) m_label_3->setString(HVRRecordHelpers::text("77550004"));
    // Together with onTouchBegan returning true, this keeps touches from reaching what lies below
    // the comic.
    setSwallowsTouches(true);
    return true;
}

void HVRManhuaView::onEnter() {
    HVRAniNode::onEnter();
    setTouchEnabled(true);
    scheduleOnce(
        [this](float) {
            // Removed from inside its own timer: it lives on to the end of the frame.
            retain();
            autorelease();
            removeFromParent();
        },
        kShowSeconds, kRemoveKey);
}

void HVRManhuaView::onExit() {
    setTouchEnabled(false);
    // Stops the pending removal when something else took the view off before the time was up.
    unschedule(kRemoveKey);
    HVRAniNode::onExit();
    HVRCommonActions::recordStep("2");
    // Posted after the base class has finished its exit and the step is recorded, so listeners run
    // with both done.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kManhuaEnd);
}

bool HVRManhuaView::onTouchBegan(Touch*, Event*) { return true; }

void HVRManhuaView::onTouchEnded(Touch*, Event*) {}

HVRLabel* HVRManhuaView::getLabel(int page) const {
    // Pages count from 1. Null means a number outside 1 to 3 or a label the layout did not supply.
    switch (page) {
        case 1: return m_label_1.get();
        case 2: return m_label_2.get();
        case 3: return m_label_3.get();
        default: return nullptr;
    }
}

SelectorResolver::MenuItemHandler HVRManhuaView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRManhuaView::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRManhuaView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_label_1", HVRLabel*, m_label_1);
    HVR_BIND_MEMBER("m_label_2", HVRLabel*, m_label_2);
    HVR_BIND_MEMBER("m_label_3", HVRLabel*, m_label_3);
    return false;
}
