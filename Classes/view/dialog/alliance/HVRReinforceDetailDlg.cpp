/*
 * Fills a table with one foldable row per reinforcement and keeps a total/capacity counter above
 * it. init builds the layout, works out the capacity and sends one list request; the reply reaches
 * onListBack, which parses the entries into m_list and reloads the table. From then on the table
 * methods answer from m_list by index. Two notifications, heard only between onEnter and onExit,
 * find a record by its uuid, change it or take it out, and reload the table.
 */
#include "view/dialog/alliance/HVRReinforceDetailDlg.h"

#include <algorithm>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTroopsNotifications.h"
#include "command/AllianceCooperationCommands.h"
#include "command/NetResult.h"
#include "controller/HVRBuildingController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRYuanJunInfo.h"
#include "view/dialog/alliance/YuanJunDetailCell.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

constexpr int kReinforceSheets[] = {305, 204};

}  // namespace

HVRReinforceDetailDlg* HVRReinforceDetailDlg::create() {
    auto* dialog = new (std::nothrow) HVRReinforceDetailDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRReinforceDetailDlg::~HVRReinforceDetailDlg() {
    // The table calls back into this dialog as its data source and delegate. Should something else
    // still hold the table, clearing both keeps it from calling a destroyed object.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // Covers a dialog whose init failed after loading the sheets and which never reached cleanup.
    // After a normal cleanup the flag is already down and this call does nothing.
    releaseSheets();
}

void HVRReinforceDetailDlg::releaseSheets() {
    // The flag pairs each load with one release, as both cleanup and the destructor come through
    // here.
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    for (int sheet : kReinforceSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

void HVRReinforceDetailDlg::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

int HVRReinforceDetailDlg::embassyCapacity() {
    HVRBuildingController* buildings = HVRBuildingController::getInstance();
    const int key = buildings->getMaxLvBuildByType(kEmbassyType, 999);
    // getFunbuildById returns a reference and so cannot report a missing building; the key is
    // therefore tested first.
    if (key <= 0 || !buildings->hasBuilding(key)) return 0;
    const HVRFunBuildInfo& embassy = buildings->getFunbuildById(key);
    if (embassy.itemId <= 0) return 0;
    // The sum is made in float and cut toward zero: a para3 of 500 with an effect of 20.7 gives
    // 520.
    return static_cast<int>(static_cast<float>(embassy.para3) + HVRCommonUtils::getEffectValueByNum(141, true));
}

// With a background growing from 800 to 1000, a list 600 high at y 300 becomes 800 high at y 100.
// If the list is anchored at its bottom and unscaled, its top edge stays at 900 and all the gain
// goes downward. HVRReinforceDlg uses this too.
void HVRReinforceDetailDlg::stretchToWindow(Node* background, Node* list) {
    if (!background) return;
    const int before = static_cast<int>(background->getContentSize().height);
    changeBGHeight(background);
    const int grown = static_cast<int>(background->getContentSize().height) - before;
    if (!list) return;
    list->setContentSize(Size(list->getContentSize().width, list->getContentSize().height + static_cast<float>(grown)));
    list->setPositionY(list->getPositionY() - static_cast<float>(grown));
}

std::string HVRReinforceDetailDlg::counterText(int total, int capacity) {
    return CC_CMDITOA(total) + "/" + CC_CMDITOA(capacity);
}

bool HVRReinforceDetailDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kReinforceSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Raised before the layout is loaded, so that the early return below still leads to a release
    // of the sheets.
    m_sheetsLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The list node gets its final height before the table is created in it.
    HVRReinforceDetailDlg::stretchToWindow(m_viewBg.get(), m_infoList.get());
    // Must come before the table: the data source methods use m_list without a null check.
    m_list = Array::create();
    m_table = createVerticalListIn(m_infoList.get(), this, this, 1);
    m_limit = embassyCapacity();
    if (m_numTxt) m_numTxt->setString("0/" + std::to_string(m_limit));
    if (m_tip) m_tip->setString(text("115173"));
    // The reply can arrive after the dialog has closed, so the callback goes through m_alive
    // instead of a bare pointer. It is set before sendAndRelease, after which this method no
    // longer owns the command.
    auto* command = new AllianceRallyListCommand();
    command->setCallback(m_alive.callback(&HVRReinforceDetailDlg::onListBack));
    command->sendAndRelease();
    return true;
}

void HVRReinforceDetailDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("108728"));
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRReinforceDetailDlg::onCellClick, notice::kYuanJunCellClick);
    centre->addObserver(this, &HVRReinforceDetailDlg::onRemoveOne, notice::kRemoveOneYuanJunCell);
}

void HVRReinforceDetailDlg::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kYuanJunCellClick);
    centre->removeObserver(this, notice::kRemoveOneYuanJunCell);
    HVRBaseDialog::onExit();
}

void HVRReinforceDetailDlg::onListBack(Ref* result) {
    auto* net = dynamic_cast<NetResult*>(result);
    // A refusal was shown by the command: the counter and the empty list stay.
    if (net && net->getErrorCode() == NetResult::kServerError) return;
    // Only a success that carries a dictionary counts as data. Any other result that gets this far
    // is treated as an empty reply: the total becomes 0 and the tip is shown.
    Dictionary* data = net && net->getErrorCode() == NetResult::kSuccess ? dynamic_cast<Dictionary*>(net->getData()) : nullptr;
    if (!data) data = Dictionary::create();
    m_total = std::max(0, R::getInt(data, "forces"));
    if (m_numTxt) m_numTxt->setString(counterText(m_total, m_limit));
    Array* list = R::findArray(data, "list");
    // Rows are appended, which relies on m_list being empty: init creates it so and sends the
    // request once. Sending it again would need the list emptied first. Entries that are not
    // dictionaries are skipped.
    if (list)
        for (Ref* object : *list)
            if (auto* entry = dynamic_cast<Dictionary*>(object)) {
                HVRYuanJunInfo* info = HVRYuanJunInfo::create();
                info->parseInfo(entry);
                m_list->addObject(info);
            }
    if (m_tip) m_tip->setVisible(!list || list->count() == 0);
    if (m_table) m_table->reloadData();
}

void HVRReinforceDetailDlg::onCellClick(Ref* object) {
    auto* uuid = dynamic_cast<String*>(object);
    if (!uuid) return;
    for (Ref* entry : *m_list)
        if (auto* info = static_cast<HVRYuanJunInfo*>(entry); info->getUuid() == uuid->getString()) {
            // The open state lives in the record, not in the cell, because cells are reused for
            // other rows. The reload then asks for the row's new height.
            info->setOpen(!info->getOpen());
            if (m_table) m_table->reloadData();
            return;
        }
}

void HVRReinforceDetailDlg::onRemoveOne(Ref* object) {
    auto* uuid = dynamic_cast<String*>(object);
    if (!uuid) return;
    for (size_t i = 0; i < m_list->count(); ++i) {
        auto* info = static_cast<HVRYuanJunInfo*>(m_list->objectAtIndex(i));
        if (info->getUuid() != uuid->getString()) continue;
        // The troop count is read before the removal, since the list may hold the last reference
        // to the record. With 1500 stationed, a row of 400 leaves 1100; a row larger than the
        // total leaves 0.
        m_total = std::max(0, m_total - info->getNum());
        m_list->removeObjectAtIndex(i);
        if (m_numTxt) m_numTxt->setString(std::to_string(m_total) + "/" + std::to_string(m_limit));
        if (m_table) m_table->reloadData();
        // Leaving at once keeps the loop from going on with indices that the removal has shifted.
        return;
    }
}

HVRYuanJunInfo* HVRReinforceDetailDlg::infoAt(ssize_t index) const {
    // The sign is tested before the cast, which would turn a negative index into a huge one. The
    // static_cast below holds because onListBack adds nothing but HVRYuanJunInfo.
    if (index < 0 || static_cast<size_t>(index) >= m_list->count()) return nullptr;
    return static_cast<HVRYuanJunInfo*>(m_list->objectAtIndex(static_cast<size_t>(index)));
}

ssize_t HVRReinforceDetailDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_list->count()); }

Size HVRReinforceDetailDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    HVRYuanJunInfo* info = infoAt(index);
    // Heights differ from row to row, as rowHeight works from the record; an index out of range
    // takes no space.
    return info ? Size(YuanJunDetailCell::kWidth, YuanJunDetailCell::rowHeight(*info)) : Size(0, 0);
}

Size HVRReinforceDetailDlg::cellSizeForTable(TableView*) {
    return Size(YuanJunDetailCell::kWidth, YuanJunDetailCell::kFoldedHeight);
}

TableViewCell* HVRReinforceDetailDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    HVRYuanJunInfo* info = infoAt(index);
    if (!info) return nullptr;
    // A reused cell still shows its former row and is filled anew; without one to reuse, a new
    // cell is made.
    auto* cell = dynamic_cast<YuanJunDetailCell*>(table->dequeueCell());
    if (cell) cell->setData(info);
    else cell = YuanJunDetailCell::create(info);
    return cell;
}

SelectorResolver::MenuItemHandler HVRReinforceDetailDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRReinforceDetailDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRReinforceDetailDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // The names are those in the layout. A member the layout does not name stays null, which is
    // why the other methods test these pointers before use.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_numTxt", HVRLabel*, m_numTxt);
    HVR_BIND_MEMBER("m_tip", HVRLabel*, m_tip);
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    return false;
}
