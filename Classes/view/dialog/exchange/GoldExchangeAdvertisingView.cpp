/*
 * Runs a paged strip of offers as a ring and keeps the title, price, marker dot and buyable offer
 * in step with the page. refreshView rebuilds the page ids, reloads the table and passes its
 * offset to setButtonState, which the turn timer and a released drag also call with the offset
 * they are heading for. That method sets m_current, the offer a click on the buy button pays for.
 * Timers and notification observers live only between onEnter and onExit.
 */
#include "view/dialog/exchange/GoldExchangeAdvertisingView.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRBtnLightEffect.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRPayController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingCell.h"

using namespace engine;

namespace {

// Each timer has its own key, so that stopping the page turn or a pending light leaves the others
// running.
constexpr char kTurnKey[] = "advertising.turn";
constexpr char kLightKey[] = "advertising.light";
constexpr char kWrapKey[] = "advertising.wrap";
constexpr char kErrorKey[] = "advertising.error";
constexpr float kLightWidth = 145;
constexpr float kLightHeight = 72;
constexpr int kDragDeadZone = 10;
constexpr int kSwipeDistance = 20;
constexpr float kMaxDragOffset = 200;

}  // namespace

GoldExchangeAdvertisingView::GoldExchangeAdvertisingView()
    : m_touch(this, true, [this](EventListenerTouchOneByOne* listener) { bindTouchHandlers(listener, this); }) {}

GoldExchangeAdvertisingView::~GoldExchangeAdvertisingView() = default;

GoldExchangeAdvertisingView* GoldExchangeAdvertisingView::create() {
    auto* view = new (std::nothrow) GoldExchangeAdvertisingView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView());
}

bool GoldExchangeAdvertisingView::initView() {
    if (!Layer::init()) return false;
    // The table is sized from m_scrollContainer and added to it, so a layout without that node
    // fails the whole view.
    if (!CCBLoadFile(kLayout, this, this) || !m_scrollContainer) return false;
    setContentSize(Size(kWidth, kHeight));
    m_table = TableView::create(this, m_scrollContainer->getContentSize());
    if (!m_table) return false;
    m_table->setDirection(ScrollView::Direction::HORIZONTAL);
    m_table->setTouchPriority(-1);
    m_table->setDelegate(this);
    // The view's own touch handlers move the table; its built-in scrolling would compete with them
    // and would not snap to pages.
    m_table->setTouchEnabled(false);
    m_scrollContainer->addChild(m_table);
    if (m_getLabel) m_getLabel->setString(HVRRecordHelpers::text("115073", {""}));
    // The light holder has to exist before refreshView, because addButtonLight does nothing
    // without it. It hangs beside the scroll container, not inside it, so it stays in place while
    // the pages slide.
    m_light = Node::create();
    m_light->setVisible(false);
    if (Node* parent = m_scrollContainer->getParent()) parent->addChild(m_light.get());
    refreshView();
    return true;
}

void GoldExchangeAdvertisingView::onEnter() {
    Layer::onEnter();
    m_touch.setEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &GoldExchangeAdvertisingView::refreshView, notice::kPayReturn);
    centre->addObserver(this, &GoldExchangeAdvertisingView::errorPayment, notice::kPayFailed);
    centre->addObserver(this, &GoldExchangeAdvertisingView::stopScroll, notice::kGoldExchangeAdvertisingStopScroll);
    centre->addObserver(this, &GoldExchangeAdvertisingView::recoverScroll, notice::kGoldExchangeAdvertisingScroll);
    recoverScroll();
}

void GoldExchangeAdvertisingView::onExit() {
    m_touch.setEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kPayReturn, notice::kPayFailed, notice::kGoldExchangeAdvertisingStopScroll,
                             notice::kGoldExchangeAdvertisingScroll})
        centre->removeObserver(this, name);
    // Also drops a pending wrap jump, light or error notice, so none of them fires while the view
    // is off the scene.
    unscheduleAllCallbacks();
    Layer::onExit();
}

std::vector<std::string> GoldExchangeAdvertisingView::qualifyingOffers() {
    HVRGlobalData* data = HVRGlobalData::shared();
    const int now = data->getWorldTime();
    std::vector<HVRGoldExchangeItem*> sales;
    // Keyed by the numeric id, so the cards come out in number order: 9 before 10, which a string
    // order would reverse.
    std::map<int, std::string> cards;
    for (auto& entry : data->goldExchange) {
        HVRGoldExchangeItem* offer = entry.second.get();
        if (!offer) continue;
        if (offer->type == "5") {
            auto card = data->monthCards.find(offer->id);
            // A card is listed when it has no record or its record gives no reward; the sale
            // checks for end time and purchase do not apply to cards.
            if (card == data->monthCards.end() || !card->second || !card->second->canReward())
                cards.emplace(HVRRecordHelpers::parseInt(offer->id), offer->id);
            continue;
        }
        // A sale whose end equals the clock has ended.
        if (offer->bought || offer->end <= now || offer->type != HVRGoldExchangeItem::kTypeLimitedSale ||
            offer->popupImage == "close")
            continue;
        sales.push_back(offer);
    }
    // A stable sort keeps sales with equal popup values in the order of goldExchange, so pages do
    // not swap places between refreshes.
    std::stable_sort(sales.begin(), sales.end(),
                     [](const HVRGoldExchangeItem* a, const HVRGoldExchangeItem* b) { return a->popup > b->popup; });
    std::vector<std::string> ids;
    // The two extra places are for the wrapping copies that generateData adds.
    ids.reserve(sales.size() + cards.size() + 2);
    for (const HVRGoldExchangeItem* sale : sales) ids.push_back(sale->id);
    for (auto& card : cards) ids.push_back(card.second);
    return ids;
}

// Turns the offers A, B, C into the pages C, A, B, C, A. A single offer gets no copies, so
// elsewhere a page count of two or more means a wrapped list, which then has at least four pages.
void GoldExchangeAdvertisingView::generateData() {
    m_pages = qualifyingOffers();
    if (m_pages.size() >= 2) {
        // Taken before the insertion, since front() is the copy of the last offer afterwards.
        const std::string first = m_pages.front();
        m_pages.insert(m_pages.begin(), m_pages.back());
        m_pages.push_back(first);
    }
}

// Offsets run from 0 for the first page down to a negative minimum. In a viewport 640 wide, five
// pages give 640 - 3200 = -2560. The lower bound is applied last, so it wins if the two ever
// cross.
float GoldExchangeAdvertisingView::clampX(float x) const {
    const float minX = m_table->minContainerOffset().x;
    return std::max(minX, std::min(x, m_table->maxContainerOffset().x));
}

void GoldExchangeAdvertisingView::refreshView(Ref*) {
    if (!m_table) return;
    addButtonLight(false);
    generateData();
    // Both the child count and the offset must be read before reloadData, which may change them.
    const bool firstFill = m_table->getContainer()->getChildrenCount() == 0;
    const float remembered = m_table->getContentOffset().x;
    m_table->reloadData();
    if (firstFill) {
        // Page 0 is the copy of the last offer, so a wrapped list opens on page 1, the first real
        // one.
        if (m_pages.size() >= 2) m_table->setContentOffset(Vec2(-kPageWidth, 0), false);
    } else {
        // A later refresh keeps the reader's place, but the list may have become shorter, so the
        // old offset is clamped.
        m_table->setContentOffset(Vec2(clampX(remembered), 0), false);
    }

    if (m_pageNode) {
        m_pageNode->removeAllChildren();
        // The copies get no dots: five pages show three. A list with one page or none shows one
        // dot.
        const int dots = m_pages.size() >= 2 ? static_cast<int>(m_pages.size()) - 2 : 1;
        // Centres the row on x = 0. Three dots start at -30 and give -30, 0, 30; four start at -60
        // + 15 = -45 and give -45, -15, 15, 45. setButtonState places the marker from the same
        // value.
        m_firstDotX = -static_cast<int>(kDotSpacing) * (dots / 2) + (dots % 2 == 0 ? 15 : 0);
        for (int i = 0; i < dots; ++i) {
            if (Sprite* dot = HVRLoadSprite::createSprite("Recharge_fanye.png")) {
                dot->setPositionX(m_firstDotX + kDotSpacing * i);
                m_pageNode->addChild(dot);
            }
        }
        m_marker = HVRLoadSprite::createSprite("Recharge_fanye2.png");
        if (m_marker) {
            m_marker->setPositionX(0);
            m_pageNode->addChild(m_marker.get());
        }
    }
    // Comes after the reload and the dots, because it needs the final offset, m_firstDotX and the
    // new marker.
    setButtonState(static_cast<int>(m_table->getContentOffset().x), false);
    addButtonLight(true);
}

void GoldExchangeAdvertisingView::setButtonState(int offset, bool fromTouch) {
    if (m_pages.size() < 2) unschedule(kTurnKey);
    if (m_bgNode) m_bgNode->setVisible(m_pages.empty());
    if (m_pages.empty() && m_titleLabel) m_titleLabel->setString(HVRRecordHelpers::text("101242"));

    // Offsets are negative, so the sign is dropped: -1280 gives page 2. Integer division means an
    // offset between pages, such as -1900, also counts as page 2.
    const size_t index = static_cast<size_t>(std::abs(offset) / static_cast<int>(kPageWidth));
    // Cleared first, so that a page without an offer leaves nothing for onClickCostBtn to buy.
    m_current = nullptr;
    if (index < m_pages.size()) {
        auto& offers = HVRGlobalData::shared()->goldExchange;
        auto found = offers.find(m_pages[index]);
        if (found != offers.end() && found->second) {
            m_current = found->second.get();
            if (m_titleNode) m_titleNode->removeAllChildren();
            if (m_titleLabel)
                m_titleLabel->setString(HVRRecordHelpers::text(m_current->type == "5" ? "101281" : m_current->name));
            if (m_newPriceLabel)
                m_newPriceLabel->setString(
                    HVRPayController::getInstance()->getDollarText(m_current->dollar, m_current->productId));
        }
    }

    if (m_pages.size() < 2) return;
    const size_t count = m_pages.size();
    // The longer delay outlasts the 0.5 s slide of onPlayEnterFrame; a jump before its end would
    // cut the slide short.
    const float delay = fromTouch ? 0.2f : 0.6f;
    // Page 1 belongs to the first dot, hence the minus one. The copies need the two cases below:
    // the last page shares the first dot, and page 0 shares the last. With five pages that is
    // m_firstDotX + 30 * 2, the third dot.
    float markerX = m_firstDotX + kDotSpacing * (static_cast<float>(index) - 1);
    if (index == count - 1) {
        markerX = m_firstDotX;
        scheduleOnce([this](float) { generalDataAgain(); }, delay, kWrapKey);
    } else if (index == 0) {
        markerX = m_firstDotX + kDotSpacing * static_cast<float>(count - 3);
        scheduleOnce([this](float) { generalEndDataAgain(); }, delay, kWrapKey);
    }
    if (m_marker) m_marker->setPositionX(markerX);
}

// Moves without animation between two pages that show the same offer, so the change goes
// unnoticed. Title, price, marker and m_current need no update, as a copy has the same id as its
// original.
void GoldExchangeAdvertisingView::jumpTo(float x) {
    addButtonLight(false);
    m_table->setContentOffset(Vec2(x, 0), false);
    addButtonLight(true);
}

void GoldExchangeAdvertisingView::generalDataAgain(float) {
    // The list may have shrunk during the delay, so the page count is checked again before the
    // jump.
    if (m_pages.size() < 2) return;
    jumpTo(-kPageWidth);
}

void GoldExchangeAdvertisingView::generalEndDataAgain(float) {
    if (m_pages.size() < 2) return;
    // The last original sits just before the trailing copy: with five pages that is page 3, at
    // -1920.
    jumpTo(-kPageWidth * static_cast<float>(m_pages.size() - 2));
}

void GoldExchangeAdvertisingView::startTurning() {
    schedule([this](float dt) { onPlayEnterFrame(dt); }, kTurnInterval, kTurnKey);
}

bool GoldExchangeAdvertisingView::isTurning() const { return isScheduled(kTurnKey); }

void GoldExchangeAdvertisingView::onPlayEnterFrame(float) {
    if (!m_table) return;
    addButtonLight(false);
    const float x = m_table->getContentOffset().x;
    // Goes one page on and lands on a page edge even from between pages: both -640 and -900 lead
    // to -1280, since -1540 / 640 truncates to -2.
    float target = std::trunc((x - kPageWidth) / kPageWidth) * kPageWidth;
    target = std::max(m_table->minContainerOffset().x, std::min(target, 0.f));
    m_table->setContentOffsetInDuration(Vec2(target, 0), 0.5f);
    // The light returns when the slide is over, not while the pages are still moving.
    scheduleOnce([this](float) { addButtonLight(true); }, 0.5f, kLightKey);
    // Given the target and not the current offset, so the title and the offer for sale change as
    // the slide begins.
    setButtonState(static_cast<int>(target), false);
}

bool GoldExchangeAdvertisingView::onTouchBegan(Touch* touch, Event*) {
    if (!m_scrollContainer || !isTouchInside(m_scrollContainer.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    // A light still waiting from an earlier turn or drag would otherwise appear in the middle of
    // this touch.
    unschedule(kLightKey);
    if (m_pages.size() >= 2) startTurning();
    // The offset is taken at the first real movement, so a plain tap never moves the table.
    m_dragStart = kNoDragStart;
    return true;
}

void GoldExchangeAdvertisingView::onTouchMoved(Touch* touch, Event*) {
    if (!m_table || !m_scrollContainer || !isTouchInside(m_scrollContainer.get(), touch)) return;
    const int dx = static_cast<int>(touch->getLocation().x - m_touchStart.x);
    if (dx >= -kDragDeadZone && dx <= kDragDeadZone) return;
    addButtonLight(false);
    // The start offset is stored once per drag and the finger's whole distance added to it, so
    // moves do not accumulate. The marker value 1000 cannot be mistaken for a dragged offset,
    // which is capped at 200.
    if (m_dragStart == kNoDragStart) m_dragStart = static_cast<int>(m_table->getContentOffset().x);
    float x = static_cast<float>(m_dragStart + dx);
    x = std::max(m_table->minContainerOffset().x, std::min(x, kMaxDragOffset));
    m_table->setContentOffset(Vec2(x, 0), false);
}

void GoldExchangeAdvertisingView::onTouchEnded(Touch* touch, Event*) {
    if (!m_table) return;
    // Positive when the finger went left, towards the next page.
    const int d = static_cast<int>(m_touchStart.x - touch->getLocation().x);
    const float step = d > kSwipeDistance ? -kPageWidth : (d < -kSwipeDistance ? 0.f : -kPageWidth / 2);
    // From the page at -640, a drag left by 100 leaves -740, and -1380 / 640 truncates to -2, the
    // next page at -1280. A drag right by 100 leaves -540, which truncates to 0, the page before.
    // Within 20 units the half-page step rounds to the nearest page: -960 / 640 gives -1, so the
    // page stays.
    float target = std::trunc((step + m_table->getContentOffset().x) / kPageWidth) * kPageWidth;
    target = std::max(std::trunc(m_table->minContainerOffset().x), std::min(target, 0.f));
    m_table->setContentOffset(Vec2(target, 0), true);
    setButtonState(static_cast<int>(target), true);
    scheduleOnce([this](float) { addButtonLight(true); }, 0.15f, kLightKey);
}

void GoldExchangeAdvertisingView::addButtonLight(bool show) {
    if (!m_light) return;
    // The old light is removed in both cases, so repeated calls with true never stack effects.
    m_light->removeAllChildren();
    if (!show || m_pages.empty()) return;
    if (HVRBtnLightEffect* light = HVRBtnLightEffect::create(Size(kLightWidth, kLightHeight), Color3B::WHITE, true, 0, 0)) {
        light->setPosition(Vec2(204, 93));
        m_light->addChild(light);
    }
    m_light->setVisible(true);
}

void GoldExchangeAdvertisingView::onClickCostBtn(Ref*, Control::EventType) {
    // Null when the list is empty or the page's offer has gone from goldExchange.
    if (!m_current) return;
    // A one-time sale already bought is not sold twice.
    if (m_current->type == HVRGoldExchangeItem::kTypeLimitedSale && m_current->saleBought) return;
    HVRPayController::getInstance()->callPayment(m_current.get(), "GoldExchangeView");
}

void GoldExchangeAdvertisingView::stopScroll(Ref*) { unschedule(kTurnKey); }

void GoldExchangeAdvertisingView::recoverScroll(Ref*) {
    if (m_pages.size() >= 2) startTurning();
}

void GoldExchangeAdvertisingView::errorPayment(Ref*) {
    // Leaving the scene within the delay cancels the notice, because onExit unschedules
    // everything.
    scheduleOnce([this](float dt) { onShowError(dt); }, 0.3f, kErrorKey);
}

void GoldExchangeAdvertisingView::onShowError(float) { HVRPayController::getInstance()->showErrorDialog(); }

Size GoldExchangeAdvertisingView::tableCellSizeForIndex(TableView* table, ssize_t) { return cellSizeForTable(table); }

// The width has to equal the kPageWidth by which setButtonState divides, or the page index would
// drift from the page shown.
Size GoldExchangeAdvertisingView::cellSizeForTable(TableView*) { return Size(kPageWidth, kPageHeight); }

ssize_t GoldExchangeAdvertisingView::numberOfCellsInTableView(TableView*) {
    return static_cast<ssize_t>(m_pages.size());
}

TableViewCell* GoldExchangeAdvertisingView::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_pages.size()) return nullptr;
    auto& offers = HVRGlobalData::shared()->goldExchange;
    auto found = offers.find(m_pages[static_cast<size_t>(idx)]);
    // Offers are looked up by id when the page is built; one that has since vanished gives a null
    // offer and so an empty page.
    HVRGoldExchangeItem* offer = found != offers.end() ? found->second.get() : nullptr;
    // With no cell to reuse the cast yields null, and a new one is created.
    auto* cell = dynamic_cast<GoldExchangeAdvertisingCell*>(table->dequeueCell());
    if (cell) {
        cell->setData(offer);
    } else {
        cell = GoldExchangeAdvertisingCell::create(offer);
    }
    return cell;
}

SelectorResolver::MenuItemHandler GoldExchangeAdvertisingView::onResolveCCBCCMenuItemSelector(Ref*,
                                                                                             const std::string&) {
    return {};
}

SelectorResolver::ControlHandler GoldExchangeAdvertisingView::onResolveCCBCCControlSelector(
        Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickCostBtn", onClickCostBtn);
    return {};
}

bool GoldExchangeAdvertisingView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_getLabel", HVRLabel*, m_getLabel);
    HVR_BIND_MEMBER("m_newPriceLabel", HVRLabel*, m_newPriceLabel);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_scrollContainer", Node*, m_scrollContainer);
    HVR_BIND_MEMBER("m_titleNode", Node*, m_titleNode);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_pageNode", Node*, m_pageNode);
    HVR_BIND_MEMBER("m_costBtn", ControlButton*, m_costBtn);
    return false;
}
