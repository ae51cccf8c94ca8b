/*
 * Lets the player type a gift code, sends it and reports the outcome. init() builds the edit box
 * inside the layout's node and schedules checkCanUse(), which derives the button's state from the
 * text and m_waiting. A click sets m_waiting and sends the command; either callback clears it, and
 * success closes the dialog while failure leaves it open for another try.
 */
#include "view/dialog/setting/HVRCDkeyDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/NetResult.h"
#include "command/PlayerCityCommands.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr const char* kCheckKey = "checkCanUse";

}  // namespace

HVRCDkeyDlg* HVRCDkeyDlg::create() {
    auto* dialog = new (std::nothrow) HVRCDkeyDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

bool HVRCDkeyDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("UI_chat_text.png");
    // An empty sprite takes the place of a missing picture, so the box is still created with a
    // background.
    if (!background) background = Scale9Sprite::create();
    m_editBox = EditBox::create(Size(510, 48), background);
    if (m_editBox) {
        m_editBox->setMaxLength(kMaxLength);
        m_editBox->setFont("", 22);
        m_editBox->setFontColor(Color3B::WHITE);
        m_editBox->setReturnType(EditBox::KeyboardReturnType::DONE);
        m_editBox->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
        m_editBox->setPlaceHolder(text("101273"));
        if (m_editNode) m_editNode->addChild(m_editBox.get());
    }
    if (m_btnOk) setButtonTitle(m_btnOk.get(), text("101274").c_str());
    setLabelText(m_titleTxt.get(), text("101272"));
    setLabelText(m_descTxt.get(), text("101280"));
    // The direct call sets the button at once, so it is already disabled for the empty box before
    // the scheduled check first runs.
    checkCanUse();
    schedule([this](float dt) { checkCanUse(dt); }, kCheckKey);
    return true;
}

void HVRCDkeyDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRCDkeyDlg::onExit() {
    unschedule(kCheckKey);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claims the touch wherever it begins, because onTouchEnded() has to receive it to decide about
// closing.
bool HVRCDkeyDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRCDkeyDlg::onTouchEnded(Touch* touch, Event*) {
    if (!isTouchInside(m_background.get(), touch)) closeSelf();
}

void HVRCDkeyDlg::checkCanUse(float) {
    if (!m_btnOk) return;
    m_btnOk->setEnabled(!m_waiting && m_editBox && !m_editBox->getText().empty());
}

void HVRCDkeyDlg::onBtnOkClick(Ref*, Control::EventType) {
    // Repeats the button's condition, since the button is only refreshed by the scheduled check
    // and the text may have changed since.
    if (m_waiting || !m_editBox || m_editBox->getText().empty()) return;
    auto* command = new CDkeyRewardCommand(m_editBox->getText());
    command->setSuccessCallback(CallFuncO::create(this, &HVRCDkeyDlg::getRewardCallBack, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVRCDkeyDlg::getRewardFailed, nullptr));
    // Set before sending, so an answer that arrives during the send is not overwritten by a late
    // true. The check after it disables the button without waiting for the next frame.
    m_waiting = true;
    checkCanUse();
    command->sendAndRelease();
}

std::string HVRCDkeyDlg::hintOfResult(int result) {
    switch (result) {
        case 0: return "101279";
        case 1: return "101276";
        case 2: return "101278";
        case 3: return "101277";
        default: return "";
    }
}

void HVRCDkeyDlg::getRewardCallBack(Ref* object) {
    m_waiting = false;
    const Dictionary* params = NetResult::dataDictionary(object);
    // A missing or non-numeric result becomes -1, for which hintOfResult() gives an empty key: no
    // hint appears, yet the dialog closes. A result of 2 shows text "101278" and closes as well.
    const int result = HVRDictReader::hasNumber(params, "result") ? HVRDictReader::getInt(params, "result") : -1;
    const std::string hint = hintOfResult(result);
    if (!hint.empty()) HVRCommonUtils::flyHint("", "", text(hint));
    closeSelf();
}

void HVRCDkeyDlg::getRewardFailed(Ref*) {
    m_waiting = false;
    // Enables the button again at once if the box still holds text; the typed code is not cleared.
    checkCanUse();
}

SelectorResolver::MenuItemHandler HVRCDkeyDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRCDkeyDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onBtnOkClick", onBtnOkClick);
    return {};
}

bool HVRCDkeyDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_background", Scale9Sprite*, m_background);
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_descTxt", HVRLabel*, m_descTxt);
    HVR_BIND_MEMBER("m_btnOk", ControlButton*, m_btnOk);
    HVR_BIND_MEMBER("m_editNode", Node*, m_editNode);
    return false;
}
