#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"


// A monster camp's detail (layout "TIPS_yerenyingdi"): how long the camp stays and four attack
// lengths ("worldmap_time" k1..k4 minutes), each opening the march composition; an option is
// switched off for good once the camp ends before that length has run. While the player's march
// attacks the camp it gives way to the maze view. A touch outside m_bg closes it.
class HVRMonsterDetailDlg : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "TIPS_yerenyingdi";
    static constexpr int kOptions = 4;

    static HVRMonsterDetailDlg* create(int mainIndex);
    ~HVRMonsterDetailDlg() override;
    bool init(int mainIndex);
    using HVRBaseDialog::init;
    void onEnter() override;
    void onExit() override;

    void requestDetail();
    void onDetailCallback(engine::Ref* object = nullptr);
    void addButton();
    void setButtonState();
    void updateViewTime(float dt);
    void updateView(engine::Ref* object);
    // Option 1..4: the march composition against the camp for that length.
    void openMarchPanel(int option);
    void onClickButton1(engine::Ref*, engine::Control::EventType) { openMarchPanel(1); }
    void onClickButton2(engine::Ref*, engine::Control::EventType) { openMarchPanel(2); }
    void onClickButton3(engine::Ref*, engine::Control::EventType) { openMarchPanel(3); }
    void onClickButton4(engine::Ref*, engine::Control::EventType) { openMarchPanel(4); }
    void onTipClick(engine::Ref* sender, engine::Control::EventType event);
    // The tutorial's target: the first option while it is enabled.
    engine::Node* getGuideNode(const std::string& name) const;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The camp's countdown line: text "108657" and the time left until endMs (server ms) as
    // h:m:s, in the rich label's colours; 0 once passed.
    static std::string countdownText(double endMs);
    // The attack lengths in minutes, 0 for those the configuration lacks.
    static int attackMinutes(int option);
    int getMainIndex() const { return m_mainIndex; }
    engine::ControlButton* getButton(int option) const;
    engine::Label* getTimerLabel() const { return m_timerLabel.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return nullptr;
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "HVRMonsterDetailDlg"; }

private:
    HVRMonsterDetailDlg() = default;
    // The camp's end (ms on the server clock), 0 when the tile table lacks it.
    double campEnd() const;
    std::string timerText() const;

    int m_mainIndex = 0;
    HVRSafeObject<engine::Label> m_timerLabel, m_introLabel;
    HVRSafeObject<engine::ControlButton> m_buttons[kOptions];
    HVRSafeObject<HVRLabel> m_titleText;
    HVRSafeObject<engine::Node> m_richTTFNode;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
};
