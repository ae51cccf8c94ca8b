#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// The arrow's side of an auto-adjusting tip; a value outside 1 to 3 behaves as 0.
enum AllianceIntroTip_Direction { kIntroTipDown = 0, kIntroTipUp = 1, kIntroTipRight = 2, kIntroTipLeft = 3 };

// A speech bubble with an arrow and a text. The fixed form comes from the layout
// "AllianceIntroTip" with its arrow turned left or right at a point; the auto-adjusting form is
// built in code, sizes its bubble to its text and points its arrow in one of four directions.
// Both can blink.
class HVRAllianceIntroTip : public engine::Node,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceIntroTip";
    // The fixed form; null when its layout cannot be loaded.
    static HVRAllianceIntroTip* create(bool arrowRight, const engine::Vec2& arrowPosition, const std::string& text);
    // The auto-adjusting form: a width below 1 fits the bubble to the text, otherwise the text
    // wraps at width - 30; the arrow sits at arrowOffset along its side.
    static HVRAllianceIntroTip* createAutoAdjust(int direction, const std::string& text, float width, float arrowOffset);

    // A new text; the auto-adjusting form sizes its bubble to the label plus 45 each way.
    void setText(const std::string& text);
    // Each part waits shownTime s, fades out in 0.3 s, waits hiddenTime s and fades in, forever.
    void setAnimationAndPlay(int hiddenTime, int shownTime);
    void onExit() override;

    int getDirection() const { return m_direction; }
    const std::string& getText() const { return m_text; }
    float getWidth() const { return m_width; }
    float getHeight() const { return m_arrowOffset; }
    // The blink pauses given to setAnimationAndPlay (-1 before).
    int getAnimationKind() const { return m_hiddenTime; }
    int getAnimationDirection() const { return m_shownTime; }
    bool isAutoAdjust() const { return m_autoAdjust; }
    bool isArrowRight() const { return m_arrowRight; }
    engine::Node* getBubble() const { return m_bg.get(); }
    engine::Sprite* getArrow() const { return m_arrow.get(); }
    HVRLabel* getLabel() const { return m_tip.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceIntroTip"; }

private:
    HVRAllianceIntroTip() = default;
    bool initFixed();
    bool initAutoAdjust();
    void layOut();

    bool m_arrowRight = false;
    int m_direction = 0;
    engine::Vec2 m_arrowPosition;
    std::string m_text;
    float m_width = 0;
    float m_arrowOffset = 0;
    bool m_autoAdjust = false;
    int m_hiddenTime = -1;
    int m_shownTime = -1;
    HVRSafeObject<engine::Node> m_bg;
    HVRSafeObject<engine::Sprite> m_arrow;
    HVRSafeObject<HVRLabel> m_tip;
};
