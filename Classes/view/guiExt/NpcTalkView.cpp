/*
 * Shows a guide's speech as a dialog and closes it at the end of a touch. init loads the layout
 * and puts the parts at their starting state, with the guide transparent and the text shifted
 * aside; onEnter then runs the two actions that bring them to their final state. The two halves
 * depend on each other through kTextSlide.
 */
#include "view/guiExt/NpcTalkView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"

using namespace engine;

NpcTalkView* NpcTalkView::create(const std::string& text) {
    auto* view = new (std::nothrow) NpcTalkView();
    if (!view) return nullptr;
    view->m_text = text;
    return autoreleasedOrNull(view, view->init(text));
}

bool NpcTalkView::init(const std::string& text) {
    if (!HVRBaseDialog::init()) return false;
    m_text = text;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    if (m_womanSp) {
        // Force 1 gets the first picture, any other value the second.
        HVRLoadSprite::setTexture(m_womanSp.get(), HVRGlobalData::shared()->playerForce() == 1 ? "guide_woman_1.png"
                                                                                             : "guide_woman_2.png");
        // Starts invisible because onEnter fades it in.
        m_womanSp->setOpacity(0);
    }
    setContentSize(root->getContentSize());
    // Takes off exactly what onEnter's MoveBy adds: a text node laid out at x 320 starts at -180
    // and ends at 320 again.
    if (m_txtNode) m_txtNode->setPositionX(m_txtNode->getPositionX() - kTextSlide);
    refreshWord();
    return true;
}

void NpcTalkView::refreshWord() {
    // The drop is relative to the present position, so each call lowers the node by another 300.
    if (m_mainNode) m_mainNode->setPositionY(m_mainNode->getPositionY() - kMainDrop);
    if (m_contentText) m_contentText->setString(m_text);
}

void NpcTalkView::onCloseClick(Ref*, Control::EventType) { HVRDialogController::getInstance()->removeDialog(this, true); }

void NpcTalkView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    if (m_womanSp) m_womanSp->runAction(FadeIn::create(kEnterSeconds));
    if (m_txtNode) m_txtNode->runAction(MoveBy::create(kEnterSeconds, Vec2(kTextSlide, 0)));
}

void NpcTalkView::onExit() {
    // Undoes onEnter in reverse order: touches stop before the base leaves the scene.
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claiming the touch is what lets onTouchEnded receive its end and close the dialog.
bool NpcTalkView::onTouchBegan(Touch*, Event*) { return true; }

void NpcTalkView::onTouchEnded(Touch*, Event*) { onCloseClick(); }

bool NpcTalkView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_contentText", HVRLabel*, m_contentText);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_txtNode", Node*, m_txtNode);
    HVR_BIND_MEMBER("m_nextNode", Node*, m_nextNode);
    HVR_BIND_MEMBER("m_womanSp", Sprite*, m_womanSp);
    return false;
}

// The layout's controls and menu items get empty handlers; closing goes through the touch methods
// instead.
SelectorResolver::ControlHandler NpcTalkView::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::MenuItemHandler NpcTalkView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }
