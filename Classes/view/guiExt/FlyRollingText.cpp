/*
 * Scrolls one line of text, with a picture in front if asked, through a clipped window and removes
 * itself after the requested passes. The picture and label sit in an inner node, which moves
 * inside the clip node while the marquee itself stays put. init builds and measures these, then
 * calls rollText, whose repeating action reports each finished pass to stopAction. The measured
 * width sets both the distance of a pass and the time getRollingTime gives.
 */
#include "view/guiExt/FlyRollingText.h"

#include <algorithm>

#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRLocalController.h"

using namespace engine;

namespace {
// Upper limit for the picture's longer side, and also the indent of the text behind it.
constexpr float kIconSide = 80;
}

FlyRollingText* FlyRollingText::create(const std::string& text, float width, float fontSize, const Color3B& colour,
                                       float speed, int repeat, const std::string& icon) {
    auto* marquee = new FlyRollingText();
    marquee->m_text = text;
    marquee->m_width = width;
    marquee->m_fontSize = fontSize;
    marquee->m_colour = colour;
    // The speed divides the distance of a pass, so 0 or less is replaced by 1 to keep the duration
    // finite and positive.
    marquee->m_speed = speed > 0 ? speed : 1;
    marquee->m_repeat = repeat;
    marquee->m_icon = icon;
    return autoreleasedOrNull(marquee, marquee->init());
}

FlyRollingText::~FlyRollingText() {
    // the passes call back into this marquee
    if (m_innerNode) m_innerNode->stopAllActions();
}

bool FlyRollingText::init() {
    if (!Node::init()) return false;
    m_text.erase(std::remove(m_text.begin(), m_text.end(), '\n'), m_text.end());
    m_innerNode = Node::create();
    m_innerNode->setAnchorPoint(Vec2(0, 0));
    float start = 0;
    if (!m_icon.empty()) {
        if (Sprite* picture = HVRLoadSprite::createSprite(m_icon)) {
            picture->setAnchorPoint(Vec2(0, 0));
            picture->setPosition(0, -4);
            const Size size = picture->getContentSize();
            const float longer = std::max(size.width, size.height);
            // Larger pictures shrink in proportion: 160 x 100 gets scale 0.5 and shows as 80 x 50.
            // Smaller ones keep their size.
            if (longer > kIconSide) picture->setScale(kIconSide / longer);
            m_innerNode->addChild(picture);
        }
        // The indent applies whenever an icon name is given, even if its picture could not be
        // created.
        start = kIconSide;
    }
    m_label = HVRLabelTTF::create(m_text, "", m_fontSize);
    m_label->setColor(m_colour);
    m_label->setAnchorPoint(Vec2(0, 0));
    m_label->setPosition(start, 0);
    m_innerNode->addChild(m_label.get());
    m_textSize = m_label->getContentSize();
    // The indent counts as part of the text, so a pass lasts until picture and label have both
    // left the window.
    m_textSize.width += start;
    m_clipNode = HVRClipNode::create(static_cast<int>(m_width), static_cast<int>(m_textSize.height));
    m_clipNode->setAnchorPoint(Vec2(0, 0));
    m_clipNode->addChild(m_innerNode.get());
    // The clip node is anchored at its lower left corner; moving it back by half its size centres
    // the window on the marquee's position.
    m_clipNode->setPosition(-m_width / 2, -m_textSize.height / 2);
    addChild(m_clipNode.get());
    rollText();
    return true;
}

float FlyRollingText::getRollingTime() const {
    if (m_repeat == 0) return 0;
    // For example, a 320-point window, 280 points of text, speed 60 and one repeat give 600 / 60 =
    // 10 s.
    return m_repeat * (m_width + m_textSize.width) / m_speed;
}

void FlyRollingText::rollText() {
    const float duration = (m_width + m_textSize.width) / m_speed;
    const bool rightToLeft = HVRLocalController::shared()->getLanguageFileName() == "ar";
    // Both ends lie just outside the window, so the text enters and leaves completely; Arabic
    // swaps the two.
    const Vec2 from = rightToLeft ? Vec2(-m_textSize.width, 0) : Vec2(m_width, 0);
    const Vec2 to = rightToLeft ? Vec2(m_width, 0) : Vec2(-m_textSize.width, 0);
    // Without this a second call would leave two repeating moves pulling at the same node.
    m_innerNode->stopAllActions();
    m_innerNode->runAction(RepeatForever::create(Sequence::create(
        {Place::create(from), MoveTo::create(duration, to), CallFunc::create([this] { stopAction(); })})));
}

void FlyRollingText::stopAction() {
    ++m_passes;
    // A repeat of 0 skips the end test, so the passes go on until the marquee is removed from
    // outside.
    if (m_repeat != 0 && m_passes == m_repeat) {
        m_innerNode->stopAllActions();
        // this runs inside the inner node's action: the marquee lives until the frame ends
        retain();
        autorelease();
        removeFromParent();
    }
}
