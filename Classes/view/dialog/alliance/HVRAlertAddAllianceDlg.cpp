/*
 * Offers a player one tap to found an alliance under a random name or to apply to a suggested one.
 * The dialog tests touches itself and sends a command for the chosen path. The join path closes
 * the prompt at once and leaves the reply to a static callback; the founding path keeps the prompt
 * until its success or failure callback, which are bound to the dialog. A successful founding
 * writes the reply into the global player record before the home page opens.
 */
#include "view/dialog/alliance/HVRAlertAddAllianceDlg.h"

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AllianceMembershipCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceLanguage.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRAllianceInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceJoinSteps.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Loading and releasing both walk this one list, so a sheet added here is covered on both sides.
constexpr int kPromptSheets[] = {7, 305};

HVRPlayerInfo& promptPlayer() { return HVRGlobalData::shared()->playerInfo; }

void labelText(HVRLabel* label, const std::string& value) {
    if (label) label->setString(value);
}

}  // namespace

HVRAlertAddAllianceDlg* HVRAlertAddAllianceDlg::create(HVRAllianceInfo* suggested, int promptMode) {
    auto* dialog = new (std::nothrow) HVRAlertAddAllianceDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(suggested, promptMode));
}

HVRAlertAddAllianceDlg::~HVRAlertAddAllianceDlg() = default;

bool HVRAlertAddAllianceDlg::initWith(HVRAllianceInfo* suggested, int promptMode) {
    m_suggested = suggested;
    m_promptMode = promptMode;
    // A failed base init returns before any sheet is loaded; m_sheetsLoaded is still false then,
    // so cleanup has nothing to release.
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kPromptSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    // Loading the layout fills the member widgets through onAssignCCBMemberVariable, so the texts,
    // titles and touch settings below must come after it.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_womanSp)
        HVRLoadSprite::setTexture(m_womanSp.get(),
                                  promptPlayer().shili == 1 ? "guide_woman_1.png" : "guide_woman_2.png");
    const bool creating = m_promptMode == kCreateMode;
    labelText(m_txt0.get(), text(creating ? "77000075" : "115020"));
    labelText(m_txt1.get(), text(creating ? "77000076" : "115168"));
    labelText(m_txt2.get(), text("115169", {"200"}));
    labelText(m_txt3.get(), text("115170"));
    if (m_btnJoin) {
        setButtonTitle(m_btnJoin.get(), text(creating ? "77000075" : "115020").c_str());
        // The button passes the touch on, so that onTouchEnded of the dialog can act on it. Both
        // selector resolvers return empty handlers, so the button itself starts nothing; the same
        // holds for m_close.
        m_btnJoin->setSwallowTouches(false);
    }
    if (m_close) m_close->setSwallowTouches(false);
    return true;
}

// Valid indexes are 0 to 3; any other index gives null, as does a label the layout did not bind.
HVRLabel* HVRAlertAddAllianceDlg::getText(int index) const {
    const HVRSafeObject<HVRLabel>* texts[] = {&m_txt0, &m_txt1, &m_txt2, &m_txt3};
    return index >= 0 && index < 4 ? texts[index]->get() : nullptr;
}

Node* HVRAlertAddAllianceDlg::getGuideNode() const { return m_btnJoin.get(); }

void HVRAlertAddAllianceDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRAlertAddAllianceDlg::onExit() {
    setTouchEnabled(false);
    // Posted from onExit, so listeners hear of the closing whichever way the prompt left the
    // scene.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAlertAllianceViewClose);
    HVRBaseDialog::onExit();
}

void HVRAlertAddAllianceDlg::cleanup() {
    // The flag pairs one release with one load, even if cleanup runs again.
    if (m_sheetsLoaded) {
        for (int sheet : kPromptSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        m_sheetsLoaded = false;
    }
    HVRBaseDialog::cleanup();
}

// Claims every touch, inside the prompt or not; without that onTouchEnded would not be called and
// a tap outside could not close the prompt.
bool HVRAlertAddAllianceDlg::onTouchBegan(Touch*, Event*) { return true; }

// The buttons are tested before the panel area. A tap on m_clickNode beside both buttons does
// nothing, and a tap outside it closes the prompt; if m_clickNode is not bound, any tap beside the
// buttons closes it.
void HVRAlertAddAllianceDlg::onTouchEnded(Touch* touch, Event*) {
    if (m_btnJoin && isTouchInside(m_btnJoin.get(), touch)) {
        if (m_promptMode == kCreateMode) onFreeCreateClick();
        else onJoinClick();
    } else if (m_close && isTouchInside(m_close.get(), touch)) {
        closePrompt();
    } else if (!(m_clickNode && isTouchInside(m_clickNode.get(), touch))) {
        closePrompt();
    }
}

void HVRAlertAddAllianceDlg::closePrompt() {
    // Closing can drop the last reference to the dialog; this one keeps it alive until closeSelf
    // has returned.
    HVRSafeObject<HVRAlertAddAllianceDlg> keep(this);
    closeSelf();
}

void HVRAlertAddAllianceDlg::onJoinClick() {
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    // Without a suggested alliance the command carries an empty uid.
    auto* command = new ApplyAllianceCommand(m_suggested ? m_suggested->uid : std::string());
    // The prompt closes at once: the outcome needs nothing of it.
    command->setCallback(CallFuncO::create([](Ref* result) { joinSuccess(result); }, nullptr));
    command->sendAndRelease();
    closePrompt();
}

// Static, because the prompt may be gone when the reply arrives: it may use global state only, no
// member.
void HVRAlertAddAllianceDlg::joinSuccess(Ref* result) {
    // The one callback hears refusals too: they count for nothing.
    auto* reply = dynamic_cast<NetResult*>(result);
    if (!reply || reply->getErrorCode() != NetResult::kSuccess) return;
    HVRCommonUtils::addGAEvent("fast join", "alliance", 1, "");
    // A successful reply is counted in any case, but the page opens only if the player record
    // shows a membership by now; an application that was merely accepted for sending leads nowhere
    // yet.
    if (promptPlayer().isInAlliance()) alliancejoin::openHomePage();
}

std::string HVRAlertAddAllianceDlg::getNumRand() {
    return std::string(1, static_cast<char>('0' + HVRMathUtils::getRandomInt(0, 9)));
}

std::string HVRAlertAddAllianceDlg::getCharRand() {
    return std::string(1, static_cast<char>('A' + HVRMathUtils::getRandomInt(0, 25)));
}

// Draws of 7, 2, 0, 25, 3 and 0 give "7C0Z3A". There are 10 x 26 choices per pair, so 17,576,000
// names in all.
std::string HVRAlertAddAllianceDlg::randomAllianceName() {
    std::string name;
    for (int i = 0; i < 3; ++i) {
        name += getNumRand();
        name += getCharRand();
    }
    return name;
}

std::string HVRAlertAddAllianceDlg::setDefaultAllianceLanguge() {
    return allianceLanguage(HVRAllianceLanguageRule::kJoinPrompt);
}

// Only the name and the language carry a value; the other three fields are sent empty. The prompt
// stays open here, since both callbacks run on it.
void HVRAlertAddAllianceDlg::onFreeCreateClick() {
    auto* command = new CreateAllianceCommand();
    command->putParam("name", String::create(randomAllianceName()));
    command->putParam("abbr", String::create(""));
    command->putParam("icon", String::create(""));
    command->putParam("intro", String::create(""));
    command->putParam("language", String::create(setDefaultAllianceLanguge()));
    command->setSuccessCallback(CallFuncO::create(this, &HVRAlertAddAllianceDlg::onCreateAlliance, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVRAlertAddAllianceDlg::createFail, nullptr));
    command->sendAndRelease();
}

void HVRAlertAddAllianceDlg::onCreateAlliance(Ref* result) {
    auto* reply = dynamic_cast<NetResult*>(result);
    auto* alliance = dynamic_cast<Dictionary*>(reply ? reply->getData() : nullptr);
    // A reply without a dictionary leaves the player record untouched and just closes the prompt.
    if (!alliance) {
        closePrompt();
        return;
    }
    HVRPlayerInfo& self = promptPlayer();
    // The record is filled first, because setAllianceId and the chat service read the new uid,
    // abbreviation and rank from it.
    self.allianceInfo.updateAllianceInfo(alliance);
    self.setAllianceId(self.allianceInfo.uid);
    ChatServiceTarvel::setPlayerAllianceInfo(self.allianceInfo.abbr, self.allianceInfo.uid, self.allianceInfo.rank,
                                             self.isfirstJoin != 0);
    createSuccess();
}

// The home page comes last, or removeAllDialog would take it away again. After closePrompt the
// dialog may be destroyed, so the remaining calls go through singletons and touch no member.
void HVRAlertAddAllianceDlg::createSuccess() {
    closePrompt();
    HVRDialogController::getInstance()->removeAllDialog();
    HVRAllianceManager::getInstance()->addAnnounceEvent();
    alliancejoin::openHomePage();
}

void HVRAlertAddAllianceDlg::createFail(Ref*) { closePrompt(); }

SelectorResolver::MenuItemHandler HVRAlertAddAllianceDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAlertAddAllianceDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// Runs while CCBLoadFile reads the layout. The strings must match the names in the layout; a name
// that fits no row ends in false, and a field left unbound stays null, which the code above checks
// for.
bool HVRAlertAddAllianceDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btnJoin", ControlButton*, m_btnJoin);
    HVR_BIND_MEMBER("m_close", ControlButton*, m_close);
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    HVR_BIND_MEMBER("m_txt0", HVRLabel*, m_txt0);
    HVR_BIND_MEMBER("m_txt1", HVRLabel*, m_txt1);
    HVR_BIND_MEMBER("m_txt2", HVRLabel*, m_txt2);
    HVR_BIND_MEMBER("m_txt3", HVRLabel*, m_txt3);
    HVR_BIND_MEMBER("m_womanSp", Sprite*, m_womanSp);
    return false;
}
