#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

class HVRYuanJunInfo;

// One soldier type of a reinforcement army (layout "TroopsYuanJunSoldierCell").
class TroopsYuanJunSoldierCell : public engine::Node,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TroopsYuanJunSoldierCell";
    static TroopsYuanJunSoldierCell* create(engine::Dictionary* soldier);

    HVRLabel* getNameText() const { return m_nameTxt.get(); }
    HVRLabel* getNumText() const { return m_numTxt.get(); }
    engine::Node* getIcon() const { return m_icon.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TroopsYuanJunSoldierCell"; }

private:
    TroopsYuanJunSoldierCell() = default;
    bool initCell(engine::Dictionary* soldier);

    HVRSafeObject<engine::Dictionary> m_soldier;
    HVRSafeObject<engine::Node> m_icon;
    HVRSafeObject<HVRLabel> m_nameTxt, m_numTxt;
};

// One reinforcement army's card (layout "TroopsYuanJunDetailCell"): sender, power, troops, a
// picture, the soldier tiles and the send-home button.
class TroopsYuanJunDetailCell : public CCIFTouchNode,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TroopsYuanJunDetailCell";
    static constexpr float kLineHeight = 100;
    static constexpr float kAreaExtra = 65;
    static constexpr float kCardExtra = 110;

    static TroopsYuanJunDetailCell* create(HVRYuanJunInfo* army);
    void setData(HVRYuanJunInfo* army);
    // Sends the army home; it leaves the list once the server agreed.
    void onSendHomeClick(engine::Ref* sender, engine::Control::EventType event);

    // The soldier lines' height of n soldier entries.
    static int linesHeight(size_t entries) { return static_cast<int>((entries + 1) / 2) * 100; }
    // The frame name of the sender's picture: only letters, digits and "_"; empty otherwise.
    static std::string senderPicOf(const std::string& pic);
    // The id of the entry with the most soldiers (the first of a tie); empty without entries.
    static std::string mainSoldierOf(engine::Array* soldiers);

    HVRYuanJunInfo* getArmy() const { return m_army.get(); }
    engine::Node* getIconNode() const { return m_icon.get(); }
    engine::Node* getBgNode() const { return m_bg.get(); }
    engine::Node* getSoldierNode() const { return m_soldierNode.get(); }
    HVRLabel* getPlayerName() const { return m_playerName.get(); }
    HVRLabel* getPowerText() const { return m_powerTxt.get(); }
    HVRLabel* getNumText() const { return m_numTxt.get(); }
    const std::string& getIconName() const { return m_iconName; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TroopsYuanJunDetailCell"; }

private:
    TroopsYuanJunDetailCell() = default;
    bool initCell(HVRYuanJunInfo* army);
    void addPaper(float areaHeight);

    HVRSafeObject<HVRYuanJunInfo> m_army;
    engine::Vec2 m_touchStart;
    std::string m_iconName;
    HVRSafeObject<engine::Node> m_icon, m_bg, m_clickNode, m_soldierNode, m_moveNode;
    HVRSafeObject<HVRLabel> m_playerName, m_powerTxt, m_numTxt;
};

// The cards of the reinforcement armies stationed in the city, stacked upward in list order; it
// shares the list array with the troops overview.
class HVRTroopReinforceDetailDlg : public engine::Node {
public:
    static HVRTroopReinforceDetailDlg* create(engine::Ref* armies);
    ~HVRTroopReinforceDetailDlg() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    // Takes the first army with the uuid (an engine string) out of the list.
    void removeOneCell(engine::Ref* uuid);

    engine::Array* getArmies() const { return m_armies.get(); }
    std::string getDescription() const override { return "HVRTroopReinforceDetailDlg"; }

private:
    HVRTroopReinforceDetailDlg() = default;
    bool initView();
    void releaseSheets();

    bool m_sheetsLoaded = false;
    HVRSafeObject<engine::Array> m_armies;
};
