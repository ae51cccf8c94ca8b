/*
 * Shows how many reinforcement troops an ally's city holds and passes the free room on to the
 * march screen. initDialog loads two sprite sheets, reads the layout, fills the texts and sends
 * the count request; until a reply comes, both counts are 0 and the send button is off. getData
 * turns the reply into the number text, the tip and the button state, and onCountFailed hands it
 * the failures that are not server errors. onSendClick closes the dialog and opens the march
 * screen. One flag records that the sheets are held, so cleanup and the destructor can both
 * release them.
 */
#include "view/dialog/HVRReinforceTipDlg.h"

#include <algorithm>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/AllianceCooperationCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// initDialog loads these sheets and releaseSheets gives them back; both loop over this one list,
// which keeps the two paired.
constexpr int kTipSheets[] = {502, 305};

// A count of the reply: a whole number not below 0, 0 otherwise.
int reinforceCountOf(const Dictionary* reply, const char* key) {
    return HVRDictReader::hasNumber(reply, key) ? std::max(0, HVRDictReader::getInt(reply, key)) : 0;
}

}  // namespace

HVRReinforceTipDlg* HVRReinforceTipDlg::create(int tileIndex) {
    auto* dialog = new (std::nothrow) HVRReinforceTipDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initDialog(tileIndex));
}

// Covers a dialog whose layout failed to load: it may be destroyed without cleanup having run.
HVRReinforceTipDlg::~HVRReinforceTipDlg() { releaseSheets(); }

// The flag drops first, so a second call returns at once: cleanup followed by the destructor
// releases each sheet a single time.
void HVRReinforceTipDlg::releaseSheets() {
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    for (int sheet : kTipSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

void HVRReinforceTipDlg::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

bool HVRReinforceTipDlg::initDialog(int tileIndex) {
    if (!HVRBaseDialog::init()) return false;
    m_tileIndex = tileIndex;
    for (int sheet : kTipSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Set before the layout is read: if that load fails, the destructor still sees the flag and
    // releases the sheets.
    m_sheetsLoaded = true;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (m_titleText) m_titleText->setString(text("115151"));
    if (m_tipTxt1) m_tipTxt1->setString(text("115152"));
    if (m_tipTxt2) m_tipTxt2->setString(text("115153"));
    if (m_cancelBtn) setButtonTitle(m_cancelBtn.get(), text("cancel_btn_label").c_str());
    if (m_sendBtn) setButtonTitle(m_sendBtn.get(), text("115154").c_str());
    // No room is known before the reply. With 0 of 0 the button is off, and onSendClick would
    // return as well.
    m_held = m_max = 0;
    if (m_sendBtn) m_sendBtn->setEnabled(false);
    auto* command = new AllianceReinforceSoldier();
    command->putParam("point", Integer::create(tileIndex));
    // The reply can come after the player has closed the dialog, so both callbacks are bound
    // through m_alive and not to a bare pointer.
    command->setSuccessCallback(m_alive.callback(&HVRReinforceTipDlg::getData));
    command->setFailCallback(m_alive.callback(&HVRReinforceTipDlg::onCountFailed));
    command->sendAndRelease();
    return true;
}

void HVRReinforceTipDlg::onCountFailed(Ref* object) {
    // A server error keeps what the dialog shows; a time-out comes without data.
    auto* result = dynamic_cast<NetResult*>(object);
    if (result && result->getErrorCode() == NetResult::kServerError) return;
    getData(object);
}

void HVRReinforceTipDlg::getData(Ref* object) {
    auto* result = dynamic_cast<NetResult*>(object);
    Dictionary* reply = result ? dynamic_cast<Dictionary*>(result->getData()) : nullptr;
    m_held = reinforceCountOf(reply, "forces");
    m_max = reinforceCountOf(reply, "max");
    if (m_numTxt) m_numTxt->setString(std::to_string(m_held) + "/" + std::to_string(m_max));
    // Forces 300 and max 1000 show "300/1000" with sending on; 1000 of 1000 still shows the
    // number, but sending is off; a max of 0 puts the red text 115174 in the first tip, with
    // sending off too.
    if (m_max > 0) {
        if (m_numNode) m_numNode->setVisible(true);
    } else if (m_tipTxt1) {
        m_tipTxt1->setString(text("115174"));
        m_tipTxt1->setColor(Color3B::RED);
    }
    if (m_sendBtn) m_sendBtn->setEnabled(m_max > m_held);
}

void HVRReinforceTipDlg::onCancelClick(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void HVRReinforceTipDlg::onSendClick(Ref*, Control::EventType) {
    // The same condition as the button's, so the room below is at least 1: 300 held of 1000 gives
    // 700.
    if (m_max <= m_held) return;
    // removeDialog may drop the last other reference, so this one keeps the object alive to the
    // end of the method. After release no member may be touched.
    retain();
    const int room = m_max - m_held;
    const int tile = m_tileIndex;
    HVRDialogController::getInstance()->removeDialog(this, true);
    HVRWorldController::getInstance()->openMarchDeploy(static_cast<uint32_t>(tile), 1, room, kMarchType, -1, "", 0);
    release();
}

// Accepts every touch, because the engine sends onTouchEnded only to a listener that accepted the
// start.
bool HVRReinforceTipDlg::onTouchBegan(Touch*, Event*) { return true; }

// Only the end point counts: a touch that starts on m_bg and is released outside it closes the
// dialog too.
void HVRReinforceTipDlg::onTouchEnded(Touch* touch, Event*) {
    if (m_bg && !isTouchInside(m_bg.get(), touch)) closeSelf();
}

void HVRReinforceTipDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRReinforceTipDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

SelectorResolver::MenuItemHandler HVRReinforceTipDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRReinforceTipDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCancelClick", onCancelClick);
    HVR_BIND_CONTROL_SELECTOR("onSendClick", onSendClick);
    return {};
}

// The strings must match the names in the layout. A member that the layout does not supply stays
// null, so the code above tests each one before use.
bool HVRReinforceTipDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_numTxt", HVRLabel*, m_numTxt);
    HVR_BIND_MEMBER("m_tipTxt1", HVRLabel*, m_tipTxt1);
    HVR_BIND_MEMBER("m_tipTxt2", HVRLabel*, m_tipTxt2);
    HVR_BIND_MEMBER("m_cancelBtn", ControlButton*, m_cancelBtn);
    HVR_BIND_MEMBER("m_sendBtn", ControlButton*, m_sendBtn);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_numNode", Node*, m_numNode);
    return false;
}
