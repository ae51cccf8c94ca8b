/*
 * Lists the other members of the player's alliance, grouped by rank, in a table. init refuses to
 * build the dialog without the needed building; onEnter then calls updateInfo, which rebuilds
 * m_list from the alliance manager's map and reloads the table. The table methods read m_list by
 * index, so it has to exist before the table does. No request is sent from here: what the manager
 * holds at that moment is what is shown.
 */
#include "view/dialog/alliance/HVRReinforceDlg.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"
#include "view/dialog/alliance/HVRReinforceDetailDlg.h"
#include "view/dialog/alliance/YuanJunCell.h"

using namespace engine;
using HVRRecordHelpers::text;

HVRReinforceDlg* HVRReinforceDlg::create() {
    auto* dialog = new (std::nothrow) HVRReinforceDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRReinforceDlg::~HVRReinforceDlg() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool HVRReinforceDlg::init() {
    // Tested before the base init, so without the building nothing is loaded or set up.
    if (HVRBuildingController::getInstance()->getMaxLvBuildByType(kNeededType, 999) <= 0) return false;
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setTitleName(text("102002"));
    // Done before the table is created, so that the node already has its final height by then.
    HVRReinforceDetailDlg::stretchToWindow(m_viewBg.get(), m_infoList.get());
    m_list = Array::create();
    if (m_noAllianeNode) m_noAllianeNode->setVisible(false);
    m_table = createVerticalListIn(m_infoList.get(), this, this, 1);
    return true;
}

void HVRReinforceDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // Replaces the title set in init.
    setTitleName(text("115066"));
    // Nothing else asks for the members: the list follows the manager's table on each entry.
    updateInfo();
}

void HVRReinforceDlg::updateInfo() {
    if (m_loading) m_loading->removeFromParent();
    // Cleared after the sprite is taken off, since addLoadingAni does nothing while this pointer
    // is set.
    m_loading = nullptr;
    m_list->removeAllObjects();
    const std::string& self = HVRGlobalData::shared()->playerInfo.uid;
    const auto& members = HVRAllianceManager::getInstance()->rankUserMap;
    // One pass over the map for each rank gives the order: members A, B and C of ranks 3, 1 and 3,
    // in map order, are listed as B, A, C. Within a rank the map's order stays, and a member whose
    // rank is outside 1 to 5 is not listed. The player is left out by the map key as well as by
    // the record's own uid. The list takes the manager's own objects, not copies.
    for (int rank = 1; rank <= 5; ++rank)
        for (const auto& [uid, member] : members)
            if (member && member->allianceInfo.rank == rank && uid != self && member->uid != self)
                m_list->addObject(member.get());
    if (m_table) m_table->reloadData();
    if (m_infoTxt) m_infoTxt->setString(m_list->count() == 0 ? text("115085") : "");
}

void HVRReinforceDlg::addLoadingAni() {
    // Keeps a second call from adding another sprite while one is turning.
    if (!m_infoList || m_loading) return;
    m_loading = HVRLoadSprite::createSprite("loading_1.png");
    if (!m_loading) return;
    m_loading->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size box = m_infoList->getContentSize();
    m_loading->setPosition(box.width / 2, box.height / 2);
    m_loading->runAction(RepeatForever::create(RotateTo::create(0.5f, 720)));
    // The sprite shares its parent with the list's content, and the high z order draws it over
    // children of lower order.
    m_infoList->addChild(m_loading.get(), kLoadingZ);
}

void HVRReinforceDlg::openJoinAlliance(Ref*, Control::EventType) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // This may take the present dialog away too, so the rest uses only the local pointer and no
    // member.
    dialogs->removeAllDialog();
    if (auto* join = HVRJoinAllianceDlg::create(11)) dialogs->addDialogInView(join, true);
}

ssize_t HVRReinforceDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_list->count()); }

Size HVRReinforceDlg::tableCellSizeForIndex(TableView*, ssize_t) { return Size(kRowWidth, kRowHeight); }

Size HVRReinforceDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

TableViewCell* HVRReinforceDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_list->count()) return nullptr;
    auto* member = dynamic_cast<HVRPlayerInfo*>(m_list->objectAtIndex(static_cast<size_t>(index)));
    auto* cell = dynamic_cast<YuanJunCell*>(table->dequeueCell());
    // A reused cell is given the new member, or it would go on showing the old one.
    if (cell) cell->setData(member);
    else cell = YuanJunCell::create(member);
    return cell;
}

SelectorResolver::MenuItemHandler HVRReinforceDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRReinforceDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("openJoinAlliance", openJoinAlliance);
    // An empty handler for every other selector name.
    return {};
}

bool HVRReinforceDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_infoTxt", HVRLabel*, m_infoTxt);
    HVR_BIND_MEMBER("m_noAllianeNode", Node*, m_noAllianeNode);
    HVR_BIND_MEMBER("m_noAllianceTip", HVRLabel*, m_noAllianceTip);
    HVR_BIND_MEMBER("m_btnJoin", ControlButton*, m_btnJoin);
    return false;
}
