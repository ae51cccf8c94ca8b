/*
 * Builds the first-purchase panel from its layout, runs a one-second countdown on it and starts
 * the payment when the button is pressed. create() passes the offer and the mode to initView(),
 * which stores them, loads the layout and fills the texts once; later ticks rewrite the time
 * label. The timer, the touch listener and the payment-failure observer are set up in onEnter()
 * and taken down in onExit(). In mode 1 the panel claims touches and can close itself; in other
 * modes it lets them pass.
 */
#include "view/dialog/exchange/GoldExchangeFirstPayCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRBtnLightEffect.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRPayController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/exchange/GoldExchangeOfferPanel.h"

using namespace engine;

namespace {
// The keys name the two lambda timers so that they can be cancelled by the same string. They must
// differ, because one node keeps one timer per key.
constexpr char kFirstPayCountdownKey[] = "firstpay.countdown";
constexpr char kFirstPayErrorKey[] = "firstpay.error";
}  // namespace

GoldExchangeFirstPayCell::~GoldExchangeFirstPayCell() = default;

GoldExchangeFirstPayCell* GoldExchangeFirstPayCell::create(HVRGoldExchangeItem* offer, int mode) {
    auto* cell = new (std::nothrow) GoldExchangeFirstPayCell();
    if (!cell) return nullptr;
    // initView() runs while the arguments are evaluated, so the panel is completely built, or has
    // failed, before the helper receives it.
    return autoreleasedOrNull(cell, cell->initView(offer, mode));
}

bool GoldExchangeFirstPayCell::initView(HVRGoldExchangeItem* offer, int mode) {
    // The offer is tested once here; the timer and the button handler later use m_offer without a
    // test.
    if (!offer || !Node::init()) return false;
    m_offer = offer;
    m_mode = mode;
    // Loading calls back into onAssignCCBMemberVariable(), so the label members are bound only
    // after this line and the texts must follow it. A name that the layout lacks leaves its member
    // null, hence the tests below.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Size(640, 852));
    const std::string price = HVRPayController::getInstance()->getDollarText(offer->dollar, offer->productId);
    // This label is bound as a plain Node, so its text goes through the panel helper instead of
    // setString().
    GoldExchangeOfferPanel::setLabel(m_titleLabel.get(), HVRRecordHelpers::text("101232"));
    if (m_titleLabel1) m_titleLabel1->setString(HVRRecordHelpers::text("101233"));
    if (m_getLabel) m_getLabel->setString(HVRRecordHelpers::text("115073", {""}));
    if (m_buttonLabel) m_buttonLabel->setString(HVRRecordHelpers::text("101236"));
    if (m_timeLabel) m_timeLabel->setString("23:59:59");
    if (m_doubleLabel) m_doubleLabel->setString(HVRRecordHelpers::text("101235"));
    if (m_priceLabel3) m_priceLabel3->setString(HVRRecordHelpers::text("101245", {price}));
    // Despite its name, the label shows the fixed bonus amount and no percentage.
    if (m_percentLabel) {
        m_percentLabel->setString(CC_CMDITOA(kBonus));
        m_percentLabel->setScale(1.2f);
    }
    GoldExchangeOfferPanel::setLabel(m_getGoldNumText.get(), CC_CMDITOA(HVRRecordHelpers::parseInt(offer->goldDoller)));
    // The light needs the button's parent as well as the button: the holder is placed at the
    // button's position, which is valid only in the parent's coordinates. Being added after the
    // button, it is drawn over it.
    if (m_costBtn && m_costBtn->getParent()) {
        m_light = Node::create();
        m_light->setPosition(m_costBtn->getPosition());
        m_costBtn->getParent()->addChild(m_light.get());
        if (HVRBtnLightEffect* light = HVRBtnLightEffect::create(m_costBtn->getContentSize(), Color3B::WHITE, true, 0, 0))
            m_light->addChild(light);
    }
    return true;
}

void GoldExchangeFirstPayCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    schedule([this](float dt) { onEnterFrame(dt); }, 1, kFirstPayCountdownKey);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &GoldExchangeFirstPayCell::errorPayment,
                                                                   notice::kPayFailed);
}

// Undoes onEnter() and calls the base class last. Without the removals, the centre and the
// scheduler would keep calling a panel that has left the stage.
void GoldExchangeFirstPayCell::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPayFailed);
    unschedule(kFirstPayCountdownKey);
    // Leaving within 0.3 seconds of a failed payment therefore also drops the pending error
    // dialog.
    unschedule(kFirstPayErrorKey);
    setTouchEnabled(false);
    HVRGlobalData::shared()->outsideViewOpen = false;
    CCIFTouchNode::onExit();
}

// The label and the expiry use different clocks: the label shows the rest of the current cycle,
// while expiry depends on the offer's absolute end. With an end of 1000, time 999 leaves 1 and
// returns; at 1000 the difference is 0 and the offer is over.
void GoldExchangeFirstPayCell::onEnterFrame(float) {
    const int now = HVRGlobalData::shared()->getWorldTime();
    if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(GoldExchangeOfferPanel::remainingOfCycle(*m_offer, now)));
    if (m_offer->end - now > 0) return;
    if (m_costBtn) m_costBtn->setEnabled(true);
    // The timer stops before the dialogs close, so the expiry is handled once. Closing covers all
    // dialogs, not just the one with this panel.
    unschedule(kFirstPayCountdownKey);
    HVRDialogController::getInstance()->removeAllDialog();
}

// Refusing the touch outside mode 1 leaves it to the nodes beneath, and onTouchEnded() is then not
// called for it.
bool GoldExchangeFirstPayCell::onTouchBegan(Touch*, Event*) { return m_mode == 1; }

void GoldExchangeFirstPayCell::onTouchEnded(Touch* touch, Event*) {
    // If the layout has no m_touchNode, there is no inner area and a touch anywhere closes the
    // pop-up in mode 1.
    if (m_mode == 1 && (!m_touchNode || !isTouchInside(m_touchNode.get(), touch)))
        HVRDialogController::getInstance()->removeLastDialog();
}

void GoldExchangeFirstPayCell::onClickCostBtn(Ref*, Control::EventType) {
    HVRPayController::getInstance()->callPayment(m_offer.get(), "GoldExchangeView");
}

void GoldExchangeFirstPayCell::errorPayment(Ref*) {
    // The lambda captures nothing, so it does not depend on the panel's members. The key lets
    // onExit() cancel it.
    scheduleOnce([](float) { HVRPayController::getInstance()->showErrorDialog(); }, 0.3f, kFirstPayErrorKey);
}

SelectorResolver::MenuItemHandler GoldExchangeFirstPayCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler GoldExchangeFirstPayCell::onResolveCCBCCControlSelector(
        Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickCostBtn", onClickCostBtn);
    HVR_BIND_CONTROL_SELECTOR("onMoreBtnClick", onMoreBtnClick);
    return {};
}

// The strings must equal the node names in the layout. A name that matches no line falls through
// to false.
bool GoldExchangeFirstPayCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleLabel", Node*, m_titleLabel);
    HVR_BIND_MEMBER("m_getGoldNumText", Node*, m_getGoldNumText);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_titleLabel1", HVRLabel*, m_titleLabel1);
    HVR_BIND_MEMBER("m_getLabel", HVRLabel*, m_getLabel);
    HVR_BIND_MEMBER("m_percentLabel", HVRLabel*, m_percentLabel);
    HVR_BIND_MEMBER("m_doubleLabel", HVRLabel*, m_doubleLabel);
    HVR_BIND_MEMBER("m_priceLabel3", HVRLabel*, m_priceLabel3);
    HVR_BIND_MEMBER("m_buttonLabel", HVRLabel*, m_buttonLabel);
    HVR_BIND_MEMBER("m_costBtn", ControlButton*, m_costBtn);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}
