#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "ui/EditBox.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class CCSliderBar;

// The pop-up that dismisses wounded soldiers of one type from the hospital (layout
// "FireSoldierView"). The count is a whole number kept by the dialog, within [0, wounded]; the
// slider shows count / wounded. Confirming clears every hospital selection and sends
// "hospital.fire".
class HVRFireSoldierDlg : public HVRBaseDialog,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "FireSoldierView";
    // Room for the largest count with its separators ("999,999,999").
    static constexpr int kMaxTextLength = 11;
    static constexpr int kMaxTyped = 999999999;

    // The hospital entry of the soldier type (the game data's, looked up again by id each time).
    static HVRFireSoldierDlg* create(const std::string& soldierId);
    ~HVRFireSoldierDlg() override;
    using HVRBaseDialog::init;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onAddClick(engine::Ref* sender, engine::Control::EventType event);
    void onSubClick(engine::Ref* sender, engine::Control::EventType event);
    void onFireBtnClick(engine::Ref* sender, engine::Control::EventType event);
    // Re-reads the wounded count and lowers the count to it; observer of "armyNumChange".
    void refreshNum(engine::Ref* object = nullptr);
    void sliderCallBack(engine::Ref* sender, engine::Control::EventType event);
    // OK of the confirmation: clears the hospital's selections and sends the dismissal.
    void goToDismissAction();
    // Sets the count (cut to [0, wounded]) and the slider from it.
    void setNum(int count);

    const std::string& getSoldierId() const { return m_soldierId; }
    int getNum() const { return m_num; }
    int getMaximum() const { return m_max; }
    CCSliderBar* getSlider() const { return m_slider.get(); }
    engine::EditBox* getEditBox() const { return m_editBox.get(); }
    engine::ControlButton* getFireButton() const { return m_fireBtn.get(); }
    engine::Node* getMember(const std::string& name) const;

    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRFireSoldierDlg"; }

protected:
    HVRFireSoldierDlg() = default;

private:
    int wounded() const;
    void showSliderFor(int count);

    std::string m_soldierId;
    int m_num = 0;
    int m_max = 0;
    bool m_settingSlider = false;
    HVRSafeObject<CCSliderBar> m_slider;
    HVRSafeObject<engine::EditBox> m_editBox;
    HVRSafeObject<engine::Node> m_sprBG, m_sliderContainer, m_editBoxNode, m_subNode;
    HVRSafeObject<HVRLabel> m_fireLabel, m_numMaxText;
    HVRSafeObject<engine::ControlButton> m_fireBtn, m_addBtn, m_subBtn;
};
