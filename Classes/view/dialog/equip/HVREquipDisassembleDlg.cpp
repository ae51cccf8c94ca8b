/*
 * Takes one equipment piece through its break-down in two stages inside a single dialog. initData
 * sets up either stage: confirming shows the piece and a button that sends the command, the result
 * lists the materials gained. The command's reply does not switch stages; the kEquipBreak notice
 * does, handing its array to refreshView and so to initData. rowsOf turns that array into
 * "id:amount" texts in m_rows, and the table builds or refills its cells from them on demand.
 */
#include "view/dialog/equip/HVREquipDisassembleDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "command/EquipmentCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRItemIcons.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using Kind = HVRLayoutMembers::Kind;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheet = 311;
constexpr int kBatchCapacity = 29;
const Size kRowSize(480, 110);

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

void postCloseTouch(int value) { notices()->postNotification(notice::kCloseTouch, Integer::create(value)); }

}  // namespace

// ---------------------------------------------------------------- a row

HVREquipDisassembleCell* HVREquipDisassembleCell::create(const std::string& row) {
    auto* cell = new (std::nothrow) HVREquipDisassembleCell();
    if (!cell) return nullptr;
    if (!cell->TableViewCell::init()) {
        // The cell has no owner until autorelease is called, so a failed init has to delete it by
        // hand.
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    // Names are registered before the load because the loader hands each node to
    // onAssignCCBMemberVariable, which passes it to m_ui.bind. setData comes last, since it writes
    // into the nodes bound by then.
    cell->m_ui.add(Kind::Label, {"m_name_label", "m_num_label"});
    cell->m_ui.add(Kind::Node, {"m_icon"});
    CCBLoadFile(kLayout, cell, cell);
    cell->setData(row);
    return cell;
}

// Fills new and reused cells alike, so both labels are written even when there is nothing to show:
// an unknown item or a missing amount gives an empty text instead of the previous row's. The row
// "1001:5" gives the id 1001 and the amount text 5.
void HVREquipDisassembleCell::setData(const std::string& row) {
    std::vector<std::string> parts;
    HVRCommonUtils::splitString(row, ":", parts);
    m_itemId = parts.empty() ? std::string() : parts[0];
    const HVRToolInfo* info = HVREQUMController::getInstance()->getMateralInfoByItemId(m_itemId);
    m_ui.setText("m_name_label", info ? info->getName() : std::string());
    m_ui.setText("m_num_label", parts.size() > 1 ? parts[1] : std::string());
    if (Node* icon = m_ui.node("m_icon")) {
        // A reused cell still carries its last picture; without this the new icon would be added
        // on top of it.
        icon->removeAllChildren();
        HVRCommonUtils::createMateralIcon(m_itemId, icon, 90);
    }
}

bool HVREquipDisassembleCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_ui.bind(memberName, node, "Classes/view/dialog/equip/HVREquipDisassembleDlg");
}

// ---------------------------------------------------------------- the dialog

HVREquipDisassembleDlg* HVREquipDisassembleDlg::create(bool resultMode, const std::string& uuid, Array* gained) {
    auto* dialog = new (std::nothrow) HVREquipDisassembleDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(resultMode, uuid, gained));
}

HVREquipDisassembleDlg::~HVREquipDisassembleDlg() {
    // The flag is set only after the sheet was taken in init, so a dialog whose base init failed
    // does not give back a sheet it never took.
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVREquipDisassembleDlg::init(bool resultMode, const std::string& uuid, Array* gained) {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;
    m_ui.add(Kind::Node, {"m_listNode", "m_confirmNode", "m_resultNode", "m_name_node", "m_tableView", "m_equip_icon",
                          "m_showMateral", "m_touchArea"});
    m_ui.add(Kind::Label, {"m_title", "m_desc_label", "m_num_label", "m_result_num"});
    m_ui.add(Kind::Button, {"m_confirmDisassemble_btn", "m_confirm_btn"});
    m_ui.addNumbered(Kind::Sprite, "m_bg_", 1, 7);
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    std::vector<Sprite*> backgrounds;
    for (int n = 1; n <= 7; ++n) backgrounds.push_back(m_ui.sprite("m_bg_" + std::to_string(n)));
    HVRCommonUtils::batchSprites(backgrounds, kBatchCapacity);
    // Has to follow the layout load, because it writes to the nodes bound there.
    initData(resultMode, uuid, gained);
    return true;
}

// Reads the array two entries at a time: five entries a, 2, b, 3, c give "a:2" and "b:3", and the
// loop stops at i = 4. Comparing i + 1 with the count ends the loop at once for an empty array. An
// entry that is not a String counts as empty text, so the pairs after it keep their places.
std::vector<std::string> HVREquipDisassembleDlg::rowsOf(Array* gained) {
    std::vector<std::string> rows;
    if (!gained) return rows;
    auto text = [](Ref* value) {
        auto* string = dynamic_cast<String*>(value);
        return string ? string->getCString() : std::string();
    };
    for (size_t i = 0; i + 1 < gained->count(); i += 2)
        rows.push_back(text(gained->objectAtIndex(i)) + ":" + text(gained->objectAtIndex(i + 1)));
    return rows;
}

// Runs from init and again from refreshView on a dialog already showing its confirm stage. For
// that reason it sets the visibility of both stage nodes each time and empties the holders before
// filling them. The change to the result stage also replaces the stored uuid with the empty one
// passed in.
void HVREquipDisassembleDlg::initData(bool resultMode, const std::string& uuid, Array* gained) {
    m_resultMode = resultMode;
    m_uuid = uuid;
    if (Node* icon = m_ui.node("m_equip_icon")) icon->removeAllChildren();
    m_ui.setVisible("m_confirmNode", !resultMode);
    m_ui.setVisible("m_resultNode", resultMode);
    if (!resultMode) {
        m_ui.setText("m_title", H::text("79300013"));
        m_ui.setText("m_desc_label", H::text("79300014"));
        // The piece may be unknown to the controller; the name is then empty and no quality
        // picture is added.
        const HVREQUMinfo* piece = HVREQUMController::getInstance()->getEqumInforByUUID(uuid);
        if (Node* holder = m_ui.node("m_name_node")) {
            holder->removeAllChildren();
            Label* name = Label::createWithSystemFont(piece ? H::text(piece->name) : std::string(), "Helvetica", 20);
            name->setAnchorPoint(Vec2(0.5f, 0.5f));
            holder->addChild(name);
        }
        HVRCommonUtils::createEQUMIcon(uuid, m_ui.node("m_equip_icon"), 102, false, false);
        m_ui.setTitle("m_confirmDisassemble_btn", H::text("105260"));
        if (ControlButton* button = m_ui.button("m_confirmDisassemble_btn")) button->setTouchPriority(0);
        if (Node* quality = m_ui.node("m_showMateral")) {
            quality->removeAllChildren();
            if (piece) {
                Sprite* picture = Sprite::createWithSpriteFrameName(
                    HVRCommonUtils::getEQUMColorPng(std::to_string(piece->itemId), true));
                if (picture) {
                    const Size size = picture->getContentSize();
                    const float larger = std::max(size.width, size.height);
                    // Only shrinks, keeping the proportions: an 80 by 60 picture gets the scale
                    // 0.5 and shows as 40 by 30, while one of 40 or less keeps its size.
                    if (larger > 40) picture->setScale(40 / larger);
                    quality->addChild(picture);
                }
            }
        }
        return;
    }
    m_ui.setText("m_title", H::text("79300015"));
    m_ui.setVisible("m_result_num", false);
    m_ui.setTitle("m_confirm_btn", H::text("105260"));
    if (ControlButton* button = m_ui.button("m_confirm_btn")) {
        button->setZoomOnTouchDown(false);
        button->setTouchPriority(0);
    }
    // The rows are replaced before the table is built, because the table asks this dialog for
    // their count and cells. A list left from an earlier call is detached first, so that two never
    // overlap.
    m_rows = rowsOf(gained);
    if (m_table) m_table->removeFromParent();
    m_table = createVerticalListIn(m_ui.node("m_listNode"), this, this, 1);
    if (m_table) m_table->reloadData();
}

// The wait cover goes up before the command is sent. Success and failure share onReply, so the
// cover comes down whichever way the command ends.
void HVREquipDisassembleDlg::onConfirmDisassembleBtnClick(Ref*, Control::EventType) {
    HVRGameController::getInstance()->showWaitInterface();
    auto* command = new HVREQUManalysisCommand(m_uuid);
    command->setSuccessCallback(CallFuncO::create(this, &HVREquipDisassembleDlg::onReply, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVREquipDisassembleDlg::onReply, nullptr));
    command->sendAndRelease();
}

// Does not look at the result and leaves the stage as it is; the gained materials come separately,
// through refreshView.
void HVREquipDisassembleDlg::onReply(Ref*) {
    notices()->postNotification(notice::kEquipInfoUpdate);
    HVRGameController::getInstance()->removeWaitInterface();
}

void HVREquipDisassembleDlg::refreshView(Ref* gained) {
    // A notice that carries something other than an array, or nothing, leaves the current stage
    // untouched.
    if (auto* materials = dynamic_cast<Array*>(gained)) initData(true, "", materials);
}

void HVREquipDisassembleDlg::onConfirmBtnClick(Ref*, Control::EventType) { closeSelf(); }

// onExit undoes these steps. The observer exists only between the two calls, so a kEquipBreak
// notice cannot call into a dialog that has left the scene.
void HVREquipDisassembleDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    notices()->addObserver(this, &HVREquipDisassembleDlg::refreshView, notice::kEquipBreak);
    postCloseTouch(0);
}

void HVREquipDisassembleDlg::onExit() {
    setTouchEnabled(false);
    notices()->removeObserver(this, notice::kEquipBreak);
    postCloseTouch(1);
    HVRBaseDialog::onExit();
}

void HVREquipDisassembleDlg::onTouchEnded(Touch* touch, Event*) {
    if (!isTouchInside(m_ui.node("m_touchArea"), touch)) closeSelf();
}

Size HVREquipDisassembleDlg::tableCellSizeForIndex(TableView*, ssize_t) { return kRowSize; }

Size HVREquipDisassembleDlg::cellSizeForTable(TableView*) { return kRowSize; }

TableViewCell* HVREquipDisassembleDlg::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_rows.size()) return nullptr;
    const std::string& row = m_rows[static_cast<size_t>(idx)];
    // The cast also covers an empty reuse queue: a null or foreign cell fails it and a new cell is
    // made. An index outside m_rows has already been answered with null.
    if (auto* reused = dynamic_cast<HVREquipDisassembleCell*>(table->dequeueCell())) {
        reused->setData(row);
        return reused;
    }
    return HVREquipDisassembleCell::create(row);
}

ssize_t HVREquipDisassembleDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rows.size()); }

// The names are those of the layout's two buttons, one for each stage; a name that matches neither
// ends in the empty handler.
SelectorResolver::ControlHandler HVREquipDisassembleDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onConfirmDisassembleBtnClick", onConfirmDisassembleBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onConfirmBtnClick", onConfirmBtnClick);
    return {};
}

bool HVREquipDisassembleDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_ui.bind(memberName, node, "Classes/view/dialog/equip/HVREquipDisassembleDlg");
}
