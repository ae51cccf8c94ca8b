#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The monster-attack warning of the watchtower during the zombie guide, opened as a pop-up. Its
// content (march information, rewards, scout button) comes with the monster attacks.
class HVRMonsterAttackUpDlg : public HVRBaseDialog,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MonsterAttackMSG";
    static constexpr int kRewardSlots = 4;

    static HVRMonsterAttackUpDlg* create();
    bool init() override;
    void onScoutBtnClick(engine::Ref* sender, engine::Control::EventType event);
    int scoutClicks() const { return m_scoutClicks; }

    engine::Node* getIconNode() const { return m_iconNode.get(); }
    HVRLabel* getCoordText() const { return m_coordText.get(); }
    engine::Node* getItemPicNode(int slot) const {
        return slot >= 0 && slot < kRewardSlots ? m_itemPicNode[slot].get() : nullptr;
    }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMonsterAttackUpDlg"; }

private:
    HVRMonsterAttackUpDlg();

    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<HVRLabel> m_nameAndLvText;
    HVRSafeObject<HVRLabel> m_dropText;
    HVRSafeObject<HVRLabel> m_coordText;
    HVRSafeObject<HVRLabel> m_progressText;
    HVRSafeObject<engine::Label> m_vs_label;
    HVRSafeObject<engine::Label> m_recommended_force;
    HVRSafeObject<engine::Label> m_recommended_forceNum;
    HVRSafeObject<engine::Label> m_player_force;
    HVRSafeObject<engine::Label> m_player_forceNum;
    HVRSafeObject<HVRLabel> m_itemText[kRewardSlots];
    HVRSafeObject<engine::Node> m_itemPicNode[kRewardSlots];
    HVRSafeObject<engine::Node> m_itemTouchNode[kRewardSlots];
    int m_scoutClicks = 0;
};
