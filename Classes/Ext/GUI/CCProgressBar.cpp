/*
 * Shows progress by resizing a clip node that holds the bar and its back, while the front is
 * attached to the progress node itself. setData builds or refills the clip and leaves it at zero
 * width, so changeProgressBar has to follow before any progress shows. The clip is retained here
 * until the destructor.
 */
#include "Ext/GUI/CCProgressBar.h"

#include "Ext/GUI/HVRClipNode.h"

using namespace engine;

namespace {

// Moves the node under the parent (out of any other parent).
void place(Node* node, Node* parent, int z, int tag) {
    node->setAnchorPoint(Vec2::ZERO);
    if (node->getParent() == parent) return;
    // Leaving the old parent could drop the last reference, so one is held across the move.
    // Passing false keeps the node's actions and schedules.
    node->retain();
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    parent->addChild(node, z, tag);
    node->release();
}

}  // namespace

CCProgressBar* CCProgressBar::create(Node* bar, Node* back, Node* front, const Size& fullSize) {
    auto* progress = new (std::nothrow) CCProgressBar();
    if (!progress) return nullptr;
    if (!progress->init()) {
        delete progress;
        return nullptr;
    }
    progress->autorelease();
    progress->setData(bar, back, front, fullSize);
    return progress;
}

CCProgressBar::~CCProgressBar() {
    if (m_clip) m_clip->release();
}

void CCProgressBar::setData(Node* bar, Node* back, Node* front, const Size& fullSize) {
    if (m_clip) {
        m_clip->removeAllChildren();
        m_clip->setContentSize(fullSize);
    } else {
        m_clip = HVRClipNode::create(fullSize);
        m_clip->retain();
        addChild(m_clip, 2, 2);
    }
    if (m_front && m_front != front && m_front->getParent() == this) removeChild(m_front);
    setAnchorPoint(Vec2::ZERO);
    m_clip->setAnchorPoint(Vec2::ZERO);
    m_fullSize = fullSize;
    float height = 0;
    if (bar) {
        place(bar, m_clip, 2, 2);
        height = bar->getContentSize().height;
    }
    if (back) {
        // The lower of the two heights wins: a bar of 30 over a back of 24 gives 24. Without a bar
        // it stays 0.
        if (height > back->getContentSize().height) height = back->getContentSize().height;
        place(back, m_clip, 1, 1);
    }
    m_clip->setContentSize(Size(0, height));
    if (front) place(front, this, 0, 0);
    m_bar = bar;
    m_back = back;
    m_front = front;
}

void CCProgressBar::changeProgressBar(float width) {
    if (!m_clip) return;
    // Written as a negation so that NaN becomes 0 as well as negatives. With a full width of 200,
    // 50 stays 50 and 250 gives 200.
    if (!(width > 0)) width = 0;
    if (width <= m_fullSize.width)
        m_clip->setContentSize(Size(width, m_fullSize.height));
    else
        m_clip->setContentSize(m_fullSize);
}
