/*
 * Shows a timed alliance event in one of three states, a countdown, the running view or the end,
 * and sends the player on to rally, look at rallies or join an alliance. init loads the sprite
 * sheets and the layout, then scheduleHandle picks the state once a second from the world clock
 * and the event's window. A rally request puts a spinner on its button, which goes with the reply
 * or when the panel leaves the stage. cleanup cancels an open request and gives the sheets back.
 */
#include "view/dialog/alliance/HVRAllianceActBossDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "command/KingdomCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kBossSheets[] = {206, 500};
constexpr int kBossSpinnerOpacity = 64;

// Shared by the ended view and the hint in onJijie, so both say the same.
std::string overText() { return text("133048", {text("137492")}); }
void showNode(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

// The event is kept as a plain pointer and read on each tick and rally press, so it must outlive
// them. Null is allowed and reads as a window from 0 to 0.
HVRAllianceActBossDlg::HVRAllianceActBossDlg(HVRActivityEventObj* event) : m_event(event) {}

HVRAllianceActBossDlg* HVRAllianceActBossDlg::create(HVRActivityEventObj* event) {
    auto* panel = new (std::nothrow) HVRAllianceActBossDlg(event);
    if (!panel) return nullptr;
    return autoreleasedOrNull(panel, panel->init());
}

HVRAllianceActBossDlg::~HVRAllianceActBossDlg() = default;

bool HVRAllianceActBossDlg::init() {
    if (!Node::init()) return false;
    for (int sheet : kBossSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    // Loading fills the members through onAssignCCBMemberVariable, so the texts can only follow
    // it. A part the layout lacks stays null, hence the tests.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_titleTxt) m_titleTxt->setString(text("137444"));
    if (m_btnLookLabel) m_btnLookLabel->setString(text("137462"));
    if (m_btnBattleLabel) m_btnBattleLabel->setString(text("137447"));
    if (m_btnAddAlliance) setButtonTitle(m_btnAddAlliance.get(), text("137448").c_str());
    if (m_startTip) m_startTip->setString(text("137443"));
    showNode(m_readyNode.get(), false);
    showNode(m_startNode.get(), false);
    unschedule("boss-tick");
    schedule([this](float dt) { scheduleHandle(dt); }, 1.0f, "boss-tick");
    // The scheduled tick first comes a second later; this call picks the first view at once, as
    // both nodes were just hidden.
    scheduleHandle(0);
    return true;
}

void HVRAllianceActBossDlg::onExit() {
    dropSpinner();
    unschedule("boss-tick");
    Node::onExit();
}

void HVRAllianceActBossDlg::cleanup() {
    HVRNetController::shared()->cancelForTarget(this);
    // The sheets go with the panel: each panel made holds them once.
    if (m_sheetsLoaded) {
        for (int sheet : kBossSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        m_sheetsLoaded = false;
    }
    Node::cleanup();
}

void HVRAllianceActBossDlg::dropSpinner() {
    if (!m_spinner) return;
    m_spinner->removeFromParent();
    m_spinner = nullptr;
}

void HVRAllianceActBossDlg::scheduleHandle(float) {
    const int now = HVRGlobalData::shared()->getWorldTime();
    const int start = m_event ? m_event->startTime : 0;
    const int end = m_event ? m_event->endTime : 0;
    // Both limits belong to the running view: with a window of 1000 to 2000, 999 waits with one
    // second left, 1000 and 2000 run, and 2001 is over. With a null event a positive clock is past
    // the end at once.
    if (now < start) {
        m_view = View::Waiting;
        showNode(m_readyNode.get(), true);
        showNode(m_startNode.get(), false);
        if (m_readyTime) m_readyTime->setString(text("137445", {text("137492"), CC_SECTOA(start - now)}));
        return;
    }
    m_view = View::Running;
    showNode(m_readyNode.get(), false);
    showNode(m_startNode.get(), true);
    // Asked anew on each tick, so a player who joins an alliance while the panel ticks gets the
    // member buttons within a second.
    const bool member = HVRGlobalData::shared()->playerInfo.isInAlliance();
    showNode(m_btnAddAlliance.get(), !member);
    for (Node* node : {static_cast<Node*>(m_btnBattle.get()), static_cast<Node*>(m_btnLook.get()),
                       static_cast<Node*>(m_battleSpr.get()), static_cast<Node*>(m_lookSpr.get()),
                       static_cast<Node*>(m_btnBattleLabel.get()), static_cast<Node*>(m_btnLookLabel.get())})
        showNode(node, member);
    // Over is laid on top of Running in the same call; the countdown's node and label serve again,
    // now with the end text.
    if (now > end) {
        m_view = View::Over;
        showNode(m_readyNode.get(), true);
        showNode(m_startNode.get(), false);
        if (m_readyTime) m_readyTime->setString(overText());
    }
}

void HVRAllianceActBossDlg::onJijie(Ref*, Control::EventType) {
    // The view can lag the clock by up to a second, so the button may still show after the end;
    // the press repeats the tick's test.
    if (!m_event || HVRGlobalData::shared()->getWorldTime() > m_event->endTime) {
        HVRCommonUtils::flyHint("", "", overText(), 2, 3.0f);
        return;
    }
    // m_spinner can hold only one spinner, so an earlier one is taken off before the next replaces
    // it.
    dropSpinner();
    if (m_btnBattle) m_spinner = HVRGameController::getInstance()->showWaitInterface(m_btnBattle.get(), kBossSpinnerOpacity);
    auto* command = new GetACTBossCommand();
    command->setCallback(CallFuncO::create(this, &HVRAllianceActBossDlg::onBossReply, nullptr));
    // The command is given up here: its callback has to be set before, and it is not touched
    // afterwards.
    command->sendAndRelease();
}

void HVRAllianceActBossDlg::onBossReply(Ref*) { dropSpinner(); }

void HVRAllianceActBossDlg::onLookTroops(Ref*, Control::EventType) {
    if (HVRAllianceWarDlg* war = HVRAllianceWarDlg::create(0))
        HVRDialogController::getInstance()->addDialogInView(war, true, false, false);
}

void HVRAllianceActBossDlg::onAddAlliance(Ref*, Control::EventType) {
    if (HVRJoinAllianceDlg* join = HVRJoinAllianceDlg::create(11))
        HVRDialogController::getInstance()->addDialogInView(join, true, false, false);
}

SelectorResolver::ControlHandler HVRAllianceActBossDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAddAlliance", onAddAlliance);
    HVR_BIND_CONTROL_SELECTOR("onJijie", onJijie);
    HVR_BIND_CONTROL_SELECTOR("onLookTroops", onLookTroops);
    return {};
}

bool HVRAllianceActBossDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_readyNode", Node*, m_readyNode);
    HVR_BIND_MEMBER("m_readyTime", HVRLabel*, m_readyTime);
    HVR_BIND_MEMBER("m_readyTip", HVRLabel*, m_readyTip);
    HVR_BIND_MEMBER("m_startNode", Node*, m_startNode);
    HVR_BIND_MEMBER("m_btnLook", ControlButton*, m_btnLook);
    HVR_BIND_MEMBER("m_btnBattle", ControlButton*, m_btnBattle);
    HVR_BIND_MEMBER("m_btnAddAlliance", ControlButton*, m_btnAddAlliance);
    HVR_BIND_MEMBER("m_startTxt", HVRLabel*, m_startTxt);
    HVR_BIND_MEMBER("m_startTip", HVRLabel*, m_startTip);
    HVR_BIND_MEMBER("m_loadingNode", Node*, m_loadingNode);
    HVR_BIND_MEMBER("m_battleSpr", Sprite*, m_battleSpr);
    HVR_BIND_MEMBER("m_lookSpr", Sprite*, m_lookSpr);
    HVR_BIND_MEMBER("m_btnLookLabel", HVRLabel*, m_btnLookLabel);
    HVR_BIND_MEMBER("m_btnBattleLabel", HVRLabel*, m_btnBattleLabel);
    return false;
}
