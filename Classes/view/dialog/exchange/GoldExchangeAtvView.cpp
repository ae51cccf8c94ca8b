/*
 * Shows one offer with its countdown, price and contents, and sells it until its end. A one-second
 * timer drives onEnterFrame, which at zero asks the server for renewed offers and blocks buying;
 * the kExchangeInfo notice brings the answer to onOffersRenewed, which takes over the new data or
 * leaves the offer closed. m_renewalAsked links the two: it is set when the request goes out and
 * cleared only by an offer that is still running.
 */
#include "view/dialog/exchange/GoldExchangeAtvView.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRBtnLightEffect.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "command/EventCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRPayController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/exchange/GoldExchangeMoreListView.h"
#include "view/dialog/exchange/GoldExchangeOfferPanel.h"
#include "view/dialog/exchange/RechargeCell.h"

using namespace engine;

namespace {
constexpr char kAtvCountdownKey[] = "atvview.countdown";
}  // namespace

GoldExchangeAtvView::~GoldExchangeAtvView() = default;

GoldExchangeAtvView* GoldExchangeAtvView::create(HVRGoldExchangeItem* offer, int mode) {
    auto* view = new (std::nothrow) GoldExchangeAtvView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView(offer, mode));
}

bool GoldExchangeAtvView::initView(HVRGoldExchangeItem* offer, int mode) {
    // Refusing null here, and replacing m_offer only with a checked offer later, is what lets the
    // other methods use it unchecked.
    if (!offer || !Node::init()) return false;
    m_offer = offer;
    m_mode = mode;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Size(kWidth, kHeight));
    GoldExchangeOfferPanel::setLabel(m_titleLabel.get(), HVRRecordHelpers::text("101224"));
    if (m_getLabel) m_getLabel->setString(HVRRecordHelpers::text("115073", {""}));
    // Only a placeholder: the onEnterFrame call at the end of this method writes the real time.
    if (m_timeLabel) m_timeLabel->setString("23:59:59");
    if (m_moreLabel) m_moreLabel->setString(HVRRecordHelpers::text("102162"));
    if (m_listNode) {
        m_list = ScrollView::create(m_listNode->getContentSize());
        if (m_list) {
            m_list->setDirection(ScrollView::Direction::VERTICAL);
            m_list->setTouchPriority(1);
            m_list->setTouchEnabled(false);
            m_listNode->addChild(m_list);
        }
    }
    // Needs m_list to exist already, as fillEntries returns at once without it.
    showOffer();
    if (m_costBtn && m_costBtn->getParent()) {
        m_light = Node::create();
        // The light shares the button's parent, so the button's position can be copied without
        // conversion.
        m_light->setPosition(m_costBtn->getPosition());
        m_costBtn->getParent()->addChild(m_light.get());
        if (HVRBtnLightEffect* light = HVRBtnLightEffect::create(m_costBtn->getContentSize(), Color3B::WHITE, true, 0, 0))
            m_light->addChild(light);
    }
    // Called directly so that the countdown is right at once, not a second later. An offer that
    // has already ended sends its renewal request from here.
    onEnterFrame();
    return true;
}

// Runs at creation and again for each renewed offer. It sets the button from bought alone, so a
// caller that wants it disabled for another reason must do so afterwards.
void GoldExchangeAtvView::showOffer() {
    if (m_newPriceLabel)
        m_newPriceLabel->setString(HVRPayController::getInstance()->getDollarText(m_offer->dollar, m_offer->productId));
    GoldExchangeOfferPanel::setLabel(m_percentLabel.get(), m_offer->percent + "%");
    if (m_getGoldNumText) m_getGoldNumText->setString(m_offer->goldDoller);
    fillEntries();
    if (m_soleOutSpr) m_soleOutSpr->setVisible(m_offer->bought);
    if (m_costBtn) m_costBtn->setEnabled(!m_offer->bought);
}

void GoldExchangeAtvView::fillEntries() {
    if (!m_list || !m_listNode) return;
    m_list->getContainer()->removeAllChildren();
    float y = 0;
    int mode = 0;
    for (const std::string* list : {&m_offer->item, &m_offer->equipment}) {
        const std::vector<HVRGoldExchangeItem::Entry> entries = HVRGoldExchangeItem::packEntries(*list);
        // Keeps the tail of a long list: with kShownEntries + 2 entries the loop starts at index
        // 2. The limit applies to items and equipment separately.
        const size_t first = entries.size() > kShownEntries ? entries.size() - kShownEntries : 0;
        for (size_t i = first; i < entries.size(); ++i) {
            RechargeCell* cell = RechargeCell::create(entries[i].id, entries[i].count, mode);
            if (!cell) continue;
            cell->setPosition(Vec2(0, y));
            m_list->getContainer()->addChild(cell);
            // Advances only after a row was added, so a row that could not be created leaves no
            // gap. Since y grows upwards, later entries stand above earlier ones and equipment
            // above items.
            y += RechargeCell::kHeight;
        }
        mode = 1;  // equipment rows load their layout only
    }
    m_list->setContainerSize(Size(m_listNode->getContentSize().width, y));
    // Aligns the top of the rows with the top of the list. With a list 300 high, rows of 400 in
    // all give -100 and rows of 200 give 100.
    m_list->setContentOffset(Vec2(0, m_listNode->getContentSize().height - y));
}

void GoldExchangeAtvView::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    schedule([this](float dt) { onEnterFrame(dt); }, 1, kAtvCountdownKey);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &GoldExchangeAtvView::onOffersRenewed,
                                                                   notice::kExchangeInfo);
}

void GoldExchangeAtvView::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kExchangeInfo);
    unschedule(kAtvCountdownKey);
    setTouchEnabled(false);
    // This flag lives in the shared data and would outlast the view, so it is reset on every exit.
    HVRGlobalData::shared()->outsideViewOpen = false;
    CCIFTouchNode::onExit();
}

void GoldExchangeAtvView::onEnterFrame(float) {
    const int remaining = m_offer->end - HVRGlobalData::shared()->getWorldTime();
    // The label stops at zero, although remaining goes on falling while the answer is awaited.
    if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(std::max(remaining, 0)));
    // The timer still ticks after the end; without the flag each tick would send another request.
    if (remaining > 0 || m_renewalAsked) return;
    // The renewed offer is the server's: ask once, buy nothing until it answers.
    m_renewalAsked = true;
    if (m_costBtn) m_costBtn->setEnabled(false);
    (new GoldExchangeInfoCommand())->sendAndRelease();
}

void GoldExchangeAtvView::onOffersRenewed(Ref*) {
    auto& offers = HVRGlobalData::shared()->goldExchange;
    auto found = offers.find(m_offer->id);
    if (found == offers.end() || !found->second) {
        if (m_costBtn) m_costBtn->setEnabled(false);  // the offer is over
        return;
    }
    // The entry under the same id may be a different object after the update, so the held offer is
    // replaced before the labels are filled.
    m_offer = found->second.get();
    showOffer();
    // An answer whose offer has ended as well is not asked again: the offer stays unbuyable.
    if (m_offer->end > HVRGlobalData::shared()->getWorldTime()) {
        // Reopens buying and lets the next expiry ask again.
        m_renewalAsked = false;
    } else if (m_costBtn) {
        // showOffer has just enabled the button of an unbought offer, so it has to be switched off
        // again here.
        m_costBtn->setEnabled(false);
    }
    onEnterFrame();
}

bool GoldExchangeAtvView::onTouchBegan(Touch* touch, Event*) {
    if (!m_touchMoreNode || !isTouchInside(m_touchMoreNode.get(), touch)) return false;
    // Remembered so that onTouchEnded can tell a tap from a drag.
    m_touchStart = touch->getLocation();
    return true;
}

void GoldExchangeAtvView::onTouchEnded(Touch* touch, Event*) {
    const Vec2 end = touch->getLocation();
    if (!m_touchMoreNode || !isTouchInside(m_touchMoreNode.get(), touch)) return;
    // The finger must lift inside the area and within kMoreSlop of its start on both axes; a
    // longer movement opens nothing.
    if (std::fabs(end.x - m_touchStart.x) > kMoreSlop || std::fabs(end.y - m_touchStart.y) > kMoreSlop) return;
    if (GoldExchangeMoreListView* list = GoldExchangeMoreListView::create(HVRRecordHelpers::parseInt(m_offer->id), 0))
        HVRDialogController::getInstance()->addDialog(list, false, true);
}

void GoldExchangeAtvView::onClickCostBtn(Ref*, Control::EventType) {
    // Checks the state itself and does not rely on the button being disabled, so a click during a
    // renewal buys nothing.
    if (m_offer->bought || m_renewalAsked) return;
    HVRPayController::getInstance()->callPayment(m_offer.get(), "GoldExchangeView");
}

SelectorResolver::MenuItemHandler GoldExchangeAtvView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler GoldExchangeAtvView::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickCostBtn", onClickCostBtn);
    return {};
}

bool GoldExchangeAtvView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // The title and percent are bound as plain nodes because GoldExchangeOfferPanel::setLabel
    // fills them; the labels below are used as HVRLabel.
    HVR_BIND_MEMBER("m_titleLabel", Node*, m_titleLabel);
    HVR_BIND_MEMBER("m_percentLabel", Node*, m_percentLabel);
    HVR_BIND_MEMBER("m_moreLabel", HVRLabel*, m_moreLabel);
    HVR_BIND_MEMBER("m_getGoldNumText", HVRLabel*, m_getGoldNumText);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_oldPriceLabel", HVRLabel*, m_oldPriceLabel);
    HVR_BIND_MEMBER("m_newPriceLabel", HVRLabel*, m_newPriceLabel);
    HVR_BIND_MEMBER("m_getLabel", HVRLabel*, m_getLabel);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_touchMoreNode", Node*, m_touchMoreNode);
    HVR_BIND_MEMBER("m_costBtn", ControlButton*, m_costBtn);
    HVR_BIND_MEMBER("m_soleOutSpr", Sprite*, m_soleOutSpr);
    return false;
}
