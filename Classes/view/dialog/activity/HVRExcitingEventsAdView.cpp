/*
 * Builds the horizontal strip of event tabs and keeps one of them highlighted. setData collects
 * pictures and names from the game data into two parallel lists, which the table reads through the
 * data source methods to create or refill cells. A tap in a cell posts a page choice;
 * refreshAdCellLight receives it, as it does choices posted elsewhere, and moves the highlight.
 * The selection is kept as a picture name, not an index, so it survives a rebuild that adds or
 * drops tabs. Observers are registered only between onEnter and onExit.
 */
#include "view/dialog/activity/HVRExcitingEventsAdView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRExcitingEventsNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/RepayController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/ExcitingEventsChoice.h"
#include "view/dialog/activity/HVRExcitingEventsAdCell.h"

using namespace engine;

namespace {
constexpr int kStripSheet = 506;
constexpr int kTabSheet = 8;
}  // namespace

HVRExcitingEventsAdView::~HVRExcitingEventsAdView() {
    // The table keeps plain pointers to this view as data source and delegate. Clearing them stops
    // calls into a destroyed view should something else still hold the table.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    releaseSheets();
}

// m_sheetHolds counts the holds on the tab sheet, and zero also means that the strip sheet was
// never taken. A view built and then entered twice has 3 holds: the strip sheet is released once,
// the tab sheet three times. The count ends at zero, so a second call does nothing.
void HVRExcitingEventsAdView::releaseSheets() {
    if (m_sheetHolds == 0) return;
    HVRLoadSprite::doResourceByCommonIndex(kStripSheet, false);
    for (; m_sheetHolds > 0; --m_sheetHolds) HVRLoadSprite::doResourceByCommonIndex(kTabSheet, false);
}

HVRExcitingEventsAdView* HVRExcitingEventsAdView::create(Node* node) {
    auto* view = new (std::nothrow) HVRExcitingEventsAdView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView(node));
}

bool HVRExcitingEventsAdView::initView(Node* node) {
    if (!Node::init()) return false;
    m_pageNode = node;
    HVRLoadSprite::doResourceByCommonIndex(kStripSheet, true);
    HVRLoadSprite::doResourceByCommonIndex(kTabSheet, true);
    // Recorded before the first step that can fail after loading, so that the destructor returns
    // both sheets if the layout or the table cannot be made.
    m_sheetHolds = 1;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root || !m_listNode) return false;
    setContentSize(root->getContentSize());
    // The lists must be filled before the table loads, since it asks this view for its number of
    // cells.
    setData();
    m_table = TableView::create(this, m_listNode->getContentSize());
    if (!m_table) return false;
    m_table->setDirection(ScrollView::Direction::HORIZONTAL);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setTouchPriority(1);
    m_table->setDelegate(this);
    m_listNode->addChild(m_table.get());
    m_table->reloadData();
    return true;
}

// Empty when the controller has no info for the id; callers take that as "no tab".
std::string HVRExcitingEventsAdView::playTimePicture(const std::string& activityId) {
    const _CompTimeForPlayInfo* info = HVRCompTimeForPlayController::getInstance()->getCompTimeForPlayInfo(activityId);
    return info ? info->activity_icon + ".png" : std::string();
}

// The reverse of playTimePicture, found by trying each flagged activity. With a shared picture the
// first one wins.
std::string HVRExcitingEventsAdView::playTimeActivityOf(const std::string& picture) {
    for (const auto& entry : HVRCompTimeForPlayController::getInstance()->actRewardFlags)
        if (playTimePicture(entry.first) == picture) return entry.first;
    return "";
}

void HVRExcitingEventsAdView::initExcitingEventsClickCount(const std::string& picture) {
    HVRCommonUtils::clearStaleExcitingEventsClickCount(picture);
}

// Both lists grow together here, so an index means the same tab in each.
void HVRExcitingEventsAdView::addTab(const std::string& picture, const std::string& nameKey) {
    m_pictures.push_back(picture);
    m_names.push_back(HVRRecordHelpers::text(nameKey));
}

void HVRExcitingEventsAdView::setData() {
    m_pictures.clear();
    m_names.clear();
    const HVRGlobalData* data = HVRGlobalData::shared();
    // Added without a condition, so the strip is never empty and the selection set in onEnter
    // always has a tab.
    addTab(kMonthCardPicture, "90000005");
    if (data->firstPay.getReward()) addTab(kFirstPayPicture, "90000008");
    for (const auto& entry : HVRCompTimeForPlayController::getInstance()->actRewardFlags) {
        const std::string picture = playTimePicture(entry.first);
        // An activity that has a flag but no info yet is left out; it can appear at a later
        // rebuild.
        if (picture.empty()) continue;
        addTab(picture, picture == kUsualPlayTimePicture ? "90000006" : "90000007");
    }
    if (data->nextDayRewardSwitch && data->playerInfo.ndr > 1) addTab(kNextDayPicture, "90000004");
    if (RepayController::getInstance()->isBegin()) addTab(kRepayPicture, "90000009");
}

void HVRExcitingEventsAdView::onEnter() {
    CCIFTouchNode::onEnter();
    // One more hold for each entry. onExit does not return it; the destructor does, by way of the
    // count.
    HVRLoadSprite::doResourceByCommonIndex(kTabSheet, true);
    ++m_sheetHolds;
    // Each entry starts at this tab again, whatever was selected when the strip was left.
    m_selectedPicture = kMonthCardPicture;
    initExcitingEventsClickCount(kRepayPicture);
    initExcitingEventsClickCount(kFirstPayPicture);
    refreshView();
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRExcitingEventsAdView::refreshView, notice::kRepayInfoInit);
    centre->addObserver(this, &HVRExcitingEventsAdView::refreshView, notice::kExcitingEventsAdCellRefresh);
    centre->addObserver(this, &HVRExcitingEventsAdView::refreshAdCellLight, notice::kExcitingEventsChooseIndex);
}

// Undoes onEnter in full. Every notice added there needs its removal here, or the centre would go
// on calling a view that has left the scene.
void HVRExcitingEventsAdView::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kRepayInfoInit);
    centre->removeObserver(this, notice::kExcitingEventsAdCellRefresh);
    centre->removeObserver(this, notice::kExcitingEventsChooseIndex);
    CCIFTouchNode::onExit();
}

// If the selected picture has no tab now, the offset stays as it is and no tab is highlighted.
void HVRExcitingEventsAdView::scrollToSelected() {
    for (size_t i = 0; i < m_pictures.size(); ++i)
        if (m_pictures[i] == m_selectedPicture) {
            showCellWithNum(static_cast<int>(i));
            return;
        }
}

// Serves onEnter as well as two notices, so the argument is ignored. The order matters: the lists
// first, then the cells made from them, then the offset, which needs the new index.
void HVRExcitingEventsAdView::refreshView(Ref*) {
    setData();
    if (m_table) m_table->reloadData();
    scrollToSelected();
}

// Moves the highlight without rebuilding the lists. An object that cannot be read as a choice
// changes nothing.
void HVRExcitingEventsAdView::refreshAdCellLight(Ref* object) {
    EventsHubChoice choice;
    if (!EventsHubChoice::read(object, choice)) return;
    switch (choice.page) {
    case kHubMonthCard: m_selectedPicture = kMonthCardPicture; break;
    case kHubPlayTime: {
        const std::string picture = playTimePicture(choice.activityId);
        // A play-time choice without info keeps the former selection instead of storing an empty
        // picture.
        if (!picture.empty()) m_selectedPicture = picture;
        break;
    }
    case kHubRepay: m_selectedPicture = kRepayPicture; break;
    case kHubFirstPay: m_selectedPicture = kFirstPayPicture; break;
    case kHubNextDay: m_selectedPicture = kNextDayPicture; break;
    default: break;
    }
    if (m_table) m_table->reloadData();
    scrollToSelected();
}

void HVRExcitingEventsAdView::showCellWithNum(int index) {
    if (!m_table) return;
    // Places the selected tab second from the left, so its left neighbour stays visible. Index 3
    // gives (1 - 3) * 210 = -420, and the tab that starts at 630 appears at 210. Indexes 0 and 1
    // both give offset 0, as there is nothing further left to show.
    const int shown = index > 1 ? index : 1;
    m_table->setContentOffset(Vec2(static_cast<float>(1 - shown) * kCellWidth, 0), false);
}

Size HVRExcitingEventsAdView::tableCellSizeForIndex(TableView*, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_pictures.size()) return Size::ZERO;
    return Size(kCellWidth, kCellHeight);
}

Size HVRExcitingEventsAdView::cellSizeForTable(TableView*) { return Size(kCellWidth, kCellHeight); }

ssize_t HVRExcitingEventsAdView::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_pictures.size()); }

TableViewCell* HVRExcitingEventsAdView::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_pictures.size()) return nullptr;
    const size_t i = static_cast<size_t>(idx);
    const std::string& picture = m_pictures[i];
    // Should the lists ever differ in length, the tab gets an empty name rather than one read past
    // the end.
    const std::string name = m_names.size() == m_pictures.size() ? m_names[i] : std::string();
    const bool selected = picture == m_selectedPicture;
    if (auto* cell = dynamic_cast<HVRExcitingEventsAdCell*>(table->dequeueCell())) {
        // The list node is passed as the clip area, so that a cell accepts touches only in the
        // visible part of the strip.
        cell->setData(picture, name, m_listNode.get(), selected);
        return cell;
    }
    return HVRExcitingEventsAdCell::create(picture, name, m_listNode.get(), selected);
}

bool HVRExcitingEventsAdView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_pageNode", Node*, m_pageNode);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    return false;
}
