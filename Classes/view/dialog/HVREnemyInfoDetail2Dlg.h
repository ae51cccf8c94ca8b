#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVREnemyInfo;

// The heading of a section of the march detail (layout "EnemyInfoDetailCell"), its background
// grown to the section's rows.
class TitleCell : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EnemyInfoDetailCell";
    static TitleCell* create(const std::string& title, const std::string& value);
    // Background of rowsHeight + 50 (50 and no decoration for no rows); the decoration 64 less.
    void setBGHeight(int rowsHeight);
    int getBGHeight() const;
    void hideBG();
    void hideDecoration();
    HVRLabel* getTitle() const { return m_title1.get(); }
    HVRLabel* getValue() const { return m_title2.get(); }
    engine::Node* getDecoration() const { return m_decoration.get(); }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TitleCell"; }

private:
    TitleCell() = default;
    bool init(const std::string& title, const std::string& value);
    HVRSafeObject<HVRLabel> m_title1, m_title2;
    HVRSafeObject<engine::Node> m_bg, m_decoration;
};

// One army of the march detail, built in code: its leader line (several armies or a monster) and,
// when the watchtower reveals troops (codes "7", "8") or the march is a monster's, one troop row
// each, counts shown with code "8" or for a monster.
class ArmyInfoCell : public engine::Node {
public:
    static ArmyInfoCell* create(engine::Dictionary* entry, int force, int buildingKey, bool several, bool monster);
    int getH() const { return m_h; }
    std::string getDescription() const override { return "ArmyInfoCell"; }

private:
    ArmyInfoCell() = default;
    bool init(engine::Dictionary* entry, int force, int buildingKey, bool several, bool monster);
    int m_h = 0;
};

// An ability or science row (layout "DetectMailNewView"): icon, optional level picture, a number
// above 0 and a name.
class DetectNotArmyCell : public CCTableViewTouchIFCell, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DetectMailNewView";
    static DetectNotArmyCell* create(const std::string& picture, const std::string& levelPicture, int number,
                                     const std::string& name);
    HVRLabel* getNumberText() const { return m_nunText.get(); }
    HVRLabel* getNameText() const { return m_nameText.get(); }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "DetectNotArmyCell"; }

private:
    DetectNotArmyCell() = default;
    bool init(const std::string& picture, const std::string& levelPicture, int number, const std::string& name);
    HVRSafeObject<HVRLabel> m_nameText, m_nunText;
    HVRSafeObject<engine::Node> m_headPicNode, m_levelNode;
};

// The detail of one incoming march (layout "EnemyInfoDetailView"): as much as the watchtower's
// reveal codes allow of the sender, the target, the countdown, a trade's resources, the armies,
// abilities and science; a zombie attack's power against the player's; a stationed reinforcement
// can be sent home.
class HVREnemyInfoDetail2Dlg : public HVRBaseDialog,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EnemyInfoDetailView";

    static HVREnemyInfoDetail2Dlg* create(const std::string& uuid, int buildingKey, int kind);
    ~HVREnemyInfoDetail2Dlg() override;
    std::string getDescription() const override { return "HVREnemyInfoDetail2Dlg"; }

    // True when the building's parameter 1, split at ";", holds the code.
    static bool isContains(const std::string& code, int buildingKey);
    // The text key of the target type (the player's city, a camp, a resource tile, territory);
    // empty for another type.
    static std::string targetTextKey(int defType);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void updateInfo() {}
    engine::Dictionary* getMonsterArmy(HVREnemyInfo* record, int total);

    void onGoHomeClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onScoutBtnClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onTrainTroopBtnClick(engine::Ref* sender = nullptr,
                              engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // Claims a tap on the coordinates while they are shown.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getUuid() const { return m_uuid; }
    int getKind() const { return m_kind; }
    int getContentHeight() const { return m_contentHeight; }
    engine::Node* getContent() const { return m_content.get(); }
    int getArmyRowsHeight() const { return m_armyRowsHeight; }
    HVRLabel* getProgressText() const { return m_progressText.get(); }
    engine::Scale9Sprite* getProgress() const { return m_progress.get(); }
    engine::Label* getTargetText() const { return m_nameText2.get(); }
    engine::Label* getTrainTroopText() const { return m_trainTroop.get(); }
    engine::Label* getRecommendedForceNum() const { return m_recommended_forceNum.get(); }
    // "green", "yellow" or "red": the verdict background shown; empty for none.
    std::string getVerdictColour() const;
    bool isTrainShown() const { return m_trainBtn_node && m_trainBtn_node->isVisible(); }
    engine::Node* getTrainBtnNode() const { return m_trainBtn_node.get(); }
    engine::Node* getCoordTextNode() const { return m_coordTextNode.get(); }
    engine::Node* getCoordTextNode2() const { return m_coordTextNode2.get(); }
    engine::ControlButton* getGoHomeBtn() const { return m_goHomeBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVREnemyInfoDetail2Dlg() = default;
    using HVRBaseDialog::init;
    bool init(const std::string& uuid, int buildingKey, int kind);
    HVREnemyInfo* record() const;
    bool revealed(const char* code) const;
    TitleCell* addTitleCell(const std::string& title, const std::string& value);
    void endSection(TitleCell* title, int rowsHeight);
    void addMarchInfo();
    void addZombiePanel(HVREnemyInfo& r);
    // The train button's endless pulse around its present scale.
    engine::Action* trainTroopBtnAction() const;
    void addResourceInfo();
    void addArmyInfo();
    void addAbilityInfo();
    void addScienceInfo();
    void travelTo(int index, bool centreInWorld);

    HVRSafeObject<engine::Node> m_infoList, m_picContainer, m_coordTextNode, m_picContainer2, m_coordTextNode2,
        m_nodeEnemy, m_nodePlayer, m_attackByZombie, m_enemyPic_node, m_playerPic_node, m_trainBtn_node,
        m_trainLabel_node, m_node_recommend, m_node_playerForce;
    HVRSafeObject<engine::Sprite> m_trainGuide_kuang, m_trainTroopIcon;
    HVRSafeObject<engine::Scale9Sprite> m_xixiaoKuang, m_buildBG, m_progress, m_playerForce_redBg,
        m_playerForce_yellowBg, m_playerForce_greenBg;
    HVRSafeObject<engine::Label> m_nameText, m_nameText2, m_recommended_force, m_recommended_forceNum, m_player_force,
        m_player_forceNum, m_trainTroop, m_enemyName_label, m_enemyLevel_label, m_playerName_label,
        m_playerLevel_label, m_trainTroop_BtnLabel, m_vs_label;
    HVRSafeObject<HVRLabel> m_stateText, m_coordText, m_progressText, m_coordText2, m_labEnemyLv;
    HVRSafeObject<engine::ControlButton> m_goHomeBtn, m_scout_btn, m_trainTroop_btn;
    HVRSafeObject<engine::ScrollView> m_scroll;
    HVRSafeObject<engine::Node> m_content;
    std::string m_uuid;
    int m_buildingKey = 0;
    int m_kind = 0;
    int m_contentHeight = 0;
    int m_armyRowsHeight = -1;
    bool m_c9 = false;
    bool m_c10 = false;
};
