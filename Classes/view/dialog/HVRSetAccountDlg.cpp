/*
 * Runs the account screens: a panel with the linked logins, a page that links or switches them,
 * and small dialogs that ask before an action. A new account passes through a chain of warnings,
 * each holding the next step as a callback that runs only on yes, until onSendNewAccount sends the
 * command. The steps share their choice through the globals SERCER_TYPE and WAR_NUM, which must be
 * set before the send. The linked logins are kept in UserDefault, from which the screens read them
 * afresh. Login answers reach the page as notices, which it observes only between onEnter and
 * onExit.
 */
#include "view/dialog/HVRSetAccountDlg.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AccountCommands.h"
#include "command/LoginCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRLuaController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

// Sent with the new account command: 1 for a first request, 2 when a login is linked or a warning
// notice has been confirmed. It is global, so a value stays after its dialog closes and each path
// has to set it anew.
int WAR_NUM = 0;
// Becomes the first argument of the new account command: 1 is sent as 1, any other value as 0.
int SERCER_TYPE = 0;
// Text key of the warning shown before a send; this code only reads it.
std::string WARDID = "105265";

namespace {

// Names the delayed login, so that onExit can cancel the same task that OpenLoginFB scheduled.
constexpr const char* kOpenLoginKey = "OpenLoginFBReally";

UserDefault* store() { return UserDefault::getInstance(); }
std::string stored(const char* key) { return store()->getStringForKey(key); }
HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

// Accepts a null label, as a layout need not contain each one.
void setText(HVRLabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}

// A sprite scaled (up or down) so that its larger side is `side` points.
void fitInto(Node* holder, Sprite* sprite, float side) {
    if (!holder || !sprite) return;
    const Size size = sprite->getContentSize();
    const float larger = std::max(size.width, size.height);
    // A 200 x 100 sprite with side 50 gets scale 0.25 and shows as 50 x 25. A sprite without size
    // keeps its scale, which avoids a division by zero.
    if (larger > 0) sprite->setScale(side / larger);
    holder->addChild(sprite);
}

// Full-screen, without the parent returning, as the main screen opens the account screens.
template <typename Dialog>
void openAccountView(Dialog* dialog) {
    // A create that failed hands over null, and then nothing opens.
    if (!dialog) return;
    dialog->setReturnParent(false);
    HVRDialogController::getInstance()->addDialogInView(dialog, true, false);
}

// Compares the region exactly, case included; any other region hides the description and m_gNode
// on the bind and switch page.
bool showsDescription(const std::string& region) {
    return region == "market_global" || region == "AppStore" || region == "AppStoreCn";
}

// The text members of the game service's answer; a member missing or not a text reads empty.
std::string member(const nlohmann::json& answer, const char* key) {
    auto found = answer.find(key);
    // The type is tested first because get would throw on a number or null; a numeric userId
    // therefore reads as empty too.
    return found != answer.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

// --- the panel ---

HVRSetAccountDlg* HVRSetAccountDlg::create() {
    auto* dialog = new (std::nothrow) HVRSetAccountDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRSetAccountDlg::~HVRSetAccountDlg() {
    // The flag is set only after the base init succeeded, so a panel that failed earlier doesn't
    // release a sheet it never took.
    if (m_sheetKept) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

int HVRSetAccountDlg::accountsLeft() {
    const HVRGlobalData* data = HVRGlobalData::shared();
    // Subtracts in 64 bits, so the difference can't overflow before it is clamped. A limit of 5
    // with 3 used leaves 2; callers treat 0 and less alike.
    return HVRRecordHelpers::clampInt(static_cast<int64_t>(data->accountLimit) - data->deviceBindTimes);
}

bool HVRSetAccountDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetKept = true;
    // Binds the nodes used below, so it has to come before the titles and labels are set.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_bindBtn) setButtonTitle(m_bindBtn.get(), text("105258").c_str());
    if (m_changeBtn) setButtonTitle(m_changeBtn.get(), text("105282").c_str());
    if (m_newBtn) setButtonTitle(m_newBtn.get(), text("105263").c_str());
    setTitleName(text("105253"));
    setNodeContentSize(m_viewBg.get());

    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (m_nameLabel)
        m_nameLabel->setString(player.name + "  (" + text("108755") + std::to_string(player.serverId) + ")");
    setLabelText(m_castleLabel.get(),
                 text("105249") + std::to_string(HVRBuildingController::getInstance()->getMainCityLv(true)));
    if (m_iconNode) {
        // Clears the holder, so that only the current head picture remains in it.
        m_iconNode->removeAllChildren();
        fitInto(m_iconNode.get(), HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(player.getPic())),
                kHeadSide);
    }
    const HVRGlobalData* data = HVRGlobalData::shared();
    // One text while the device may still bind accounts, the other once the limit is reached: 2 of
    // 3 gives the first, 3 of 3 the second.
    setLabelText(m_newActLabel.get(), text(data->deviceBindTimes < data->accountLimit ? "105235" : "137437"));
    setLabelText(m_rdMsgLabel.get(), text("105234"));
    onUpdateState();
    return true;
}

void HVRSetAccountDlg::onEnter() {
    HVRBaseDialog::onEnter();
    notices()->addObserver(this, &HVRSetAccountDlg::onRetWarOKNewAccount, notice::kRetWarningAccount);
    // Repeats the reading done in init, because a login may have been linked or removed before the
    // panel is entered again.
    onUpdateState();
    setTitleName(text("105253"));
}

void HVRSetAccountDlg::onExit() {
    // Lowers the flag that a login started from the next page may have raised.
    HVRGlobalData::shared()->outsideViewOpen = false;
    // Matches addObserver in onEnter; without it the notice would still be delivered to a panel
    // that has left the screen.
    notices()->removeObserver(this, notice::kRetWarningAccount);
    HVRBaseDialog::onExit();
}

// Rebuilds the login rows from UserDefault. The ids it stores in the fields also decide which
// warning onStartNewAccount shows, so they are only as fresh as the last call.
void HVRSetAccountDlg::onUpdateState() {
    setLabelText(m_noAct1Label.get(), "");
    setLabelText(m_noAct2Label.get(), "");
    setText(m_fbActLabel.get(), "");
    setText(m_gpActLabel.get(), "");
    m_facebookId = stored("facebookUserID");
    m_facebookName = stored("FaceBook_Name");
    m_platformId = stored("googlePlayID");
    m_platformName = stored("googlePlayName");

    auto row = [](HVRLabelTTF* label, HVRLabelTTF* state, const char* key, const std::string& name,
                  const std::string& id) {
        setText(label, text(key) + ":");
        setText(state, text("105230"));
        // Either value marks the login as linked, and the name is preferred: an empty name with id
        // 42 shows "42" before the linked text.
        if (!name.empty() || !id.empty()) setText(state, (name.empty() ? id : name) + " " + text("105295"));
    };
    row(m_fbActLabel.get(), m_fbActMsgLabel.get(), "105269", m_facebookName, m_facebookId);
    row(m_gpActLabel.get(), m_gpActMsgLabel.get(), "105270", m_platformName, m_platformId);

    // Suggests binding only if neither login has left an id or a name; a single one of the four
    // values is enough for the other text.
    if (m_facebookId.empty() && m_facebookName.empty() && m_platformId.empty() && m_platformName.empty()) {
        setLabelText(m_noAct1Label.get(), text("105255") + text("103748"));
        setLabelText(m_noAct2Label.get(), text("105257") + text("105258"));
    } else {
        setLabelText(m_noAct1Label.get(), text("105255") + text("105256"));
        setLabelText(m_noAct2Label.get(), "");
    }
    // The reminder to bind goes away once the player's record says an account is bound.
    if (m_rdMsgLabel) m_rdMsgLabel->setVisible(!HVRGlobalData::shared()->playerInfo.bindFlag);
}

// The same page serves binding and switching; the mode given to create decides its texts, its
// buttons and what a login is sent as.
void HVRSetAccountDlg::onBindClick(Ref*, Control::EventType) {
    openAccountView(HVRSetAccountNextDlg::create(HVRSetAccountNextDlg::kBindMode));
}

void HVRSetAccountDlg::onChangeClick(Ref*, Control::EventType) {
    openAccountView(HVRSetAccountNextDlg::create(HVRSetAccountNextDlg::kSwitchMode));
}

// The step runs only on yes. Refusing just closes the warning, so the globals keep the values set
// before it was shown.
void HVRSetAccountDlg::warn(const std::string& message, void (HVRSetAccountDlg::*step)()) {
    HVRAccountWarningDlg::show(text("105261"), message, CallFunc::create(this, step));
}

// Picks the first question by the accounts left. With a limit of 5, 2 used leave 3 and go straight
// on; 3 or 4 used warn with the number left; 5 used show the text for none left. All three paths
// lead to onStartNewAccount.
void HVRSetAccountDlg::onNewAccountClick(Ref*, Control::EventType) {
    const HVRGlobalData* data = HVRGlobalData::shared();
    const std::string kingdom = std::to_string(data->playerInfo.serverId);
    const int left = accountsLeft();
    if (left == 1 || left == 2) {
        warn(text("137436", {kingdom, std::to_string(data->deviceBindTimes), std::to_string(left)}),
             &HVRSetAccountDlg::onStartNewAccount);
    } else if (left > 2) {
        onStartNewAccount();
    } else {
        warn(text("137438", {kingdom}), &HVRSetAccountDlg::onStartNewAccount);
    }
}

// Sets the globals first, then asks the final question, since onSendNewAccount takes no arguments
// and reads them. A linked login, judged by the ids and not the names, selects WAR_NUM 2; without
// one it is 1.
void HVRSetAccountDlg::onStartNewAccount() {
    SERCER_TYPE = 0;
    WAR_NUM = 0;
    if (!m_facebookId.empty() || !m_platformId.empty()) {
        SERCER_TYPE = 1;
        WAR_NUM = 2;
        // With a login linked, the wording depends on whether the device has an account left.
        warn(text(accountsLeft() > 0 ? "105236" : "137441"), &HVRSetAccountDlg::onSendNewAccount);
        return;
    }
    SERCER_TYPE = 1;
    WAR_NUM = 1;
    warn(text(WARDID), &HVRSetAccountDlg::onSendNewAccount);
}

void HVRSetAccountDlg::onSendNewAccount() {
    (new NewACCCommand(SERCER_TYPE == 1 ? 1 : 0, WAR_NUM))->sendAndRelease();
    // After a 2 nothing more is asked, so the panel closes. After a 1 it stays, because its
    // observer must still be there to receive kRetWarningAccount.
    if (WAR_NUM == 2) closeSelf();
    HVRLuaController::getInstance()->clearChatNotice();
}

// Handles the notice that asks for a further confirmation: yes sends the command again, now with
// 2. SERCER_TYPE is left as the first request set it.
void HVRSetAccountDlg::onRetWarOKNewAccount(Ref*) {
    WAR_NUM = 2;
    warn(text(WARDID), &HVRSetAccountDlg::onSendNewAccount);
}

// Puts the server choice before the last warning. The choice dialog sets SERCER_TYPE before it
// runs the callback, so onLastOKNewAccount has only WAR_NUM left to set.
void HVRSetAccountDlg::onOKNewAccount() {
    HVRSelServerDlg* choice = HVRSelServerDlg::create(CallFunc::create(this, &HVRSetAccountDlg::onLastOKNewAccount));
    if (choice) HVRDialogController::getInstance()->addDialog(choice, false, true);
}

void HVRSetAccountDlg::onLastOKNewAccount() {
    WAR_NUM = 1;
    HVRAccountWarningDlg::show(text("105262"), text(WARDID), CallFunc::create(this, &HVRSetAccountDlg::onSendNewAccount));
}

// Same final send as onLastOKNewAccount, but with 2 and its own warning text, so the panel closes
// afterwards.
void HVRSetAccountDlg::onBidWarOKNewAccount() {
    WAR_NUM = 2;
    HVRAccountWarningDlg::show(text("105262"), text("105237"), CallFunc::create(this, &HVRSetAccountDlg::onSendNewAccount));
}

SelectorResolver::MenuItemHandler HVRSetAccountDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// Ties the layout's selector names to methods; the strings must match the layout, or the button
// does nothing.
SelectorResolver::ControlHandler HVRSetAccountDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onBindClick", onBindClick);
    HVR_BIND_CONTROL_SELECTOR("onChangeClick", onChangeClick);
    HVR_BIND_CONTROL_SELECTOR("onNewAccountClick", onNewAccountClick);
    return {};
}

// The names are those given to the nodes in the layout. A renamed node leaves its field null, and
// the null tests elsewhere then skip it without a message.
bool HVRSetAccountDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_bindBtn", ControlButton*, m_bindBtn);
    HVR_BIND_MEMBER("m_changeBtn", ControlButton*, m_changeBtn);
    HVR_BIND_MEMBER("m_newBtn", ControlButton*, m_newBtn);
    HVR_BIND_MEMBER("m_Listnode", Node*, m_Listnode);
    HVR_BIND_MEMBER("m_gNode", Node*, m_gNode);
    HVR_BIND_MEMBER("m_topNode", Node*, m_topNode);
    HVR_BIND_MEMBER("m_top2Node", Node*, m_top2Node);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_googleFlagspr", Sprite*, m_googleFlagspr);
    HVR_BIND_MEMBER("m_nameLabel", Label*, m_nameLabel);
    HVR_BIND_MEMBER("m_castleLabel", HVRLabel*, m_castleLabel);
    HVR_BIND_MEMBER("m_noAct1Label", HVRLabel*, m_noAct1Label);
    HVR_BIND_MEMBER("m_noAct2Label", HVRLabel*, m_noAct2Label);
    HVR_BIND_MEMBER("m_newActLabel", HVRLabel*, m_newActLabel);
    HVR_BIND_MEMBER("m_rdMsgLabel", HVRLabel*, m_rdMsgLabel);
    HVR_BIND_MEMBER("m_fbActLabel", HVRLabelTTF*, m_fbActLabel);
    HVR_BIND_MEMBER("m_gpActLabel", HVRLabelTTF*, m_gpActLabel);
    HVR_BIND_MEMBER("m_fbActMsgLabel", HVRLabelTTF*, m_fbActMsgLabel);
    HVR_BIND_MEMBER("m_gpActMsgLabel", HVRLabelTTF*, m_gpActMsgLabel);
    return false;
}

// --- the bind and switch page ---

HVRSetAccountNextDlg* HVRSetAccountNextDlg::create(int mode) {
    auto* dialog = new (std::nothrow) HVRSetAccountNextDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(mode));
}

// Loads the layout before any text is set. Whatever isn't kBindMode is treated as switching.
bool HVRSetAccountNextDlg::init(int mode) {
    if (!HVRBaseDialog::init()) return false;
    m_mode = mode;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    m_bindType = 0;
    if (m_mode == kBindMode) {
        setTitleName(text("105258"));
        setLabelText(m_description.get(), text("105289"));
    } else {
        setTitleName(text("105282"));
        setLabelText(m_description.get(), text("105252"));
    }
    if (m_gpIconNode) fitInto(m_gpIconNode.get(), HVRLoadSprite::createSprite("google_icon.png"), kIconSide);
    setNodeContentSize(m_viewBg.get());
    // Moves the bottom row down by the height the page gained: at y 120 with 80 extra it goes to
    // 40.
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - getExtendHeight());
    const bool described = showsDescription(HVRGlobalData::shared()->publishRegion);
    if (m_description) m_description->setVisible(described);
    if (m_gNode) m_gNode->setVisible(described);
    updateButtonState();
    return true;
}

// These four notices carry the outcome of logins and unlinks. onExit removes them by name, so one
// added here must be added to its list as well.
void HVRSetAccountNextDlg::onEnter() {
    HVRBaseDialog::onEnter();
    notices()->addObserver(this, &HVRSetAccountNextDlg::FacebookCallback, notice::kFBLoginSucess);
    notices()->addObserver(this, &HVRSetAccountNextDlg::UserBindCancel, notice::kUserBindCancel);
    notices()->addObserver(this, &HVRSetAccountNextDlg::updateButtonState, notice::kUserBindOK);
    notices()->addObserver(this, &HVRSetAccountNextDlg::onResponsed_3rdPlatform, notice::kResponsed3rdPlatform);
}

void HVRSetAccountNextDlg::onExit() {
    HVRGlobalData::shared()->outsideViewOpen = false;
    for (const char* name : {notice::kFBLoginSucess, notice::kUserBindCancel, notice::kUserBindOK,
                             notice::kResponsed3rdPlatform})
        notices()->removeObserver(this, name);
    // Drops a login still waiting for its delay, so that it can't open after the page has closed.
    unschedule(kOpenLoginKey);
    HVRBaseDialog::onExit();
}

// Also the handler for a successful bind. It first puts both rows into the unlinked state, then
// changes those with a stored id, so a call after an unlink restores the login button.
void HVRSetAccountNextDlg::updateButtonState(Ref*) {
    for (ControlButton* login : {m_facebookLoginBtn.get(), m_googlePlayLoginBtn.get()})
        if (login) login->setVisible(true);
    for (ControlButton* linked : {m_facebookBtn.get(), m_googlePlayBtn.get()})
        if (linked) linked->setVisible(false);
    // When switching, the login buttons stay visible whether or not a login is linked, since any
    // of them may be chosen.
    if (m_mode != kBindMode) {
        setText(m_facebookLoginTitle1.get(), text("105269") + " " + text("105253"));
        setText(m_googleLoginTitle1.get(), text("105270") + " " + text("105253"));
        return;
    }
    auto row = [](const char* providerKey, const char* idKey, ControlButton* login, ControlButton* linked,
                  HVRLabelTTF* title) {
        setText(title, text(providerKey) + " " + text("105231"));
        // Only the id counts here, unlike on the panel, where a stored name is enough. An empty id
        // keeps the unlinked title and button.
        if (stored(idKey).empty()) return;
        if (login) login->setVisible(false);
        if (linked) linked->setVisible(true);
        setText(title, text(providerKey) + " " + text("105232"));
    };
    row("105269", "facebookUserID", m_facebookLoginBtn.get(), m_facebookBtn.get(), m_facebookLoginTitle1.get());
    row("105270", "googlePlayID", m_googlePlayLoginBtn.get(), m_googlePlayBtn.get(), m_googleLoginTitle1.get());
}

// Takes a text key, not a finished message as the panel's own warn does.
void HVRSetAccountNextDlg::warn(const std::string& textKey, void (HVRSetAccountNextDlg::*step)()) {
    HVRAccountWarningDlg::show(text("105261"), text(textKey), CallFunc::create(this, step));
}

// When binding, a linked login is offered for removal after a warning and an unlinked one starts
// the login. When switching, the login starts at once if either id is stored; with neither, the
// player has to confirm a warning first.
void HVRSetAccountNextDlg::onFacebookClick(Ref*, Control::EventType) {
    const bool facebookLinked = !stored("facebookUserID").empty();
    if (m_mode == kBindMode) {
        if (facebookLinked) warn("105250", &HVRSetAccountNextDlg::DisconnectFacebook);
        else OpenLoginFB();
        return;
    }
    if (facebookLinked || !stored("googlePlayID").empty()) OpenLoginFB();
    else warn("105277", &HVRSetAccountNextDlg::OpenLoginFB);
}

// Mirrors onFacebookClick for the other login, with the same warning texts.
void HVRSetAccountNextDlg::onGooglePlayClick(Ref*, Control::EventType) {
    const bool platformLinked = !stored("googlePlayID").empty();
    if (m_mode == kBindMode) {
        if (platformLinked) warn("105250", &HVRSetAccountNextDlg::DisconnectGooglePlay);
        else OpenLoginGP();
        return;
    }
    if (platformLinked || !stored("facebookUserID").empty()) OpenLoginGP();
    else warn("105277", &HVRSetAccountNextDlg::OpenLoginGP);
}

// Waits kLoginDelay before the login opens; the work itself is in OpenLoginFBReally.
void HVRSetAccountNextDlg::OpenLoginFB() {
    scheduleOnce([this](float dt) { OpenLoginFBReally(dt); }, kLoginDelay, kOpenLoginKey);
}

void HVRSetAccountNextDlg::OpenLoginFBReally(float) {
    // Ends an existing session first, so the login can yield a different account.
    if (HVRFBUtilies::fbIsLogin()) HVRFBUtilies::fbLogout();
    HVRGlobalData* data = HVRGlobalData::shared();
    // Raised before the login is started and lowered at once if it can't start. Otherwise
    // FacebookCallback or onExit lowers it.
    data->outsideViewOpen = true;
    if (HVRFBUtilies::fbLogin()) return;
    data->outsideViewOpen = false;
    HVRCommonUtils::flyHint("", "", text("107080"));
}

// Gets no result here; the answer arrives later as a notice in onResponsed_3rdPlatform. An
// existing session is ended first, as in the Facebook login.
void HVRSetAccountNextDlg::OpenLoginGP() {
    HVRGlobalData::shared()->outsideViewOpen = true;
    if (HVRDevice::isConnected_Platform(0)) HVRDevice::logout_Platform(0);
    HVRDevice::login_Platform(0);
}

void HVRSetAccountNextDlg::FacebookCallback(Ref*) {
    HVRGlobalData::shared()->outsideViewOpen = false;
    // Reads the temporary id, not facebookUserID, which stands for a login already linked. An
    // empty id sends nothing.
    m_facebookId = stored("tmpFaceBook_uid");
    if (!m_facebookId.empty()) loginFacebookAction();
}

void HVRSetAccountNextDlg::loginFacebookAction() {
    if (m_facebookId.empty()) return;
    // The page's mode goes out as the bind type, so this one command serves both linking and
    // switching.
    m_bindType = m_mode;
    m_facebookName = stored("tmpFaceBook_Name");
    (new UserBindCommand("", m_facebookId, "", "", "", m_bindType, "", m_facebookName))->sendAndRelease();
}

// Needs m_platformId set and the temporary name stored beforehand, which takeLogin does; without
// an id it sends nothing and shows no spinner.
void HVRSetAccountNextDlg::logingoogleAction() {
    if (m_platformId.empty()) return;
    m_bindType = m_mode;
    m_platformName = stored("tmpGooglePlayName");
    store()->flush();
    HVRGameController::getInstance()->showWaitInterface();
    (new UserBindCommand(m_platformId, "", "", "", "", m_bindType, m_platformName, ""))->sendAndRelease();
}

// Expects a String holding a JSON object and ignores anything else.
void HVRSetAccountNextDlg::onResponsed_3rdPlatform(Ref* object) {
    auto* value = dynamic_cast<String*>(object);
    if (!value) return;
    // With exceptions turned off, broken text gives a discarded value, which fails the object test
    // below instead of throwing.
    const nlohmann::json answer = nlohmann::json::parse(value->getString(), nullptr, false);
    if (!answer.is_object()) return;
    const std::string msgId = member(answer, "msgId");
    const std::string userName = member(answer, "userName");
    const std::string userId = member(answer, "userId");
    // The order matters: logingoogleAction tests the id and reads the name back from the store, so
    // both must be in place before it is called.
    auto takeLogin = [&] {
        m_platformId = userId;
        store()->setStringForKey("tmpGooglePlayName", userName);
        store()->setStringForKey("tmpGooglePlay_uid", m_platformId);
        logingoogleAction();
    };
    if (msgId == "login_sucess_google") {
        // This answer is judged by its user name, the Game Center one by its user id.
        if (!userName.empty()) takeLogin();
        else HVRYesNoDlg::showConfirmCloseAllView("login failed google+", "OK");
    } else if (msgId == "login_sucess_gamecenter") {
        // Comes before takeLogin, which shows a new spinner through logingoogleAction; removing
        // afterwards would take that one away.
        HVRGameController::getInstance()->removeWaitInterface();
        if (userId.empty()) return;
        takeLogin();
        HVRAppLibHelper::updatePlatformScore(HVRBuildingController::getInstance()->getMainCityLv(true));
    } else if (msgId == "login_failed_gamecenter") {
        HVRGameController::getInstance()->removeWaitInterface();
    }
}

// "1" names the Facebook link and "2" the Google one, the same codes HVRChangeAccountDlg sends.
// The result comes back to UserBindCancel.
void HVRSetAccountNextDlg::DisconnectFacebook() {
    HVRGameController::getInstance()->showWaitInterface();
    (new UserBindCancelCommand("1"))->sendAndRelease();
}

void HVRSetAccountNextDlg::DisconnectGooglePlay() {
    HVRGameController::getInstance()->showWaitInterface();
    (new UserBindCancelCommand("2"))->sendAndRelease();
}

// Follows up a finished unlink by ending the matching device session. An object that isn't a
// String reads as an empty provider, and then only the store is flushed and the buttons refreshed.
void HVRSetAccountNextDlg::UserBindCancel(Ref* object) {
    auto* value = dynamic_cast<String*>(object);
    const std::string provider = value ? value->getString() : std::string();
    if (provider == "fb") {
        if (HVRFBUtilies::fbIsLogin()) HVRFBUtilies::fbLogout();
    } else if (provider == "cu") {
        store()->setStringForKey("custom_uid", "");
    } else if (provider == "gp") {
        if (HVRDevice::isConnected_Platform(0)) HVRDevice::logout_Platform(0);
    }
    store()->flush();
    // The buttons follow the stored ids, which are not cleared here for Facebook or Google, so
    // they have to be empty already for a row to turn unlinked.
    updateButtonState();
}

SelectorResolver::MenuItemHandler HVRSetAccountNextDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRSetAccountNextDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                      const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onFacebookClick", onFacebookClick);
    HVR_BIND_CONTROL_SELECTOR("onGooglePlayClick", onGooglePlayClick);
    return {};
}

bool HVRSetAccountNextDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_facebookBtn", ControlButton*, m_facebookBtn);
    HVR_BIND_MEMBER("m_googlePlayBtn", ControlButton*, m_googlePlayBtn);
    HVR_BIND_MEMBER("m_facebookLoginBtn", ControlButton*, m_facebookLoginBtn);
    HVR_BIND_MEMBER("m_googlePlayLoginBtn", ControlButton*, m_googlePlayLoginBtn);
    HVR_BIND_MEMBER("m_facebookLoginTitle1", HVRLabelTTF*, m_facebookLoginTitle1);
    HVR_BIND_MEMBER("m_googleLoginTitle1", HVRLabelTTF*, m_googleLoginTitle1);
    HVR_BIND_MEMBER("m_description", HVRLabel*, m_description);
    HVR_BIND_MEMBER("m_gpIconNode", Node*, m_gpIconNode);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_fireNode1", Node*, m_fireNode1);
    HVR_BIND_MEMBER("m_fireNode2", Node*, m_fireNode2);
    HVR_BIND_MEMBER("m_Listnode", Node*, m_Listnode);
    HVR_BIND_MEMBER("m_gNode", Node*, m_gNode);
    HVR_BIND_MEMBER("m_googleFlagspr", Sprite*, m_googleFlagspr);
    return false;
}

// --- the warning ---

HVRAccountWarningDlg* HVRAccountWarningDlg::create(const std::string& title, const std::string& message, CallFunc* yes) {
    auto* dialog = new (std::nothrow) HVRAccountWarningDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(title, message, yes));
}

// Returns null both when creation fails and when the dialog controller refuses the dialog with a
// negative result.
HVRAccountWarningDlg* HVRAccountWarningDlg::show(const std::string& title, const std::string& message, CallFunc* yes) {
    HVRAccountWarningDlg* dialog = create(title, message, yes);
    if (!dialog || HVRDialogController::getInstance()->addDialog(dialog, false, true) < 0) return nullptr;
    return dialog;
}

bool HVRAccountWarningDlg::initWith(const std::string& title, const std::string& message, CallFunc* yes) {
    if (!HVRBaseDialog::init()) return false;
    // May be null; onOKClick tests it, and the dialog then only closes.
    m_yesCallback = yes;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    setLabelText(m_titleLabel.get(), title);
    setLabelText(m_infoLabel.get(), message);
    if (m_okBtn) setButtonTitle(m_okBtn.get(), text("105260").c_str());
    if (m_cancelBtn) setButtonTitle(m_cancelBtn.get(), text("108532").c_str());
    return true;
}

void HVRAccountWarningDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRAccountWarningDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Accepts every touch, since onTouchEnded needs the release to tell a tap outside the box from one
// inside.
bool HVRAccountWarningDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRAccountWarningDlg::onTouchEnded(Touch* touch, Event*) {
    // A tap outside the box counts as a refusal: the dialog closes and the callback doesn't run.
    if (!isTouchInside(m_touchNode.get(), touch)) closeSelf();
}

void HVRAccountWarningDlg::onOKClick(Ref*, Control::EventType) {
    // closeSelf can drop the last other reference to the dialog, so it and the callback are held
    // until the method ends.
    HVRSafeObject<HVRAccountWarningDlg> keep(this);
    HVRSafeObject<CallFunc> yes(m_yesCallback.get());
    // Closes before running the step, because a step may open the next warning, as
    // onStartNewAccount does.
    closeSelf();
    if (yes) yes->execute();
}

void HVRAccountWarningDlg::onCancelClick(Ref*, Control::EventType) { closeSelf(); }

SelectorResolver::MenuItemHandler HVRAccountWarningDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAccountWarningDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                      const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onOKClick", onOKClick);
    HVR_BIND_CONTROL_SELECTOR("onCancelClick", onCancelClick);
    return {};
}

bool HVRAccountWarningDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_infoLabel", HVRLabel*, m_infoLabel);
    HVR_BIND_MEMBER("m_okBtn", ControlButton*, m_okBtn);
    HVR_BIND_MEMBER("m_cancelBtn", ControlButton*, m_cancelBtn);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}

// --- the account change (nothing opens it) ---

HVRChangeAccountDlg* HVRChangeAccountDlg::create(int mode) {
    auto* dialog = new (std::nothrow) HVRChangeAccountDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(mode));
}

// Mode 1 stands for Facebook and any other value for Google, in the text, the icon and the button
// actions alike.
bool HVRChangeAccountDlg::initWith(int mode) {
    if (!HVRBaseDialog::init()) return false;
    m_mode = mode;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    setLabelText(m_changeText.get(), text("105267", {text(m_mode == 1 ? "105269" : "105270")}));
    setLabelText(m_cutLinkText.get(), text("105268"));
    if (m_changeBtn) setButtonTitle(m_changeBtn.get(), text("105282").c_str());
    if (m_cutLinkBtn) setButtonTitle(m_cutLinkBtn.get(), text("105266").c_str());
    if (m_iconNode) {
        if (Sprite* icon = HVRLoadSprite::createSprite(m_mode == 1 ? "facebook_icon.png" : "google_icon.png")) {
            icon->setScale(kIconScale);
            m_iconNode->addChild(icon);
        }
    }
    return true;
}

void HVRChangeAccountDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRChangeAccountDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool HVRChangeAccountDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRChangeAccountDlg::onTouchEnded(Touch* touch, Event*) {
    if (!isTouchInside(m_touchNode.get(), touch)) closeSelf();
}

// Starts a new login after ending the current session. If the Facebook login can't start, the flag
// is lowered, a hint appears and the dialog stays open for another try.
void HVRChangeAccountDlg::onChangeClick(Ref*, Control::EventType) {
    HVRGlobalData* data = HVRGlobalData::shared();
    if (m_mode == 1) {
        if (HVRFBUtilies::fbIsLogin()) HVRFBUtilies::fbLogout();
        data->outsideViewOpen = true;
        if (!HVRFBUtilies::fbLogin()) {
            data->outsideViewOpen = false;
            HVRCommonUtils::flyHint("", "", text("107080"));
            return;
        }
    } else {
        data->outsideViewOpen = true;
        if (HVRDevice::isConnected_Platform(0)) HVRDevice::logout_Platform(0);
        HVRDevice::login_Platform(0);
    }
    closeSelf();
}

void HVRChangeAccountDlg::onCutLinkClick(Ref*, Control::EventType) {
    // Without a stored id for this login there is no link to cut, so the tap does nothing.
    if (stored(m_mode == 1 ? "facebookUserID" : "googlePlayID").empty()) return;
    if (m_mode == 1) {
        if (HVRFBUtilies::fbIsLogin()) HVRFBUtilies::fbLogout();
    } else if (HVRDevice::isConnected_Platform(0)) {
        HVRDevice::logout_Platform(0);
    }
    // Captured by the callback, so the dialog is still there to give its mode and to be closed
    // when the answer comes.
    HVRSafeObject<HVRChangeAccountDlg> keep(this);
    HVRYesNoDlg::show(
        text("105292"),
        [keep] {
            HVRGameController::getInstance()->showWaitInterface();
            (new UserBindCancelCommand(keep->getMode() == 1 ? "1" : "2"))->sendAndRelease();
            keep->closeSelf();
        },
        0, false, [] {});
}

SelectorResolver::MenuItemHandler HVRChangeAccountDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRChangeAccountDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onChangeClick", onChangeClick);
    HVR_BIND_CONTROL_SELECTOR("onCutLinkClick", onCutLinkClick);
    return {};
}

bool HVRChangeAccountDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_changeText", HVRLabel*, m_changeText);
    HVR_BIND_MEMBER("m_cutLinkText", HVRLabel*, m_cutLinkText);
    HVR_BIND_MEMBER("m_changeBtn", ControlButton*, m_changeBtn);
    HVR_BIND_MEMBER("m_cutLinkBtn", ControlButton*, m_cutLinkBtn);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    return false;
}

// --- the server choice (nothing opens it) ---

HVRSelServerDlg* HVRSelServerDlg::create(CallFunc* action) {
    auto* dialog = new (std::nothrow) HVRSelServerDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(action));
}

bool HVRSelServerDlg::initWith(CallFunc* action) {
    if (!HVRBaseDialog::init()) return false;
    // Run by choose after a button; closing by a tap outside leaves it unused and SERCER_TYPE
    // unchanged.
    m_action = action;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    setLabelText(m_infoLabel.get(), text("105213"));
    if (m_oldBtn) setButtonTitle(m_oldBtn.get(), text("105211").c_str());
    if (m_newBtn) setButtonTitle(m_newBtn.get(), text("105215").c_str());
    return true;
}

void HVRSelServerDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRSelServerDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool HVRSelServerDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRSelServerDlg::onTouchEnded(Touch* touch, Event*) {
    if (!isTouchInside(m_touchNode.get(), touch)) closeSelf();
}

// Stores the choice first, because the action leads to a send that reads SERCER_TYPE. As in the
// warning, references are kept and the dialog closes before the action runs.
void HVRSelServerDlg::choose(int serverType) {
    SERCER_TYPE = serverType;
    HVRSafeObject<HVRSelServerDlg> keep(this);
    HVRSafeObject<CallFunc> action(m_action.get());
    closeSelf();
    if (action) action->execute();
}

void HVRSelServerDlg::onOldClick(Ref*, Control::EventType) { choose(1); }

// onSendNewAccount sends this 2 as 0, while the 1 of onOldClick stays 1.
void HVRSelServerDlg::onNewClick(Ref*, Control::EventType) { choose(2); }

SelectorResolver::MenuItemHandler HVRSelServerDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRSelServerDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onOldClick", onOldClick);
    HVR_BIND_CONTROL_SELECTOR("onNewClick", onNewClick);
    return {};
}

bool HVRSelServerDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoLabel", HVRLabel*, m_infoLabel);
    HVR_BIND_MEMBER("m_oldBtn", ControlButton*, m_oldBtn);
    HVR_BIND_MEMBER("m_newBtn", ControlButton*, m_newBtn);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}
