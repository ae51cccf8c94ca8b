/*
 * Shows one month card as a row that is itself the buy button, and follows the payment through
 * notifications. `initView` loads the layout and fills it from the card in the global data that
 * has the offer's id. Touches and payment observers are switched on in `onEnter` and off in
 * `onExit`, so a row outside the scene reacts to neither. A tap starts the payment; its result
 * arrives later in `onPayReturn` or `onPayFailed`.
 */
#include "view/dialog/exchange/MonthCardBuyView.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRPayController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using R = HVRDictReader;

namespace {

constexpr int kGoodsPack = 1;
constexpr int kItemReward = 7;
// Shared by the scheduling in `onPayFailed` and the cancel in `onExit`.
constexpr const char* kErrorTimer = "MonthCardBuyView::error";

}  // namespace

// The lambda attaches this view's own touch methods to the listener the switch passes in; touches
// are enabled only in `onEnter`.
MonthCardBuyView::MonthCardBuyView()
    : m_touch(this, false, [this](EventListenerTouchOneByOne* listener) { bindTouchHandlers(listener, this); }) {}

MonthCardBuyView* MonthCardBuyView::create(HVRGoldExchangeItem* offer, bool, Node* touchArea) {
    auto* view = new (std::nothrow) MonthCardBuyView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView(offer, touchArea));
}

MonthCardBuyView::~MonthCardBuyView() { HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack); }

bool MonthCardBuyView::initView(HVRGoldExchangeItem* offer, Node* touchArea) {
    if (!offer || !Layer::init()) return false;
    m_offer = offer;
    m_touchArea = touchArea;
    // The touch node is required: it gives the row its size and is the area that counts as the buy
    // button.
    if (!CCBLoadFile(kLayout, this, this) || !m_touchNode) return false;
    setContentSize(m_touchNode->getContentSize());
    if (m_moreLabel) m_moreLabel->setString(HVRRecordHelpers::text("101287"));
    if (m_desText1) m_desText1->setString(HVRRecordHelpers::text("101281"));
    refreshData();
    return true;
}

void MonthCardBuyView::refreshData() {
    auto& cards = HVRGlobalData::shared()->monthCards;
    auto found = cards.find(m_offer->id);
    // With no card for this offer the row keeps the texts and icons of its layout.
    if (found == cards.end() || !found->second) return;
    HVRMonthCardInfo* card = found->second.get();
    if (m_percentLabel) m_percentLabel->setString(std::to_string(card->getCount()));
    if (m_desLabel) m_desLabel->setString("D");
    Array* rewards = card->getReward();
    Node* nodes[] = {m_nodeItem1.get(), m_nodeItem2.get()};
    HVRLabel* labels[] = {m_lblItem1.get(), m_lblItem2.get()};
    // At most two rewards fit; a null array counts as zero, and a slot without a reward is not
    // touched.
    const size_t shown = rewards ? std::min<size_t>(2, rewards->count()) : 0;
    for (size_t i = 0; i < shown; ++i) {
        auto* reward = dynamic_cast<Dictionary*>(rewards->objectAtIndex(i));
        // This check comes before the clearing, so an entry that is not a dictionary leaves its
        // slot as it was.
        if (!reward) continue;
        if (nodes[i]) nodes[i]->removeAllChildren();
        const int type = R::getInt(reward, "type");
        std::string count;
        if (type == kItemReward) {
            Dictionary* value = R::findDict(reward, "value");
            if (nodes[i])
                HVRCommonUtils::createGoodsIcon(R::getInt(value, "id"), nodes[i], Size(45, 45), nullptr, nullptr, nullptr);
            count = R::getString(value, "num");
        } else {
            if (Sprite* picture = HVRLoadSprite::createSprite(HVRCommonUtils::getResourceIconByType(type))) {
                HVRCommonUtils::setSpriteMaxSize(picture, 40, true);
                // No position is set, so the picture sits at the origin of its slot node.
                if (nodes[i]) nodes[i]->addChild(picture);
            }
            count = R::getString(reward, "value");
        }
        // Both branches end here with the count as text: an item takes it from "num" inside the
        // value, other types take the value itself, so 500 reads "x 500".
        if (labels[i]) labels[i]->setString("x " + count);
    }
}

void MonthCardBuyView::onEnter() {
    Layer::onEnter();
    m_touch.setEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &MonthCardBuyView::onPayReturn, notice::kPayReturn);
    centre->addObserver(this, &MonthCardBuyView::onPayFailed, notice::kPayFailed);
}

void MonthCardBuyView::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kPayReturn);
    centre->removeObserver(this, notice::kPayFailed);
    // Cancels an error dialog still waiting out its delay when the row leaves.
    unschedule(kErrorTimer);
    m_touch.setEnabled(false);
    // Global state: leaving the scene clears this flag whatever its value was.
    HVRGlobalData::shared()->outsideViewOpen = false;
    Layer::onExit();
}

void MonthCardBuyView::onPayReturn(Ref* object) {
    auto* id = dynamic_cast<String*>(object);
    // The notice goes to all observers, so each row compares the id and reacts only to its own
    // offer. An object that is not a string is ignored.
    if (!id || id->getCString() != m_offer->id) return;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kExchangeInfo,
                                                                        String::create(m_offer->id));
}

void MonthCardBuyView::onPayFailed(Ref*) {
    // The dialog is put off by 0.3 seconds and opened from the scheduler, not from within the
    // notification.
    scheduleOnce([](float) { HVRPayController::getInstance()->showErrorDialog(); }, 0.3f, kErrorTimer);
}

std::string MonthCardBuyView::tipText() {
    std::string text = HVRRecordHelpers::text("101286");
    const std::string more = HVRRecordHelpers::text("101289");
    // The middle text is optional: "A", "" and "C" give two lines, without a blank one between
    // them; "A", "B" and "C" give three.
    if (!more.empty()) text += "\n" + more;
    return text + "\n" + HVRRecordHelpers::text("101288");
}

bool MonthCardBuyView::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    // A row scrolled partly out of the host's area must not take touches there, so both the area
    // and the row's own node have to contain the point. Without an area the row claims nothing.
    if (!m_touchArea || !isTouchInside(m_touchArea.get(), touch)) return false;
    if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch)) return false;
    m_onInfo = m_btnInfo && isTouchInside(m_btnInfo.get(), touch);
    // Only a press that would buy shrinks the row; one on the info button leaves it at full size.
    if (!m_onInfo) setScale(0.96f);
    return true;
}

void MonthCardBuyView::onTouchEnded(Touch* touch, Event*) {
    // Comes before the early returns, so a drag or an info tap also restores the size.
    setScale(1);
    // Separates a tap from scrolling the list: moving from y 300 to 360 is 60, over the limit of
    // 50, and buys nothing, while 300 to 340 still counts. Sideways movement is not measured.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) > kTapSlop) return;
    // Tested at the point of release and before the purchase, because the button may lie inside
    // the touch node and would otherwise start a payment.
    if (m_btnInfo && isTouchInside(m_btnInfo.get(), touch)) {
        if (HVRTipsDlg* tip = HVRTipsDlg::create(tipText(), TextHAlignment::LEFT))
            HVRDialogController::getInstance()->addDialog(tip, false, true);
        return;
    }
    if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch)) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    HVRPayController::getInstance()->callPayment(m_offer.get(), "ActivityMonthCard");
}

SelectorResolver::MenuItemHandler MonthCardBuyView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler MonthCardBuyView::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool MonthCardBuyView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_desText1", HVRLabel*, m_desText1);
    HVR_BIND_MEMBER("m_lblItem1", HVRLabel*, m_lblItem1);
    HVR_BIND_MEMBER("m_lblItem2", HVRLabel*, m_lblItem2);
    HVR_BIND_MEMBER("m_nodeItem1", Node*, m_nodeItem1);
    HVR_BIND_MEMBER("m_nodeItem2", Node*, m_nodeItem2);
    HVR_BIND_MEMBER("m_percentLabel", HVRLabelBMFont*, m_percentLabel);
    HVR_BIND_MEMBER("m_moreLabel", HVRLabel*, m_moreLabel);
    HVR_BIND_MEMBER("m_btnInfo", ControlButton*, m_btnInfo);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}
