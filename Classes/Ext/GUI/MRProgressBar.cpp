/*
 * Holds its own reference to the bar, the background and both caps, so the caps can exist outside
 * the node tree until changeProgressBar adds them. setData swaps the whole set and works out the
 * bar's full width, from which changeProgressBar sizes the bar. A cap takes its place from the
 * bar's position only when it is added, so setBarOff belongs between setData and the first
 * fraction that shows a cap.
 */
#include "Ext/GUI/MRProgressBar.h"

#include "Ext/HVRLoadSprite.h"

using namespace engine;

namespace {

// Retains the new node before releasing the old one, so storing the same node again cannot free
// it. Null just empties the slot.
template <typename T>
void hold(T*& slot, T* node) {
    if (node) node->retain();
    if (slot) slot->release();
    slot = node;
}

constexpr int kStartCapTag = 3;
constexpr int kEndCapTag = 4;

}  // namespace

MRProgressBar* MRProgressBar::create(Scale9Sprite* bar, Node* back, const std::string& capPicture,
                                     const Size& fullSize, bool showCaps) {
    auto* progress = new (std::nothrow) MRProgressBar();
    if (!progress) return nullptr;
    if (!progress->init()) {
        delete progress;
        return nullptr;
    }
    progress->autorelease();
    progress->setData(bar, back, capPicture, fullSize, showCaps);
    return progress;
}

MRProgressBar::~MRProgressBar() { dropRetained(); }

void MRProgressBar::dropRetained() {
    hold<Scale9Sprite>(m_bar, nullptr);
    hold<Node>(m_back, nullptr);
    hold<Sprite>(m_startCap, nullptr);
    hold<Sprite>(m_endCap, nullptr);
}

void MRProgressBar::setData(Scale9Sprite* bar, Node* back, const std::string& capPicture, const Size& fullSize,
                            bool showCaps) {
    // The new nodes may be the old ones.
    if (bar) bar->retain();
    // Without these extra references, removeAllChildren and dropRetained could free a node that is
    // about to be added again.
    if (back) back->retain();
    removeAllChildren();
    dropRetained();
    m_fullSize = fullSize;
    m_showCaps = showCaps;
    hold(m_startCap, HVRLoadSprite::createSprite(capPicture));
    hold(m_endCap, HVRLoadSprite::createSprite(capPicture));
    // Mirrored about its left anchor, the end cap draws to the left of its position.
    m_endCap->setScaleX(-1);
    m_startCap->setAnchorPoint(Vec2(1, 0));
    m_endCap->setAnchorPoint(Vec2::ZERO);
    if (bar) {
        if (bar->getParent()) bar->removeFromParentAndCleanup(false);
        hold(m_bar, bar);
        bar->setAnchorPoint(Vec2::ZERO);
        addChild(bar, 2, 2);
        bar->release();
    }
    if (back) {
        if (back->getParent()) back->removeFromParentAndCleanup(false);
        hold(m_back, back);
        back->setAnchorPoint(Vec2::ZERO);
        addChild(back, 1, 1);
        back->release();
    }
    // Room for two caps is taken off even when they are not shown: 200 with caps 10 wide leaves
    // 180.
    m_barSize = Size(fullSize.width - 2 * m_startCap->getContentSize().width, fullSize.height);
}

void MRProgressBar::changeProgressBar(float fraction) {
    if (!m_bar) return;
    // Written as a negated test so that NaN becomes 0 too.
    if (!(fraction >= 0)) fraction = 0;
    if (m_showCaps && fraction > 0 && !m_startCap->getParent()) {
        addChild(m_startCap, 3, kStartCapTag);
        m_startCap->setPosition(m_bar->getPosition());
    }
    const float width = fraction * m_barSize.width;
    const float inset = m_bar->getInsetLeft();
    if (width < inset) {
        m_bar->setScaleX(inset > 0 ? width / inset : 0);
    } else {
        m_bar->setScaleX(1);
        m_bar->setPreferredSize(Size(width, m_barSize.height));
        m_bar->setVisible(true);
    }
    if (m_showCaps && fraction >= 1 && !getChildByTag(kEndCapTag)) {
        addChild(m_endCap, 4, kEndCapTag);
        // With the bar at x 10, 180 wide, and a cap of 10, the position is 200 and the mirrored
        // cap covers 190 to 200.
        m_endCap->setPosition(m_bar->getPositionX() + m_barSize.width + m_endCap->getContentSize().width,
                              m_bar->getPositionY());
    }
}

void MRProgressBar::setBarOff(float x, float y) {
    if (m_bar) m_bar->setPosition(x, y);
}
