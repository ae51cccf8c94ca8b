/*
 * Shows the explore points in a table that is filled by a server answer. Entering the stage
 * registers the observer, sends the request and puts a spinner over the list area; the notice then
 * either replaces the list and reloads the table or shows a message. The table reads its rows from
 * m_list through the data source methods, so every change of that list has to be followed by a
 * reload.
 */
#include "view/dialog/allianceExplore/HVRExploreInfoListDlg.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/KingdomCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGameController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/allianceExplore/HVRExploreInfoCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

HVRExploreInfoListDlg* HVRExploreInfoListDlg::create(int buildingKey) {
    auto* dialog = new (std::nothrow) HVRExploreInfoListDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(buildingKey));
}

HVRExploreInfoListDlg::~HVRExploreInfoListDlg() {
    // The table holds plain pointers to this dialog as source and delegate; they are cleared so
    // that a table still referenced elsewhere cannot call into a destroyed object.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool HVRExploreInfoListDlg::init(int buildingKey) {
    if (!HVRBaseDialog::init()) return false;
    m_buildingKey = buildingKey;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The cast drops the fraction, so 170.6 extends by 170 and the layout stays on whole units.
    // Background and list grow by this amount and the bottom node moves down by the same.
    const float extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    if (m_buildBG)
        m_buildBG->setPreferredSize(Size(m_buildBG->getPreferredSize().width, m_buildBG->getPreferredSize().height + extend));
    if (m_infoList)
        m_infoList->setContentSize(Size(m_infoList->getContentSize().width, m_infoList->getContentSize().height + extend));
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - extend);
    // The empty list has to exist before the table is made, because numberOfCellsInTableView reads
    // m_list without a null check.
    m_list = Array::create();
    m_table = createVerticalListIn(m_infoList.get(), this, this, 3);
    HVRBuildingController* buildings = HVRBuildingController::getInstance();
    if (buildings->hasBuilding(buildingKey)) {
        const HVRFunBuildInfo& building = buildings->getFunbuildById(buildingKey);
        m_title = H::text(building.name) + " " + H::text("102272", {std::to_string(building.level)});
        // A cap of 0 or less counts as not set and 99999 takes its place. With a cap of 30, a
        // level 30 building gets the extra text and a level 29 one does not.
        const int cap = HVRGlobalData::shared()->playerMax[2];
        if (building.level >= (cap > 0 ? cap : 99999)) m_title += H::text("102183");
        setTitleName(m_title);
    }
    if (m_msgLabel) m_msgLabel->setString("");
    return true;
}

void HVRExploreInfoListDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // Registered before the request goes out, so the answer cannot arrive unobserved.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRExploreInfoListDlg::onPointsBack,
                                                                   notice::kExplorePointBack);
    (new HVRAllianceExploreCommand())->sendAndRelease();
    // Clears a spinner left from an earlier entry; overwriting m_spinner alone would leave the old
    // node on screen with nothing pointing to it.
    removeSpinner();
    if (m_infoList)
        if (Node* spinner = HVRGameController::getInstance()->showWaitInterface(m_infoList.get(), 64)) {
            // Half the list height below the origin: a list 600 high puts the spinner at y = -300.
            spinner->setPosition(0, -m_infoList->getContentSize().height / 2);
            m_spinner = spinner;
        }
}

void HVRExploreInfoListDlg::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kExplorePointBack);
    HVRBaseDialog::onExit();
}

void HVRExploreInfoListDlg::removeSpinner() {
    if (m_spinner) m_spinner->removeFromParent();
    m_spinner = nullptr;
}

void HVRExploreInfoListDlg::onPointsBack(Ref* points) {
    removeSpinner();
    // A null or an object of another type fails the cast. The rows already shown then stay and
    // only the message changes.
    if (auto* list = dynamic_cast<Array*>(points)) {
        // The points go into an array of the dialog's own, so later changes to the sender's array
        // cannot alter the row count behind the table's back. Entries that are not dictionaries
        // are dropped, which is what makes the static_cast in tableCellAtIndex valid.
        m_list = Array::create();
        for (Ref* point : *list)
            if (dynamic_cast<Dictionary*>(point)) m_list->addObject(point);
        if (m_msgLabel) m_msgLabel->setString("");
        if (m_table) m_table->reloadData();
    } else if (m_msgLabel) {
        m_msgLabel->setString(H::text("108624"));
    }
}

ssize_t HVRExploreInfoListDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_list->count()); }

Size HVRExploreInfoListDlg::tableCellSizeForIndex(TableView*, ssize_t) { return Size(kRowWidth, kRowHeight); }

Size HVRExploreInfoListDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

TableViewCell* HVRExploreInfoListDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_list->count()) return nullptr;
    auto* point = static_cast<Dictionary*>(m_list->objectAtIndex(static_cast<size_t>(index)));
    // With nothing to reuse, the cast yields null and a new cell is made. A reused cell still
    // shows its former point until setInfo overwrites it.
    auto* cell = dynamic_cast<HVRExploreInfoCell*>(table->dequeueCell());
    if (cell) cell->setInfo(point);
    else cell = HVRExploreInfoCell::create(point);
    return cell;
}

bool HVRExploreInfoListDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_msgLabel", HVRLabel*, m_msgLabel);
    return false;
}

SelectorResolver::MenuItemHandler HVRExploreInfoListDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRExploreInfoListDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}
