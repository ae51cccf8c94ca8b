#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVREnemyInfo;

// The warning of a monster army on its way to the city, opened as a pop-up: the monster, where it
// comes from, the time until it arrives, its power against the own army's with a band, the
// rewards and a button that shows the monster on the map. It reads the first hostile march of
// type 9 each time it needs it.
class HVRMonsterAttackUpDlg : public HVRBaseDialog,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MonsterAttackMSG";
    static constexpr int kRewardSlots = 4;

    static HVRMonsterAttackUpDlg* create();
    bool init() override;
    void onScoutBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void addMarchInfo();
    void update(float dt) override;
    // The first hostile march of type 9; null when no monster army comes.
    static HVREnemyInfo* getEnemyInfo();
    // The band of the own power against the monster's: 0 red, 1 yellow, 2 green.
    static int bandOf(int playerPower, double monsterPower);
    // The band shown; -1 while none is.
    int shownBand() const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    ~HVRMonsterAttackUpDlg() override;

    engine::Node* getIconNode() const { return m_iconNode.get(); }
    HVRLabel* getCoordText() const { return m_coordText.get(); }
    HVRLabel* getProgressText() const { return m_progressText.get(); }
    engine::Label* getPlayerForceNum() const { return m_player_forceNum.get(); }
    engine::Label* getMonsterForceNum() const { return m_recommended_forceNum.get(); }
    HVRLabel* getItemText(int slot) const {
        return slot >= 0 && slot < kRewardSlots ? m_itemText[slot].get() : nullptr;
    }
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
    // Red, yellow, green: the band backgrounds and markers.
    HVRSafeObject<engine::Sprite> m_bandBg[3];
    HVRSafeObject<engine::Sprite> m_bandMark[3];
    bool m_sheetsLoaded = false;
    bool m_touchOnItem = false;
    void releaseSheets();
};
