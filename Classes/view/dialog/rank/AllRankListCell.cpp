/*
 * Builds a vertical list of ranking entries for one group and scrolls it a row at a time. Loading
 * the layout binds the list node, label and button through onAssignCCBMemberVariable, so init can
 * only size the scroll view afterwards. Rows are stacked from y 0 upward, which makes the entry
 * added last the top one, and the final height sets both the container size and the starting
 * offset. Taps on an entry are handled by AllRankListSmallCell, not here.
 */
#include "view/dialog/rank/AllRankListCell.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/rank/AllRankListSmallCell.h"

using namespace engine;
using HVRRecordHelpers::text;

AllRankListCell* AllRankListCell::create(int group) {
    auto* cell = new (std::nothrow) AllRankListCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(group));
}

bool AllRankListCell::init(int group) {
    if (!Node::init()) return false;
    m_group = group;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // Without a list node the cell still counts as created but has no scroll view, so later
    // methods must test m_scrollView before using it.
    if (!m_listNode) return true;
    const Size window = m_listNode->getContentSize();
    m_scrollView = ScrollView::create(window);
    if (!m_scrollView) return false;
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_scrollView->setTouchPriority(1);
    m_listNode->addChild(m_scrollView.get());

    int count = 0;
    float height = 0;
    std::string name;
    // The blocks run in turn for kAll and each overwrites name, so the last one decides the title.
    // Heights add up as well: four player rows end at 336, two alliance rows at 504 and the
    // equipment row at 588.
    if (group == kPlayers || group == kAll) {
        const int ids[] = {AllRankListSmallCell::kPlayerLevel, AllRankListSmallCell::kPlayerBuilding,
                           AllRankListSmallCell::kPlayerHonor, AllRankListSmallCell::kPlayerPower};
        for (int id : ids) {
            addEntry(id, height);
            height += kRowHeight;
            ++count;
        }
        name = text("108101") + " " + text("108100");
    }
    if (group == kAlliances || group == kAll) {
        addEntry(AllRankListSmallCell::kAllianceKills, height);
        addEntry(AllRankListSmallCell::kAlliancePower, height + kRowHeight);
        height += 2 * kRowHeight;
        count += 2;
        name = text("108102") + " " + text("108100");
    }
    if (group == kAll) {
        addEntry(AllRankListSmallCell::kEquipment, height);
        height += kRowHeight;
        count += 1;
        name = text("108100");
    }
    // Four player rows or all seven show the button, the two alliance rows hide it. The limit is a
    // fixed count and does not follow the window's height.
    if (m_moreBtn) m_moreBtn->setVisible(count > 3);
    if (m_nameLabel) m_nameLabel->setString(name);
    m_scrollView->setContainerSize(Size(window.width, height));
    // Lines the container's top edge up with the window's. With 588 points of rows in a window 252
    // high the offset is -336; a list shorter than the window gets a positive offset and so still
    // hangs from the top.
    m_scrollView->setContentOffset(Vec2(0, window.height - height), false);
    return true;
}

// The list node goes along as the entry's clip node, which limits taps to the visible window. An
// entry that can't be created leaves a gap, since init advances the height regardless.
void AllRankListCell::addEntry(int id, float y) {
    AllRankListSmallCell* entry = AllRankListSmallCell::create(id, m_listNode.get());
    if (!entry || !m_scrollView || !m_scrollView->getContainer()) return;
    entry->setPosition(Vec2(0, y));
    m_scrollView->getContainer()->addChild(entry);
}

void AllRankListCell::onEnter() {
    Node::onEnter();
    if (m_scrollView) {
        // Switching touch off first makes the next call a real change of state even if touch was
        // already on.
        m_scrollView->setTouchEnabled(false);
        m_scrollView->setTouchEnabled(true);
    }
}

void AllRankListCell::onExit() { Node::onExit(); }

bool AllRankListCell::onTouchBegan(Touch*, Event*) { return false; }
void AllRankListCell::onTouchMoved(Touch*, Event*) {}
void AllRankListCell::onTouchEnded(Touch*, Event*) {}

void AllRankListCell::onMoreBtnClick(Ref*, Control::EventType) {
    if (!m_scrollView) return;
    const Vec2 offset = m_scrollView->getContentOffset();
    const float low = m_scrollView->minContainerOffset().y;
    const float high = m_scrollView->maxContainerOffset().y;
    // Raising the offset moves the rows up and uncovers the one below: -336 becomes -252. The
    // clamp stops the last step at the end of the list.
    const float y = std::min(std::max(offset.y + kRowHeight, low), high);
    m_scrollView->setContentOffset(Vec2(offset.x, y), true);
}

void AllRankListCell::setParentScrollView(ScrollView*) {}

SelectorResolver::MenuItemHandler AllRankListCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler AllRankListCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onMoreBtnClick", onMoreBtnClick);
    return {};
}

bool AllRankListCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_moreBtn", ControlButton*, m_moreBtn);
    return false;
}
