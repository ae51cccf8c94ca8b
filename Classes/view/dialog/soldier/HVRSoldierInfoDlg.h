#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "ui/EditBox.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRArmyInfo;
class HVRLabel;
class CCSliderBar;

// The pop-up that describes one unit type of a training building (layout "SoldierInfoView"): a
// soldier type of a barracks or a trap type of the trap building. It shows the picture, name with
// tier, the unit's figures and owned count (and three features for the soldier barracks), and a
// dismissal panel where the player picks a count with a slider, "+"/"-" or the edit box and
// dismisses that many ("army.fire" soldiers, "fort.destory" traps). The count is a whole number
// kept by the dialog; the slider shows count / owned.
class HVRSoldierInfoDlg : public HVRBaseDialog,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "SoldierInfoView";
    static constexpr int kTrapBuildingType = 416000;
    static constexpr int kMaxTextLength = 12;
    static constexpr float kNumCaptionWidth = 75;  ///< the owned-count caption is squeezed to this width

    // The record is the game data's (not owned); null gives null.
    static HVRSoldierInfoDlg* create(HVRArmyInfo* unit, int buildingKey);
    ~HVRSoldierInfoDlg() override;
    using HVRBaseDialog::init;
    bool init() override;

    void onOkclick(engine::Ref* sender, engine::Control::EventType event);
    void onAddClick(engine::Ref* sender, engine::Control::EventType event);
    void onSubClick(engine::Ref* sender, engine::Control::EventType event);
    void onInfoDetailClick(engine::Ref* sender, engine::Control::EventType event);
    void onCloseclick(engine::Ref* sender, engine::Control::EventType event);
    // Redraws the count part; observer of "armyNumChange".
    void refreshNum(engine::Ref* object);
    // Sends the dismissal of the chosen count.
    void goToDismissAction();
    // The slider moved by the player: count = whole part of value x owned.
    void sliderCallBack(engine::Ref* sender, engine::Control::EventType event);

    bool isTrap() const { return m_trap; }
    int getNum() const { return m_num; }
    HVRArmyInfo* getUnit() const { return m_unit; }
    int getBuildingKey() const { return m_buildingKey; }
    // Sets the count (cut to [0, owned]) and the slider from it.
    void setNum(int count);
    int getOwned() const;
    CCSliderBar* getSlider() const { return m_slider.get(); }
    engine::EditBox* getEditBox() const { return m_editBox.get(); }
    engine::ControlButton* getOkButton() const { return m_okBtn.get(); }
    engine::Node* getDismissPanel() const { return m_jieguNode.get(); }
    engine::Node* getMember(const std::string& name) const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRSoldierInfoDlg"; }

protected:
    HVRSoldierInfoDlg() = default;

private:
    void showSliderFor(int count);

    HVRArmyInfo* m_unit = nullptr;  ///< the game data's record, not owned
    int m_buildingKey = 0;
    bool m_trap = false;
    int m_num = 0;
    bool m_editing = false;
    bool m_settingSlider = false;
    bool m_sheetLoaded = false;
    HVRSafeObject<CCSliderBar> m_slider;
    HVRSafeObject<engine::EditBox> m_editBox;

    HVRSafeObject<engine::ControlButton> m_okBtn;
    HVRSafeObject<HVRLabel> m_nameLabel, m_title, m_attackTxt, m_attackValue, m_defTxt, m_defValue, m_lifeTxt,
        m_lifeValue, m_rangeTxt, m_rangeValue, m_speedTxt, m_speedValue, m_weihtTxt, m_weihtValue, m_numTxt,
        m_numValue, m_upkeepTxt, m_upkeepValue, m_fightTxt, m_fightValue, m_detailDes;
    HVRSafeObject<engine::Node> m_icon, m_close, m_bg, m_mainNode, m_soldierNode, m_defenseNode, m_lifeNode,
        m_rangeNode, m_speedNode, m_weightNode, m_upkeepNode, m_fightNode, m_jieguNode, m_jieguTouchNode, m_jieguSp,
        m_sliderContainer, m_editBoxNode;
    HVRSafeObject<engine::Sprite> m_shipIcon, m_typeicon;
    std::array<HVRSafeObject<engine::Sprite>, 3> m_featureIcons;
    std::array<HVRSafeObject<HVRLabel>, 3> m_featureTitles, m_featureTexts;
};
