/*
 * Loads the frame of a section and makes room in it for the rows, by raising both the background's
 * height and the main node by the caller's extra height.
 */
#include "view/dialog/mail/ExploreRewardCell0.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"

using namespace engine;

ExploreRewardCell0* ExploreRewardCell0::create(const std::string& title, float extraHeight) {
    auto* cell = new (std::nothrow) ExploreRewardCell0();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(title, extraHeight));
}

bool ExploreRewardCell0::initWith(const std::string& title, float extraHeight) {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setLabelText(m_titleTTF.get(), title);
    if (m_listBG) {
        const Size size = m_listBG->getPreferredSize();
        // With an extra height of 100, a background 200 high becomes 300; the width stays.
        m_listBG->setPreferredSize(Size(size.width, size.height + extraHeight));
    }
    // The cell's content size stays that of the layout, so code that stacks sections has to count
    // the extra height itself.
    if (m_mainNode) m_mainNode->setPositionY(m_mainNode->getPositionY() + extraHeight);
    return true;
}

bool ExploreRewardCell0::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_listBG", Scale9Sprite*, m_listBG);
    HVR_BIND_MEMBER("m_titleTTF", HVRLabel*, m_titleTTF);
    return false;
}
