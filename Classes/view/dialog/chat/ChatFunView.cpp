/*
 * Builds the action menu for one chat record and carries out the chosen action. Creation copies
 * the record, loads the layout, picks the actions for the channel and the player, then makes one
 * button per action, so the action and button lists share their indexes. Touches arrive at the
 * dialog itself, which finds the button under the finger and hands its action to the dispatcher.
 * Actions go out as commands or through controllers, some after a yes/no question, and a ban
 * notification refreshes the mute button.
 */
#include "view/dialog/chat/ChatFunView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AllianceRankCommands.h"
#include "command/ChatCommands.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;
using HVRRecordHelpers::textFromOne;

namespace {

constexpr float kButtonStep = 75;
constexpr float kRowHeight = 72;
const Size kButtonSize(400, 60);
const Color3B kTitleColour(255, 225, 125);

// The table is indexed by the Action value, so its order must follow the enum: kBan is 7 and takes
// the eighth key, "105207". A value outside 0 to 7 gives an empty key.
const char* titleKey(int action) {
    static const char* const keys[] = {"108584", "115922", "115923", "105304", "105308", "105309", "115020", "105207"};
    return action >= 0 && action < 8 ? keys[action] : "";
}

HVRPlayerInfo& menuPlayer() { return HVRGlobalData::shared()->playerInfo; }

// A mute whose end equals the current world time is already over: at time 500 an end of 501 still
// mutes, an end of 500 does not.
bool isMuted(int banEnd) { return banEnd > HVRGlobalData::shared()->getWorldTime(); }

}  // namespace

ChatFunView* ChatFunView::create(int index, int channel) {
    auto* view = new (std::nothrow) ChatFunView();
    if (!view) return nullptr;
    // Index and channel are set before init(), which takes no arguments and looks the record up by
    // them.
    view->m_index = index;
    view->m_channel = channel;
    return engine::autoreleasedOrNull(view, view->init());
}

bool ChatFunView::init() {
    if (!HVRBaseDialog::init()) return false;
    std::deque<HVRChatInfo>* list = HVRChatController::getInstance()->listOf(m_channel);
    if (!list || m_index < 0 || static_cast<size_t>(m_index) >= list->size()) return false;
    const HVRChatInfo& record = (*list)[static_cast<size_t>(m_index)];
    m_uid = record.senderUid;
    m_name = record.senderName;
    m_msg = record.msg;
    m_allianceId = record.allianceId;
    m_asn = record.asn;
    m_banTime = record.banTime;

    // Loading the layout binds the nodes through onAssignCCBMemberVariable(), so the name label
    // and the button node can be used only after it.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_nameLabel) m_nameLabel->setString(m_name);
    chooseActions();
    addButtons();
    return true;
}

bool ChatFunView::isSelf() const { return m_uid == menuPlayer().uid; }

// Fills m_actions in the order the buttons will stand, top to bottom. The channel decides the base
// list, then the moderator action is added, then the player's own and the system sender's messages
// are cut down to copying. A channel other than 0, 2 and 3 contributes nothing of its own.
void ChatFunView::chooseActions() {
    const HVRPlayerInfo& player = menuPlayer();
    const bool inAlliance = player.isInAlliance();
    const int rank = player.allianceInfo.rank;
    const bool self = isSelf();
    std::vector<int>& actions = m_actions;
    switch (m_channel) {
        case 0:
            // Inviting needs a rank above 2 in an alliance, another player's message and an empty
            // queriedAllianceId. Joining needs a player without an alliance and a sender with a
            // tag, so the two never appear together. A rank 3 member with a gmFlag of 0 who taps a
            // stranger's message gets invite, block, copy, mail and view.
            if (inAlliance && !self && rank > 2 && HVRChatController::getInstance()->queriedAllianceId.empty())
                actions.push_back(kInvite);
            if (!(inAlliance || m_asn.empty() || self)) actions.push_back(kJoin);
            actions.insert(actions.end(), {kBlock, kCopy, kMail, kView});
            break;
        case 2:
            actions = {kInvite, kBlock, kCopy, kMail, kView};
            break;
        case 3:
            // On the board, blocking takes a rank above 3: rank 4 gets six actions on another
            // alliance's comment, the alliance block among them, and five on one from the own
            // alliance, while rank 3 gets only copy, mail and view.
            if (inAlliance && m_allianceId != player.getAllianceId() && rank > 3)
                actions = {kInvite, kBlock, kBlockAlliance, kCopy, kMail, kView};
            else if (inAlliance && m_allianceId == player.getAllianceId() && rank > 3)
                actions = {kInvite, kBlock, kCopy, kMail, kView};
            else
                actions = {kCopy, kMail, kView};
            break;
        default:
            break;
    }
    if (!self && player.gmFlag > 1) actions.push_back(kBan);
    // Replaces the whole list, including a mute added just before, so this has to stay last.
    if (self || m_uid == kSystemUid) actions = {kCopy};
}

void ChatFunView::addButtons() {
    const size_t count = m_actions.size();
    for (size_t i = 0; i < count; ++i) {
        const int action = m_actions[i];
        Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("btn_blue_01.png");
        ControlButton* button = background ? ControlButton::create(background) : ControlButton::create();
        button->setPreferredSize(kButtonSize);
        button->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The first action stands on top: with five actions the first button is at 75 * 4 = 300
        // and the last at 0.
        button->setPosition(Vec2(0, kButtonStep * static_cast<float>(count - 1 - i)));
        button->setTitleColorForState(kTitleColour, Control::State::NORMAL);
        std::string title = text(titleKey(action));
        // Outside the comment board the block button is a toggle, and its title tells which way it
        // goes: "105315" for a sender already shielded, "105312" for the others.
        if (action == kBlock && m_channel != 3 && !isSelf())
            title = text(HVRGlobalData::shared()->chatShield.isShield(m_uid) ? "105315" : "105312");
        HVRCommonUtils::setButtonTitle(button, title);
        if (m_btnNode) m_btnNode->addChild(button);
        m_buttons.push_back(button);
        if (action == kBan) {
            m_banButton = button;
            if (Scale9Sprite* off = HVRLoadSprite::createScale9Sprite("btn_blue_01.png"))
                button->setBackgroundSpriteForState(off, Control::State::DISABLED);
            // Runs after the common title was set and overwrites it with the mute state.
            showBanState(m_banTime);
        }
    }
    // Five actions give a panel of 5 * 72 + 60 = 420, a container of 430 and a title at 397.
    const float n = static_cast<float>(count);
    if (Scale9Sprite* panel = HVRLoadSprite::createScale9Sprite("buildup_view/buildCommandBg.png")) {
        panel->setAnchorPoint(Vec2(0.5f, 0));
        panel->setPosition(Vec2(320, 10));
        panel->setContentSize(Size(620, n * kRowHeight + 60));
        if (m_bg) m_bg->addChild(panel);
    }
    if (m_bg) m_bg->setContentSize(Size(640, n * kRowHeight + 70));
    if (m_titleNode) m_titleNode->setPositionY(n * kRowHeight + 37);
}

ControlButton* ChatFunView::buttonOf(int action) const {
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (m_actions[i] == action) return m_buttons[i].get();
    return nullptr;
}

// Both branches set the title and the enabled state, so the lock that onYesBan() leaves on the
// button is lifted here for a gmFlag other than 2, or once no mute is running.
void ChatFunView::showBanState(int banEnd) {
    if (!m_banButton) return;
    if (isMuted(banEnd)) {
        HVRCommonUtils::setButtonTitle(m_banButton.get(), text("105209"));
        m_banButton->setEnabled(menuPlayer().gmFlag != 2);
    } else {
        HVRCommonUtils::setButtonTitle(m_banButton.get(), text("105207"));
        m_banButton->setEnabled(true);
    }
}

void ChatFunView::close() { HVRDialogController::getInstance()->removeDialog(this); }

// ---------------------------------------------------------------- touches

void ChatFunView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &ChatFunView::setBanBtnStatus,
                                                                   notice::kChatBan, nullptr);
}

void ChatFunView::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kChatBan);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claiming each touch is what brings its end to onTouchEnded(), also for a touch outside the
// panel.
bool ChatFunView::onTouchBegan(Touch*, Event*) { return true; }

void ChatFunView::onTouchEnded(Touch* touch, Event*) {
    if (!m_bg || !isTouchInside(m_bg.get(), touch)) {
        close();
        return;
    }
    // Inside the panel only a button acts; the space between them does nothing.
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        ControlButton* button = m_buttons[i].get();
        // The enabled test matters for the mute button: while it is locked, a tap on it does
        // nothing.
        if (button->isVisible() && button->isEnabled() && isTouchInside(button, touch)) {
            act(m_actions[i]);
            return;
        }
    }
}

void ChatFunView::act(int action) {
    // The questions and commands below may close the menu while it runs.
    HVRSafeObject<ChatFunView> keep(this);
    switch (action) {
        case kInvite: onInviteClick(); break;
        case kBlock:
            if (m_uid.empty()) break;
            if (m_channel == 3) {
                HVRYesNoDlg::show(textFromOne("115925", {m_name}), [keep] { keep->onYesBlock(); }, 0, false);
            } else {
                onBlockBtnClick();
            }
            break;
        case kBlockAlliance:
            if (!m_allianceId.empty())
                HVRYesNoDlg::show(textFromOne("115926", {m_name}), [keep] { keep->onYesBlockAlliance(); }, 0, false);
            break;
        case kCopy: onCopyBtnClick(); break;
        case kMail: onMailBtnClick(); break;
        case kView: onViewBtnClick(); break;
        case kJoin: onJoinClick(); break;
        case kBan: onBanClick(); break;
        default: break;
    }
}

// ---------------------------------------------------------------- actions

void ChatFunView::onInviteClick() {
    // The chat controller announces the invitation in the alliance chat once the server agreed.
    if (!m_uid.empty()) HVRChatController::getInstance()->inviteJoinAlliance(m_uid, m_name);
    close();
}

void ChatFunView::onBlockBtnClick() {
    if (m_uid.empty()) {
        close();
        return;
    }
    const HVRChatShieldInfo& shield = HVRGlobalData::shared()->chatShield;
    // Unblocking goes out at once and names the shield entry by its own uuid, not by the player's
    // uid; only a new block asks first.
    if (shield.isShield(m_uid)) {
        (new ChatUnLockCommand(shield.getUuid(m_uid)))->sendAndRelease();
        close();
        return;
    }
    HVRSafeObject<ChatFunView> keep(this);
    // The shipped text names the player in {0}, as the other block questions fill it.
    HVRYesNoDlg::show(text("105313", {m_name}), [keep] { keep->onYesBlock(); }, 0, false, [] {});
}

void ChatFunView::onYesBlock() {
    if (!m_uid.empty()) {
        // The board has its own block command, with the uid as first argument and the alliance as
        // second. One of the two is left empty: here the alliance, in onYesBlockAlliance() the
        // uid.
        if (m_channel == 3)
            (new AllianceCommentShieldAdd(m_uid, ""))->sendAndRelease();
        else
            HVRChatController::getInstance()->shieldPlayer(m_uid);
    }
    close();
}

void ChatFunView::onYesBlockAlliance() {
    (new AllianceCommentShieldAdd("", m_allianceId))->sendAndRelease();
    close();
}

void ChatFunView::onCopyBtnClick() {
    HVRDevice::clipboardSetText(m_msg);
    close();
}

void ChatFunView::onMailBtnClick() {
    // Name and uid are copied to locals so that nothing after close() reads the menu's members.
    const std::string name = m_name;
    const std::string uid = m_uid;
    close();
    HVRMailController::getInstance()->openMailDialogViewFirst(name, uid, "", 0);
}

void ChatFunView::onViewBtnClick() {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Without a uid there is no profile to show and all dialogs close. The player's own profile is
    // built from local data, another player's by uid after closing just this menu.
    if (m_uid.empty()) {
        dialogs->removeAllDialog();
        return;
    }
    if (isSelf()) {
        dialogs->removeAllDialog();
        if (HVRRoleInfoDlg* profile = HVRRoleInfoDlg::create(&menuPlayer(), 1)) dialogs->addDialogInView(profile, true);
        return;
    }
    const std::string uid = m_uid;
    close();
    HVRRoleInfoDlg::createInfoByUid(uid);
}

void ChatFunView::onJoinClick() {
    // The menu stays; the alliance page replaces the dialogs when the record arrives.
    auto* command = new GetUserInfoCommand(m_uid);
    command->setCallback(CallFuncO::create(&ChatFunView::joinFunc, nullptr));
    command->sendAndRelease();
}

void ChatFunView::joinFunc(Ref* result) {
    Dictionary* alliance = HVRChatController::userInfoAlliance(result);
    // A reply without an alliance leaves the open dialogs as they are, so the check comes before
    // anything is closed.
    if (!alliance) return;
    HVRDialogController::getInstance()->removeAllDialog();
    HVRChatController::showAlliancePage(alliance);
}

void ChatFunView::onBanClick() {
    if (!m_banButton) return;
    if (isMuted(m_banTime)) {
        // Lifting a mute takes gmFlag 3 and asks nothing. Title and m_banTime change without
        // waiting for a reply, so the next tap already goes to the mute question below.
        if (menuPlayer().gmFlag != 3) return;
        HVRCommonUtils::setButtonTitle(m_banButton.get(), text("105207"));
        HVRChatController::getInstance()->unBanPlayer(m_uid);
        m_banTime = 0;
        return;
    }
    // Only a duration chosen in this confirmation counts; none means the default hour.
    HVRChatController::getInstance()->setBanTime(0);
    HVRSafeObject<ChatFunView> keep(this);
    if (HVRYesNoDlg* question = HVRYesNoDlg::show(textFromOne("105210", {m_name}), [keep] { keep->onYesBan(); }, 0, false))
        question->showMuteTimeNode();
}

// When no duration was chosen, the 0 that onBanClick() stored becomes 3600 seconds. m_banTime
// stays as it was; the button keeps the muted title and stays disabled until a ban notification
// leads to showBanState().
void ChatFunView::onYesBan() {
    if (!m_banButton) return;
    int seconds = HVRChatController::getInstance()->getBanTime();
    if (seconds <= 0) seconds = kDefaultBanSeconds;
    (new ChatBanCommand(m_uid, seconds))->sendAndRelease();
    HVRCommonUtils::setButtonTitle(m_banButton.get(), text("105209"));
    m_banButton->setEnabled(false);
}

void ChatFunView::setBanBtnStatus(Ref*) {
    if (!m_banButton || menuPlayer().gmFlag <= 1 || m_channel == 3) return;
    // The sender's newest record of the channel, found by uid: pages added meanwhile move indexes.
    if (std::deque<HVRChatInfo>* list = HVRChatController::getInstance()->listOf(m_channel)) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (it->senderUid == m_uid) {
                m_banTime = it->banTime;
                break;
            }
        }
    }
    // When the sender has no record left in the list, m_banTime keeps its last value and is shown
    // again.
    showBanState(m_banTime);
}

// ---------------------------------------------------------------- layout

SelectorResolver::MenuItemHandler ChatFunView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// The layout's controls get no handlers, since onTouchEnded() does the hit test for the buttons.
SelectorResolver::ControlHandler ChatFunView::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool ChatFunView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", Label*, m_nameLabel);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_titleNode", Node*, m_titleNode);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    return false;
}
