/*
 * Shows one alliance to the player and lets them join it, apply, withdraw, list its members or
 * open its comment board. create copies the alliance, builds the page from the layout and settles
 * which buttons show; onEnter then fills the texts. A button handler sends a command, and the
 * reply reaches a paired handler that updates the copy, the buttons or the spinner. The copy's
 * applied flag and the player record in HVRGlobalData decide what is offered. Widgets are bound by
 * name from the layout and are tested for null before use.
 */
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/AllianceMembershipCommands.h"
#include "command/AllianceRankCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRAllianceInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceFlagParNode.h"
#include "view/dialog/alliance/HVRAllianceJoinSteps.h"
#include "view/dialog/chat/ChatView.h"
#include "view/dialog/alliance/HVRAllianceInfoMemberDlg.h"
#include "view/world/HVRWorldTileDialogs.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// initWith loads these and cleanup gives them back; both walk this one list, so the two calls stay
// paired for each sheet.
constexpr int kPageSheets[] = {205, 7, 11};
constexpr float kScrollStartHeight = 60;

HVRPlayerInfo& self() { return HVRGlobalData::shared()->playerInfo; }

// The button helpers accept null because a button stays null when the layout doesn't bind it;
// callers can pass a member's get() without a check of their own.
void showButton(ControlButton* button, bool shown) {
    if (button) button->setVisible(shown);
}
void enableButton(ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}
void titleButton(ControlButton* button, const char* key) {
    if (button) setButtonTitle(button, text(key).c_str());
}

// The rectangle starts at (0, 0) because the particles become children of the button and use its
// coordinates, so they move and hide with it. Each call adds another set; a second call on the
// same button would stack borders.
void addFireBorder(ControlButton* button) {
    if (!button) return;
    const Size size = button->getContentSize();
    HVRParticleController::createFireBorder(Rect(0, 0, size.width, size.height),
                                            [button](SelfParticle* fire) { button->addChild(fire); });
}

}  // namespace

HVRCheckAllianceInfoDlg* HVRCheckAllianceInfoDlg::create(const HVRAllianceInfo& alliance) {
    auto* dialog = new (std::nothrow) HVRCheckAllianceInfoDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(alliance));
}

HVRCheckAllianceInfoDlg::~HVRCheckAllianceInfoDlg() = default;

// Defined here because reading a field needs the full HVRAllianceInfo, which the header only
// forward-declares. Both getters rely on initWith having set m_alliance.
const std::string& HVRCheckAllianceInfoDlg::getAllianceUid() const { return m_alliance->uid; }
const std::string& HVRCheckAllianceInfoDlg::getAllianceName() const { return m_alliance->name; }

// The membership test comes first, so a player in no alliance doesn't match whatever id the record
// still holds. The answer picks the member limit, the flag for the member list and whether the
// comment check is skipped.
bool HVRCheckAllianceInfoDlg::isOwnAlliance() const {
    return self().isInAlliance() && self().getAllianceId() == m_alliance->uid;
}

// The copy is made before anything else because setButtons, the flag and the language line read
// m_alliance without a null test. Only a failed allocation or base init makes this return false; a
// layout that doesn't load just leaves the widgets null and the steps below pass over them.
bool HVRCheckAllianceInfoDlg::initWith(const HVRAllianceInfo& alliance) {
    auto* copy = new (std::nothrow) HVRAllianceInfo(alliance);
    if (!copy) return false;
    // new gives the copy one reference and the member takes its own; the release drops the first,
    // leaving m_alliance as the holder.
    m_alliance = copy;
    copy->release();
    if (!HVRBaseDialog::init()) return false;
    // Loaded before the layout is read, so the sheets' pictures are there when its nodes are
    // built.
    for (int sheet : kPageSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());

    // The extra height is cut to a whole number, 85.7 becoming 85. The list grows by it and moves
    // down by it: y 200 and height 300 become 115 and 385, so y plus height stays 500.
    const float extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    if (m_funList) {
        m_funList->setContentSize(Size(m_funList->getContentSize().width, m_funList->getContentSize().height + extend));
        m_funList->setPositionY(m_funList->getPositionY() - extend);
    }
    if (m_bottomNode) {
        // Hidden by default; setButtons shows the bar again for a player in no alliance.
        m_bottomNode->setVisible(false);
        m_bottomNode->setPositionY(m_bottomNode->getPositionY() - extend);
    }

    // All three start hidden so that setButtons has to show just the one that applies.
    for (ControlButton* button : {m_applyBtn.get(), m_joinAlliance.get(), m_rovkeBtn.get()}) showButton(button, false);
    // Titles go on before setButtons runs, because that may replace the join title for an alliance
    // of another shili.
    titleButton(m_joinAlliance.get(), "115020");
    titleButton(m_applyBtn.get(), "115019");
    titleButton(m_rovkeBtn.get(), "115021");
    if (m_allianceIcon) {
        m_allianceIcon->removeAllChildren();
        if (auto* flag = HVRAllianceFlagParNode::create(m_alliance->getAllianceIcon())) m_allianceIcon->addChild(flag);
    }

    if (m_funList) {
        // Read after the list was stretched above, so the scroll view covers the added height too.
        const Size box = m_funList->getContentSize();
        m_scroll = ScrollView::create(box);
        if (m_scroll) {
            m_scroll->setDirection(ScrollView::Direction::VERTICAL);
            m_scroll->setTouchPriority(3);
            m_funList->addChild(m_scroll.get(), 10000);
            if (m_textNode) {
                // Moves the text block from its place in the layout into the scroll container. The
                // held reference keeps the node alive between leaving one parent and joining the
                // next. In this block the name text means the node and hides the lookup function.
                HVRSafeObject<Node> text = m_textNode;
                text->removeFromParent();
                text->setPositionY(0);
                m_scroll->getContainer()->addChild(text.get());
            }
            // Offsets count from the bottom, so a container shorter than the view has to be raised
            // to start at the top: with a box 385 high the offset is 325, and 325 + 60 reaches
            // 385.
            m_scroll->setContainerSize(Size(box.width, kScrollStartHeight));
            m_scroll->setContentOffset(Vec2(0, box.height - kScrollStartHeight), false);
        }
    }

    setButtons();
    // The alliance's language value is itself a text key; an empty one falls back to key 115600.
    if (m_language)
        m_language->setString(m_alliance->language.empty() ? text("115600") : text(m_alliance->language));
    return true;
}

// Works as a series of rules in which later ones override earlier ones, so their order matters. It
// expects the three membership buttons to be hidden already, and it adds fire borders, so it is
// meant to run once, from initWith.
void HVRCheckAllianceInfoDlg::setButtons() {
    const HVRPlayerInfo& player = self();
    const HVRAllianceInfo& alliance = *m_alliance;
    if (!player.isInAlliance()) {
        if (m_bottomNode) m_bottomNode->setVisible(true);
        // A pending application wins over open recruiting: with applied true and recruit 1 the
        // player gets the withdraw button, not join.
        if (alliance.applied) showButton(m_rovkeBtn.get(), true);
        else if (alliance.recruit == 1) showButton(m_joinAlliance.get(), true);
        else showButton(m_applyBtn.get(), true);
    }
    // Takes back only the join button; apply and withdraw keep what was chosen above.
    if (!player.isInSelfServer()) showButton(m_joinAlliance.get(), false);
    // A serverId of -1 skips this rule. With alliance server 12 and player server 7 the whole bar
    // goes and the member list is disabled, whatever was shown above.
    if (alliance.serverId != -1 && alliance.serverId != player.serverId) {
        for (ControlButton* button : {m_rovkeBtn.get(), m_joinAlliance.get(), m_applyBtn.get()}) showButton(button, false);
        if (m_bottomNode) m_bottomNode->setVisible(false);
        enableButton(m_btnMember.get(), false);
    }
    // The leader would be writing to themselves.
    if (player.uid == alliance.leaderUid) enableButton(m_btnMail.get(), false);
    // shili decides between the highlight and a disabled join button with another title. The
    // borders are added even to a hidden button and appear once it is shown.
    if (alliance.shili == player.shili) {
        addFireBorder(m_joinAlliance.get());
        addFireBorder(m_applyBtn.get());
    } else {
        enableButton(m_joinAlliance.get(), false);
        titleButton(m_joinAlliance.get(), "77004037");
    }
}

// Runs on each onEnter, so the texts are read again from the copy and the player record when the
// dialog comes back on screen.
void HVRCheckAllianceInfoDlg::fillTexts() {
    const HVRAllianceInfo& alliance = *m_alliance;
    // Other players' texts go on plain labels.
    if (m_nameTxt) m_nameTxt->setString("(" + alliance.abbr + ") " + alliance.name);
    // For the player's own alliance the limit comes from the player record, not from the copy;
    // curMember comes from the copy in both cases. With 37 members and a limit of 50 the label
    // reads "37/50".
    const int limit = isOwnAlliance() ? self().allianceInfo.getSelfAllianceNum() : alliance.maxMember;
    if (m_membersTxt) m_membersTxt->setString(std::to_string(alliance.curMember) + "/" + std::to_string(limit));
    if (m_leaderTxt) m_leaderTxt->setString(HVRRecordHelpers::text("115015", {alliance.leaderName}));
    if (m_powerTxt) m_powerTxt->setString(CC_CMDITOAL(static_cast<long>(alliance.power)));
    if (m_announceTxt) m_announceTxt->setString(alliance.intro);
    titleButton(m_btnMail.get(), "115026");
    titleButton(m_btnMember.get(), "115027");
    titleButton(m_btnComment.get(), "115929");
}

void HVRCheckAllianceInfoDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    setTitleName(text("115025"));
    fillTexts();
    self().openFromChat = true;  // the alliance-page flag the search list reads
}

// The spinner goes here because the reply that would remove it may come after the dialog has left
// the screen, or not at all once cleanup has cancelled it.
void HVRCheckAllianceInfoDlg::onExit() {
    removeCommentSpinner();
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void HVRCheckAllianceInfoDlg::cleanup() {
    // Replies that come after it closed call nobody (and hold it no longer).
    HVRNetController::shared()->cancelForTarget(this);
    // The flag lets the sheets go once per load, even if cleanup runs again, and skips them when
    // initWith stopped before loading. Since only initWith loads them, a dialog that went through
    // cleanup isn't meant to be shown again.
    if (m_sheetsLoaded) {
        for (int sheet : kPageSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        m_sheetsLoaded = false;
    }
    HVRBaseDialog::cleanup();
}

// Returning true claims the touch for the dialog, wherever on the page it falls.
bool HVRCheckAllianceInfoDlg::onTouchBegan(Touch*, Event*) { return true; }

// Sends the same command as applyAlliacne; what differs is the handling of success, which here
// expects the player to be a member at once. The button stays disabled until a reply, so a second
// tap can't send the request twice.
void HVRCheckAllianceInfoDlg::joinAlliacne(Ref*, Control::EventType) {
    auto* command = new ApplyAllianceCommand(m_alliance->uid);
    command->setSuccessCallback(CallFuncO::create(this, &HVRCheckAllianceInfoDlg::onJoined, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVRCheckAllianceInfoDlg::onJoinFailed, nullptr));
    command->sendAndRelease();
    enableButton(m_joinAlliance.get(), false);
}

// Success of the command isn't taken as proof of membership: the home page opens only if the
// player record now shows an alliance. Otherwise the page stays, with its button usable again.
void HVRCheckAllianceInfoDlg::onJoined(Ref*) {
    HVRCommonUtils::addGAEvent("join", "alliance", 1, "");
    enableButton(m_joinAlliance.get(), true);
    if (!self().isInAlliance()) return;
    alliancejoin::openHomePage();
}

void HVRCheckAllianceInfoDlg::onJoinFailed(Ref*) { enableButton(m_joinAlliance.get(), true); }

// Success leaves the player waiting for acceptance, so onApplied swaps this button for withdraw
// instead of opening the home page.
void HVRCheckAllianceInfoDlg::applyAlliacne(Ref*, Control::EventType) {
    auto* command = new ApplyAllianceCommand(m_alliance->uid);
    command->setSuccessCallback(CallFuncO::create(this, &HVRCheckAllianceInfoDlg::onApplied, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVRCheckAllianceInfoDlg::onApplyFailed, nullptr));
    command->sendAndRelease();
    enableButton(m_applyBtn.get(), false);
}

// Changes the dialog's own copy, not the object passed to create, and raises joinListFlag on the
// shared manager so that code outside the page can learn of the change.
void HVRCheckAllianceInfoDlg::onApplied(Ref*) {
    m_alliance->applied = true;
    showButton(m_applyBtn.get(), false);
    showButton(m_rovkeBtn.get(), true);
    // Needed after an earlier withdrawal: revokeAlliacne disabled this button and onRevoked hid it
    // without enabling it. Without this line, apply, withdraw, apply would end with a dead
    // withdraw button.
    enableButton(m_rovkeBtn.get(), true);
    HVRAllianceManager::getInstance()->joinListFlag = true;
}

void HVRCheckAllianceInfoDlg::onApplyFailed(Ref*) { enableButton(m_applyBtn.get(), true); }

void HVRCheckAllianceInfoDlg::revokeAlliacne(Ref*, Control::EventType) {
    auto* command = new CancelAllianceApplyCommand(m_alliance->uid);
    command->setSuccessCallback(CallFuncO::create(this, &HVRCheckAllianceInfoDlg::onRevoked, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVRCheckAllianceInfoDlg::onRevokeFailed, nullptr));
    command->sendAndRelease();
    enableButton(m_rovkeBtn.get(), false);
}

// The reverse of onApplied: clears the flag in the copy and swaps withdraw for the button that
// fits the alliance.
void HVRCheckAllianceInfoDlg::onRevoked(Ref*) {
    m_alliance->applied = false;
    showButton(m_rovkeBtn.get(), false);
    // Uses the same recruit test as setButtons: 1 brings back join, other values bring back apply.
    ControlButton* back = m_alliance->recruit == 1 ? m_joinAlliance.get() : m_applyBtn.get();
    showButton(back, true);
    // The returning button may still be disabled from the tap that sent the application.
    enableButton(back, true);
    HVRAllianceManager::getInstance()->joinListFlag = true;
}

void HVRCheckAllianceInfoDlg::onRevokeFailed(Ref*) { enableButton(m_rovkeBtn.get(), true); }

void HVRCheckAllianceInfoDlg::onMailClick(Ref*, Control::EventType) {
    // Writing to the leader comes with the mail screens.
}

// Repeats the server rule of setButtons, so a call that doesn't come through the disabled button
// is stopped too; -1 passes. The list is told whether it shows an alliance other than the player's
// own.
void HVRCheckAllianceInfoDlg::onMemberClick(Ref*, Control::EventType) {
    const int server = m_alliance->serverId;
    if (server != -1 && server != self().serverId) return;
    if (auto* members = HVRAllianceInfoMemberDlg::create(m_alliance->uid, !isOwnAlliance(), 0)) {
        HVRDialogController::getInstance()->addDialogInView(members, true);
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBackButtonNormal);
    }
}

void HVRCheckAllianceInfoDlg::openComments() {
    if (auto* board = ChatView::create(3, m_alliance->uid, 0))
        HVRDialogController::getInstance()->addDialogInView(board, true);
}

// Members go straight to the board; for another alliance the server is asked first and
// onCommentChecked decides.
void HVRCheckAllianceInfoDlg::onCommentClick(Ref*, Control::EventType) {
    if (isOwnAlliance()) {
        openComments();
        return;
    }
    auto* command = new AllianceCommentCheck(m_alliance->uid);
    command->setSuccessCallback(CallFuncO::create(this, &HVRCheckAllianceInfoDlg::onCommentChecked, nullptr));
    // Failure goes to the same handler as success, so the spinner is taken away either way; the
    // handler tells them apart by the error code.
    command->setFailCallback(CallFuncO::create(this, &HVRCheckAllianceInfoDlg::onCommentChecked, nullptr));
    command->sendAndRelease();
    // m_commentSpinner tracks one spinner, so an earlier one has to go before a new one is stored,
    // or nothing could remove it later.
    removeCommentSpinner();
    if (m_btnComment) {
        const Size size = m_btnComment->getContentSize();
        // Centred on the button in its own coordinates: a button of 120 by 40 puts it at (60, 20).
        m_commentSpinner =
            HVRWaitView::show(m_btnComment.get(), Vec2(size.width / 2, size.height / 2), size, -1, 0);
        if (m_commentSpinner) m_commentSpinner->setTag(kCommentSpinnerTag);
    }
}

// The spinner goes before the early return, so a failed or unreadable reply doesn't leave it
// turning. Such a reply shows no message; a successful one with "enable" false shows text E100080.
void HVRCheckAllianceInfoDlg::onCommentChecked(Ref* result) {
    removeCommentSpinner();
    auto* reply = dynamic_cast<NetResult*>(result);
    if (!reply || reply->getErrorCode() != NetResult::kSuccess) return;
    if (HVRDictReader::getBool(dynamic_cast<Dictionary*>(reply->getData()), "enable")) openComments();
    else HVRCommonUtils::flyText(text("E100080"));
}

// Can be called with no spinner showing. Clearing the member afterwards drops the last hold here
// and makes a repeated call do nothing.
void HVRCheckAllianceInfoDlg::removeCommentSpinner() {
    if (m_commentSpinner) m_commentSpinner->removeFromParent();
    m_commentSpinner = nullptr;
}

SelectorResolver::MenuItemHandler HVRCheckAllianceInfoDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// The quoted names are the ones the layout uses, odd spelling included; changing one here alone
// would leave its button without a handler. A name that matches none gets the empty handler.
SelectorResolver::ControlHandler HVRCheckAllianceInfoDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                         const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("joinAlliacne", joinAlliacne);
    HVR_BIND_CONTROL_SELECTOR("applyAlliacne", applyAlliacne);
    HVR_BIND_CONTROL_SELECTOR("revokeAlliacne", revokeAlliacne);
    HVR_BIND_CONTROL_SELECTOR("onMailClick", onMailClick);
    HVR_BIND_CONTROL_SELECTOR("onMemberClick", onMemberClick);
    HVR_BIND_CONTROL_SELECTOR("onCommentClick", onCommentClick);
    return {};
}

// Called while CCBLoadFile builds the layout inside initWith, which is why the widgets can be used
// right after it. Each entry ties a layout name to a member and its node type; a name not listed
// returns false.
bool HVRCheckAllianceInfoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_nameTxt", Label*, m_nameTxt);
    HVR_BIND_MEMBER("m_leaderTxt", Label*, m_leaderTxt);
    HVR_BIND_MEMBER("m_membersTxt", HVRLabel*, m_membersTxt);
    HVR_BIND_MEMBER("m_powerTxt", HVRLabel*, m_powerTxt);
    HVR_BIND_MEMBER("m_language", HVRLabel*, m_language);
    HVR_BIND_MEMBER("m_announceTxt", Label*, m_announceTxt);
    HVR_BIND_MEMBER("m_announceNode", Node*, m_announceNode);
    HVR_BIND_MEMBER("m_textNode", Node*, m_textNode);
    HVR_BIND_MEMBER("m_allianceIcon", Node*, m_allianceIcon);
    HVR_BIND_MEMBER("m_funList", Node*, m_funList);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_joinAlliance", ControlButton*, m_joinAlliance);
    HVR_BIND_MEMBER("m_applyBtn", ControlButton*, m_applyBtn);
    HVR_BIND_MEMBER("m_rovkeBtn", ControlButton*, m_rovkeBtn);
    HVR_BIND_MEMBER("m_btnMail", ControlButton*, m_btnMail);
    HVR_BIND_MEMBER("m_btnMember", ControlButton*, m_btnMember);
    HVR_BIND_MEMBER("m_btnComment", ControlButton*, m_btnComment);
    return false;
}
