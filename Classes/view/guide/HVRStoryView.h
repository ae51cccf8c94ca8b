#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"

// A scrolling story text on black: four lines rise one after another at 70 points a second to a
// third of the window, then to their place while fading in, and fade out again; once the last
// line stands the view fades out, removes itself and records the step "2". It claims and ignores
// every touch. Main thread only.
class HVRStoryView : public engine::LayerColor, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "StoryView";
    static constexpr float kSpeed = 70;  ///< points per second
    static constexpr int kLineCount = 4;

    static HVRStoryView* create();
    ~HVRStoryView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}
    void onTouchCancelled(engine::Touch*, engine::Event*) {}

    const std::vector<std::string>& getLines() const { return m_lines; }
    HVRLabel* getLineLabel(int line) const;
    float getLineHeight() const { return m_lineHeight; }
    bool isTouchEnabled() const { return m_touch.isEnabled(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRStoryView"; }

protected:
    HVRStoryView();

private:
    void startLines();
    void finish();

    HVRTouchSwitch m_touch;
    bool m_started = false;
    std::vector<std::string> m_lines;
    HVRSafeObject<HVRLabel> m_labels[kLineCount];
    float m_lineHeight = 0;
};
