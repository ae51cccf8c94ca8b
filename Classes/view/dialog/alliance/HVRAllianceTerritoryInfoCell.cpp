/*
 * Draws one section of the territory list and turns taps on its header into open and close
 * changes. The table's data source creates or refills the cell and then, for an open section, adds
 * the building rows one by one from the top. A tap writes the new state into the dialog's static
 * open list and then posts a notice, from which the dialog reloads the table. Because that reload
 * may hand this cell to another section, a refill has to reset everything an earlier use left
 * behind.
 */
#include "view/dialog/alliance/HVRAllianceTerritoryInfoCell.h"

#include <cmath>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceTerritoryCell.h"
#include "view/dialog/alliance/HVRAllianceTerritoryDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Title, tip with and without the tip flag, by section.
struct SectionTexts {
    const char *title, *tip, *plainTip;
};
// Index 0 holds the forts and index 1 the resource points, so a resource section without the tip
// flag shows "115394".
constexpr SectionTexts kSectionTexts[2] = {{"115392", "115304", "115303"}, {"115373", "115374", "115394"}};

// Carries the section just opened, or -1 when the open one was closed.
void postSectionClick(int section) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTerritoryInfoCellClick,
                                                                       Integer::create(section));
}

}  // namespace

HVRAllianceTerritoryInfoCell* HVRAllianceTerritoryInfoCell::create(int section, int open, bool tipFlag) {
    auto* cell = new (std::nothrow) HVRAllianceTerritoryInfoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(section, open, tipFlag));
}

HVRAllianceTerritoryInfoCell::~HVRAllianceTerritoryInfoCell() = default;

bool HVRAllianceTerritoryInfoCell::init(int section, int open, bool tipFlag) {
    if (!CCTableViewTouchIFCell::init()) return false;
    m_tipFlag = tipFlag;
    // The layout has to be loaded before setData, which fills the labels and nodes bound during
    // loading.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setData(section, open);
    return true;
}

// Resets a new or recycled cell to a header without rows. For an open section the caller has to
// bind the rows again afterwards, starting from row 0.
void HVRAllianceTerritoryInfoCell::setData(int section, int open) {
    m_section = section;
    m_open = open != 0;
    m_cursor = 0;
    const SectionTexts& texts = kSectionTexts[section == HVRAllianceTerritoryDlg::kResourceSection ? 1 : 0];
    if (m_titleLabel) m_titleLabel->setString(H::text(texts.title));
    if (m_tipLabel) m_tipLabel->setString(H::text(m_tipFlag ? texts.tip : texts.plainTip));
    if (m_tipNode) m_tipNode->setVisible(m_open);
    if (m_jiantouSpr) {
        // A turn started by a tap may still be running on a recycled cell and would overwrite the
        // angle set next.
        m_jiantouSpr->stopAllActions();
        m_jiantouSpr->setRotation(m_open ? 90 : 0);
    }
    if (m_mainNode) m_mainNode->setPositionY(kMainNodeY);
    if (m_listNode) m_listNode->removeAllChildren();
}

// Rows stack downwards at 0, -420, -840, so they must be bound in order. A row that cannot be
// created takes no space.
void HVRAllianceTerritoryInfoCell::bind(int count, int i, unsigned tile, HVRAllianceTerritoryInfo* first,
                                        HVRAllianceTerritoryInfo* second, int type) {
    HVRAllianceTerritoryCell* row = HVRAllianceTerritoryCell::create(count, i, tile, first, second, type);
    if (!row || !m_listNode) return;
    row->setPosition(Vec2(0, m_cursor));
    m_listNode->addChild(row);
    m_cursor -= HVRAllianceTerritoryDlg::kRowStep;
    // Lifts the header above the rows: one row gives 420 + 160 = 580, two give 1000. These match
    // the heights the dialog calculates for 1 or 2 and for 3 or 4 buildings.
    if (m_mainNode) m_mainNode->setPositionY(std::fabs(m_cursor) + kMainNodeGap);
}

// Works by child order, which is bind order, because setData empties the list node before rows are
// added.
HVRAllianceTerritoryCell* HVRAllianceTerritoryInfoCell::getRow(int i) const {
    if (!m_listNode || i < 0 || static_cast<size_t>(i) >= m_listNode->getChildrenCount()) return nullptr;
    return dynamic_cast<HVRAllianceTerritoryCell*>(m_listNode->getChildren().at(static_cast<size_t>(i)));
}

void HVRAllianceTerritoryInfoCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVRAllianceTerritoryInfoCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// Only a touch that starts on the header is claimed; touches on the building rows are left to
// others.
bool HVRAllianceTerritoryInfoCell::onTouchBegan(Touch* touch, Event*) {
    return m_myTouchNode && isTouchInside(m_myTouchNode.get(), touch);
}

void HVRAllianceTerritoryInfoCell::onTouchEnded(Touch* touch, Event*) {
    // Tested again on release, so sliding the finger off the header cancels the tap.
    if (!m_myTouchNode || !isTouchInside(m_myTouchNode.get(), touch)) return;
    // The list reloads from the notice and may recycle this row.
    AutoSafeRef keep(this);
    std::vector<int>& open = HVRAllianceTerritoryDlg::territoryOpenVec;
    // A negative section would turn into a huge index in the cast below.
    if (m_section < 0) return;
    const size_t mine = static_cast<size_t>(m_section);
    // The list may be shorter than this section's number, for instance after the dialog cleared
    // it; added entries count as closed.
    if (open.size() <= mine) open.resize(mine + 1, 0);
    if (m_open) {
        if (m_jiantouSpr) m_jiantouSpr->runAction(RotateTo::create(0.2f, 0));
        // The state is written before the notice goes out, because the dialog reloads from it and
        // reads the open list for heights and cells.
        open[mine] = 0;
        m_open = false;
        postSectionClick(-1);
    } else {
        if (m_jiantouSpr) m_jiantouSpr->runAction(RotateTo::create(0.2f, 90));
        // Closing all sections first keeps at most one open: with {1, 0}, a tap on section 1 gives
        // {0, 0} and then {0, 1}.
        std::fill(open.begin(), open.end(), 0);
        open[mine] = 1;
        m_open = true;
        postSectionClick(m_section);
    }
}

bool HVRAllianceTerritoryInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_myTouchNode", Node*, m_myTouchNode);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_jiantouSpr", Sprite*, m_jiantouSpr);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_tipLabel", HVRLabel*, m_tipLabel);
    HVR_BIND_MEMBER("m_tipNode", Node*, m_tipNode);
    HVR_BIND_MEMBER("m_tipBg", Scale9Sprite*, m_tipBg);
    return false;
}
