/*
 * Shows one alliance as a row of a list and carries the player's taps on it to pages and server
 * commands. Creation loads the layout, which hands its nodes and button handlers to the row
 * through the two resolver methods at the end, and then paints the alliance record. One paint
 * method serves every state, so it runs at creation, on each entry to the stage and after a
 * successful apply or revoke. The button handlers only send a command; what follows an answer
 * happens in the matching success callback.
 */
#include "view/dialog/alliance/JoinAlliaceCell.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "command/AllianceMembershipCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRAllianceInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceFlagParNode.h"
#include "view/dialog/alliance/HVRAllianceJoinSteps.h"
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// The limit itself is refused: 29 points of vertical travel still count as a tap, 30 do not.
// Sideways travel is not measured.
constexpr float kTapSlack = 30;  ///< points a tap may travel up or down
constexpr int kFlagSheet = 205;

void setShownAndEnabled(ControlButton* button, bool on) {
    if (!button) return;
    button->setVisible(on);
    button->setEnabled(on);
}

}  // namespace

JoinAlliaceCell* JoinAlliaceCell::create(HVRAllianceInfo* alliance, Node* listNode) {
    auto* cell = new (std::nothrow) JoinAlliaceCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(alliance, listNode));
}

JoinAlliaceCell::~JoinAlliaceCell() = default;

bool JoinAlliaceCell::initWith(HVRAllianceInfo* alliance, Node* listNode) {
    if (!CCTableViewTouchIFCell::init()) return false;
    m_listNode = listNode;
    // Loading calls back into this object to fill the bound members, so none of them can be used
    // earlier. A failed load does not fail the row: the members stay null, which is why each use
    // tests them first.
    if (Node* root = CCBLoadFile(kLayout, this, this)) {
        root->setTag(kRowTag);
        setContentSize(root->getContentSize());
    }
    // The layout's label serves only as a template: the new system font label copies its size,
    // colour, anchor and position and joins the same parent. The alliance's name is written to the
    // copy.
    if (m_nameTxt) {
        m_nameLabel = Label::createWithSystemFont("", "", m_nameTxt->getSystemFontSize());
        m_nameLabel->setColor(m_nameTxt->getColor());
        m_nameLabel->setAnchorPoint(m_nameTxt->getAnchorPoint());
        m_nameLabel->setPosition(m_nameTxt->getPosition());
        if (Node* parent = m_nameTxt->getParent()) parent->addChild(m_nameLabel.get());
    }
    m_moreLabel = HVRLabel::create(text("115189"), 26);
    if (m_moreLabel) {
        m_moreLabel->setColor(Color3B(0, 203, 36));
        m_moreLabel->setPosition(Vec2(305, 0));
        addChild(m_moreLabel.get(), 0, kMoreTag);
    }
    if (m_btnJoin) setButtonTitle(m_btnJoin.get(), text("115020").c_str());
    if (m_applyBtn) setButtonTitle(m_applyBtn.get(), text("115019").c_str());
    if (bntRevoke) setButtonTitle(bntRevoke.get(), text("115021").c_str());
    if (m_appTxt) m_appTxt->setString(text("115056"));
    // Comes last because it writes to the name label made above as well as to the bound nodes.
    updateAllianceInfo(alliance);
    return true;
}

void JoinAlliaceCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
    // Repaints from the record, so changes made to it while the row was off the stage show up on
    // return.
    updateAllianceInfo(m_alliance);
}

void JoinAlliaceCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// Can be called repeatedly with the same record. Null is stored too: the tap and button handlers
// then do nothing, but the texts already shown stay as they are.
void JoinAlliaceCell::updateAllianceInfo(HVRAllianceInfo* alliance) {
    m_alliance = alliance;
    if (!alliance) return;
    // Other players' texts go on plain labels.
    if (m_nameLabel) m_nameLabel->setString("(" + alliance->abbr + ") " + alliance->name);
    if (m_leaderTxt) m_leaderTxt->setString(HVRRecordHelpers::text("115015", {alliance->leaderName}));
    if (m_allianceNumTxt)
        m_allianceNumTxt->setString(std::to_string(alliance->curMember) + "/" + std::to_string(alliance->maxMember));
    if (m_forceTxt) m_forceTxt->setString(CC_CMDITOA(alliance->fightpower));
    if (m_allianceIcon) {
        // Without this, every repaint would stack another flag on the old one.
        m_allianceIcon->removeAllChildren();
        HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, kFlagSheet);
        if (auto* flag = HVRAllianceFlagParNode::create(alliance->getAllianceIcon())) {
            const float width = flag->getContentSize().width;
            // Scales the flag evenly to kFlagWidth: one twice that wide gets 0.5. The test avoids
            // dividing by zero for a flag without a size.
            if (width > 0) flag->setScale(kFlagWidth / width);
            m_allianceIcon->addChild(flag, 0, kFlagTag);
        }
    }
    // The record's language is itself a text key; an empty one falls back to a fixed text.
    if (m_language) m_language->setString(alliance->language.empty() ? text("115600") : text(alliance->language));
    // Starts from the state without an application, so nothing from an earlier paint survives; the
    // branch below then swaps the language for the application node.
    if (m_appNode) m_appNode->setVisible(false);
    for (ControlButton* button : {bntRevoke.get(), m_btnJoin.get(), m_applyBtn.get()}) setShownAndEnabled(button, false);
    if (m_language) m_language->setVisible(true);
    if (alliance->applied) {
        if (m_appNode) m_appNode->setVisible(true);
        if (m_language) m_language->setVisible(false);
    }
}

// A row can reach beyond the visible list while scrolling, so touches outside the list node are
// declined here. The start point is kept to measure the travel when the touch ends.
bool JoinAlliaceCell::onTouchBegan(Touch* touch, Event*) {
    if (!m_listNode || !isTouchInside(m_listNode, touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

// Opens the alliance's page only if the touch ends inside both the list and the click node and was
// not a scroll. From y 400 to 425 is a tap; from 400 to 440 is not.
void JoinAlliaceCell::onTouchEnded(Touch* touch, Event*) {
    if (!m_alliance || !m_listNode || !isTouchInside(m_listNode, touch)) return;
    if (!m_clickNode || !isTouchInside(m_clickNode.get(), touch)) return;
    if (std::fabs(touch->getLocation().y - m_touchStart.y) >= kTapSlack) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    if (auto* page = HVRCheckAllianceInfoDlg::create(*m_alliance))
        HVRDialogController::getInstance()->addDialogInView(page, true);
}

void JoinAlliaceCell::onViewClick(Ref*, Control::EventType) {
    if (m_alliance) alliancejoin::openHomePage(m_alliance);
}

// Sends the same command as onApplyClick; only the success callback differs. The callback has to
// be set before sending, as the command is not touched again afterwards.
void JoinAlliaceCell::onJoinClick(Ref*, Control::EventType) {
    if (!m_alliance) return;
    auto* command = new ApplyAllianceCommand(m_alliance->uid);
    command->setSuccessCallback(CallFuncO::create(this, &JoinAlliaceCell::onJoined, nullptr));
    command->sendAndRelease();
}

void JoinAlliaceCell::onJoined(Ref*) {
    HVRCommonUtils::addGAEvent("join", "alliance", 1, "");
    // The name comes from the player's own alliance record, not from this row's. The lambda
    // captures nothing, so it does not depend on the row still existing when the player confirms.
    HVRYesNoDlg::showVariableTitle(
        HVRRecordHelpers::textFromOne("115024", {HVRGlobalData::shared()->playerInfo.allianceInfo.name}),
        [] {
            // Clears the dialogs before opening the home page, so that the removal cannot affect
            // what is opened next.
            HVRDialogController::getInstance()->removeAllDialog();
            alliancejoin::openHomePage();
        },
        text("confirm"));
}

void JoinAlliaceCell::onApplyClick(Ref*, Control::EventType) {
    if (!m_alliance) return;
    auto* command = new ApplyAllianceCommand(m_alliance->uid);
    command->setSuccessCallback(CallFuncO::create(this, &JoinAlliaceCell::onApplied, nullptr));
    command->sendAndRelease();
}

void JoinAlliaceCell::onApplied(Ref*) {
    updateAllianceInfo(m_alliance);
    HVRYesNoDlg::showVariableTitle(
        HVRRecordHelpers::textFromOne("115023", {HVRGlobalData::shared()->playerInfo.allianceInfo.name}), nullptr,
        text("115022"));
}

// Leaves the record alone until the server agrees, so a refused request does not change the row.
void JoinAlliaceCell::onRevokeClick(Ref*, Control::EventType) {
    if (!m_alliance) return;
    auto* command = new CancelAllianceApplyCommand(m_alliance->uid);
    command->setSuccessCallback(CallFuncO::create(this, &JoinAlliaceCell::onRevoked, nullptr));
    command->sendAndRelease();
}

void JoinAlliaceCell::onRevoked(Ref*) {
    // The record is tested again because it may have been set to null between the request and its
    // answer.
    if (!m_alliance) return;
    // Must precede the repaint, which reads this flag to choose between the application node and
    // the language.
    m_alliance->applied = false;
    updateAllianceInfo(m_alliance);
}

SelectorResolver::MenuItemHandler JoinAlliaceCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// The strings have to match the handler names in the layout; an unknown name gets an empty
// handler.
SelectorResolver::ControlHandler JoinAlliaceCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onViewClick", onViewClick);
    HVR_BIND_CONTROL_SELECTOR("onJoinClick", onJoinClick);
    HVR_BIND_CONTROL_SELECTOR("onApplyClick", onApplyClick);
    HVR_BIND_CONTROL_SELECTOR("onRevokeClick", onRevokeClick);
    return {};
}

// Runs during the layout load for its named nodes. The strings are the layout's own names,
// spelling included, as with "bntRevoke"; changing one here alone would leave its member null and
// its part of the row silently unpainted.
bool JoinAlliaceCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameTxt", Label*, m_nameTxt);
    HVR_BIND_MEMBER("m_leaderTxt", Label*, m_leaderTxt);
    HVR_BIND_MEMBER("m_allianceNumTxt", Label*, m_allianceNumTxt);
    HVR_BIND_MEMBER("m_forceTxt", Label*, m_forceTxt);
    HVR_BIND_MEMBER("m_appTxt", Label*, m_appTxt);
    HVR_BIND_MEMBER("m_btnView", Node*, m_btnView);
    HVR_BIND_MEMBER("m_btnJoin", ControlButton*, m_btnJoin);
    HVR_BIND_MEMBER("m_applyBtn", ControlButton*, m_applyBtn);
    HVR_BIND_MEMBER("bntRevoke", ControlButton*, bntRevoke);
    HVR_BIND_MEMBER("m_joinAlliance", ControlButton*, m_joinAlliance);
    HVR_BIND_MEMBER("m_appNode", Node*, m_appNode);
    HVR_BIND_MEMBER("m_allianceIcon", Node*, m_allianceIcon);
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    HVR_BIND_MEMBER("m_language", Label*, m_language);
    return false;
}
