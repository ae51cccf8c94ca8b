/*
 * Shows a rating as a row of grey stars, each with a lit star node over it that is shown or
 * hidden. setProgress compares the new values with the stored ones and picks either the resting
 * look or the star-up. The star-up animates one lit sprite and ends by calling the resting look,
 * which resets each star, so that look is where a star's visibility is decided.
 */
#include "Ext/GUI/CCStarBar.h"

#include "Ext/GUI/HVRWidgetParticles.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

namespace {

const Vec2 kGlowPoint(22, 22);

}  // namespace

CCStarBar* CCStarBar::createStarBar(int maxStars, bool centred) {
    auto* bar = new (std::nothrow) CCStarBar();
    if (!bar) return nullptr;
    return autoreleasedOrNull(bar, bar->init(maxStars, centred));
}

bool CCStarBar::init(int maxStars, bool centred) {
    if (!Node::init()) return false;
    m_maxStars = std::max(0, maxStars);
    // The distance from the first star's left edge to the last one's: 3 stars give 100.
    const float row = kSpacing * static_cast<float>(m_maxStars) - kSpacing;
    for (int i = 0; i < m_maxStars; ++i) {
        const float x = kSpacing * static_cast<float>(i);
        Sprite* grey = HVRLoadSprite::createSprite(kGreyStar);
        const Size& greySize = grey->getContentSize();
        if (centred) {
            grey->setAnchorPoint(Vec2::ZERO);
            // Centres the row on the node's origin: 3 stars 40 wide start at -70, -20 and 30, so
            // the row reaches from -70 to 70.
            grey->setPosition(x - (row + greySize.width) / 2, 0);
        } else {
            grey->setAnchorPoint(Vec2(0.5f, 0.5f));
            grey->setPosition(x + greySize.width / 2, greySize.height / 2);
        }
        addChild(grey);

        Sprite* lit = HVRLoadSprite::createSprite(kLitStar);
        lit->setAnchorPoint(Vec2::ZERO);
        Node* star = Node::create();
        star->setAnchorPoint(Vec2::ZERO);
        // Uses the lit picture's own width, so grey and lit rows are each centred even when their
        // pictures differ in size.
        star->setPosition(centred ? x - (row + lit->getContentSize().width) / 2 : x, 0);
        star->setVisible(false);
        star->addChild(lit);
        // Glows get a holder of their own above the lit sprite, so they can be cleared without
        // touching the star.
        star->addChild(Node::create(), 3, kGlowHolderTag);
        addChild(star);
        m_starNodes.push_back(star);
        m_litStars.push_back(lit);
    }
    // 0 stars means nothing has been shown yet; setProgress takes it as the sign to play the
    // resting look first.
    m_stars = 0;
    m_progress = 0;
    return true;
}

Node* CCStarBar::getStarNode(int i) const {
    return i >= 0 && i < m_maxStars ? m_starNodes[static_cast<size_t>(i)] : nullptr;
}

Sprite* CCStarBar::getLitStar(int i) const {
    return i >= 0 && i < m_maxStars ? m_litStars[static_cast<size_t>(i)] : nullptr;
}

Node* CCStarBar::getGlowHolder(int i) const {
    Node* star = getStarNode(i);
    return star ? star->getChildByTag(kGlowHolderTag) : nullptr;
}

// Nothing the first time for no star or a first star without progress; the first real call
// shows the initial look; a new star count plays the star-up; with every star earned and all lit,
// a changed progress plays the star-up again.
void CCStarBar::setProgress(int stars, float progress, bool allLit) {
    m_allLit = allLit;
    // This holds on later calls too: a row showing 2 stars stays as it is when asked for 0, though
    // the all-lit flag above is already stored.
    if (stars <= 0 || (stars == 1 && progress == 0)) return;
    if (m_stars == 0) {
        m_stars = stars;
        m_progress = progress;
        playInitialLook();
    } else if (stars != m_stars) {
        m_stars = stars;
        m_progress = progress;
        playStarUp();
    } else if (stars == m_maxStars && progress != m_progress && allLit) {
        m_progress = progress;
        playStarUp();
    }
}

void CCStarBar::addGlows(Node* holder, const char* first, const char* second) {
    for (const char* name : {first, second}) HVRWidgetParticles::add(holder, name, kGlowPoint);
}

void CCStarBar::playInitialLook() {
    for (int i = 0; i < m_maxStars; ++i) {
        Node* star = m_starNodes[static_cast<size_t>(i)];
        Sprite* lit = m_litStars[static_cast<size_t>(i)];
        Node* holder = star->getChildByTag(kGlowHolderTag);
        // This look is played again after each star-up, so old glows and actions go first;
        // otherwise glows would pile up and a former blink would go on fading the star.
        holder->removeAllChildren();
        star->stopAllActions();
        lit->stopAllActions();
        lit->setScale(1);
        lit->setOpacity(255);
        star->setOpacity(255);
        star->setVisible(i < m_stars);
        if (m_allLit) {
            star->setVisible(true);
            addGlows(holder, "UIGlowLoop_1", "UIGlowLoop_2");
        } else if (i == m_stars - 1) {
            addGlows(holder, "UIGlowLoop_1", "UIGlowLoop_2");
            lit->runAction(RepeatForever::create(Sequence::create({FadeOut::create(1), FadeIn::create(1)})));
        }
    }
}

void CCStarBar::playStarUp() {
    // The star just completed is the one before the star being earned: 3 stars give index 1, or
    // index 2 when all are lit. A first star gives -1 and goes straight to the resting look.
    const int completed = m_allLit ? m_stars - 1 : m_stars - 2;
    if (completed < 0 || completed >= m_maxStars) {
        playInitialLook();
        return;
    }
    Node* holder = getGlowHolder(completed);
    holder->removeAllChildren();
    addGlows(holder, "UIGlow_1", "UIGlow_2");
    Sprite* lit = m_litStars[static_cast<size_t>(completed)];
    lit->stopAllActions();
    lit->setOpacity(255);
    // The star swells to 1.2 and back in 0.4 s. A newly counted star stays hidden until the
    // callback then plays the resting look.
    lit->runAction(Sequence::create({ScaleTo::create(0.2f, 1.2f), ScaleTo::create(0.2f, 1),
                                     CallFunc::create([this] { playInitialLook(); })}));
}

void CCStarBar::onExit() {
    stopAllActions();
    Node::onExit();
}
