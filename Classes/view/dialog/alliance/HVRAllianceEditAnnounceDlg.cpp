/*
 * Shows an announcement and, when opened as editable, lets it be rewritten and sent. The input
 * field starts empty over the label; the first tap on the text area fills it from the global
 * alliance data and clears the label. Saving sends the field's text only if it was tapped into and
 * changed, and the success reply writes the sent text back to the global data before listeners are
 * told.
 */
#include "view/dialog/alliance/HVRAllianceEditAnnounceDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AllianceMembershipCommands.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

HVRAllianceEditAnnounceDlg::HVRAllianceEditAnnounceDlg()
    : m_touch(this, true, [this](EventListenerTouchOneByOne* listener) {
          // Accepts each touch wherever it starts, because a one-by-one listener hears the end
          // only of touches it accepted; onTapEnded then decides by position.
          listener->onTouchBegan = [](Touch*, Event*) { return true; };
          listener->onTouchEnded = [this](Touch* touch, Event*) { onTapEnded(touch); };
      }) {}

HVRAllianceEditAnnounceDlg::~HVRAllianceEditAnnounceDlg() = default;

HVRAllianceEditAnnounceDlg* HVRAllianceEditAnnounceDlg::create(const std::string& shownText, bool editable) {
    auto* dialog = new HVRAllianceEditAnnounceDlg();
    // Both values are set before initDialog, which reads them to fill the label and to decide
    // whether an input field is made.
    dialog->m_shownText = shownText;
    dialog->m_editable = editable;
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

bool HVRAllianceEditAnnounceDlg::initDialog() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, 7);  // not given back
    HVRLoadSprite::doResourceByCommonIndex(305, true);
    Node* root = CCBLoadFile(kLayout, this, this);
    HVRLoadSprite::doResourceByCommonIndex(305, false);
    if (!root) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (m_announceTxt) m_announceTxt->setString(m_shownText);
    if (m_btnSave) {
        m_btnSave->setVisible(m_editable);
        m_btnSave->setTitleForState(text("115035"), Control::State::NORMAL);
    }
    if (m_btnEdit) m_btnEdit->setTitleForState(text("115020"), Control::State::NORMAL);
    if (m_allianceTxt) m_allianceTxt->setString(text("115033"));
    // A read-only dialog gets no field, so m_input stays null and the tap and save handlers have
    // to test it.
    if (m_editable) {
        m_input = HVRInputFieldMultiLine::create(Size(560, 230), "UI_chat_text2.png", 24);
        if (m_input) {
            m_input->setMaxChars(kMaxChars);
            m_input->setLineNumber(kMaxLines);
            m_input->setFontColor(Color3B::WHITE);
            m_input->setPosition(Vec2::ZERO);
            if (m_textNode) m_textNode->addChild(m_input.get());
            m_input->setEnabled(true);
        }
    }
    m_untouched = true;
    return true;
}

void HVRAllianceEditAnnounceDlg::onEnter() {
    HVRBaseDialog::onEnter();
    m_touch.setEnabled(true);
}

void HVRAllianceEditAnnounceDlg::onExit() {
    m_touch.setEnabled(false);
    // Posted on each exit, whether the text was saved, left alone or discarded.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAlertAllianceViewClose);
    HVRBaseDialog::onExit();
}

void HVRAllianceEditAnnounceDlg::onTapEnded(Touch* touch) {
    // m_untouched lets this run once, so a later tap in the area can't overwrite what was typed.
    // The text comes from the global data, which may differ from m_shownText.
    if (m_textNode && m_editable && m_untouched && m_input && isTouchInside(m_textNode.get(), touch)) {
        m_input->setText(HVRGlobalData::shared()->playerInfo.allianceInfo.announce);
        if (m_announceTxt) m_announceTxt->setString("");
        m_untouched = false;
    }
    if (m_bg && !isTouchInside(m_bg.get(), touch)) closeSelf();
}

void HVRAllianceEditAnnounceDlg::onSaveClick(Ref*, Control::EventType) {
    if (!m_editable || !m_input) return;
    const std::string typed = m_input->getText();
    // Before the first tap the field is empty, and without the m_untouched test a save would send
    // that emptiness over the stored text. With "Hi" stored, leaving "Hi" just closes, while "Hi
    // all" or a field emptied by hand is sent.
    if (m_untouched || typed == HVRGlobalData::shared()->playerInfo.allianceInfo.announce) {
        closeSelf();
        return;
    }
    auto* command = new ChangeAllianceAttributesCommand();
    command->putParam("announce", String::create(typed));
    // An outside tap can close the dialog while the reply is pending, so the callbacks are made
    // through m_alive.
    command->setSuccessCallback(m_alive.callback(&HVRAllianceEditAnnounceDlg::success));
    command->setFailCallback(m_alive.callback(&HVRAllianceEditAnnounceDlg::failure));
    command->sendAndRelease();
    m_sentText = typed;
    // Stays off until the reply, so m_sentText belongs to the one request under way.
    if (m_btnSave) m_btnSave->setEnabled(false);
}

void HVRAllianceEditAnnounceDlg::success(Ref*) {
    // The text sent, not what the box holds by now.
    HVRGlobalData::shared()->playerInfo.allianceInfo.announce = m_sentText;
    // Comes after the store, so a listener reading the global data finds the new text.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kChangeAllianceAnnounce);
    closeSelf();
    HVRCommonUtils::flyHint("", "", text("115205"), 0, 3.0f);
}

void HVRAllianceEditAnnounceDlg::failure(Ref*) {
    if (m_btnSave) m_btnSave->setEnabled(true);
}

SelectorResolver::MenuItemHandler HVRAllianceEditAnnounceDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceEditAnnounceDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                           const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onSaveClick", onSaveClick);
    return {};
}

// Names not listed end in false, and a member the layout doesn't supply stays null, hence the null
// tests before each use.
bool HVRAllianceEditAnnounceDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btnEdit", ControlButton*, m_btnEdit);
    HVR_BIND_MEMBER("m_btnSave", ControlButton*, m_btnSave);
    HVR_BIND_MEMBER("m_textNode", Node*, m_textNode);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_announceTxt", HVRLabel*, m_announceTxt);
    HVR_BIND_MEMBER("m_allianceTxt", HVRLabel*, m_allianceTxt);
    return false;
}
