/*
 * Shows a text in a child label, moves and fades it with engine actions and then takes it off its
 * parent. startAnimation() reads the stored settings once, so they have to be set before it.
 */
#include "Ext/GUI/HVRFloatingText.h"

#include "Ext/GUI/HVRLabel.h"

using namespace engine;

namespace {

// The fixed motion of types 2 to 4.
constexpr float kFixedMoveSeconds = 0.6f;
constexpr float kFixedWait = 0.3f;
constexpr float kFixedFade = 0.3f;
constexpr float kFixedDistance = 30;

}  // namespace

HVRFloatingText* HVRFloatingText::create() {
    auto* text = new (std::nothrow) HVRFloatingText();
    if (!text) return nullptr;
    const bool ok = text->init();
    // The fade runs on this node but the child label draws the text; without the cascade the label
    // would stay opaque until it is removed.
    if (ok) text->setCascadeOpacityEnabled(true);
    return autoreleasedOrNull(text, ok);
}

HVRFloatingText* HVRFloatingText::create(const std::string& text, int fontSize) {
    HVRFloatingText* floating = create();
    if (!floating) return nullptr;
    // Set before the text, because the label takes its font size when it is made; a later
    // setFontSize() does not reach it.
    floating->m_fontSize = fontSize;
    floating->initWithString(text);
    return floating;
}

void HVRFloatingText::initWithString(const std::string& text) {
    m_text = text;
    if (m_label) {
        m_label->setString(m_text);
        return;
    }
    m_label = HVRLabel::create(m_text, static_cast<float>(m_fontSize));
    if (!m_label) return;
    m_label->setColor(m_colour);
    m_label->setPosition(0, 0);
    addChild(m_label, 1);
}

void HVRFloatingText::setColor(const Color3B& colour) {
    m_colour = colour;
    if (m_label) m_label->setColor(colour);
}

void HVRFloatingText::startAnimation() {
    FiniteTimeAction* move = nullptr;
    float wait = m_delay;
    float fade = m_fadeOut;
    const bool fixed = m_floatingType >= kBorderUp && m_floatingType <= kBorderDown;
    if (fixed) {
        if (m_floatingType != kDown && m_label) m_label->setFntFile(kBorderFont);
        const float dy = m_floatingType == kBorderUp ? kFixedDistance : -kFixedDistance;
        move = MoveBy::create(kFixedMoveSeconds, Vec2(0, dy));
        wait = kFixedWait;
        fade = kFixedFade;
    } else {
        move = MoveBy::create(m_duration, m_moveBy);
    }
    // Removal follows the wait and the fade, not the move: with the defaults it comes after 0.5 +
    // 0.8 = 1.3 s, while the move ends at 0.5 s. A duration longer than that sum is cut short by
    // the removal.
    auto* leave = Sequence::create(
        {DelayTime::create(wait), FadeOut::create(fade), CallFunc::create(this, &HVRFloatingText::removeObject)});
    if (m_floatingType == kMoveScaleAndFade)
        runAction(Spawn::create({move, leave, ScaleBy::create(m_duration, m_actionScale)}));
    else
        runAction(Spawn::create({move, leave}));
}

void HVRFloatingText::removeObject() { removeFromParentAndCleanup(true); }
