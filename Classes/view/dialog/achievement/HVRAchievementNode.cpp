/*
 * Shows the visible achievements as a vertical table and keeps it in step with the achievement
 * controller. refreshView takes a snapshot of the controller's keys and reloads the table, whose
 * callbacks then count and index that snapshot and fetch each record by key. If the data is not
 * ready at creation, it is requested from the server instead. While the node is on stage, two
 * notifications trigger the same refresh without moving the scroll.
 */
#include "view/dialog/achievement/HVRAchievementNode.h"

#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRQuestNotifications.h"
#include "controller/HVRAchievementController.h"
#include "view/dialog/achievement/HVRAchievementCell.h"

using namespace engine;

namespace {

constexpr int kSheet = 305;  ///< held while the list lives
constexpr float kWidth = 640;
constexpr float kHeight = 660;
// The value of a record's state that refreshView looks for when it picks the row to scroll to.
constexpr int kClaimable = 1;

}  // namespace

HVRAchievementNode* HVRAchievementNode::create() {
    auto* node = new (std::nothrow) HVRAchievementNode();
    if (!node) return nullptr;
    return autoreleasedOrNull(node, node->init());
}

HVRAchievementNode::~HVRAchievementNode() {
    // The table holds plain pointers to this node, so they are cleared in case something else
    // keeps the table alive longer.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // The flag pairs this release with the load in init; a node whose base init failed has loaded
    // nothing and must release nothing.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRAchievementNode::init() {
    if (!Node::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    setContentSize(Size(kWidth, kHeight));
    m_holder = Node::create();
    m_holder->setAnchorPoint(Vec2(0, 1));
    // As tall as the window, not kHeight; refreshView uses this height for its scroll position.
    m_holder->setContentSize(Size(kWidth, Director::getInstance()->getWinSize().height));
    addChild(m_holder.get());
    // This node is both data source and delegate, so the destructor has to detach both.
    m_table = createVerticalListIn(m_holder.get(), this, this, 1);
    // Only whether the object is null matters to refreshView; the text "1" is never read and just
    // marks the first display.
    if (HVRAchievementController::getInstance()->isDataReady())
        refreshView(String::create("1"));
    else
        getData();
    return true;
}

void HVRAchievementNode::onEnter() {
    Node::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRAchievementNode::onChange, notice::kAchievementVisibleChange);
    centre->addObserver(this, &HVRAchievementNode::onChange, notice::kAchievementStateChange);
}

void HVRAchievementNode::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kAchievementVisibleChange);
    centre->removeObserver(this, notice::kAchievementStateChange);
    Node::onExit();
}

// Passing null keeps the player's scroll position.
void HVRAchievementNode::onChange(Ref*) { refreshView(nullptr); }

void HVRAchievementNode::getData() { HVRAchievementController::getInstance()->getDataFromServer(); }

void HVRAchievementNode::refreshView(Ref* object) {
    HVRAchievementController* achievements = HVRAchievementController::getInstance();
    // Must be replaced before reloadData, because the table callbacks below read the row count and
    // the keys from it.
    m_keys = achievements->getVisbleAchievement();
    int claimable = -1;
    // Stops at the first claimable row; claimable stays -1 when there is none.
    for (size_t i = 0; i < m_keys.size() && claimable < 0; ++i) {
        const HVRAchievementInfo* current = achievements->getAchievement(m_keys[i]);
        if (current && current->state == kClaimable) claimable = static_cast<int>(i);
    }
    if (!m_table) return;
    // Read before the reload, so the old position can be put back whatever the reload does to it.
    const Vec2 offset = m_table->getContentOffset();
    m_table->reloadData();
    if (!object) {
        m_table->setContentOffset(offset);
    } else if (claimable >= 1) {
        const float height = m_holder->getContentSize().height;
        // The offset is that of the content's bottom edge, so the rows from the claimable one down
        // must fill the space below the top. With a height of 1136, 10 keys and claimable 3, y =
        // 1136 - 7 * 350 = -1314: the content's top is then at 3500 - 1314 = 2186, and three rows
        // (1050) lower is 1136, the top of the view.
        const float y = height - static_cast<float>(m_keys.size() - static_cast<size_t>(claimable)) * kRowHeight;
        m_table->setContentOffset(Vec2(offset.x, y));
    }
}

Size HVRAchievementNode::tableCellSizeForIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    return Size(kRowWidth, kRowHeight);
}

Size HVRAchievementNode::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

TableViewCell* HVRAchievementNode::tableCellAtIndex(TableView* table, ssize_t index) {
    // Guards the access to m_keys below against an index the table asks for outside the snapshot.
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    const std::string& key = m_keys[static_cast<size_t>(index)];
    const HVRAchievementInfo* current = HVRAchievementController::getInstance()->getAchievement(key);
    // The controller may no longer know a key of the snapshot; the row is then filled from an
    // empty record instead of reading through null.
    const HVRAchievementInfo record = current ? *current : HVRAchievementInfo();
    // With no spare cell the cast yields null, and a new cell is created below.
    if (auto* cell = dynamic_cast<HVRAchievementCell*>(table->dequeueCell())) {
        cell->setData(record, m_holder.get());
        return cell;
    }
    return HVRAchievementCell::create(record, m_holder.get());
}

// Counts the snapshot, not the controller's current list, so the count and the keys agree between
// two refreshes.
ssize_t HVRAchievementNode::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_keys.size()); }
