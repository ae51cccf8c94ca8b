/*
 * Declares a dialog that is also the resolver and member assigner of its own layout, so loading
 * the layout calls back into the object to fill its node members. The constructor is private and
 * the task id is set once during create, so a dialog stays with one task for its whole life.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// A daily task's details (layout "DailyActiveItemInfoView"): name, description, requirement,
// completions and points today, and the button that closes every dialog and goes where the task
// is done. A tap outside the content closes it.
class DailyActiveItemInfoView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DailyActiveItemInfoView";
    // Compared as text with the id given to create; a match hides the go button.
    static constexpr const char* kNoGoTask = "5000004";  ///< the task without a place to go
    // Distance between the start and end of a touch from which it is a drag, not a tap.
    static constexpr float kTapSlack = 20;

    // An id the controller does not know still gives a dialog, filled from a default record.
    static DailyActiveItemInfoView* create(const std::string& id);
    ~DailyActiveItemInfoView() override;

    void onGoClick(engine::Ref* sender, engine::Control::EventType event);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getId() const { return m_id; }
    // The label and button getters lend the pointer without a reference, and return null when the
    // layout did not bind the node.
    engine::Label* getTitleLabel() const { return m_titleTTF.get(); }
    engine::Label* getDescriptionLabel() const { return m_descripTTF.get(); }
    engine::Label* getRequirementLabel() const { return m_infoTTF1.get(); }
    engine::Label* getTimesLabel() const { return m_infoTTF11.get(); }
    engine::Label* getPointsLabel() const { return m_jinduTTF.get(); }
    engine::ControlButton* getGoButton() const { return m_goBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "DailyActiveItemInfoView"; }

private:
    DailyActiveItemInfoView() = default;
    using HVRBaseDialog::init;
    bool init(const std::string& id);

    std::string m_id;
    // Set once init has taken the sheet; the destructor reads it to keep loads and releases
    // paired.
    bool m_sheetLoaded = false;
    // Written when a touch begins and compared when it ends.
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Node> m_mainNode;
    // Taps inside this node leave the dialog open.
    HVRSafeObject<engine::Node> m_touchNode;
    HVRSafeObject<engine::Label> m_titleTTF;
    HVRSafeObject<engine::Label> m_descripTTF;
    HVRSafeObject<engine::Label> m_infoTTF1;
    HVRSafeObject<engine::Label> m_infoTTF11;
    HVRSafeObject<engine::Label> m_jinduTTF;
    HVRSafeObject<engine::ControlButton> m_goBtn;
    HVRSafeObject<engine::Sprite> m_infoImg;
};
