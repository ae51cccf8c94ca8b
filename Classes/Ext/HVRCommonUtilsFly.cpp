#include "Ext/HVRCommonUtils.h"

using namespace engine;

namespace {

constexpr float kFlyFontSize = 32;
constexpr float kRiseSeconds = 0.5f;
constexpr float kFadeDelay = 0.5f;
constexpr float kFadeSeconds = 0.8f;
const Vec2 kRise(0, 30);
constexpr float kNoticeSeconds = 0.5f;  ///< handed to the notice, which does not read it

}  // namespace

void HVRCommonUtils::flyTextOnParent(const std::string& text, Node* parent, const Vec2& position,
                                     const Color3B& colour) {
    if (!parent) {
        flyText(text, colour, kNoticeSeconds);
        return;
    }
    Label* label = Label::createWithSystemFont(text, "", kFlyFontSize);
    if (!label) return;
    label->setColor(colour);
    label->setPosition(position);
    parent->addChild(label);
    // Rises while it waits, then fades and leaves its parent.
    label->runAction(Spawn::create(
        {MoveBy::create(kRiseSeconds, kRise),
         Sequence::create({DelayTime::create(kFadeDelay), FadeOut::create(kFadeSeconds), RemoveSelf::create()})}));
}
