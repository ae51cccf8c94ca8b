/*
 * Declares a panel that is made through create(), since the constructor is protected. While init
 * loads the layout, the two resolver interfaces connect its nodes and button events to this class.
 * From then on onEnter and onExit control the touch switch, and the click handlers lead to the
 * private choose(). The getters expose the bound nodes and may return null for those the layout
 * lacks.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"

// The tutorial's two-choice troop panel over a dimmed screen: it drops in from above, then either
// button hands the guide "backup_troop_choice" (with "guide_index_change") and removes the panel.
// It claims every touch; the buttons take the touches that fall on them. Main thread only.
class HVRGuideTroopChooseView : public engine::LayerColor,
                                public engine::MemberVariableAssigner,
                                public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "BackupTroopChooseView";
    static constexpr float kDropSeconds = 0.6f;
    // Distance above the window centre at which the drop starts, covered in kDropSeconds.
    static constexpr float kDropHeight = 1000;

    static HVRGuideTroopChooseView* create();
    ~HVRGuideTroopChooseView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Both click handlers ignore their arguments; the defaults let code trigger a choice without a
    // real event.
    void onLeftBtnClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onRightBtnClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // Empty on purpose of the claim: onTouchBegan takes the touch and nothing more has to happen
    // with it.
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}
    void onTouchCancelled(engine::Touch*, engine::Event*) {}

    engine::Node* getPanel() const { return m_panel.get(); }
    engine::ControlButton* getLeftButton() const { return m_btnLeft.get(); }
    engine::ControlButton* getRightButton() const { return m_btnRight.get(); }
    engine::Sprite* getLordPicture() const { return m_lordPicSpr.get(); }
    HVRLabel* getTitleLeft() const { return m_titleLeft.get(); }
    HVRLabel* getContentRight() const { return m_contentRight.get(); }
    bool isTouchEnabled() const { return m_touch.isEnabled(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRGuideTroopChooseView"; }

protected:
    HVRGuideTroopChooseView();

private:
    void choose();
    void enableButtons(bool enabled);

    // On only between onEnter and onExit, and no longer once a choice is made.
    HVRTouchSwitch m_touch;
    // True once init has taken general sheet 1; the destructor releases the sheet only then.
    bool m_sheetLoaded = false;
    // Goes from false to true once and is never reset, so one view gives at most one choice.
    bool m_chosen = false;
    // The layout's root, which the drop moves; the dimming layer itself stays still.
    HVRSafeObject<engine::Node> m_panel;
    HVRSafeObject<HVRLabel> m_titleLeft;
    HVRSafeObject<HVRLabel> m_contentLeft;
    HVRSafeObject<HVRLabel> m_titleRight;
    HVRSafeObject<HVRLabel> m_contentRight;
    // init fails unless both buttons are bound.
    HVRSafeObject<engine::ControlButton> m_btnLeft;
    HVRSafeObject<engine::ControlButton> m_btnRight;
    HVRSafeObject<engine::Sprite> m_lordPicSpr;
};
