/*
 * Builds a bubble, an arrow and a text as children of one node, either from a layout or in code.
 * Each factory stores its arguments in members first and then runs its own init, which reads them
 * back. Both forms end up with the same three part members, so changing the text and blinking work
 * on either. Only the form built in code is measured and arranged here, and it is arranged again
 * whenever its text changes.
 */
#include "view/dialog/alliance/HVRAllianceIntroTip.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

HVRAllianceIntroTip* HVRAllianceIntroTip::create(bool arrowRight, const Vec2& arrowPosition, const std::string& text) {
    auto* tip = new HVRAllianceIntroTip();
    tip->m_arrowRight = arrowRight;
    tip->m_arrowPosition = arrowPosition;
    tip->m_text = text;
    return autoreleasedOrNull(tip, tip->initFixed());
}

HVRAllianceIntroTip* HVRAllianceIntroTip::createAutoAdjust(int direction, const std::string& text, float width,
                                                           float arrowOffset) {
    auto* tip = new HVRAllianceIntroTip();
    tip->m_direction = direction;
    tip->m_text = text;
    tip->m_width = width;
    tip->m_arrowOffset = arrowOffset;
    return autoreleasedOrNull(tip, tip->initAutoAdjust());
}

// Loading the layout with this node as owner fills the part members through
// onAssignCCBMemberVariable, so they are read only after the load. A part the layout doesn't name
// stays null and is skipped.
bool HVRAllianceIntroTip::initFixed() {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_tip) m_tip->setString(m_text);
    if (m_arrow) {
        m_arrow->setRotation(m_arrowRight ? 90 : -90);
        m_arrow->setPosition(m_arrowPosition);
    }
    return true;
}

bool HVRAllianceIntroTip::initAutoAdjust() {
    if (!Node::init()) return false;
    SpriteFrame* frame = HVRLoadSprite::loadResource("feedback_head.png");
    Scale9Sprite* bubble = frame ? Scale9Sprite::createWithSpriteFrame(frame) : Scale9Sprite::create();
    Sprite* arrow = HVRLoadSprite::createSprite("feedback_head1.png");
    HVRLabel* label = HVRLabel::create(m_text, HVRLabel::kDefaultFontSize);
    // Past this check all three parts exist, which is why layOut uses them without null tests. A
    // missing bubble frame alone doesn't fail, as an empty Scale9Sprite takes its place.
    if (!bubble || !arrow || !label) return false;
    bubble->setCapInsets(Rect(30, 30, 30, 30));
    bubble->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(bubble);
    addChild(arrow);
    label->setColor(Color3B::WHITE);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(label);
    m_bg = bubble;
    m_arrow = arrow;
    m_tip = label;
    if (m_width < 1) {
        label->setAlignment(TextHAlignment::CENTER);
        bubble->setPreferredSize(Size(label->getContentSize().width + 45, label->getContentSize().height + 45));
    } else {
        // Height 0 lets the label grow downwards as it wraps. With a width of 300 the text wraps
        // at 270 and the bubble is 300 wide and 20 taller than the label.
        label->setDimensions(Size(m_width - 30, 0));
        label->setString(m_text);
        bubble->setPreferredSize(Size(m_width, label->getContentSize().height + 20));
    }
    // Sets only the coordinate along the bubble's side. layOut leaves that one alone, so the
    // offset survives later calls from setText.
    if (m_direction == kIntroTipRight || m_direction == kIntroTipLeft) arrow->setPositionY(m_arrowOffset);
    else arrow->setPositionX(m_arrowOffset);
    layOut();
    m_autoAdjust = true;
    return true;
}

// Keeps the arrow near the node's origin and pushes the bubble away from it, overlapping the arrow
// slightly when it points up or down. For kIntroTipUp with an arrow 20 high and a bubble 100 high,
// the centre is at y = -(7 + 50) = -57, so the bubble's top edge lies at -7.
void HVRAllianceIntroTip::layOut() {
    Sprite* arrow = m_arrow.get();
    auto* bubble = static_cast<Scale9Sprite*>(m_bg.get());
    const Size arrowSize = arrow->getContentSize();
    const Size bubbleSize = bubble->getPreferredSize();
    Vec2 centre;
    switch (m_direction) {
        case kIntroTipUp:
            arrow->setRotation(180);
            arrow->setScaleX(-1);
            arrow->setScaleY(1);
            arrow->setPositionY(-6);
            centre = Vec2(0, -(0.35f * arrowSize.height + 0.5f * bubbleSize.height));
            setContentSize(Size(bubbleSize.width, bubbleSize.height + arrowSize.height));
            break;
        case kIntroTipRight:
            arrow->setRotation(90);
            arrow->setScaleX(-1);
            arrow->setScaleY(1);
            // The arrow's size is taken before rotation, so its width counts here although it is
            // turned by 90 degrees.
            centre = Vec2(-(0.5f * arrowSize.width + 0.5f * bubbleSize.width), 0);
            setContentSize(Size(bubbleSize.width + arrowSize.width, bubbleSize.height));
            break;
        case kIntroTipLeft:
            arrow->setRotation(-90);
            arrow->setScaleX(1);
            arrow->setScaleY(-1);
            centre = Vec2(0.3f * arrowSize.width + 0.5f * bubbleSize.width, 0);
            setContentSize(Size(bubbleSize.width + arrowSize.width, bubbleSize.height));
            break;
        default:
            arrow->setRotation(0);
            arrow->setScaleX(1);
            arrow->setScaleY(1);
            arrow->setPositionY(6);
            centre = Vec2(0, 0.35f * arrowSize.height + 0.5f * bubbleSize.height);
            setContentSize(Size(bubbleSize.width, bubbleSize.height + arrowSize.height));
            break;
    }
    // Bubble and label are both anchored at their middle, so one point centres the text.
    bubble->setPosition(centre);
    m_tip->setPosition(centre);
}

void HVRAllianceIntroTip::setText(const std::string& text) {
    m_text = text;
    if (!m_tip) return;
    m_tip->setString(text);
    // The fixed form stops here: its m_bg is whatever node the layout bound, and the cast below
    // holds only for the bubble made in initAutoAdjust.
    if (!m_autoAdjust) return;
    static_cast<Scale9Sprite*>(m_bg.get())
        ->setPreferredSize(Size(m_tip->getContentSize().width + 45, m_tip->getContentSize().height + 45));
    layOut();
}

void HVRAllianceIntroTip::setAnimationAndPlay(int hiddenTime, int shownTime) {
    m_hiddenTime = hiddenTime;
    m_shownTime = shownTime;
    // The parts fade separately but run equal sequences, which keeps them in step. With hiddenTime
    // 2 and shownTime 3 a cycle lasts 3 + 0.3 + 2 + 0.3 = 5.6 s.
    for (Node* part : {static_cast<Node*>(m_arrow.get()), m_bg.get(), static_cast<Node*>(m_tip.get())}) {
        if (!part) continue;
        part->runAction(RepeatForever::create(Sequence::create(
            {DelayTime::create(static_cast<float>(shownTime)), FadeOut::create(0.3f),
             DelayTime::create(static_cast<float>(hiddenTime)), FadeIn::create(0.3f)})));
    }
}

// Ends the endless blink when the tip leaves the scene. Entering again doesn't restart it; that
// takes another setAnimationAndPlay.
void HVRAllianceIntroTip::onExit() {
    for (Node* part : {static_cast<Node*>(m_arrow.get()), m_bg.get(), static_cast<Node*>(m_tip.get())})
        if (part) part->stopAllActions();
    Node::onExit();
}

SelectorResolver::MenuItemHandler HVRAllianceIntroTip::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}
SelectorResolver::ControlHandler HVRAllianceIntroTip::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRAllianceIntroTip::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_arrow", Sprite*, m_arrow);
    HVR_BIND_MEMBER("m_tip", HVRLabel*, m_tip);
    return false;
}
