#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRMailMonsterInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The outcome of the newest zombie attack (layout "ZombieAttackGift"), from the newest mail of
// type 18: a defeat page with the losses and the place, or a victory page with the reward grid.
// Closed by a tap.
class HVRZombieAttackWinDlg : public HVRBaseDialog,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ZombieAttackGift";
    static constexpr const char* kRewardFrame = "icon_kuang.png";
    static constexpr float kColumnStep = 140;
    static constexpr float kRowStep = 160;
    static constexpr int kColumns = 4;

    static HVRZombieAttackWinDlg* create();
    ~HVRZombieAttackWinDlg() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // Fills the dialog from the newest zombie report; the layout stays as loaded without one.
    void setData();
    // Where the i-th of n rewards sits in the grid.
    static engine::Vec2 rewardPosition(int i, int n);

    // The touch: claimed inside the dialog; it closes the dialog when it ends inside having moved
    // at most 10 vertically.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onRewardBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onOKBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onSkillBtnClick(engine::Ref* sender, engine::Control::EventType event);

    // The report shown; null when none is.
    HVRMailMonsterInfo* getShownReport() const { return m_report.get(); }
    engine::Array* getMailIds() const { return m_mailIds.get(); }
    engine::Node* getRewardNode() const { return m_rewardNode.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    HVRLabel* getNameLV() const { return m_nameLV.get(); }
    HVRLabel* getPowerText() const { return m_powerText.get(); }
    HVRLabel* getPosText() const { return m_posTxt.get(); }
    engine::Node* getWinNode() const { return m_node_win.get(); }
    engine::Node* getDefeatNode() const { return m_node_false.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRZombieAttackWinDlg"; }

private:
    HVRZombieAttackWinDlg() = default;
    bool init() override;
    void showDefeat(const std::string& name, const std::string& level);
    void showVictory();
    void releaseSheets();

    HVRSafeObject<HVRLabel> m_nameLV;
    HVRSafeObject<engine::Node> m_node_false;
    HVRSafeObject<engine::Node> m_node_win;
    HVRSafeObject<engine::Node> m_rewardNode;
    HVRSafeObject<HVRLabel> m_powerTitleText, m_powerText;
    HVRSafeObject<HVRLabel> m_woundedTitleText, m_woundedText;
    HVRSafeObject<HVRLabel> m_numTitleText, m_numText;
    HVRSafeObject<HVRLabel> m_killTitleText, m_killText;
    HVRSafeObject<HVRLabel> m_posTxt;
    HVRSafeObject<engine::Node> m_posBG;
    HVRSafeObject<HVRLabel> m_tipText;
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<engine::Sprite> m_hand;

    HVRSafeObject<engine::Array> m_mailIds;
    HVRSafeObject<HVRMailMonsterInfo> m_report;
    engine::Vec2 m_touchStart;
    bool m_sheetsLoaded = false;
};
