/*
 * Drives one gold offer on screen: it loads the layout, refreshes a countdown every second, and
 * turns touches and button presses into a contents list, a payment or a gift. A subclass calls
 * initPanel, which stores the offer, loads the layout so that the members are bound, sets the
 * common texts and then hands over to the subclass's fill. Countdown and touch listening run
 * between onEnter and onExit. The handlers work on the stored offer and do nothing without one.
 */
#include "view/dialog/exchange/GoldExchangeOfferPanel.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRPayController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/exchange/GoldExchangeMoreListView.h"

using namespace engine;

namespace {
// Scheduling and both unschedule calls have to use this same key, or the countdown would keep
// running.
constexpr char kCountdownKey[] = "offerpanel.countdown";
}  // namespace

GoldExchangeOfferPanel::GoldExchangeOfferPanel(bool festival)
    : m_festival(festival),
      m_touch(this, false, [this](EventListenerTouchOneByOne* listener) { bindTouchHandlers(listener, this); }) {}

// Whole cycles still ahead are taken off the end, leaving the rest of the current one. With time
// 24 and 200000 seconds left, the cycle is 86400, the division gives 2, and 200000 - 172800 =
// 27200 seconds are shown (7:33:20). An exact multiple gives 0. Once the end has passed by less
// than a cycle the division gives 0, so the result is negative.
int GoldExchangeOfferPanel::remainingOfCycle(const HVRGoldExchangeItem& offer, int now) {
    long long shownEnd = offer.end;
    if (offer.time > 0) {
        // Widened before multiplying so that a large hour count cannot overflow int.
        const long long cycle = static_cast<long long>(offer.time) * 3600;
        shownEnd = offer.end - cycle * ((static_cast<long long>(offer.end) - now) / cycle);
    }
    return static_cast<int>(shownEnd - now);
}

// Going through LabelProtocol lets members bound as plain Node, such as m_getGoldNumText, take
// text whichever label class the layout uses. A node that is no label is left alone.
void GoldExchangeOfferPanel::setLabel(Node* label, const std::string& text) {
    if (auto* protocol = dynamic_cast<LabelProtocol*>(label)) protocol->setString(text);
}

bool GoldExchangeOfferPanel::initPanel(HVRGoldExchangeItem* offer, const std::string& layout) {
    if (!offer || !Layer::init()) return false;
    m_offer = offer;
    // Loading binds the members through onAssignCCBMemberVariable, so label access has to come
    // after it. A name absent from the layout leaves its member null, hence the checks below.
    if (!CCBLoadFile(layout.c_str(), this, this)) return false;
    setContentSize(Size(kWidth, kHeight));
    if (m_timeLabel) m_timeLabel->setString("23:59:59");
    if (m_desLabel) m_desLabel->setString(HVRRecordHelpers::text("101237"));
    if (m_newPriceLabel)
        m_newPriceLabel->setString(HVRPayController::getInstance()->getDollarText(offer->dollar, offer->productId));
    // Runs after the common texts, so a subclass can replace them.
    fill();
    // Replaces the placeholder time at once; the first scheduled tick comes a second after
    // onEnter.
    onEnterFrame();
    return true;
}

void GoldExchangeOfferPanel::onEnter() {
    Layer::onEnter();
    m_touch.setEnabled(true);
    schedule([this](float dt) { onEnterFrame(dt); }, 1, kCountdownKey);
}

void GoldExchangeOfferPanel::onExit() {
    unschedule(kCountdownKey);
    m_touch.setEnabled(false);
    Layer::onExit();
}

void GoldExchangeOfferPanel::onEnterFrame(float) {
    if (!m_offer) return;
    const int now = HVRGlobalData::shared()->getWorldTime();
    if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(remainingOfCycle(*m_offer, now)));
    // Tests the offer's real end, not the cycle's, so a cycle running out merely starts the next
    // one.
    if (m_offer->end - now <= 0) {
        unschedule(kCountdownKey);
        HVRDialogController::getInstance()->removeAllDialog();
    }
}

// Returning false outside the "more" area leaves the touch unclaimed, and onTouchEnded is then not
// called for it.
bool GoldExchangeOfferPanel::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    return inMoreArea(touch);
}

void GoldExchangeOfferPanel::onTouchEnded(Touch* touch, Event*) {
    const Vec2 end = touch->getLocation();
    // Each axis is checked on its own: a shift of 8 by 8 is still a tap, one of 11 by 0 is a drag.
    if (std::fabs(end.x - m_touchStart.x) > kTapSlop || std::fabs(end.y - m_touchStart.y) > kTapSlop) return;
    if (!inMoreArea(touch) || !m_offer || m_offer->item.empty()) return;
    if (GoldExchangeMoreListView* list = GoldExchangeMoreListView::create(HVRRecordHelpers::parseInt(m_offer->id), 0)) {
        HVRDialogController::getInstance()->addDialog(list, false, true);
        // Posted only once a list exists, because closing that list is what lets the carousel turn
        // again.
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(
                notice::kGoldExchangeAdvertisingStopScroll);
    }
}

void GoldExchangeOfferPanel::onClickCostBtn(Ref*, Control::EventType) {
    if (!m_offer) return;
    // A limited sale that has been bought stays visible but starts no second payment.
    if (m_offer->type == HVRGoldExchangeItem::kTypeLimitedSale && m_offer->saleBought) return;
    HVRPayController::getInstance()->callPayment(m_offer.get(), "GoldExchangeView");
    if (m_festival) HVRGlobalData::shared()->giftTrackInfo = m_offer->id;
}

void GoldExchangeOfferPanel::onClickGivePackageBtn(Ref*, Control::EventType) {
    if (m_offer) HVRLuaController::getInstance()->toSelectUser(m_offer->id, true, 2);
}

SelectorResolver::MenuItemHandler GoldExchangeOfferPanel::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// The strings must equal the selector names in the layout; a name not listed gets an empty
// handler.
SelectorResolver::ControlHandler GoldExchangeOfferPanel::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickCostBtn", onClickCostBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickGivePackageBtn", onClickGivePackageBtn);
    return {};
}

bool GoldExchangeOfferPanel::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_getGoldNumText", Node*, m_getGoldNumText);
    HVR_BIND_MEMBER("m_percentLabel", Node*, m_percentLabel);
    HVR_BIND_MEMBER("m_percentLabel1", HVRLabel*, m_percentLabel1);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_moreLabel", HVRLabel*, m_moreLabel);
    HVR_BIND_MEMBER("m_getLabel", HVRLabel*, m_getLabel);
    HVR_BIND_MEMBER("m_newPriceLabel", HVRLabel*, m_newPriceLabel);
    HVR_BIND_MEMBER("m_moreInfoLabel", HVRLabel*, m_moreInfoLabel);
    HVR_BIND_MEMBER("m_txtBuy", HVRLabel*, m_txtBuy);
    HVR_BIND_MEMBER("m_touchMoreNode1", Node*, m_touchMoreNode1);
    HVR_BIND_MEMBER("m_touchMoreNode2", Node*, m_touchMoreNode2);
    HVR_BIND_MEMBER("m_showMoreNode", Node*, m_showMoreNode);
    HVR_BIND_MEMBER("m_showMoneyNode", Node*, m_showMoneyNode);
    HVR_BIND_MEMBER("m_costBtn", ControlButton*, m_costBtn);
    HVR_BIND_MEMBER("m_btnGivePackage", ControlButton*, m_btnGivePackage);
    return false;
}
