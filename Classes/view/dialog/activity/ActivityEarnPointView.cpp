/*
 * Shows a dialog with a scrolling list that has one cell per id in a "|"-separated string. init
 * loads the layout, stretches it by the extra screen height, splits the string and only then
 * creates and loads the table. The table calls back into the view for count, size and cells, all
 * answered from m_ids. The back button and the layout's onMoreInfoClick control both end in close.
 */
#include "view/dialog/activity/ActivityEarnPointView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/ActivityEarnPointCell.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kSharedSheet = 500;  ///< left loaded
constexpr int kListPriority = -50;

// Adds height and keeps the width; a null node is skipped, so nodes the layout did not bind do no
// harm.
void grow(Node* node, float by) {
    if (!node) return;
    // A nine-patch sprite is stretched through its preferred size, which keeps its corners
    // undistorted; other nodes just get a larger content size.
    if (auto* patch = dynamic_cast<Scale9Sprite*>(node)) {
        patch->setPreferredSize(Size(patch->getContentSize().width, patch->getContentSize().height + by));
        return;
    }
    node->setContentSize(Size(node->getContentSize().width, node->getContentSize().height + by));
}

}  // namespace

ActivityEarnPointView* ActivityEarnPointView::create(const std::string& eventString) {
    auto* view = new (std::nothrow) ActivityEarnPointView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(eventString));
}

ActivityEarnPointView::~ActivityEarnPointView() {
    // The table points back at this view as data source and delegate, so both are cleared in case
    // the table outlives it.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool ActivityEarnPointView::init(const std::string& eventString) {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, kSharedSheet);
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The double cast drops the fraction, so nodes grow and move by whole units: 120.7 becomes
    // 120.
    const auto extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    grow(m_viewBg.get(), extend);
    grow(m_viewBg2.get(), extend);
    grow(m_infoList.get(), extend);
    // Moves down by what the backgrounds gained: with an extend of 120, a y of 80 becomes -40.
    if (m_diNode) m_diNode->setPositionY(m_diNode->getPositionY() - extend);
    m_eventString = eventString;
    // Must be filled before reloadData below, since the row count comes from m_ids. The string
    // "101|102|103" gives three rows.
    m_ids = HVRRecordHelpers::split(eventString, "|");
    setLabelText(m_scoreLabel.get(), text("105820"));
    // Created after m_infoList has grown, so that the list is made inside the stretched area.
    m_table = createVerticalListIn(m_infoList.get(), this, this, kListPriority);
    if (m_table) m_table->reloadData();
    return true;
}

void ActivityEarnPointView::close() {
    // Holds a reference for the length of the call, so removing the dialog cannot destroy the view
    // while its own method is still running.
    HVRSafeObject<ActivityEarnPointView> keep(this);
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void ActivityEarnPointView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    setLabelText(m_titleLabel.get(), text("133000"));
}

void ActivityEarnPointView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claims only touches that start on the back button; others return false, so onTouchEnded does not
// get them.
bool ActivityEarnPointView::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    if (!m_backBtn || !isTouchInside(m_backBtn.get(), touch)) return false;
    m_backBtn->setHighlighted(true);
    return true;
}

void ActivityEarnPointView::onTouchEnded(Touch* touch, Event*) {
    if (!m_backBtn) return;
    m_backBtn->setHighlighted(false);
    // The release must be on the button too, so sliding off before letting go cancels the close.
    if (isTouchInside(m_backBtn.get(), touch)) close();
}

void ActivityEarnPointView::onMoreInfoClick(Ref*, Control::EventType) { close(); }

Size ActivityEarnPointView::tableCellSizeForIndex(TableView* table, ssize_t index) {
    // An index outside the list gets a zero size instead of a row's size.
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    return Size(kCellWidth, kCellHeight);
}

Size ActivityEarnPointView::cellSizeForTable(TableView*) { return Size(kCellWidth, kCellHeight); }

TableViewCell* ActivityEarnPointView::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    const std::string& id = m_ids[static_cast<size_t>(index)];
    // With no cell to reuse the cast gives null and a new cell is created below. A reused one only
    // needs setData, as its layout is already loaded.
    if (auto* cell = dynamic_cast<ActivityEarnPointCell*>(table->dequeueCell())) {
        cell->setData(id);
        return cell;
    }
    return ActivityEarnPointCell::create(id);
}

ssize_t ActivityEarnPointView::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_ids.size()); }

SelectorResolver::ControlHandler ActivityEarnPointView::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // Ties the selector name used in the layout to the method; the two strings must stay equal.
    // Other names get an empty handler.
    HVR_BIND_CONTROL_SELECTOR("onMoreInfoClick", onMoreInfoClick);
    return {};
}

bool ActivityEarnPointView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // Runs during CCBLoadFile in init. Each name must match the layout's variable, and a name
    // found nowhere here returns false.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_viewBg2", Scale9Sprite*, m_viewBg2);
    HVR_BIND_MEMBER("m_backBtn", ControlButton*, m_backBtn);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_scoreLabel", HVRLabel*, m_scoreLabel);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_diNode", Node*, m_diNode);
    return false;
}
