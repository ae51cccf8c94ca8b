/*
 * Shows the rewards found in a reply as table rows and credits them when the dialog leaves the
 * screen. init takes the list out of the reply, sizes the nodes to it and only then creates the
 * table, which fetches its rows through the data source methods. m_rewards is the shared state: it
 * drives the row count and contents, and being non-null also means the rewards are still to be
 * credited. A touch outside the background removes the dialog through HVRDialogController.
 */
#include "view/dialog/HVRChestUseDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRRewardController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRChestUseViewCell.h"

using namespace engine;
using R = HVRDictReader;

namespace {

constexpr int kGoodsPack = 1;  ///< the on-demand pack of the item pictures

// One entry per reward count. The table height is 56 per row, the same as kRowHeight, so up to
// four rows fit without scrolling; a change of the row height has to be carried over here.
struct Fit {
    float table;       ///< height of the table area
    float background;  ///< height of the background
};
// By the number of rewards, 1 to 4; the background is 612 wide, the table 500.
constexpr Fit kFits[] = {{56, 157}, {112, 227}, {168, 262}, {224, 332}};
constexpr float kBackgroundWidth = 612;
constexpr size_t kRaisedRows = 3;  ///< three rewards raise the title by 5 and the table by 10 points
constexpr float kTitleRaise = 5;
constexpr float kTableRaise = 10;

}  // namespace

HVRChestUseDlg* HVRChestUseDlg::create(Dictionary* reply) {
    auto* dialog = new (std::nothrow) HVRChestUseDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(reply));
}

HVRChestUseDlg::~HVRChestUseDlg() {
    if (m_table) {
        // A table that is still referenced elsewhere must not call back into this dialog once it
        // is destroyed.
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack);
}

bool HVRChestUseDlg::init(Dictionary* reply) {
    if (!HVRBaseDialog::init()) return false;
    Node* layout = CCBLoadFile(kLayout, this, this);
    if (layout) setContentSize(layout->getContentSize());
    // Without "itemEffectObj" both members stay null: nothing will be credited, and the table
    // shows its single empty row.
    if (Dictionary* effect = R::findDict(reply, "itemEffectObj")) {
        m_rewards = R::findArray(effect, "reward");
        m_reply = reply;
    }
    // Has to run before the table is created, since the table takes its view size from m_tableNode
    // at that moment.
    sizeToRewards(m_rewards ? m_rewards->count() : 0);
    if (m_titleLabel) m_titleLabel->setString(HVRRecordHelpers::text("107502"));
    if (m_tableNode) {
        m_table = TableView::create(this, m_tableNode->getContentSize());
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setDelegate(this);
            m_tableNode->addChild(m_table.get());
            m_table->reloadData();
        }
    }
    return true;
}

// Two rewards pick kFits[1], a table 112 high on a background of 227. Zero or more than four
// return at once and leave the layout untouched. For three, the raises are added to the current
// positions, so a second call would move the nodes again; init calls this once.
void HVRChestUseDlg::sizeToRewards(size_t rewards) {
    if (rewards < 1 || rewards > sizeof(kFits) / sizeof(kFits[0])) return;
    const Fit& fit = kFits[rewards - 1];
    if (m_tableNode) m_tableNode->setContentSize(Size(kRowWidth, fit.table));
    if (m_sprBG) m_sprBG->setContentSize(Size(kBackgroundWidth, fit.background));
    if (rewards != kRaisedRows) return;
    if (m_titleLabel) m_titleLabel->setPositionY(m_titleLabel->getPositionY() + kTitleRaise);
    if (m_tableNode) m_tableNode->setPositionY(m_tableNode->getPositionY() + kTableRaise);
}

void HVRChestUseDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRChestUseDlg::onExit() {
    if (m_rewards) {
        // The member is cleared before the rewards are handed over, so a further onExit finds
        // nothing and cannot credit them twice. The local reference keeps the array alive during
        // the call.
        HVRSafeObject<Array> rewards = m_rewards;
        m_rewards = nullptr;
        HVRRewardController::getInstance()->retReward(rewards.get(), true);
        m_reply = nullptr;
    }
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool HVRChestUseDlg::onTouchBegan(Touch* touch, Event*) {
    // A touch on the background is not claimed, which leaves it to other listeners such as the
    // table. If the layout supplied no background, any touch closes the dialog.
    if (m_sprBG && isTouchInside(m_sprBG.get(), touch)) return false;
    // Removing the dialog may drop its last outside reference while this method is still running;
    // the local one keeps it alive until the return.
    HVRSafeObject<HVRChestUseDlg> keep(this);
    HVRDialogController::getInstance()->removeDialog(this);
    return true;
}

Size HVRChestUseDlg::tableCellSizeForIndex(TableView*, ssize_t) { return Size(kRowWidth, kRowHeight); }

Size HVRChestUseDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

TableViewCell* HVRChestUseDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    // A scrolled-out cell is reused when there is one; a null or foreign cell fails the cast and a
    // new one is made.
    auto* cell = dynamic_cast<HVRChestUseViewCell*>(table->dequeueCell());
    if (!cell) cell = HVRChestUseViewCell::create();
    // Without a list the cell is returned unfilled, which is the empty row promised by
    // numberOfCellsInTableView.
    if (!cell || !m_rewards) return cell;
    const int i = static_cast<int>(index);
    auto* reward = dynamic_cast<Dictionary*>(m_rewards->objectAtIndex(static_cast<size_t>(index)));
    const int type = R::getInt(reward, "type");
    Dictionary* value = R::findDict(reward, "value");
    // The id is 0 for a reward whose "value" is not a dictionary.
    const int id = value ? R::getInt(value, "itemId") : 0;
    // Hero equipment is passed with its id alone, with an empty name and a fixed count of 1. For
    // the other types the controller works out name and count from the same list and index.
    if (type == HVRChestUseViewCell::kHeroEquipment) {
        cell->setData(id, "", 1, type);
    } else {
        HVRRewardController* rewards = HVRRewardController::getInstance();
        cell->setData(id, rewards->getRewardNameInArrayByIndex(m_rewards.get(), i),
                      rewards->getRewardCountInArrayByIndex(m_rewards.get(), i), type);
    }
    return cell;
}

ssize_t HVRChestUseDlg::numberOfCellsInTableView(TableView*) {
    // A missing list counts as one row, while a list that is present but empty gives none. After
    // onExit has credited the rewards the list is missing too.
    return m_rewards ? static_cast<ssize_t>(m_rewards->count()) : 1;
}

// The layout needs no handlers, as closing is done in onTouchBegan and the rewards are credited in
// onExit.
SelectorResolver::MenuItemHandler HVRChestUseDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRChestUseDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// Filled in during CCBLoadFile, before init sizes the nodes; a name absent from the layout leaves
// its member null, hence the checks there.
bool HVRChestUseDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_sprBG", Scale9Sprite*, m_sprBG);
    HVR_BIND_MEMBER("m_subNode", Node*, m_subNode);
    HVR_BIND_MEMBER("m_tableNode", Node*, m_tableNode);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    return false;
}
