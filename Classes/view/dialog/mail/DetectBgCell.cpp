/*
 * Loads a titled frame, lays a paper background in it and lets the owner stretch it around its
 * rows. The layout load binds the members, so the title and the paper can be set only after it.
 * getBgCellHeight and setBgHeight both work on the frame's preferred size, which is the one record
 * of the current height.
 */
#include "view/dialog/mail/DetectBgCell.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "view/guiExt/MailPaperList.h"

using namespace engine;

DetectBgCell* DetectBgCell::create(const std::string& title) {
    auto* cell = new (std::nothrow) DetectBgCell();
    if (!cell) return nullptr;
    cell->m_titleText = title;
    return autoreleasedOrNull(cell, cell->init());
}

// Constructor and destructor are defined here, where HVRLabel is a complete type; the header only
// declares it.
DetectBgCell::DetectBgCell() = default;
DetectBgCell::~DetectBgCell() = default;

bool DetectBgCell::init() {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_title) m_title->setString(m_titleText);
    // The tag marks the paper, so a frame that already carries one doesn't get a second. The list
    // takes its height before its width.
    if (m_bg && !m_bg->getChildByTag(kPaperTag)) {
        const Size size = m_bg->getPreferredSize();
        if (MailPaperList* paper = MailPaperList::create(size.height, size.width)) m_bg->addChild(paper, 0, kPaperTag);
    }
    return true;
}

float DetectBgCell::getBgCellHeight() const { return m_bg ? m_bg->getPreferredSize().height : 0; }

void DetectBgCell::setTitle(const std::string& a, const std::string& b, const std::string& c) {
    if (m_title) m_title->setString(a);
    if (m_title1) m_title1->setString(b);
    if (m_title2) m_title2->setString(c);
}

// Goes through setTitle with an empty first text, so the main title is cleared as well.
void DetectBgCell::setNumTitle(const std::string& a, const std::string& b) { setTitle("", a, b); }

void DetectBgCell::setBgHeight(float h) {
    if (!m_bg) return;
    const Size size = m_bg->getPreferredSize();
    // The difference is signed: going from 300 to 260 gives -40 and lowers the title parts by 40.
    // As it is taken from the current height, going back to 300 returns them to where they were.
    const float d = h - size.height;
    m_bg->setPreferredSize(Size(size.width, h));
    for (Node* node : {static_cast<Node*>(m_titleBG.get()), static_cast<Node*>(m_title.get()),
                       static_cast<Node*>(m_title1.get()), static_cast<Node*>(m_title2.get())})
        if (node) node->setPositionY(node->getPositionY() + d);
}

bool DetectBgCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_titleBG", Scale9Sprite*, m_titleBG);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_title1", HVRLabel*, m_title1);
    HVR_BIND_MEMBER("m_title2", HVRLabel*, m_title2);
    HVR_BIND_MEMBER("m_head", Node*, m_head);
    return false;
}
