/*
 * Lists a battle report's two sides in a table inside a popup. generateData turns the mail's
 * arrays into a flat list of dictionaries, m_data, whose "type" tells the table callbacks how high
 * a row is and is passed on to HVRMailPlayerCell with the rest. The table reads m_data by index,
 * so the list is built before reloadData. Touches outside the list close the dialog, while those
 * inside are left to the table.
 */
#include "view/dialog/mail/HVRMailBattleDetailDlg.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/mail/HVRMailPlayerCell.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// Loaded by initWith and released by the destructor; both walk this one list, which keeps the two
// in balance.
constexpr int kSheets[] = {105, 4, 8, 203, 204};

Dictionary* rowOf(const char* type) {
    Dictionary* row = Dictionary::create();
    row->setObject(String::create(type), "type");
    return row;
}

// A dictionary cannot store null, so a missing value leaves its key out, and rowHeight can tell by
// the absent key that there is no such line.
void putIf(Dictionary* row, Ref* value, const char* key) {
    if (value) row->setObject(value, key);
}

// A player's block of a side: "1" attack, "3" defence.
Dictionary* playerRow(const char* type, const Dictionary* player, Array* troops) {
    // troops is stored unchecked, so callers pass a report that is not null. The keys,
    // "palyerName" included, are the same as in addAllies: main player and allies reach the cell
    // in one form.
    Dictionary* row = rowOf(type);
    row->setObject(String::create(R::getString(player, "name")), "palyerName");
    row->setObject(troops, "armList");
    row->setObject(String::create(R::getString(player, "shili")), "shili");
    return row;
}

// The allies of a side in their order; entries that are no dictionaries are skipped.
void addAllies(Array* rows, Array* allies, const char* type, bool generals) {
    if (!allies) return;
    for (Ref* object : *allies) {
        auto* ally = dynamic_cast<Dictionary*>(object);
        if (!ally) continue;
        Dictionary* row = rowOf(type);
        row->setObject(R::getArray(ally, "armyInfo"), "armList");
        row->setObject(String::create(R::getString(ally, "name")), "palyerName");
        row->setObject(String::create(R::getString(ally, "shili")), "shili");
        // Unlike the troops, the generals' entry is optional: the key is set only if the ally has
        // one and the viewer may see it.
        if (generals) putIf(row, R::findArray(ally, "genKill"), "mainGenKill");
        rows->addObject(row);
    }
}

float countOf(const Dictionary* row, const char* key) {
    return static_cast<float>(HVRMailPlayerCell::entryCount(row, key));
}

}  // namespace

HVRMailBattleDetailDlg* HVRMailBattleDetailDlg::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRMailBattleDetailDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(mail));
}


HVRMailBattleDetailDlg::HVRMailBattleDetailDlg() = default;

// The table points back at this dialog without owning it, so the link is cut in case the table
// lives longer. The flag keeps sheets from being released when initWith failed before loading
// them.
HVRMailBattleDetailDlg::~HVRMailBattleDetailDlg() {
    if (m_table) m_table->setDataSource(nullptr);
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HVRMailBattleDetailDlg::initWith(HVRMailInfo* mail) {
    if (!HVRBaseDialog::init()) return false;
    m_mail = mail;
    // The list has to exist before the table does, because the table asks its data source for the
    // row count.
    m_data = Array::create();
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    if (m_upTitle) m_upTitle->setString(HVRRecordHelpers::text("114114"));
    if (m_infoContainer) {
        m_table = TableView::create(this, m_infoContainer->getContentSize());
        m_table->setDirection(ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_infoContainer->addChild(m_table.get());
    }
    if (m_btnClose) m_btnClose->setVisible(false);
    generateData();
    if (m_table) m_table->reloadData();
    return true;
}

void HVRMailBattleDetailDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRMailBattleDetailDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Builds the rows from top to bottom: header, attackers, defenders, closing row. With both
// reports, one attacking ally and no protection the types are "-1", "0", "1", "1", "2", "3". A
// side without a report gets neither its heading nor its main player.
void HVRMailBattleDetailDlg::generateData() {
    m_data->removeAllObjects();
    const HVRMailInfo& mail = *m_mail;
    const bool generals = HVRGlobalData::shared()->playerInfo.gmFlag == 1;
    m_data->addObject(rowOf("-1"));
    if (mail.atkReport) {
        m_data->addObject(rowOf("0"));
        Dictionary* row = playerRow("1", mail.atkUser.get(), mail.atkReport.get());
        if (generals) putIf(row, mail.atkGenKill.get(), "mainGenKill");
        m_data->addObject(row);
    }
    addAllies(m_data.get(), mail.atkHelpReport.get(), "1", generals);
    if (mail.defReport) {
        m_data->addObject(rowOf("2"));
        Dictionary* row = playerRow("3", mail.defUser.get(), mail.defReport.get());
        // Only the defender's row can carry these two lists; rowHeight counts their entries as
        // further lines.
        putIf(row, mail.defTowerKill.get(), "defTowerKill");
        putIf(row, mail.defFortLost.get(), "defFortLost");
        if (generals) putIf(row, mail.defGenKill.get(), "mainGenKill");
        m_data->addObject(row);
    }
    addAllies(m_data.get(), mail.defHelpReport.get(), "3", generals);
    if (mail.defProtectActivate) m_data->addObject(rowOf("4"));
}

// Has to agree with what the cell draws for the same row. Types other than these get height 0.
float HVRMailBattleDetailDlg::rowHeight(const Dictionary* row) {
    const std::string type = R::getString(row, "type");
    if (type == "-1") return 155;
    if (type == "0" || type == "2") return 20;
    if (type == "4") return 130;
    if (type != "1" && type != "3") return 0;
    // Each entry takes a line and the generals share one: 4 troops, 2 fort entries and the
    // generals make 7 lines, so 7 * kLineHeight + 120. A player with no lines gets a fixed 200.
    float lines = countOf(row, "armList") + countOf(row, "defFortLost") + countOf(row, "defTowerKill");
    if (R::findArray(row, "mainGenKill") && HVRGlobalData::shared()->playerInfo.gmFlag == 1) lines += 1;
    return lines == 0 ? 200 : HVRMailPlayerCell::kLineHeight * lines + 120;
}

// Gives each row its own height; the uniform size from cellSizeForTable is only the general
// answer. An index outside the list takes no space.
Size HVRMailBattleDetailDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_data->count()) return Size(kRowWidth, 0);
    return Size(kRowWidth, rowHeight(dynamic_cast<Dictionary*>(m_data->objectAtIndex(static_cast<size_t>(index)))));
}

Size HVRMailBattleDetailDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, 500); }

TableViewCell* HVRMailBattleDetailDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_data->count()) return nullptr;
    auto* row = dynamic_cast<Dictionary*>(m_data->objectAtIndex(static_cast<size_t>(index)));
    // A reused cell still shows its earlier row, so it is filled again with the same flags a new
    // cell gets.
    if (auto* reused = dynamic_cast<HVRMailPlayerCell*>(table->dequeueCell())) {
        reused->setData(row, true, false);
        return reused;
    }
    return HVRMailPlayerCell::create(row, true, false);
}

ssize_t HVRMailBattleDetailDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_data->count()); }

// Refusing touches inside the list leaves them to the table for scrolling. Without a container
// every touch is taken.
bool HVRMailBattleDetailDlg::onTouchBegan(Touch* touch, Event*) {
    return !(m_infoContainer && isTouchInside(m_infoContainer.get(), touch));
}

void HVRMailBattleDetailDlg::onTouchEnded(Touch* touch, Event*) {
    // A touch that began outside but ends over the list does not close the dialog.
    if (m_infoContainer && isTouchInside(m_infoContainer.get(), touch)) return;
    closeSelf();
}

void HVRMailBattleDetailDlg::btnClose(Ref*, Control::EventType) { closeSelf(); }

SelectorResolver::ControlHandler HVRMailBattleDetailDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                      const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("btnClose", btnClose);
    return {};
}

// The table is built only if m_infoContainer was bound here; without it the dialog opens with no
// list.
bool HVRMailBattleDetailDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoContainer", Node*, m_infoContainer);
    HVR_BIND_MEMBER("m_btnClose", ControlButton*, m_btnClose);
    HVR_BIND_MEMBER("m_upTitle", HVRLabel*, m_upTitle);
    return false;
}
