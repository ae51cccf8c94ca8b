#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRWorldCityInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The pop-up of an activity boss on the map (layout "ActBossPopUp"): name and level, a
// description line, the hit points as a bar and a percentage (asked of the server on entering),
// the rewards, and the rally button (the alliance list for a player without an alliance).
class HVRActBossDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ActBossPopUp";
    static constexpr int kRewardSlots = 4;

    static HVRActBossDlg* create(HVRWorldCityInfo& info);
    ~HVRActBossDlg() override;

    // current / maximum cut to 0..1 (0 of 0 is 0, anything of 0 above 0 is 1).
    static float hitPointShare(double current, double maximum);
    void onDetailCallback(engine::Ref* params);
    void onAttackButton(engine::Ref* sender, engine::Control::EventType event);

    const HVRWorldCityInfo& getCityInfo() const { return m_info; }
    // The tile the detail is asked for: the main tile, the tile itself without one.
    int mainTileIndex() const;
    HVRLabel* getHpLabel() const { return m_hpLabel.get(); }
    engine::Scale9Sprite* getBar() const { return m_bar.get(); }
    engine::ControlButton* getButton() const { return m_btn.get(); }
    HVRLabel* getNameText() const { return m_nameAndLvText.get(); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRActBossDlg"; }

private:
    explicit HVRActBossDlg(const HVRWorldCityInfo& info) : m_info(info) {}
    bool initDialog();
    void showHitPoints();
    void releaseSheets();
    bool onKeptNode(engine::Touch* touch) const;

    HVRWorldCityInfo m_info;
    bool m_sheetsLoaded = false;
    [[maybe_unused]] bool m_touchKept = false;
    float m_barScale = 1;
    HVRSafeObject<engine::ControlButton> m_btn;
    HVRSafeObject<HVRLabel> m_text, m_nameAndLvText, m_descriptionText, m_dropText, m_hpLabel;
    HVRSafeObject<engine::Scale9Sprite> m_bar;
    HVRSafeObject<HVRLabel> m_itemText[kRewardSlots];
    HVRSafeObject<engine::Node> m_itemPicNode[kRewardSlots];
    HVRSafeObject<engine::Node> m_itemTouchNode[kRewardSlots];
};
