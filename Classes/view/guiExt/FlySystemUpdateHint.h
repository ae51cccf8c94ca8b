#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// The notice banner under the top of the screen: its text scrolls once through a 320-point
// marquee, then it folds away. A countdown (type 0, a maintenance) shows again at 15, 10, 5 and 1
// minutes before its end with the time left in its text, and removes itself at the end; any
// other type shows its text and icon once (type 1 twice in one pass). Showing a banner removes the
// older one ("remove_hint"). The banner takes no touch. Layout "FlySystemUpdateHint".
class FlySystemUpdateHint : public HVRAniNode, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "FlySystemUpdateHint";
    static constexpr float kWidth = 320;
    static constexpr float kFontSize = 24;
    static constexpr float kSpeed = 60;

    // While the host chat screen is in front the notice goes to it and the answer is null.
    static FlySystemUpdateHint* create(double endTimeMs, bool showNow, const std::string& text, int type,
                                       const std::string& icon);
    ~FlySystemUpdateHint() override;

    // One pass of the text plus 0.6 s.
    float getRollTime() const { return m_rollTime + 0.6f; }
    void removeSelf(engine::Ref* sender = nullptr);
    // Every second on screen. The seconds left are read from the clock, and a showing mark
    // (900, 600, 300, 60) counts when the seconds pass it, so a late tick does not miss it.
    void loop(float dt);
    // A new marquee in the container, for a countdown with the time left.
    void rollText();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    int getSecondsLeft() const { return m_secondsLeft; }
    int getShowCount() const { return m_showCount; }
    int getFlashCount() const { return m_flashCount; }
    engine::Node* getContainer() const { return m_container.get(); }
    int getType() const { return m_type; }
    const std::string& getText() const { return m_text; }
    std::string getDescription() const override { return "FlySystemUpdateHint"; }

private:
    FlySystemUpdateHint() = default;
    bool init(double endTimeMs, bool showNow, const std::string& text, int type, const std::string& icon);
    int secondsLeftNow() const;
    // Stops everything and runs the show: open in 0.2 s, the marquee, the pass, close in 0.4 s.
    void show();

    HVRSafeObject<engine::Node> m_measure;
    int m_secondsLeft = 0;
    int m_lastSecondsLeft = 0;  ///< at the previous loop, for the crossing of a mark
    double m_endTime = 0;
    float m_rollTime = 0;
    bool m_showNow = false;
    HVRSafeObject<engine::Node> m_container;
    HVRSafeObject<engine::Node> m_clickArea;
    std::string m_text;
    int m_type = 0;
    std::string m_icon;
    int m_showCount = 0;
    int m_flashCount = 0;
};
