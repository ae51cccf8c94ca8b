/*
 * Shows a reward picture that swells, rises and then flies to the store button, while a dark layer
 * covers the display. addFlyRewardAnim puts the layer and the picture on the display. init starts
 * the growth, whose last step calls flyPhase, and the end of that flight calls onFlyRewardDelete.
 * The pictures share one static count, which tells the last one to land that it must lift the
 * layer.
 */
#include "view/guiExt/FlyRewardPic.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/HVRModelLayerColor.h"
#include "Ext/HVRLoadSprite.h"
#include "view/HVRGameUI.h"

using namespace engine;

// Raised in init and lowered once per picture, on landing or in the destructor; m_counted keeps
// one picture from being taken off twice.
int FlyRewardPic::s_inFlight = 0;

void FlyRewardPic::addFlyRewardAnim(const std::string& type, const Vec2& start, const std::string& pictureName,
                                    float delay) {
    HVRGameUI* display = HVRGameUI::getInstance();
    // The tag lookup lets pictures added in a row share one layer instead of stacking several and
    // darkening the screen further.
    if (!display->getChildByTag(kDarkTag)) {
        HVRModelLayerColor* dark = HVRModelLayerColor::create();
        dark->setColor(Color3B::BLACK);
        dark->setOpacity(kDarkOpacity);
        dark->setContentSize(Director::getInstance()->getWinSize());
        dark->setAnchorPoint(Vec2::ZERO);
        display->addChild(dark, kDarkZOrder, kDarkTag);
    }
    if (FlyRewardPic* picture = create(type, start, pictureName, delay)) display->addChild(picture, kPictureZOrder);
}

FlyRewardPic* FlyRewardPic::create(const std::string& type, const Vec2& start, const std::string& pictureName,
                                   float delay) {
    auto* node = new (std::nothrow) FlyRewardPic();
    if (!node) return nullptr;
    return autoreleasedOrNull(node, node->init(type, start, pictureName, delay));
}

FlyRewardPic::~FlyRewardPic() {
    if (m_picture) m_picture->release();
    // A picture that never landed no longer keeps the screen dark.
    if (m_counted) --s_inFlight;
}

bool FlyRewardPic::init(const std::string& type, const Vec2& start, const std::string& pictureName, float delay) {
    if (!Node::init()) return false;
    m_type = type;
    m_start = start;
    m_pictureName = pictureName;
    // NaN and infinite delays become 0 and negative ones are raised to 0, so DelayTime gets a
    // finite wait.
    m_delay = std::isfinite(delay) ? std::max(0.f, delay) : 0;
    m_picture = HVRLoadSprite::createSprite(pictureName);
    // Failing here comes before the count is raised; m_counted is still false, so the destructor
    // leaves s_inFlight alone.
    if (!m_picture) return false;
    m_picture->retain();
    m_picture->setPosition(start);
    m_picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(m_picture);
    ++s_inFlight;
    m_counted = true;
    m_picture->runAction(Sequence::create({ScaleTo::create(0.125f, 1.5f), ScaleTo::create(0.125f, 1.2f),
                                           ScaleTo::create(0.125f, 1.4f), ScaleTo::create(0.125f, 1.2f),
                                           CallFunc::create([this] { flyPhase(); })}));
    // Runs beside the scaling: the rise of 100 points ends after 0.125 s, while the four scale
    // steps take 0.5 s before flyPhase starts.
    m_picture->runAction(MoveBy::create(0.125f, Vec2(0, 100)));
    return true;
}

void FlyRewardPic::flyPhase() {
    HVRGameUI* display = HVRGameUI::getInstance();
    Node* store = display->getStoreBtn();
    // The picture is a child of this node, so the store's world point has to be turned into this
    // node's space before MoveTo can use it.
    m_target = convertToNodeSpace(display->getStoreWorldPoint());
    if (store) {
        // The wait of 0.5 s equals the flight time, so with a delay of 0 the button starts to
        // pulse as the picture arrives.
        store->runAction(Sequence::create({DelayTime::create(0.5f), ScaleTo::create(0.2f, 0.8f),
                                           ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.3f, 0.8f),
                                           ScaleTo::create(0.2f, 1)}));
    }
    m_picture->runAction(Sequence::create({DelayTime::create(m_delay), FadeIn::create(0),
                                           MoveTo::create(0.5f, m_target),
                                           CallFunc::create([this] { onFlyRewardDelete(); })}));
    // Same delay and length as the move, so the picture reaches a tenth of its size just as it
    // lands.
    m_picture->runAction(Sequence::create({DelayTime::create(m_delay), ScaleTo::create(0.5f, 0.1f)}));
}

void FlyRewardPic::onFlyRewardDelete() {
    // removeFromParent may drop the last outside reference; this one keeps the node alive until
    // the release at the end.
    retain();
    if (m_counted) {
        m_counted = false;
        --s_inFlight;
    }
    m_picture->stopAllActions();
    m_picture->removeFromParent();
    removeFromParent();
    // The darkening goes with the last picture.
    if (s_inFlight <= 0) {
        s_inFlight = 0;
        // With two pictures in flight the first landing takes the count from 2 to 1 and the layer
        // stays; the second takes it to 0 and removes it.
        HVRGameUI::getInstance()->removeChildByTag(kDarkTag);
    }
    release();
}
