/*
 * Shows event banners as a sideways strip with page dots and a title, and turns it page by page on
 * a timer. The banner list is gathered once while the view is built; the table, the dots and the
 * title all read that list, so their indexes agree. The touch methods move the table themselves: a
 * touch stops the timer, a drag shifts the content offset, and the release settles on a page and
 * restarts the timer. Offsets are 0 at the first page and grow more negative towards the last.
 */
#include "view/dialog/activity/ActivityListAdView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRActivityController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/ActivityListAdNewCell.h"

using namespace engine;

namespace {
constexpr int kSheets[] = {8, 305, 500};
constexpr char kTurnKey[] = "activity.banner.turn";
constexpr int kFirstPaySort = 101;
}  // namespace

ActivityListAdView::~ActivityListAdView() {
    // The table calls back into this view as its data source and delegate, so both are cleared in
    // case the table outlives it.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

ActivityListAdView* ActivityListAdView::create() {
    auto* view = new (std::nothrow) ActivityListAdView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView());
}

void ActivityListAdView::collectBanners() {
    // The casts below admit only HVRActivityEventObj objects. The other methods rely on this when
    // they static_cast what they read from the list.
    m_banners = Array::create();
    HVRActivityController* activities = HVRActivityController::getInstance();
    if (Array* events = activities->eventList.get())
        for (Ref* object : *events)
            if (dynamic_cast<HVRActivityEventObj*>(object)) m_banners->addObject(object);
    if (activities->showMonthCard(MONTH_CARD_BANNER))
        if (Array* cards = activities->monthCardEventList.get())
            for (Ref* object : *cards)
                if (dynamic_cast<HVRActivityEventObj*>(object)) m_banners->addObject(object);
    // Without a first-purchase reward no such banner is added, and one that came with the events
    // stays where it is.
    if (!HVRGlobalData::shared()->firstPay.getReward()) return;
    // One first-purchase banner, always the last.
    for (ssize_t i = static_cast<ssize_t>(m_banners->count()) - 1; i >= 0; --i) {
        // Walking from the end keeps the indexes still to be visited valid after a removal.
        auto* event = static_cast<HVRActivityEventObj*>(m_banners->objectAtIndex(static_cast<size_t>(i)));
        if (event->id == kFirstPayId) m_banners->removeObjectAtIndex(static_cast<size_t>(i));
    }
    HVRActivityEventObj* firstPay = HVRActivityEventObj::create();
    firstPay->id = kFirstPayId;
    firstPay->type = 1;
    firstPay->name = HVRRecordHelpers::text("101227");
    firstPay->Advertise_pic = "activity_shouchongtu";
    firstPay->sort = kFirstPaySort;
    m_banners->addObject(firstPay);
}

bool ActivityListAdView::initView() {
    if (!Node::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root || !m_listNode) return false;
    setContentSize(root->getContentSize());
    // Must come before the table is filled, since the table asks this view for the count and the
    // cells.
    collectBanners();
    m_table = TableView::create(this, m_listNode->getContentSize());
    if (!m_table) return false;
    m_table->setDirection(ScrollView::Direction::HORIZONTAL);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setTouchPriority(-1);
    m_table->setDelegate(this);
    // The table's own scrolling is off because the touch methods below set its offset and would
    // compete with it.
    m_table->setTouchEnabled(false);
    m_listNode->addChild(m_table);
    m_table->reloadData();
    initPageNode(0);
    return true;
}

void ActivityListAdView::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    // Lets the touch go on to the banner as well, so a tap on it can still open its dialog.
    setSwallowsTouches(false);
    startTurning();
}

void ActivityListAdView::onExit() {
    setTouchEnabled(false);
    unscheduleAllCallbacks();
    CCIFTouchNode::onExit();
}

void ActivityListAdView::startTurning() {
    // With fewer than two banners there is no other page, so the timer is not started.
    if (!m_banners || m_banners->count() < 2) return;
    schedule([this](float dt) { onGameTick(dt); }, kTurnInterval, kTurnKey);
}

bool ActivityListAdView::isTurning() const { return isScheduled(kTurnKey); }

int ActivityListAdView::clampOffset(int offset) const {
    // With three pages in a one-page window the lowest offset is minus two page widths, so a wish
    // for minus three becomes minus two and a positive one becomes 0.
    const int lowest = static_cast<int>(m_table->minContainerOffset().x);
    return std::max(lowest, std::min(offset, 0));
}

void ActivityListAdView::initPageNode(int offset) {
    if (!m_pageNode) return;
    m_pageNode->removeAllChildren();
    const size_t count = m_banners ? m_banners->count() : 0;
    // An empty list still shows one dot, marked as the current page, with an empty title.
    const int dots = std::max<int>(1, static_cast<int>(count));
    // An offset of minus two page widths gives page 2, the third banner.
    const int page = std::abs(offset) / static_cast<int>(kPageWidth);
    // Centres the row on the node. Three dots start one spacing to the left and end one to the
    // right; four start two spacings to the left and are then moved by kEvenDotShift, as an even
    // row has no middle dot.
    float x = -kDotSpacing * static_cast<float>(dots / 2);
    if (dots % 2 == 0) x += kEvenDotShift;
    for (int i = 0; i < dots; ++i, x += kDotSpacing) {
        if (Sprite* dot = HVRLoadSprite::createSprite("hd_ui10.png")) {
            dot->setPositionX(x);
            m_pageNode->addChild(dot);
        }
        if (i != page) continue;
        if (Sprite* mark = HVRLoadSprite::createSprite("hd_ui11.png")) {
            mark->setPositionX(x);
            m_pageNode->addChild(mark);
        }
    }
    // No banner: the title has none to name.
    if (!m_titleLabel) return;
    if (static_cast<size_t>(page) < count)
        m_titleLabel->setString(static_cast<HVRActivityEventObj*>(m_banners->objectAtIndex(static_cast<size_t>(page)))->name);
    else
        m_titleLabel->setString("");
}

void ActivityListAdView::onGameTick(float) {
    if (!m_table || !m_banners || m_banners->count() < 2) return;
    const int current = static_cast<int>(m_table->getContentOffset().x);
    const int lowest = static_cast<int>(m_table->minContainerOffset().x);
    int next = 0;
    // Go one page further, or back to the first from the last. Truncation also lands a position
    // between pages on a whole one: from minus 1.5 page widths the quotient is -2.5, which gives
    // page 2.
    if (current > lowest)
        next = clampOffset(static_cast<int>(std::trunc((static_cast<float>(current) - kPageWidth) / kPageWidth)) *
                           static_cast<int>(kPageWidth));
    m_table->setContentOffsetInDuration(Vec2(static_cast<float>(next), 0), kTurnDuration);
    // The dots and the title change at once, while the table is still sliding to the target.
    initPageNode(next);
}

bool ActivityListAdView::onTouchBegan(Touch* touch, Event*) {
    if (!m_table || !m_listNode || !isTouchInside(m_listNode.get(), touch)) return false;
    // The strip must not turn under the finger; onTouchEnded starts the timer again.
    unschedule(kTurnKey);
    m_touchStart = touch->getLocation();
    m_dragOrigin = kNoDrag;
    return true;
}

void ActivityListAdView::onTouchMoved(Touch* touch, Event*) {
    if (!m_table || !m_listNode || !isTouchInside(m_listNode.get(), touch)) return;
    const int d = static_cast<int>(touch->getLocation().x - m_touchStart.x);
    if (d >= -kDeadZone && d <= kDeadZone) return;
    // The table's offset is noted once, when the finger first leaves the dead zone. Later moves
    // add the whole distance to that origin, so the steps do not accumulate.
    if (m_dragOrigin == kNoDrag) m_dragOrigin = static_cast<int>(m_table->getContentOffset().x);
    m_table->setContentOffset(Vec2(static_cast<float>(clampOffset(m_dragOrigin + d)), 0), false);
}

void ActivityListAdView::onTouchEnded(Touch* touch, Event*) {
    if (!m_table) return;
    const int d = static_cast<int>(m_touchStart.x - touch->getLocation().x);
    // The bias decides how truncation settles the page. After a long swipe left, an offset of -0.3
    // pages becomes -1.3 and lands on page 1; after one to the right, -0.7 becomes page 0. A short
    // drag adds half a page and so goes to the nearest one: -0.3 gives page 0, -0.6 gives page 1.
    const float bias = d > kSwipeDistance ? -kPageWidth : (d < -kSwipeDistance ? 0.f : -kPageWidth / 2);
    const int target = clampOffset(
            static_cast<int>(std::trunc((bias + m_table->getContentOffset().x) / kPageWidth)) * static_cast<int>(kPageWidth));
    initPageNode(target);
    m_table->setContentOffset(Vec2(static_cast<float>(target), 0), true);
    startTurning();
}

Size ActivityListAdView::tableCellSizeForIndex(TableView*, ssize_t idx) {
    if (!m_banners || idx < 0 || static_cast<size_t>(idx) >= m_banners->count()) return Size::ZERO;
    return Size(kPageWidth, kPageHeight);
}

Size ActivityListAdView::cellSizeForTable(TableView*) { return Size(kPageWidth, kPageHeight); }

ssize_t ActivityListAdView::numberOfCellsInTableView(TableView*) {
    return m_banners ? static_cast<ssize_t>(m_banners->count()) : 0;
}

TableViewCell* ActivityListAdView::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (!m_banners || idx < 0 || static_cast<size_t>(idx) >= m_banners->count()) return nullptr;
    auto* event = static_cast<HVRActivityEventObj*>(m_banners->objectAtIndex(static_cast<size_t>(idx)));
    // A cell given back by the table is refilled with this event; a new one is made only when
    // there is none to reuse.
    if (auto* cell = dynamic_cast<ActivityListAdNewCell*>(table->dequeueCell())) {
        cell->setData(event);
        return cell;
    }
    return ActivityListAdNewCell::create(event);
}

bool ActivityListAdView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_pageNode", Node*, m_pageNode);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    return false;
}
