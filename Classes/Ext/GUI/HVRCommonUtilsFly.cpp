/*
 * Creates a floating text, sets it up, attaches it to a parent and starts it, or shows a plain
 * notice when there is no parent.
 */
#include "Ext/GUI/HVRCommonUtilsFly.h"

#include "Ext/GUI/HVRFloatingText.h"

using namespace engine;

namespace {

constexpr float kNoticeSeconds = 0.5f;  ///< handed to the notice, which does not read it

}  // namespace

void HVRCommonUtils::flyTextOnParent(const std::string& text, Node* parent, const Vec2& position,
                                     const Color3B& colour) {
    flyUiResText(text, parent, position, colour, HVRFloatingText::kMoveAndFade, HVRFloatingText::kDefaultFontSize);
}

void HVRCommonUtils::flyUiResText(const std::string& text, Node* parent, const Vec2& position, const Color3B& colour,
                                  int floatingType, int fontSize) {
    if (!parent) {
        // The position, floating type and font size are dropped on this path; only the text and
        // colour carry over.
        flyText(text, colour, kNoticeSeconds);
        return;
    }
    HVRFloatingText* floating = HVRFloatingText::create(text, fontSize);
    if (!floating) return;
    floating->setFloatingType(floatingType);
    floating->setColor(colour);
    floating->setPosition(position);
    // The text joins the parent before its animation starts.
    parent->addChild(floating);
    floating->startAnimation();
}
