/*
 * Lists the floors of alliance sciences as rows that fold open and shut, with the player's
 * contribution above. buildRows decides from the alliance's total points which floors appear, and
 * keeps each floor's open and locked state in two maps. The table asks back for the row count, the
 * heights and the cells, all answered from m_rows and those maps, so a change to them must be
 * followed by reloadData. Folding arrives as a notification that changes one map entry and
 * reloads.
 */
#include "view/dialog/alliance/HVRAllianceScienceListDlg.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRScienceController.h"
#include "model/HVRAllianceScienceInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/AllScienceBigCell.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

// Loaded in initList and released in cleanup from this same list, so the two stay matched when a
// sheet is added.
constexpr int kScienceListSheets[] = {5, 7};
constexpr int kScienceTableTouchPriority = 1;

size_t sciencesOnFloor(int floor) {
    const auto& floors = HVRScienceController::getInstance()->floors;
    const auto found = floors.find(floor);
    return found == floors.end() ? 0 : found->second.size();
}

// Uses find, not the index operator, so that asking about a floor doesn't add it to the map. A
// floor not in the map counts as 0.
int stateOf(const std::map<int, int>& states, int floor) {
    const auto found = states.find(floor);
    return found == states.end() ? 0 : found->second;
}

}  // namespace

HVRAllianceScienceListDlg* HVRAllianceScienceListDlg::create() {
    auto* dialog = new (std::nothrow) HVRAllianceScienceListDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initList());
}

// The table keeps plain pointers to this dialog as data source and delegate. Clearing them stops
// it from calling a destroyed object if something else still holds it.
HVRAllianceScienceListDlg::~HVRAllianceScienceListDlg() {
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

bool HVRAllianceScienceListDlg::initList() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kScienceListSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setTitleName(text("115159"));

    // The extra height is cut to whole units, 85.7 to 85, so that sizes and positions stay whole.
    const float extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    if (m_buildBG) {
        const Size size = m_buildBG->getPreferredSize();
        m_buildBG->setPreferredSize(Size(size.width, size.height + extend));
    }
    // Grows the node and lowers it by the same amount. Measured from its lower edge, the top stays
    // in place: y 100 and height 400 become y 20 and height 480 for 80 extra, with the top at 500
    // both times.
    if (m_listNode) {
        const Size size = m_listNode->getContentSize();
        m_listNode->setContentSize(Size(size.width, size.height + extend));
        m_listNode->setPositionY(m_listNode->getPositionY() - extend);
    }
    if (m_picBg) m_picBg->setPositionY(m_picBg->getPositionY() - extend);
    // Made after the stretching, as the table goes into m_listNode, and before buildRows, which
    // reloads it.
    m_tableView = createVerticalListIn(m_listNode.get(), this, this, kScienceTableTouchPriority);

    if (m_contrNameLabel) m_contrNameLabel->setString(text("115800"));
    showContribution();
    buildRows();
    return true;
}

void HVRAllianceScienceListDlg::showContribution() {
    if (m_contrLabel) m_contrLabel->setString(CC_CMDITOA(HVRGlobalData::shared()->playerInfo.allianceInfo.accPoint));
}

// A floor is listed once the total reaches the points of its first science; one without sciences
// or with an unknown first science is skipped. One more floor follows as a locked, closed row to
// show what comes next. With a total of 500 and floors 1 to 4 visited in order, needing 0, 300,
// 800 and 2000, rows 1 and 2 are open, 3 is locked and 4 is left out. Rebuilding forgets what the
// player had folded.
void HVRAllianceScienceListDlg::buildRows() {
    HVRScienceController* sciences = HVRScienceController::getInstance();
    const int points = sciences->getTotalAllScPoints();
    m_rows.clear();
    comOpenVec.clear();
    isLockVec.clear();
    int lastListed = 0;
    for (const auto& [floor, ids] : sciences->floors) {
        const HVRAllianceScienceInfo* first = ids.empty() ? nullptr : sciences->getAllianceScience(ids.front());
        if (!first || first->points > points) continue;
        m_rows.push_back(floor);
        comOpenVec[floor] = 1;
        isLockVec[floor] = 0;
        lastListed = floor;
    }
    // If no floor was reached, this is floor 1. Beyond the last floor nothing is added.
    const int next = lastListed + 1;
    if (sciences->floors.count(next) > 0) {
        m_rows.push_back(next);
        comOpenVec[next] = 0;
        isLockVec[next] = 1;
    }
    if (m_tableView) m_tableView->reloadData();
}

void HVRAllianceScienceListDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRAllianceScienceListDlg::onPointChange, notice::kAlSciencePoint);
    centre->addObserver(this, &HVRAllianceScienceListDlg::onFold, notice::kUpdateAllScData);
}

void HVRAllianceScienceListDlg::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kAlSciencePoint);
    centre->removeObserver(this, notice::kUpdateAllScData);
    comOpenVec.clear();
    HVRBaseDialog::onExit();
}

// The flag keeps the release to one per load, even if this is called again.
void HVRAllianceScienceListDlg::cleanup() {
    if (m_sheetsLoaded) {
        for (int sheet : kScienceListSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        m_sheetsLoaded = false;
    }
    HVRBaseDialog::cleanup();
}

// Updates the number only; the rows are not rebuilt, so a floor doesn't unlock here.
void HVRAllianceScienceListDlg::onPointChange(Ref*) { showContribution(); }

// Expects a dictionary with "floor" and "open". A floor that isn't listed is ignored, so the map
// never gains one without a row. The table is reloaded in either case, because folding changes the
// row's height.
void HVRAllianceScienceListDlg::onFold(Ref* object) {
    auto* fold = dynamic_cast<Dictionary*>(object);
    if (fold) {
        const auto found = comOpenVec.find(R::getInt(fold, "floor"));
        if (found != comOpenVec.end()) found->second = R::getInt(fold, "open") != 0 ? 1 : 0;
    }
    if (m_tableView) m_tableView->reloadData();
}

void HVRAllianceScienceListDlg::onOkBtnClick(Ref*, Control::EventType) {}

ssize_t HVRAllianceScienceListDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rows.size()); }

Size HVRAllianceScienceListDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, AllScienceBigCell::kHeadHeight); }

// The head, plus one tile for each science while the floor is open: an open floor of four is the
// head and four tiles high, a closed one just the head. It must follow the same open state as
// tableCellAtIndex, or the tiles would not fit their row.
Size HVRAllianceScienceListDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return Size::ZERO;
    const int floor = m_rows[static_cast<size_t>(index)];
    const float tiles = stateOf(comOpenVec, floor) ? static_cast<float>(sciencesOnFloor(floor)) : 0;
    return Size(kRowWidth, AllScienceBigCell::kHeadHeight + AllScienceBigCell::kTileHeight * tiles);
}

TableViewCell* HVRAllianceScienceListDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return nullptr;
    const int floor = m_rows[static_cast<size_t>(index)];
    const bool open = stateOf(comOpenVec, floor) != 0;
    const bool locked = stateOf(isLockVec, floor) != 0;
    // A cell taken back from the table still shows the row it served before, so setData has to
    // replace all three values. With none to reuse the cast gives null and a new one is made.
    auto* cell = dynamic_cast<AllScienceBigCell*>(table->dequeueCell());
    if (cell)
        cell->setData(floor, open, locked);
    else
        cell = AllScienceBigCell::create(floor, open, locked);
    return cell;
}

SelectorResolver::ControlHandler HVRAllianceScienceListDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                          const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onOkBtnClick", onOkBtnClick);
    return {};
}

// Called for the layout's named nodes while CCBLoadFile runs in initList. The names must match the
// layout's; a member left unbound stays null, which is why its users check it.
bool HVRAllianceScienceListDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_okBtn", ControlButton*, m_okBtn);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_picBg", Sprite*, m_picBg);
    HVR_BIND_MEMBER("m_contrNameLabel", HVRLabel*, m_contrNameLabel);
    HVR_BIND_MEMBER("m_contrLabel", HVRLabel*, m_contrLabel);
    return false;
}
