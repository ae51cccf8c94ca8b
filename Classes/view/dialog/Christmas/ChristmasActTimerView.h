#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The Christmas event's countdown (layout "CutDownView") of phase 2 (to "checkInStartTime"), 4 (to
// "snowBallStartTime") or 6 (to "checkInEndTime"). It closes itself once the time is past, and
// on a touch that ends outside its frame.
class ChristmasActTimerView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "CutDownView";
    static constexpr int kSheet = 8;

    // Null for a kind other than 2, 4 or 6.
    static ChristmasActTimerView* create(int kind);
    ~ChristmasActTimerView() override;

    // The one-second tick: the time left, or the close once it is below 0.
    void onTimer(float dt = 0);

    int getEndTime() const { return m_endTime; }
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    HVRLabel* getTimeTitleLabel() const { return m_timeTitleLabel.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getInfoLabel() const { return m_infoLabel.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ChristmasActTimerView"; }

private:
    ChristmasActTimerView() = default;
    using HVRBaseDialog::init;
    bool init(int kind);

    HVRSafeObject<HVRLabel> m_titleLabel;
    HVRSafeObject<HVRLabel> m_timeTitleLabel;
    HVRSafeObject<HVRLabel> m_timeLabel;
    HVRSafeObject<HVRLabel> m_infoLabel;
    HVRSafeObject<engine::Node> m_touchNode;  ///< the frame
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    int m_endTime = 0;  ///< world-clock seconds
    bool m_sheetHeld = false;
};
