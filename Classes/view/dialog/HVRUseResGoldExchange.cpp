/*
 * Shows the unsold gold offers of one resource kind as an endless carousel, with only three cells
 * however many offers there are. Three holders stand side by side with the current page in the
 * middle; the timer's autoMove or a drag shifts them, checkTurn marks a turn once an outer holder
 * is far enough out, and updateCellInfor carries the turn out. That last step moves the cells one
 * holder on, loads the new neighbour into the freed cell, puts the holders back and restarts the
 * timer. m_holderX, m_state and m_spare link these steps.
 */
#include "view/dialog/HVRUseResGoldExchange.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "view/dialog/HVRUseResGoldExchangeCell.h"

using namespace engine;

namespace {

constexpr const char* kAdvanceKey = "useResGoldExchange.advance";
constexpr const char* kDotFrame = "Recharge_fanye.png";
constexpr const char* kMarkerFrame = "Recharge_fanye2.png";
constexpr float kDotsX = 320;
constexpr float kDotsY = 20;
constexpr int kDotsZ = 10;
// offers() returns a reference, so the empty case needs a vector that outlives the call.
const std::vector<HVRSafeObject<HVRGoldExchangeItem>> kNoOffers;

// The resource kind of an offer of type "10" to "13"; -1 for other offers.
int resourceKindOf(const HVRGoldExchangeItem& offer) {
    static const char* const kTypes[] = {"10", "11", "12", "13"};
    for (const char* type : kTypes)
        if (offer.type == type) return std::atoi(type) % 10;
    return -1;
}

}  // namespace

HVRUseResGoldExchange* HVRUseResGoldExchange::create(int resType) {
    auto* carousel = new (std::nothrow) HVRUseResGoldExchange();
    if (!carousel) return nullptr;
    // Must precede init, which picks the offers by this kind.
    carousel->m_resType = resType;
    return autoreleasedOrNull(carousel, carousel->init());
}

HVRUseResGoldExchange::~HVRUseResGoldExchange() = default;

bool HVRUseResGoldExchange::init() {
    if (!Node::init()) return false;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    for (auto& holder : m_holders) holder = Node::create();
    placeHolders();
    refreshData();
    const auto& list = offers();
    // Without offers create fails, so the code below can count on at least one page.
    if (list.empty()) return false;
    m_page = 0;
    // Offers for the left, middle and right cell. Three offers give 2, 0, 1; two give 1, 0, 1; a
    // single one fills all three cells.
    const int sides[3] = {getChangePage(-1), 0, getChangePage(1)};
    for (int i = 0; i < 3; ++i) {
        m_cells[i] = HVRUseResGoldExchangeCell::create(list[static_cast<size_t>(sides[i])].get());
        if (m_cells[i]) m_holders[i]->addChild(m_cells[i].get());
        addChild(m_holders[i].get(), 0);
    }
    const int n = static_cast<int>(list.size());
    // Left end of the row of dots: three offers give -45, and four also give -45 (-60 + 15).
    m_dotStart = -15.0f * n + (n % 2 == 0 ? 15.0f : 0.0f);
    m_dots = Node::create();
    for (int i = 0; i < n; ++i) {
        Sprite* dot = HVRLoadSprite::createSprite(kDotFrame);
        dot->setPositionX(m_dotStart + kDotSpacing * i);
        m_dots->addChild(dot);
    }
    // Added after the dots, so it is drawn over the one it marks.
    m_marker = HVRLoadSprite::createSprite(kMarkerFrame);
    m_marker->setPositionX(m_dotStart);
    m_dots->addChild(m_marker.get());
    m_dots->setPosition(Vec2(kDotsX, kDotsY));
    addChild(m_dots.get(), kDotsZ);
    m_state = kIdle;
    m_touching = false;
    return true;
}

void HVRUseResGoldExchange::refreshData() {
    m_offers.clear();
    for (const auto& entry : HVRGlobalData::shared()->goldExchange) {
        HVRGoldExchangeItem* offer = entry.second.get();
        // Bought offers and those marked "close" are not shown.
        if (!offer || offer->bought || offer->popupImage == "close") continue;
        const int kind = resourceKindOf(*offer);
        if (kind >= 0) m_offers[kind].push_back(offer);
    }
    auto found = m_offers.find(m_resType);
    if (found == m_offers.end() || found->second.size() < 2) return;
    // Higher popup comes first; equal ones keep the order of goldExchange because the sort is
    // stable.
    std::stable_sort(found->second.begin(), found->second.end(),
                     [](const HVRSafeObject<HVRGoldExchangeItem>& a, const HVRSafeObject<HVRGoldExchangeItem>& b) {
                         return a->popup > b->popup;
                     });
}

const std::vector<HVRSafeObject<HVRGoldExchangeItem>>& HVRUseResGoldExchange::offers() const {
    auto found = m_offers.find(m_resType);
    return found == m_offers.end() ? kNoOffers : found->second;
}

HVRGoldExchangeItem* HVRUseResGoldExchange::offerAt(int index) const {
    const auto& list = offers();
    // Also catches the -1 that getChangePage returns for an empty list.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

// Gives the neighbouring page without changing m_page, and wraps at both ends: with three offers,
// back from 0 is 2 and forward from 2 is 0.
int HVRUseResGoldExchange::getChangePage(int direction) const {
    const int n = static_cast<int>(offers().size());
    if (n == 0) return -1;
    if (direction < 0) return m_page == 0 ? n - 1 : m_page - 1;
    if (direction > 0) return m_page >= n - 1 ? 0 : m_page + 1;
    return m_page;
}

void HVRUseResGoldExchange::placeHolders() {
    for (int i = 0; i < 3; ++i) {
        m_holderX[i] = kPageWidth * (i - 1);
        if (m_holders[i]) {
            // A slide still running would pull the holder away from its rest position again.
            m_holders[i]->stopAllActions();
            m_holders[i]->setPosition(Vec2(m_holderX[i], 0));
        }
    }
}

void HVRUseResGoldExchange::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    // A touch interrupted by leaving the scene must not keep autoMove paused.
    m_touching = false;
    scheduleAdvance();
}

void HVRUseResGoldExchange::onExit() {
    setTouchEnabled(false);
    unschedule(kAdvanceKey);
    CCIFTouchNode::onExit();
}

void HVRUseResGoldExchange::scheduleAdvance() {
    // Removing the timer first restarts the full interval, so a page just turned by hand stays for
    // the whole time.
    unschedule(kAdvanceKey);
    schedule([this](float dt) { autoMove(dt); }, kTurnInterval, kAdvanceKey);
}

void HVRUseResGoldExchange::autoMove(float) {
    if (m_touching) return;
    for (int i = 0; i < 3; ++i)
        m_holders[i]->runAction(MoveTo::create(kSlideSeconds, Vec2(m_holderX[i] - kPageWidth, 0)));
    // Runs beside the three slides for the same duration, then completes the turn.
    runAction(Sequence::create({DelayTime::create(kSlideSeconds), CallFunc::create([this] { exchangePosMoveNode(); })}));
}

void HVRUseResGoldExchange::exchangePosMoveNode() {
    for (int i = 0; i < 3; ++i) {
        m_holders[i]->stopAllActions();
        // Sets the exact end of the slide whatever the actions reached. The first holder is now
        // two page widths left of the middle, where checkTurn looks for a turn to the next page.
        m_holderX[i] -= kPageWidth;
        m_holders[i]->setPositionX(m_holderX[i]);
    }
    checkTurn();
    updateCellInfor();
}

void HVRUseResGoldExchange::checkTurn() {
    // The first crossing decides; further movement cannot change the direction until
    // updateCellInfor resets the state.
    if (m_state != kIdle) return;
    if (m_holders[0]->getPositionX() < -kTurnAt) {
        // The cell leaving on this side is the one to be reused on the other.
        m_spare = m_cells[0];
        m_state = kNextPending;
    } else if (m_holders[2]->getPositionX() > kTurnAt) {
        m_spare = m_cells[2];
        m_state = kPreviousPending;
    }
}

void HVRUseResGoldExchange::updateCellInfor() {
    HVRSafeObject<HVRUseResGoldExchangeCell> moved[3] = {m_cells[0], m_cells[1], m_cells[2]};
    if (m_state == kNextPending) {
        // The page advances before the neighbour is looked up. From page 1 of five the cells show
        // 0, 1, 2; afterwards the page is 2 and they show 1, 2, 3, so only the spare cell needs
        // new data.
        m_page = getChangePage(1);
        moved[0] = m_cells[1];
        moved[1] = m_cells[2];
        moved[2] = m_spare;
        if (moved[2]) moved[2]->setData(offerAt(getChangePage(1)));
    } else if (m_state == kPreviousPending) {
        m_page = getChangePage(-1);
        moved[2] = m_cells[1];
        moved[1] = m_cells[0];
        moved[0] = m_spare;
        if (moved[0]) moved[0]->setData(offerAt(getChangePage(-1)));
    }
    if (m_state != kIdle) {
        for (int i = 0; i < 3; ++i) {
            m_cells[i] = moved[i];
            if (!m_cells[i]) continue;
            // A node can have only one parent, so the cell leaves its old holder first. The
            // references in moved keep it alive, and passing false leaves its actions and timers
            // in place.
            m_cells[i]->removeFromParentAndCleanup(false);
            m_holders[i]->addChild(m_cells[i].get());
        }
    }
    m_spare = nullptr;
    // Runs without a turn too, so a drag that was too short springs back to the same page.
    placeHolders();
    if (m_marker) m_marker->setPositionX(m_dotStart + kDotSpacing * m_page);
    m_state = kIdle;
    // Outside the scene no timer is started; onEnter does that.
    if (isRunning()) scheduleAdvance();
}

bool HVRUseResGoldExchange::onTouchBegan(Touch* touch, Event*) {
    // Only touches that begin on the panel are claimed; without a panel none are.
    if (!m_panelNode || !isTouchInside(m_panelNode.get(), touch)) return false;
    m_touching = true;
    m_touchStart = m_touchLast = touch->getLocation();
    return true;
}

void HVRUseResGoldExchange::onTouchMoved(Touch* touch, Event*) {
    if (!m_panelNode || !isTouchInside(m_panelNode.get(), touch)) return;
    const Vec2 at = touch->getLocation();
    // Moves by whole points: 3.7 becomes 3, and -0.6 becomes 0. Moves outside the panel return
    // earlier and leave m_touchLast alone, so on coming back the holders catch up in one step.
    const float dx = std::trunc(at.x - m_touchLast.x);
    m_touchLast = at;
    for (int i = 0; i < 3; ++i) {
        m_holderX[i] += dx;
        m_holders[i]->setPositionX(m_holderX[i]);
    }
    checkTurn();
}

void HVRUseResGoldExchange::onTouchEnded(Touch*, Event*) {
    // Every end clears the mark, inside the panel or not, so the advance never stays paused.
    m_touching = false;
    // Carries out the turn marked during the drag, or puts the holders back if none was.
    updateCellInfor();
}

// A cancelled drag is treated like a finished one, so a turn already marked still happens.
void HVRUseResGoldExchange::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

SelectorResolver::MenuItemHandler HVRUseResGoldExchange::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRUseResGoldExchange::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRUseResGoldExchange::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_panelNode", Node*, m_panelNode);
    return false;
}
