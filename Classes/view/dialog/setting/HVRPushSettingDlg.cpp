#include "view/dialog/setting/HVRPushSettingDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/QuestNoticeCommands.h"
#include "controller/HVRQueueController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

struct KindTexts {
    int type;
    const char* title;
    const char* description;
};
constexpr KindTexts kKinds[] = {
    {1, "105600", "105630"},  {2, "105601", "105631"},  {3, "105606", "105635"},  {5, "105602", "105632"},
    {6, "105609", "105637"},  {7, "105604", "105633"},  {8, "105605", "105634"},  {9, "105607", "105636"},
    {11, "105610", "105638"}, {12, "105611", "105639"},
};

// The first record of the type in the game data; null when there is none.
HVRPushSettingInfo* recordOf(int type) {
    for (const auto& setting : HVRGlobalData::shared()->pushSettings)
        if (setting && setting->type == type) return setting.get();
    return nullptr;
}

}  // namespace

// --- the dialog ---

HVRPushSettingDlg* HVRPushSettingDlg::create() {
    auto* dialog = new (std::nothrow) HVRPushSettingDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRPushSettingDlg::~HVRPushSettingDlg() {
    if (m_sheetHeld) HVRLoadSprite::doResourceByCommonIndex(6, false);
}

bool HVRPushSettingDlg::textsOf(int type, std::string& title, std::string& description) {
    for (const KindTexts& kind : kKinds) {
        if (kind.type != type) continue;
        title = kind.title;
        description = kind.description;
        return true;
    }
    return false;
}

bool HVRPushSettingDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(6, true);
    m_sheetHeld = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setNodeContentSize(m_popupBG.get());
    setNodeContentSize(m_listContainer.get());
    m_table = createVerticalListIn(m_listContainer.get(), this, this, -1);
    setDataList();
    return true;
}

void HVRPushSettingDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("101217"));
}

void HVRPushSettingDlg::setDataList() {
    m_kinds.clear();
    std::string title, description;
    for (const auto& setting : HVRGlobalData::shared()->pushSettings) {
        if (!setting || !textsOf(setting->type, title, description)) continue;
        const std::string type = std::to_string(setting->type);
        if (std::find(m_kinds.begin(), m_kinds.end(), type) == m_kinds.end()) m_kinds.push_back(type);
    }
    if (m_table) m_table->reloadData();
}

Size HVRPushSettingDlg::tableCellSizeForIndex(TableView*, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_kinds.size()) return Size::ZERO;
    return Size(640, 130);
}

TableViewCell* HVRPushSettingDlg::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_kinds.size()) return nullptr;
    const int type = std::stoi(m_kinds[static_cast<size_t>(idx)]);
    if (auto* cell = dynamic_cast<HVRPushCell*>(table->dequeueCell())) {
        cell->setData(type);
        return cell;
    }
    return HVRPushCell::create(type);
}

SelectorResolver::MenuItemHandler HVRPushSettingDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRPushSettingDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRPushSettingDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_popupBG", Scale9Sprite*, m_popupBG);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    return false;
}

// --- one kind ---

HVRPushCell* HVRPushCell::create(int type) {
    auto* cell = new (std::nothrow) HVRPushCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(type));
}

bool HVRPushCell::init(int type) {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setData(type);
    return true;
}

void HVRPushCell::setData(int type) {
    m_type = type;
    m_record = recordOf(type);
    refreshView();
}

void HVRPushCell::refreshView() {
    if (m_touchBtn) m_touchBtn->setVisible(m_record && m_record->status != 0);
    std::string title, description;
    if (!HVRPushSettingDlg::textsOf(m_type, title, description)) return;
    setLabelText(m_TitleText.get(), text(title));
    setLabelText(m_desText.get(), text(description));
}

void HVRPushCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVRPushCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool HVRPushCell::onTouchBegan(Touch* touch, Event*) {
    if (!touch) return false;
    m_touchStart = touch->getLocation();
    return isTouchInside(m_touchBtnBg.get(), touch);
}

void HVRPushCell::onTouchEnded(Touch*, Event*) { flip(); }

void HVRPushCell::flip() {
    if (!m_record || (m_record->status != 0 && m_record->status != 1)) return;
    HVRSafeObject<HVRPushSettingInfo> record = m_record;
    const int oldStatus = record->status;
    const int oldAudio = record->audio;
    record->status = oldStatus == 0 ? 1 : 0;
    record->audio = record->status;
    refreshView();
    auto* command = new PushSettingCommand(m_type, record->status, record->audio);
    // A refusal or silence puts the record back as it was, with the queue notices planned for it.
    HVRSafeObject<HVRPushCell> cell = this;
    command->setFailCallback(CallFuncO::create(
        [cell, record, oldStatus, oldAudio](Ref*) {
            record->status = oldStatus;
            record->audio = oldAudio;
            if (cell->getRecord() == record.get()) cell->refreshView();
            if (record->type == kQueueKind) HVRQueueController::getInstance()->ResetNoticeParam(oldStatus, oldAudio);
        },
        nullptr));
    command->sendAndRelease();
    if (m_type == kQueueKind) HVRQueueController::getInstance()->ResetNoticeParam(record->status, record->audio);
}

SelectorResolver::MenuItemHandler HVRPushCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRPushCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRPushCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_touchBtnBg", Sprite*, m_touchBtnBg);
    HVR_BIND_MEMBER("m_touchBtn", Sprite*, m_touchBtn);
    HVR_BIND_MEMBER("m_TitleText", HVRLabel*, m_TitleText);
    HVR_BIND_MEMBER("m_desText", HVRLabel*, m_desText);
    return false;
}
