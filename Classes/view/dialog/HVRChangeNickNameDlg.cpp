/*
 * Runs a rename from typing to confirmation. Every edit of the text is counted locally and, unless
 * it is empty or starts with a bracket, sent to the server; the answer updates m_allowance,
 * m_refused and m_unanswered. Those three fields are what onInputFieldCloseEvent reads when the
 * field is left, and it alone turns confirm on for a name it has judged. Confirm then goes
 * straight to sendRename when the item is owned, or through a gold question first. The layout must
 * be loaded before any bound label or button is used, and onEnter and onExit bracket the time in
 * which notices are heard.
 */
#include "view/dialog/HVRChangeNickNameDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWidgetNotifications.h"
#include "command/GeneralCommands.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

const Color3B HVRChangeNickNameDlg::kRefusedColour(217, 0, 0);

namespace {

constexpr int kRenameHeroType = 7;  ///< "user.hero" type of a captive's rename

std::string remaining(int bytes) { return text("105224", {std::to_string(bytes)}); }

// The clamp to 1048576 keeps the cast to int in range, so the subtractions from the allowance
// cannot overflow.
int byteLength(const std::string& name) { return static_cast<int>(std::min<size_t>(name.size(), 1 << 20)); }

}  // namespace


// Gives back the resource group 305 that initWith asked for with true.
HVRChangeNickNameDlg::~HVRChangeNickNameDlg() { HVRLoadSprite::doResourceByCommonIndex(305, false); }

HVRChangeNickNameDlg* HVRChangeNickNameDlg::create(const std::string& kind, const std::string& target) {
    auto* dialog = new (std::nothrow) HVRChangeNickNameDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(kind, target));
}

bool HVRChangeNickNameDlg::initWith(const std::string& kind, const std::string& target) {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(305, true);
    m_kind = kind;
    m_target = target;
    // Loading the layout calls back into onAssignCCBMemberVariable, so the bound members are null
    // before this line. A name absent from the layout leaves its member null afterwards too, hence
    // the tests below.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (m_okBtn) setButtonTitle(m_okBtn.get(), text("105221").c_str());
    if (m_nameLabel) m_nameLabel->setString(text("105220"));
    if (m_msgLabel) m_msgLabel->setString(remaining(kMaxLength));

    // Without a name node in the layout the field falls back to 400 by 50.
    const Size fieldSize = m_nameNode ? m_nameNode->getContentSize() : Size(400, 50);
    m_input = HVRInputFieldMultiLine::create(fieldSize, "UI_chat_text.png", 28);
    if (!m_input) return false;
    m_input->setAddH(10);
    m_input->setAnchorPoint(Vec2::ZERO);
    m_input->setPosition(Vec2::ZERO);
    m_input->setLineNumber(1);
    m_input->setOnlySingleLine(true);
    m_input->setcalCharLen(true);
    m_input->setMoveFlag(true);
    m_input->setSwallowsTouches(true);
    m_input->setTouchPriority(0);
    // Only the starting limit; checkSuccess replaces it each time the server gives a verdict.
    m_input->setMaxChars(kMaxLength);
    m_input->setPlaceHolder(text("105214"));
    if (m_nameNode) m_nameNode->addChild(m_input.get());

    // Confirm starts disabled, because an empty name has not been judged; onInputFieldCloseEvent
    // enables it.
    if (m_okBtn) m_okBtn->setEnabled(false);
    m_refused = false;
    m_lastSent.clear();
    const bool owned = ownsRenameItem();
    // Without the item the button's own title is blanked, and m_btnText, the price and the gold
    // icon take its place. With the item those three are hidden and the title stays.
    if (!owned && m_okBtn) setButtonTitle(m_okBtn.get(), "");
    if (m_btnText) {
        m_btnText->setVisible(!owned);
        m_btnText->setString(text("101263"));
    }
    if (m_goldNum) {
        m_goldNum->setVisible(!owned);
        m_goldNum->setString(std::to_string(HVRCommonUtils::getGoldBuyItem(std::to_string(kRenameItem))));
    }
    if (m_goldIcon) m_goldIcon->setVisible(!owned);
    return true;
}

void HVRChangeNickNameDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRChangeNickNameDlg::onEditTextEvent, notice::kInputTextEvent);
    centre->addObserver(this, &HVRChangeNickNameDlg::onInputFieldCloseEvent, notice::kInputFieldClose);
    centre->addObserver(this, &HVRChangeNickNameDlg::resetBtnState, notice::kChangeNameBack);
}

// Removes the same three notices that onEnter added; a notice added there needs its removal here,
// or it would still be delivered to a dialog that has left the screen.
void HVRChangeNickNameDlg::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kInputTextEvent);
    centre->removeObserver(this, notice::kInputFieldClose);
    centre->removeObserver(this, notice::kChangeNameBack);
    HVRBaseDialog::onExit();
}

std::string HVRChangeNickNameDlg::typedName() const { return m_input ? m_input->getText() : std::string(); }

bool HVRChangeNickNameDlg::ownsRenameItem() const {
    return HVRToolController::getInstance()->getToolInfoById(kRenameItem)->getCNT() > 0;
}

// Also makes the label visible again, which matters because chechNameFun hides it while a check is
// under way.
void HVRChangeNickNameDlg::showMessage(const std::string& message, bool refused) {
    if (!m_msgLabel) return;
    m_msgLabel->setString(message);
    m_msgLabel->setVisible(true);
    m_msgLabel->setColor(refused ? kRefusedColour : Color3B::WHITE);
}

void HVRChangeNickNameDlg::onEditTextEvent(Ref*) { chechNameFun(0); }

// Works in two stages: the local count against the current allowance sets text and colour at once,
// then the name goes to the server. With an allowance of 16 and 18 bytes typed, left is -2, so the
// label turns red and the number is raised to 0.
void HVRChangeNickNameDlg::chechNameFun(float) {
    const std::string name = typedName();
    int left = m_allowance - byteLength(name);
    if (m_msgLabel) m_msgLabel->setColor(left < 0 ? kRefusedColour : Color3B::WHITE);
    left = std::max(left, 0);
    if (m_msgLabel) {
        m_msgLabel->setString(remaining(left));
        // Hidden until checkSuccess shows the server's count. If no verdict comes, it stays hidden
        // until the text changes again or the field is left.
        m_msgLabel->setVisible(false);
    }
    // An empty field sends no check and shows the full 16 bytes in white.
    if (name.empty()) {
        showMessage(remaining(kMaxLength), false);
        return;
    }
    // A leading bracket is not sent for checking; the local count is shown, and the refusal text
    // follows when the field is left.
    if (name[0] == '(') {
        if (m_msgLabel) m_msgLabel->setVisible(true);
        return;
    }
    m_lastSent = name;
    auto* command = new CheckNickNameCommand(name);
    // Both outcomes share one callback, since readResult tells a verdict from a missing one. It is
    // bound through m_alive because the answer can arrive after the dialog has closed.
    command->setSuccessCallback(m_alive.callback(&HVRChangeNickNameDlg::checkSuccess));
    command->setFailCallback(m_alive.callback(&HVRChangeNickNameDlg::checkSuccess));
    command->sendAndRelease();
}

void HVRChangeNickNameDlg::checkSuccess(Ref* result) {
    HVRNickNameCheck check;
    if (!CheckNickNameCommand::readResult(result, check)) {
        // No verdict (time-out, lost connection): what the last answer allowed stands, and confirm
        // waits for a check that answers.
        m_unanswered = true;
        if (m_okBtn) m_okBtn->setEnabled(false);
        return;
    }
    m_unanswered = false;
    const int left = std::max(kMaxLength - check.length, 0);
    showMessage(remaining(left), false);
    // The server's length may differ from the byte count, so the allowance is rebuilt as the bytes
    // typed plus what is left. If it answers 6 for a 9-byte name, left is 10 and the allowance
    // becomes 19, not 16.
    m_allowance = left + byteLength(typedName());
    if (m_input) m_input->setMaxChars(m_allowance);
    m_refused = check.exist == -1;
}

// The order of the tests picks the message: bracket first, then too long, then taken, then
// acceptable, and too short last. A two-byte name starting with a bracket therefore gets the
// bracket message, not the one about length.
void HVRChangeNickNameDlg::onInputFieldCloseEvent(Ref*) {
    const std::string name = typedName();
    const int length = byteLength(name);
    bool enabled = false;
    if (!name.empty() && name[0] == '(') {
        showMessage(text("113995"), true);
    } else if (length >= kMinLength && length > m_allowance) {
        showMessage(text("113988"), true);
    } else if (length >= kMinLength && m_refused) {
        showMessage(text("105251"), true);
    } else if (length >= kMinLength) {
        showMessage(remaining(m_allowance - length), false);
        // A name that passes every local test still waits if its last check had no verdict.
        enabled = !m_unanswered;
    } else {
        showMessage(text("105223"), true);
        if (name.empty() && m_input) m_input->setPlaceHolder(text("105214"));
    }
    // Matters for the unanswered case: showMessage has just painted the count white, and this
    // turns it red because confirm stays off.
    if (m_msgLabel && !enabled) m_msgLabel->setColor(kRefusedColour);
    if (m_okBtn) m_okBtn->setEnabled(enabled);
}

void HVRChangeNickNameDlg::resetBtnState(Ref*) {
    if (m_okBtn) m_okBtn->setEnabled(true);
}

// A target uid decides the route. The captive's rename goes out as its own command and returns
// early, so the item call and the disabling of confirm below apply to the player's own name only.
void HVRChangeNickNameDlg::sendRename(const std::string& name) {
    if (!m_target.empty()) {
        (new ChangeHeroName(m_target, kRenameHeroType, name))->sendAndRelease();
        return;
    }
    HVRToolController::getInstance()->useItemChnageName(kRenameItem, name);
    // Stops a second press from sending the rename again before the reply; resetBtnState lifts
    // this when the reply comes.
    if (m_okBtn) m_okBtn->setEnabled(false);
}

void HVRChangeNickNameDlg::onOkBtnClick(Ref*, Control::EventType) {
    const std::string name = typedName();
    // Tested again here because resetBtnState enables confirm without looking at the text.
    if (byteLength(name) < kMinLength) {
        HVRCommonUtils::flyText(text("105223"), Color3B::RED, 0.5f);
        return;
    }
    if (!ownsRenameItem()) {
        const int price = HVRCommonUtils::getGoldBuyItem(std::to_string(kRenameItem));
        // Captured through an HVRSafeObject instead of a bare this, because the question is
        // answered later, when the dialog may already have been closed.
        HVRSafeObject<HVRChangeNickNameDlg> self(this);
        HVRYesNoDlg::show(text("105219", {std::to_string(price)}), [self] { self->onOKCostGold(); });
        return;
    }
    sendRename(name);
}

// Price, gold and name are all read afresh, as they may have changed while the question was open.
// Gold equal to the price is enough: at a price of 100, 100 goes on and 99 leads to the pay
// notice.
void HVRChangeNickNameDlg::onOKCostGold() {
    const int price = HVRCommonUtils::getGoldBuyItem(std::to_string(kRenameItem));
    if (HVRGlobalData::shared()->playerInfo.gold < price) {
        HVRYesNoDlg::gotoPayTips();
        closeSelf();
        return;
    }
    sendRename(typedName());
}

// Without a bound m_bg no touch closes the dialog.
void HVRChangeNickNameDlg::onTouchEnded(Touch* touch, Event*) {
    if (m_bg && !isTouchInside(m_bg.get(), touch)) closeSelf();
}

SelectorResolver::MenuItemHandler HVRChangeNickNameDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRChangeNickNameDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onOkBtnClick", onOkBtnClick);
    return {};
}

// The strings are the names used in the layout, so renaming one here without the other leaves the
// member null.
bool HVRChangeNickNameDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_okBtn", ControlButton*, m_okBtn);
    HVR_BIND_MEMBER("m_btnText", HVRLabel*, m_btnText);
    HVR_BIND_MEMBER("m_goldNum", HVRLabel*, m_goldNum);
    HVR_BIND_MEMBER("m_goldIcon", Node*, m_goldIcon);
    HVR_BIND_MEMBER("m_nickNameTitle", HVRLabel*, m_nickNameTitle);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_msgLabel", HVRLabel*, m_msgLabel);
    HVR_BIND_MEMBER("m_nameNode", Node*, m_nameNode);
    HVR_BIND_MEMBER("m_nameOkNode", Node*, m_nameOkNode);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    return false;
}
