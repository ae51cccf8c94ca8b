/*
 * Loads a titled box from its layout and lets the owner fit it to its content after creation.
 * CCBLoadFile fills the members through onAssignCCBMemberVariable while it runs, so they are
 * usable only after that call in initWithTitle. A part the layout lacks stays null, and each
 * method checks for that.
 */
#include "view/dialog/mail/BattleReportResNode.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"

using namespace engine;

BattleReportResNode* BattleReportResNode::create(const std::string& title) {
    auto* node = new (std::nothrow) BattleReportResNode();
    if (!node) return nullptr;
    return autoreleasedOrNull(node, node->initWithTitle(title));
}

bool BattleReportResNode::initWithTitle(const std::string& title) {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    m_titleText = title;
    if (m_title) m_title->setString(title);
    // The body text starts hidden and appears only through setM_textNeiRong.
    if (m_textNeiRong) m_textNeiRong->setVisible(false);
    return true;
}

float BattleReportResNode::getBgCellHeight() const { return m_bg ? m_bg->getContentSize().height : 0; }

void BattleReportResNode::setBgHeight(float height) {
    if (!m_bg) return;
    // Growth is measured from the current height: 200 raised to 260 moves the title parts up by
    // 60, and a second call with 260 does nothing. Smaller heights are ignored. The node's own
    // content size keeps the layout's value.
    const float growth = height - m_bg->getContentSize().height;
    if (growth <= 0) return;
    m_bg->setContentSize(Size(m_bg->getContentSize().width, height));
    for (Node* node : {static_cast<Node*>(m_titleBG.get()), static_cast<Node*>(m_title.get()),
                       static_cast<Node*>(m_title1.get()), static_cast<Node*>(m_title2.get())})
        if (node) node->setPositionY(node->getPositionY() + growth);
}

void BattleReportResNode::setM_textNeiRong(bool show, const std::string& text) {
    if (!m_textNeiRong) return;
    // The text is replaced even when show is false, so an earlier text is not kept for a later
    // show.
    m_textNeiRong->setVisible(show);
    m_textNeiRong->setString(text);
}

bool BattleReportResNode::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_titleBG", Node*, m_titleBG);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_title1", HVRLabel*, m_title1);
    HVR_BIND_MEMBER("m_title2", HVRLabel*, m_title2);
    HVR_BIND_MEMBER("m_textNeiRong", HVRLabel*, m_textNeiRong);
    HVR_BIND_MEMBER("m_head", Node*, m_head);
    return false;
}
