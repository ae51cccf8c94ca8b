/*
 * Shows a list of medal ids as table rows of three and passes on the player's choice when it is
 * left. Making the wall loads its layout and builds a table that is still empty; entering the
 * scene copies the ids for the mode and reloads, and the table callbacks then cut rows out of that
 * copy. The tapped medal travels through the static selectedMedalId, one value shared by all
 * walls, so making or entering a second wall wipes a choice still pending in the first.
 */
#include "view/dialog/achievement/HVRMedalNode.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRAchievementController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/achievement/HVRMedalNodeCell.h"

using namespace engine;

namespace {

constexpr int kWallSheet = 310;    ///< held while the wall lives
constexpr int kMedalSheet = 503;   ///< held while the wall is shown
constexpr float kOtherExtra = 100; ///< another player's wall is taller by this much

}  // namespace

HVRMedalNode* HVRMedalNode::create(int mode) {
    auto* node = new (std::nothrow) HVRMedalNode();
    if (!node) return nullptr;
    return autoreleasedOrNull(node, node->init(mode));
}

HVRMedalNode::~HVRMedalNode() {
    // The table refers back to this node as data source and delegate; clearing both keeps a table
    // that is still referenced elsewhere from calling a destroyed wall.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // The flag pairs this release with the load in init, which is not reached when Node::init
    // fails.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kWallSheet, false);
}

bool HVRMedalNode::init(int mode) {
    if (!Node::init()) return false;
    m_mode = mode;
    HVRLoadSprite::doResourceByCommonIndex(kWallSheet, true);
    m_sheetLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) {
        root->setAnchorPoint(Vec2(0, 1));
        setContentSize(root->getContentSize());
    }
    if (m_listNode) {
        // A window 100 points taller than the design height adds 100 to the list in mode 0 and 200
        // in mode 1. The list node is resized before the table is built in it.
        const float extra = Director::getInstance()->getWinSize().height - HVRBaseDialog::kDesignHeight +
                            (mode == 1 ? kOtherExtra : 0);
        m_listNode->setContentSize(Size(kRowWidth, m_listNode->getContentSize().height + extra));
    }
    if (m_rdMsgLabel) m_rdMsgLabel->setString(HVRRecordHelpers::text("137405"));
    selectedMedalId.clear();
    m_table = createVerticalListIn(m_listNode.get(), this, this, 1);
    if (m_table) m_table->setTag(kTableTag);
    return true;
}

void HVRMedalNode::onEnter() {
    Node::onEnter();
    // Loaded before reloadData, so the sheet is there when the cells are filled; onExit releases
    // it again.
    HVRLoadSprite::doResourceByCommonIndex(kMedalSheet, true);
    selectedMedalId.clear();
    HVRAchievementController* achievements = HVRAchievementController::getInstance();
    // The ids are copied on each entry. A later reloadData redraws this copy and does not ask the
    // controller again.
    m_ids = m_mode == 1 ? achievements->getOtherMedalInfo() : achievements->getMyMedalInfo();
    reloadData();
}

// Sends a request only from the player's own wall, and only when the tapped medal differs from the
// current one. The choice is cleared afterwards, so leaving again does not send it twice.
void HVRMedalNode::onExit() {
    HVRLoadSprite::doResourceByCommonIndex(kMedalSheet, false);
    // The shown medal changes when the server accepts it ("medal.save").
    if (m_mode == 0 && !selectedMedalId.empty() && selectedMedalId != HVRGlobalData::shared()->medalId)
        HVRAchievementController::getInstance()->changePlayerMedalId(selectedMedalId);
    selectedMedalId.clear();
    Node::onExit();
}

void HVRMedalNode::reloadData(Ref*) {
    if (m_table) m_table->reloadData();
}

Size HVRMedalNode::tableCellSizeForIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    return Size(kRowWidth, kRowHeight);
}

Size HVRMedalNode::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

TableViewCell* HVRMedalNode::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    std::vector<std::string> row;
    // With seven ids, row 1 takes ids 3 to 5 and row 2 starts at 6 and holds a single id.
    for (size_t i = static_cast<size_t>(index) * kPerRow; i < m_ids.size() && row.size() < kPerRow; ++i)
        row.push_back(m_ids[i]);
    // A recycled row still carries its former medals, so it is refilled before it is returned. The
    // cast also gives null when there is nothing to reuse, and a new row is made.
    if (auto* cell = dynamic_cast<HVRMedalNodeCell*>(table->dequeueCell())) {
        cell->setData(row, m_mode, m_listNode.get());
        return cell;
    }
    return HVRMedalNodeCell::create(row, m_mode, m_listNode.get());
}

// Rounds up so that a partly filled row counts: seven ids give 9 / 3 = 3 rows, six give 8 / 3 = 2,
// and none gives 2 / 3 = 0.
ssize_t HVRMedalNode::numberOfCellsInTableView(TableView*) {
    return static_cast<ssize_t>((m_ids.size() + kPerRow - 1) / kPerRow);
}

SelectorResolver::MenuItemHandler HVRMedalNode::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRMedalNode::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRMedalNode::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_rdMsgLabel", Label*, m_rdMsgLabel);
    return false;
}
