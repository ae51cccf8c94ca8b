#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRRandomSource.h"
#include "model/HVRWorldCityInfo.h"
#include "view/dialog/HVRBaseDialog.h"


// A wild monster's pop-up (city type 9, layout "QELMonsterAttackCCB"): its picture, name, stage
// against the player's strongest march, level, one description line at random, what defeating it
// gives (the first-kill rewards while its level is above the highest beaten one) and the attack
// button, which opens the march composition when the stamina suffices.
class HVRWildMonsterDlg : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "QELMonsterAttackCCB";
    static constexpr int kSheet = 206;
    static constexpr int kRewardSlots = 3;
    static constexpr float kRewardSize = 100;

    static HVRWildMonsterDlg* create(HVRWorldCityInfo& info);
    ~HVRWildMonsterDlg() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onAttackButton(engine::Ref* sender, engine::Control::EventType event);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The description lines are drawn from this source.
    static HVRRandomSource& random();
    const HVRWorldCityInfo& getCityInfo() const { return m_info; }
    // The reward ids shown (at most three) and whether they are the first-kill rewards.
    const std::vector<std::string>& getRewardIds() const { return m_rewardIds; }
    HVRLabel* label(const std::string& member) const;
    engine::Node* getItemPicNode(int slot) const;
    engine::ControlButton* getAttackButton() const { return m_btn.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return nullptr;
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "HVRWildMonsterDlg"; }

private:
    explicit HVRWildMonsterDlg(const HVRWorldCityInfo& info) : m_info(info) {}
    void showReward(int slot, const std::string& itemId);
    bool onKeptNode(engine::Touch* touch) const;

    HVRWorldCityInfo m_info;
    std::vector<std::string> m_rewardIds;
    HVRSafeObject<engine::ControlButton> m_btn;
    HVRSafeObject<HVRLabel> m_text, m_descriptionText, m_descriptionText2, m_nameAndLvText, m_lvText, m_dropText;
    HVRSafeObject<HVRLabel> m_itemText[4];
    HVRSafeObject<engine::Node> m_iconNode, m_touchNode, m_itemPicNode[4], m_itemTouchNode[4];
    HVRSafeObject<engine::LayerColor> m_bgLayer;
    HVRSafeObject<engine::Sprite> m_stageSprite;
};
