#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "ui/EditBox.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class CCSliderBar;

// The pop-up that uses several units of one owned item at once (layout "ToolNumSelect"). The count
// is a whole number within [1, maximum], the maximum being the owned count when the view was
// built; the slider shows count / maximum. A touch that ends outside the dialog area closes it.
class ToolNumSelectView : public HVRBaseDialog,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "ToolNumSelect";

    static ToolNumSelectView* create(int itemId);
    ~ToolNumSelectView() override;
    using HVRBaseDialog::init;
    bool init() override;

    // Presets the count (n above 0; above the maximum gives the maximum).
    void setSliderBarNum(int n);

    void onUseClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onAddClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onSubClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void moveSlider(engine::Ref* sender, engine::Control::EventType event);

    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    int getItemId() const { return m_itemId; }
    int getCount() const { return m_count; }
    int getMaximum() const { return m_max; }
    CCSliderBar* getSlider() const { return m_slider.get(); }
    engine::EditBox* getEditBox() const { return m_editBox.get(); }
    engine::Node* getMember(const std::string& name) const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "ToolNumSelectView"; }

protected:
    ToolNumSelectView() = default;

private:
    // Sets the count (held in [1, maximum]), then the slider and the box from it.
    void setCount(long long count);

    int m_itemId = 0;
    int m_max = 0;
    int m_count = 1;
    bool m_settingSlider = false;
    HVRSafeObject<CCSliderBar> m_slider;
    HVRSafeObject<engine::EditBox> m_editBox;
    HVRSafeObject<HVRLabel> m_infoLabel, m_numMaxText;
    HVRSafeObject<engine::ControlButton> m_useBtn, m_subBtn, m_addBtn;
    HVRSafeObject<engine::Node> m_touchNode, m_infoNode, m_editNode, m_barNode;
};
