/*
 * Shows a table with two rows of switches, one for sound effects and music and one for tips, and
 * stores each change in UserDefault. The dialog supplies the table with its row kinds and cells; a
 * cell loads its switches in setData() and draws them in refreshView(). A touch first picks a
 * switch code in onTouchBegan(), and its end passes that code to toggle(), which flips, saves,
 * shows a hint and redraws. The codes are "11" for effects, "12" for music and "2" for tips, and
 * "0" stands for none.
 */
#include "view/dialog/setting/HVRInnerSettingDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRSoundController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// These values travel from tableCellAtIndex() into the cell's m_kind, where they decide which
// layout half is shown and which codes toggle() accepts.
constexpr int kSoundRow = 0;
constexpr int kTipsRow = 1;

void showHint(const std::string& key) { HVRCommonUtils::flyHint("", "", text(key), 0, 3.0f, 0.0f, false, 0.0f); }

}  // namespace

// The object is autoreleased, so whoever keeps it must hold a reference. It is null when the
// allocation fails, which setData() checks.
InnerSettingInfo* InnerSettingInfo::create() {
    auto* info = new (std::nothrow) InnerSettingInfo();
    if (info) info->autorelease();
    return info;
}

// --- the dialog ---

HVRInnerSettingDlg* HVRInnerSettingDlg::create() {
    auto* dialog = new (std::nothrow) HVRInnerSettingDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// The sheet stays loaded for the dialog's whole life, as its cells draw from the loaded layouts
// until then.
HVRInnerSettingDlg::~HVRInnerSettingDlg() {
    if (m_sheetHeld) HVRLoadSprite::doResourceByCommonIndex(6, false);
}

bool HVRInnerSettingDlg::init() {
    HVRLoadSprite::doResourceByCommonIndex(6, true);
    // Set before the base init() can fail, so the destructor releases the sheet for a failed
    // dialog too.
    m_sheetHeld = true;
    if (!HVRBaseDialog::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setNodeContentSize(m_popupBG.get());
    setNodeContentSize(m_listContainer.get());
    // Comes after the layout load, which binds m_listContainer, and before setDataList(), which
    // reloads the table.
    m_table = createVerticalListIn(m_listContainer.get(), this, this, -1);
    setDataList();
    return true;
}

void HVRInnerSettingDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("101343"));
}

void HVRInnerSettingDlg::setDataList() {
    // The order here is the order on screen: index 0 is the sound row and index 1 the tips row.
    // The reload must follow the change, as the cell and size callbacks check their index against
    // this list.
    m_kinds = {"0", "1"};
    if (m_table) m_table->reloadData();
}

Size HVRInnerSettingDlg::tableCellSizeForIndex(TableView*, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_kinds.size()) return Size::ZERO;
    return Size(640, 190);
}

TableViewCell* HVRInnerSettingDlg::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_kinds.size()) return nullptr;
    // Only "1" gives the tips row; any other string falls back to the sound row.
    const int kind = m_kinds[static_cast<size_t>(idx)] == "1" ? kTipsRow : kSoundRow;
    // A recycled cell may have shown the other kind. setData() replaces its kind and switch values
    // and redraws both halves, so nothing of the old row remains visible.
    if (auto* cell = dynamic_cast<InnerCell*>(table->dequeueCell())) {
        cell->setData(kind);
        return cell;
    }
    return InnerCell::create(kind);
}

SelectorResolver::MenuItemHandler HVRInnerSettingDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRInnerSettingDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRInnerSettingDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_popupBG", Scale9Sprite*, m_popupBG);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    return false;
}

// --- one row ---

InnerCell* InnerCell::create(int kind) {
    auto* cell = new (std::nothrow) InnerCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(kind));
}

bool InnerCell::init(int kind) {
    if (!CCTableViewTouchIFCell::init()) return false;
    // "0" matches no switch, so toggle() does nothing with it until a touch has picked one.
    m_touched = "0";
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setData(kind);
    return true;
}

// Serves both new and recycled cells. It reads the switches afresh from the store into a new info
// object; a key never saved counts as on, because the default is true.
void InnerCell::setData(int kind) {
    m_kind = kind;
    m_info = InnerSettingInfo::create();
    if (!m_info) return;
    UserDefault* store = UserDefault::getInstance();
    m_info->kind = kind;
    if (kind == kSoundRow) {
        m_info->firstSwitch = store->getBoolForKey(kEffectKey, true);
        m_info->secondSwitch = store->getBoolForKey(kMusicKey, true);
    } else {
        // The tips row has one switch and keeps it in firstSwitch, the field that holds the
        // effects switch in the sound row. m_kind therefore has to be known before the field can
        // be read correctly.
        m_info->firstSwitch = store->getBoolForKey(kTipsKey, true);
    }
    refreshView();
}

// Shows one half of the layout and hides the other, then shows a switch's mark only while that
// switch is on. It draws from m_info, not from the store, so m_info must be up to date first.
void InnerCell::refreshView() {
    if (!m_info) return;
    const bool sound = m_kind == kSoundRow;
    if (m_nodeType1) m_nodeType1->setVisible(sound);
    if (m_nodeType2) m_nodeType2->setVisible(!sound);
    if (sound) {
        setLabelText(m_TitleText.get(), text("101341"));
        setLabelText(m_desText1.get(), text("105240"));
        setLabelText(m_desText2.get(), text("105241"));
        if (m_11touchBtn) m_11touchBtn->setVisible(m_info->firstSwitch != 0);
        if (m_12touchBtn) m_12touchBtn->setVisible(m_info->secondSwitch != 0);
    } else {
        setLabelText(m_TitleText.get(), text("101344"));
        setLabelText(m_2desText.get(), text("101342"));
        if (m_2touchBtn) m_2touchBtn->setVisible(m_info->firstSwitch != 0);
    }
}

Sprite* InnerCell::getSwitchBackground(const std::string& code) const {
    if (code == "11") return m_11touchBtnBg.get();
    if (code == "12") return m_12touchBtnBg.get();
    return code == "2" ? m_2touchBtnBg.get() : nullptr;
}

Sprite* InnerCell::getSwitchMark(const std::string& code) const {
    if (code == "11") return m_11touchBtn.get();
    if (code == "12") return m_12touchBtn.get();
    return code == "2" ? m_2touchBtn.get() : nullptr;
}

void InnerCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void InnerCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// Claims the touch only when it begins on a switch of this row's kind; false leaves it for others.
// The test uses the backgrounds because a mark is hidden while its switch is off.
bool InnerCell::onTouchBegan(Touch* touch, Event*) {
    if (!touch) return false;
    m_touchStart = touch->getLocation();
    if (m_kind == kSoundRow) {
        if (isTouchInside(m_11touchBtnBg.get(), touch)) m_touched = "11";
        else if (isTouchInside(m_12touchBtnBg.get(), touch)) m_touched = "12";
        else return false;
        return true;
    }
    if (!isTouchInside(m_2touchBtnBg.get(), touch)) return false;
    m_touched = "2";
    return true;
}

void InnerCell::onTouchEnded(Touch*, Event*) { toggle(m_touched); }

// A code takes effect only in the row it belongs to: "2" in a sound row reaches the final return,
// with nothing saved or redrawn. For "11" with effects on, firstSwitch becomes 0, false is saved,
// hint "101346" appears and the mark is hidden.
void InnerCell::toggle(const std::string& code) {
    if (!m_info) return;
    UserDefault* store = UserDefault::getInstance();
    if (code == "11" && m_kind == kSoundRow) {
        m_info->firstSwitch = !m_info->firstSwitch;
        store->setBoolForKey(kEffectKey, m_info->firstSwitch != 0);
        // Writes the store out right away, so the choice does not depend on a later flush.
        store->flush();
        showHint(m_info->firstSwitch ? "101349" : "101346");
    } else if (code == "12" && m_kind == kSoundRow) {
        m_info->secondSwitch = !m_info->secondSwitch;
        store->setBoolForKey(kMusicKey, m_info->secondSwitch != 0);
        store->flush();
        // Unlike the other two switches, music acts at once: turning it on starts the controller's
        // current background track, turning it off stops the music. The setting is saved before
        // that.
        HVRSoundController* sound = HVRSoundController::sharedSound();
        if (m_info->secondSwitch) sound->playBGMusic(sound->getBG_NAME());
        else sound->stopAllMusic();
        showHint(m_info->secondSwitch ? "101348" : "101345");
    } else if (code == "2" && m_kind == kTipsRow) {
        m_info->firstSwitch = !m_info->firstSwitch;
        store->setBoolForKey(kTipsKey, m_info->firstSwitch != 0);
        store->flush();
        showHint(m_info->firstSwitch ? "101399" : "101347");
    } else {
        return;
    }
    // Reached only after a switch has flipped; it brings the mark in line with the new value.
    refreshView();
}

SelectorResolver::MenuItemHandler InnerCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler InnerCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

// Each member stays null if the layout has no node of that name, which is why refreshView() tests
// the nodes before using them. Names that match nothing return false.
bool InnerCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_TitleText", HVRLabel*, m_TitleText);
    HVR_BIND_MEMBER("m_nodeType1", Node*, m_nodeType1);
    HVR_BIND_MEMBER("m_soundOnSpr", Sprite*, m_soundOnSpr);
    HVR_BIND_MEMBER("m_soundOffSpr", Sprite*, m_soundOffSpr);
    HVR_BIND_MEMBER("m_11touchBtnBg", Sprite*, m_11touchBtnBg);
    HVR_BIND_MEMBER("m_11touchBtn", Sprite*, m_11touchBtn);
    HVR_BIND_MEMBER("m_musicOnSpr", Sprite*, m_musicOnSpr);
    HVR_BIND_MEMBER("m_musicOffSpr", Sprite*, m_musicOffSpr);
    HVR_BIND_MEMBER("m_12touchBtnBg", Sprite*, m_12touchBtnBg);
    HVR_BIND_MEMBER("m_12touchBtn", Sprite*, m_12touchBtn);
    HVR_BIND_MEMBER("m_desText1", HVRLabel*, m_desText1);
    HVR_BIND_MEMBER("m_desText2", HVRLabel*, m_desText2);
    HVR_BIND_MEMBER("m_nodeType2", Node*, m_nodeType2);
    HVR_BIND_MEMBER("m_2desText", HVRLabel*, m_2desText);
    HVR_BIND_MEMBER("m_2touchBtnBg", Sprite*, m_2touchBtnBg);
    HVR_BIND_MEMBER("m_2touchBtn", Sprite*, m_2touchBtn);
    return false;
}
