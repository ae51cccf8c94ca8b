/*
 * Turns a scroll view into a strip that settles on a cell. onTouchBegan records the finger's
 * start, the middle cell and the content offset, onTouchMoved lets the engine drag, and
 * onTouchEnded picks a snap, a one-cell step or a plain tap report. Moves to a cell run through
 * snapTo, whose last action reports to the delegate and marks the strip at rest. m_touchEnding
 * decides whether setContentOffset obeys its caller or snaps, so it must be set before the release
 * code calls it.
 */
#include "Ext/GUI/HVRSnapScrollTableView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/HVRTouchUtils.h"

using namespace engine;

HVRSnapScrollTableView::~HVRSnapScrollTableView() { unscheduleAllCallbacks(); }

bool HVRSnapScrollTableView::initWithCells(const Size& viewSize, int cellWidth, int cellCount) {
    if (!ScrollView::initWithViewSize(viewSize, nullptr)) return false;
    m_cellWidth = cellWidth;
    m_cellCount = std::max(0, cellCount);
    setDirection(Direction::HORIZONTAL);
    // The picker around the strip hears the touches too: it acts on a scroll report only once the
    // finger is up.
    setSwallowTouches(false);
    return true;
}

// The division is integral, then half a cell is added: with 5 cells of width 100, position 0 gives
// 250, position 2 gives 50 and position 4 gives -150. A higher position means a smaller x.
double HVRSnapScrollTableView::contentXForPosition(int position) const {
    return static_cast<double>(m_cellWidth) * (m_cellCount / 2 - position) + m_cellWidth * 0.5;
}

Vec2 HVRSnapScrollTableView::minContainerOffset() const {
    Node* container = getContainer();
    if (!container) return Vec2::ZERO;
    return Vec2(getViewSize().width - container->getContentSize().width * container->getScaleX() - kDragRunOut, 0);
}

Vec2 HVRSnapScrollTableView::maxContainerOffset() const {
    // An even count is rounded up so that the bound agrees with position 0: 4 cells of width 100
    // give 5 * 100 / 2 = 250, as contentXForPosition(0) does.
    const int cells = m_cellCount % 2 == 0 ? m_cellCount + 1 : m_cellCount;
    return Vec2(static_cast<float>(cells * m_cellWidth / 2), 0);
}

void HVRSnapScrollTableView::setContentOffset(const Vec2& offset, bool animated) {
    if (!m_touchEnding) {
        ScrollView::setContentOffset(offset, animated);
        return;
    }
    scrollFinish(this);
    if (Node* container = getContainer()) {
        // Stopped here as well, since setScrollPostion returns before reaching snapTo when no cell
        // is found.
        container->unscheduleAllCallbacks();
        container->stopAllActions();
    }
    setScrollPostion();
}

int HVRSnapScrollTableView::clampPosition(int position) const {
    return std::min(std::max(position, 0), std::max(m_cellCount - 1, 0));
}

bool HVRSnapScrollTableView::nearestItemIndex(int& index) {
    Node* container = getContainer();
    if (!container) return false;
    int best = kNoGap;
    bool found = false;
    for (Node* child : container->getChildren()) {
        HVRSnapScrollCell* cell = snapCellOf(child);
        if (!cell) continue;
        // The gap is compared as it comes, so cells must return a distance without sign. A tie
        // keeps the earlier child, and a gap of kNoGap or more counts as no cell.
        const int gap = cell->getWorldGapY();
        if (gap < best) {
            best = gap;
            index = cell->getSnapIndex();
            found = true;
        }
    }
    return found;
}

void HVRSnapScrollTableView::snapTo(int position) {
    Node* container = getContainer();
    if (!container) return;
    // Holds the target as soon as the move starts. Stopping the container's actions also drops the
    // end call of an interrupted snap.
    m_centrePosition = clampPosition(position);
    container->stopAllActions();
    auto* move = MoveTo::create(kSnapDuration, Vec2(static_cast<float>(contentXForPosition(m_centrePosition)), 0));
    container->runAction(
        Sequence::create({EaseBackOut::create(move), CallFunc::create(this, &HVRSnapScrollTableView::onSnapEnded)}));
}

void HVRSnapScrollTableView::onSnapEnded() { scrollAniEnd(this); }

void HVRSnapScrollTableView::setScrollPostion() {
    int item = 0;
    if (!nearestItemIndex(item)) {
        m_animationEnded = true;
        return;
    }
    // Items count opposite to positions: of 10 cells, item 3 gives d = 7 and position 6. If 6 was
    // already in the middle, a finger that went 40 points left gives 7 and one that went 40 right
    // gives 5.
    const int d = m_cellCount - item;
    int position = d - 1;
    const float travelled = m_touchEndPoint.x - m_touchBeginPoint.x;
    if (position == m_centrePosition && std::fabs(travelled) > kShortSwipe)
        position = travelled < 0 ? d : d - 2;  // a short swipe still steps one cell
    snapTo(position);
}

void HVRSnapScrollTableView::moveOneCell(bool toLeft, int n) {
    int item = 0;
    if (!nearestItemIndex(item)) {
        m_animationEnded = true;
        return;
    }
    const int d = m_cellCount - item - 1;
    const int position = toLeft ? std::max(d - n, 0) : std::min(d + n, m_cellCount - n);
    scrollFinish(this);
    snapTo(position);
}

void HVRSnapScrollTableView::scrollFinish(Node*) {
    if (ScrollViewDelegate* delegate = getDelegate()) delegate->scrollViewDidScroll(this);
}

void HVRSnapScrollTableView::scrollAniEnd(Node* node) {
    scrollFinish(node);
    // Set after the report, so at the end of a touch's snap the delegate still reads
    // isAnimationEnded as false.
    m_animationEnded = true;
}

bool HVRSnapScrollTableView::onTouchBegan(Touch* touch, Event*) {
    if (!touch || !m_touchArea || !isTouchInside(m_touchArea, touch) || !isVisible()) return false;
    m_touchBeginPoint = touch->getLocation();
    m_touchEnding = false;
    m_sideTap = false;
    // With the centre point at x = 320, a touch at 250 is 70 points off and counts as a side tap;
    // one at 260 is 60 off and does not.
    if (m_centreStrip && isTouchInside(m_centreStrip, touch))
        m_sideTap = std::fabs(m_centrePoint.x - m_touchBeginPoint.x) > kSideTapZone;
    // The cell in the middle before this touch: the one a short swipe steps away from.
    int item = 0;
    if (nearestItemIndex(item)) m_centrePosition = clampPosition(m_cellCount - item - 1);
    if (Node* container = getContainer()) container->stopAllActions();
    holdTouch(touch);
    m_offsetAtBegin = getContentOffset();
    m_animationEnded = false;
    return true;
}

void HVRSnapScrollTableView::onTouchMoved(Touch* touch, Event* event) {
    if (!isTouchHeld(touch)) return;
    ScrollView::onTouchMoved(touch, event);
    afterDrag();
    // While a delayed onMoved is pending, further moves neither add another nor postpone it.
    if (getActionByTag(movedTag())) return;
    Action* later = Sequence::create({DelayTime::create(kMovedDelay), CallFunc::create(this, &HVRSnapScrollTableView::onMoved)});
    later->setTag(movedTag());
    runAction(later);
}

void HVRSnapScrollTableView::onTouchEnded(Touch* touch, Event*) {
    if (!touch) return;
    if (!isVisible()) {
        releaseTouch(touch);
        return;
    }
    m_touchEnding = true;
    m_touchEndPoint = touch->getLocation();
    if (!isTouchHeld(touch)) return;
    if (getTouchCount() == 1 && isTouchMoved()) {
        // Truncated, then limited: -212.7 becomes -212 and then -150.
        const double change = std::trunc(getContentOffset().x - m_offsetAtBegin.x);
        m_speed = static_cast<int>(std::min<double>(std::max<double>(change, -kSpeedLimit), kSpeedLimit));
        setDragging(false);
        if (Node* container = getContainer()) container->setPosition(container->getPosition() + getScrollDistance());
        setContentOffset(getContentOffset(), true);
    } else if (m_sideTap) {
        // A tap left of the middle brings the left neighbour to the middle.
        moveOneCell(m_centrePoint.x > m_touchBeginPoint.x, 1);
    } else {
        m_animationEnded = true;
        if (!getActionByTag(finishTag())) {
            Action* later = Sequence::create({DelayTime::create(kFinishDelay), CallFunc::create(this, &HVRSnapScrollTableView::onFinishLater)});
            later->setTag(finishTag());
            runAction(later);
        }
    }
    // Released last, because the getTouchCount test above counts this touch.
    releaseTouch(touch);
}

void HVRSnapScrollTableView::onFinishLater() { scrollFinish(this); }

void HVRSnapScrollTableView::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }
