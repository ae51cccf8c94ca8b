/*
 * Builds a modal panel, lets it fall into place and turns the first button press into one
 * notification to the guide. init takes the picture sheet, loads the layout and starts the drop
 * with the buttons disabled; the end of the drop enables them. Touch is switched on and off with
 * entering and leaving the scene. Both button handlers meet in choose(), where m_chosen makes the
 * choice final.
 */
#include "view/guide/HVRGuideTroopChooseView.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGuideViewNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

// The switch gets a callback that ties this view's four touch handlers to the listener it is
// given.
HVRGuideTroopChooseView::HVRGuideTroopChooseView()
    : m_touch(this, true, [this](EventListenerTouchOneByOne* listener) { bindTouchHandlers(listener, this); }) {}

HVRGuideTroopChooseView::~HVRGuideTroopChooseView() {
    // Gives the sheet back only if init got as far as taking it, so a view whose colour layer
    // failed releases nothing.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByGeneralIndex(1, false);
}

HVRGuideTroopChooseView* HVRGuideTroopChooseView::create() {
    auto* view = new (std::nothrow) HVRGuideTroopChooseView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

bool HVRGuideTroopChooseView::init() {
    if (!LayerColor::initWithColor(Color4B(0, 0, 0, 130), 10000, 10000)) return false;
    HVRLoadSprite::doResourceByGeneralIndex(1, true);
    // Set right after the load, so the destructor also releases the sheet when init fails further
    // down.
    m_sheetLoaded = true;
    m_panel = CCBLoadFile(kLayout, this, this);
    // Both buttons are required because enableButtons uses them unchecked; the labels and the
    // picture may be missing.
    if (!m_panel || !m_btnLeft || !m_btnRight) return false;
    const Size win = Director::getInstance()->getWinSize();
    // Starts 1000 above the resting place: in a 640 x 1136 window the panel falls from (320, 1568)
    // to (320, 568).
    m_panel->setPosition(win.width / 2, win.height / 2 + kDropHeight);

    if (m_lordPicSpr) {
        const std::string body = HVRGlobalData::shared()->playerInfo.getBodyPic();
        // Only a body picture equal to the one named for g026 selects that bust; every other value
        // gives g044.
        const char* general = body == HVRCommonUtils::getUserMiddlePic("g026") ? "g026" : "g044";
        m_lordPicSpr->setSpriteFrame(HVRCommonUtils::getUserBustPic(general));
    }
    const std::string left = HVRRecordHelpers::text("77775028");
    const std::string right = HVRRecordHelpers::text("77775029");
    if (m_titleLeft) m_titleLeft->setString(left);
    if (m_contentLeft) m_contentLeft->setString(left);
    if (m_titleRight) m_titleRight->setString(right);
    if (m_contentRight) m_contentRight->setString(right);
    const std::string title = HVRRecordHelpers::text("77775030");
    setButtonTitle(m_btnLeft.get(), title.c_str());
    setButtonTitle(m_btnRight.get(), title.c_str());
    enableButtons(false);
    // EaseBackOut overshoots the centre slightly before settling. The buttons wait for the full
    // 0.6 s, so a press cannot land on a moving panel.
    m_panel->runAction(Sequence::create({EaseBackOut::create(MoveTo::create(kDropSeconds, Vec2(win.width / 2, win.height / 2))),
                                         CallFunc::create([this] { enableButtons(true); })}));
    return true;
}

void HVRGuideTroopChooseView::enableButtons(bool enabled) {
    m_btnLeft->setEnabled(enabled);
    m_btnRight->setEnabled(enabled);
}

void HVRGuideTroopChooseView::onEnter() {
    LayerColor::onEnter();
    // A view that enters again after the choice stays without touch.
    if (!m_chosen) m_touch.setEnabled(true);
}

void HVRGuideTroopChooseView::onExit() {
    m_touch.setEnabled(false);
    LayerColor::onExit();
}

bool HVRGuideTroopChooseView::onTouchBegan(Touch*, Event*) { return true; }

void HVRGuideTroopChooseView::choose() {
    // The flag is set before anything is posted, so a second press, or one caused by a listener,
    // ends here and the guide gets a single notice.
    if (m_chosen) return;
    m_chosen = true;
    // The button's handler runs inside this view: it lives on to the end of the frame.
    retain();
    autorelease();
    m_touch.setEnabled(false);
    // Posted while the view is still attached; the removal comes last. The key is the same for
    // both sides.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
        notice::kGuideIndexChange, String::create(notice::kBackupTroopChoice));
    removeFromParent();
}

void HVRGuideTroopChooseView::onLeftBtnClick(Ref*, Control::EventType) { choose(); }

void HVRGuideTroopChooseView::onRightBtnClick(Ref*, Control::EventType) { choose(); }

SelectorResolver::MenuItemHandler HVRGuideTroopChooseView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRGuideTroopChooseView::onResolveCCBCCControlSelector(Ref* target,
                                                                                        const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // These strings must match the selector names in the layout; any other name gets an empty
    // handler.
    HVR_BIND_CONTROL_SELECTOR("onLeftBtnClick", onLeftBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onRightBtnClick", onRightBtnClick);
    return {};
}

bool HVRGuideTroopChooseView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleLeft", HVRLabel*, m_titleLeft);
    HVR_BIND_MEMBER("m_contentLeft", HVRLabel*, m_contentLeft);
    HVR_BIND_MEMBER("m_titleRight", HVRLabel*, m_titleRight);
    HVR_BIND_MEMBER("m_contentRight", HVRLabel*, m_contentRight);
    HVR_BIND_MEMBER("m_btnLeft", ControlButton*, m_btnLeft);
    HVR_BIND_MEMBER("m_btnRight", ControlButton*, m_btnRight);
    HVR_BIND_MEMBER("m_lordPicSpr", Sprite*, m_lordPicSpr);
    return false;
}
