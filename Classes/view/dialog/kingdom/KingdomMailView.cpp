/*
 * Builds a mail composer from a layout: it stretches the background, places a text and a
 * multi-line field, and shows a header picture with two lines. initWith loads the layout before
 * anything else because that fills the node members; the steps after it test their member for
 * null, so a layout may lack some of them. While the view is on stage it listens for two
 * notifications, one refreshing the send button as the text changes, the other closing the view.
 * The send handler only copies the field's text to m_readText.
 */
#include "view/dialog/kingdom/KingdomMailView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWidgetNotifications.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {
// The same index has to be used for loading in initWith and for releasing in the destructor.
constexpr int kHeaderSheet = 307;
}  // namespace

KingdomMailView* KingdomMailView::create(const std::string& picture, const std::string& allianceLine,
                                         const std::string& playerLine) {
    auto* view = new KingdomMailView();
    return autoreleasedOrNull(view, view->initWith(picture, allianceLine, playerLine));
}

KingdomMailView::KingdomMailView() = default;

KingdomMailView::~KingdomMailView() {
    // The flag ties the release to a load that took place. initWith can fail before that step, or
    // the layout can lack m_iconNode, and a release would then be one too many.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kHeaderSheet, false);
}

bool KingdomMailView::initWith(const std::string& picture, const std::string& allianceLine,
                               const std::string& playerLine) {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_buildBG) {
        // The height has to be read before changeBGHeight alters it, as the difference drives the
        // two moves below.
        const float before = m_buildBG->getContentSize().height;
        changeBGHeight(m_buildBG.get());
        // The growth is cut to whole points. From 700 to 850.6 the difference is 150.6 and grow is
        // 150, so the lower node moves down by 150 and m_bg becomes 150 taller.
        const float grow = static_cast<float>(static_cast<int>(m_buildBG->getContentSize().height - before));
        if (m_downNode) m_downNode->setPositionY(m_downNode->getPositionY() - grow);
        if (m_bg) m_bg->setContentSize(Size(m_bg->getContentSize().width, m_bg->getContentSize().height + grow));
    }
    float y = 0;
    if (m_contentText) {
        m_contentText->setString(H::text("105504"));
        // Puts the text 50 points below the king's node. With that node at -20 and 130 high, y is
        // -200, and the field further down starts at -350. Without the node, or without the text,
        // y stays 0.
        if (m_kingNode) y = m_kingNode->getPositionY() - m_kingNode->getContentSize().height - 50;
        m_contentText->setPositionY(y);
    }
    m_input = HVRInputFieldMultiLine::create(Size(475, 200), "UI_Alliance_TextBox.png", 24);
    if (m_input) {
        m_input->setMaxChars(kMaxChars);
        m_input->setLineNumber(5);
        m_input->setFontColor(Color3B(63, 44, 27));
        // Anchored at its top centre, so the position fixes the upper edge and the 200 points of
        // height extend downwards.
        m_input->setAnchorPoint(Vec2(0.5f, 1));
        m_input->setPosition(Vec2(0, y - 150));
        if (m_contentContainer) m_contentContainer->addChild(m_input.get());
    }
    if (m_listNode && m_bg) {
        m_listNode->setAnchorPoint(Vec2(0.5f, 1));
        m_listNode->setPositionY(m_bg->getPositionY());
    }
    if (m_iconNode) {
        m_iconNode->removeAllChildren();
        // The sheet is loaded before the sprite is created, since the picture is looked up among
        // the loaded frames. The flag is set even if no such picture is found, because the load
        // still has to be undone.
        HVRLoadSprite::doResourceByCommonIndex(kHeaderSheet, true);
        m_sheetLoaded = true;
        if (Sprite* header = HVRLoadSprite::createSprite(picture)) m_iconNode->addChild(header);
    }
    if (m_allianceTxt) m_allianceTxt->setString(allianceLine);
    if (m_playerTxt) m_playerTxt->setString(playerLine);
    // No request delivers the king's text to the kingdom.
    if (m_sendBtn) m_sendBtn->setVisible(false);
    // The field is new and empty here, so this starts the button disabled and the icon grey.
    // Visibility is not touched by the refresh.
    refreshSendButton();
    return true;
}

void KingdomMailView::refreshSendButton() {
    // Only an empty string counts as unfilled; a text of blanks alone passes.
    const bool filled = m_input && !m_input->getText().empty();
    if (m_sendBtn) m_sendBtn->setEnabled(filled);
    if (m_sprMailIcon) m_sprMailIcon->setColor(filled ? Color3B::WHITE : Color3B(90, 85, 81));
}

void KingdomMailView::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &KingdomMailView::onMailSent, notice::kMailSendSuccess);
    centre->addObserver(this, &KingdomMailView::onTextChange, notice::kInputTextEvent);
    setTitleName(H::text("101205"));
    // Skipped on the first entry, which only sets m_entered. The field's delegate is added when
    // the view comes back on stage after an exit.
    if (m_entered && m_input) m_input->addTargetedDelegate();
    m_entered = true;
}

void KingdomMailView::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // Each observer added in onEnter is removed here; otherwise the centre would go on calling a
    // view that has left the stage, and a second entry would register it twice.
    centre->removeObserver(this, notice::kMailSendSuccess);
    centre->removeObserver(this, notice::kInputTextEvent);
    HVRBaseDialog::onExit();
}

void KingdomMailView::onTextChange(Ref*) { refreshSendButton(); }

// Can borrow the close handler with a null sender because that handler ignores both of its
// arguments.
void KingdomMailView::onMailSent(Ref*) { onCloseClick(nullptr, Control::EventType::TOUCH_UP_INSIDE); }

void KingdomMailView::onCloseClick(Ref*, Control::EventType) { HVRDialogController::getInstance()->goBackDialog(this); }

void KingdomMailView::onSendClick(Ref*, Control::EventType) { m_readText = m_input ? m_input->getText() : ""; }

bool KingdomMailView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // Each node is matched by its layout name. A name that is not listed falls through to false,
    // which tells the loader that this view did not take it.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_sendBtn", ControlButton*, m_sendBtn);
    HVR_BIND_MEMBER("m_closeBtn", ControlButton*, m_closeBtn);
    HVR_BIND_MEMBER("m_contentContainer", Node*, m_contentContainer);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_contentText", HVRLabel*, m_contentText);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_sprMailIcon", Sprite*, m_sprMailIcon);
    HVR_BIND_MEMBER("m_sprDownBorder", Scale9Sprite*, m_sprDownBorder);
    HVR_BIND_MEMBER("m_kingNode", Node*, m_kingNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_allianceTxt", HVRLabel*, m_allianceTxt);
    HVR_BIND_MEMBER("m_playerTxt", HVRLabel*, m_playerTxt);
    return false;
}

SelectorResolver::ControlHandler KingdomMailView::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCloseClick", onCloseClick);
    HVR_BIND_CONTROL_SELECTOR("onSendClick", onSendClick);
    return {};
}
