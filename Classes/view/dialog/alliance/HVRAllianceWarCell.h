#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRAllianceTeamInfo.h"

class HVRLabel;
class HVRLabelTTF;
class HVRYuanJunInfo;

// One row of the alliance war list (layout "QELAllianceWarCell") for one rally record: the
// single-march panel (battle types 0, 1), the rally panel (2, 3) or the territory panel (a
// territory fight whose building runs out, state 6), with its countdown. A tap on coordinates or
// heads goes to the tile; a tap on a rally opens its detail.
class HVRAllianceWarCell : public CCTableViewTouchIFCell,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELAllianceWarCell";
    static constexpr float kHeadSize = 95;
    static constexpr float kSlotStep = 72.2f;
    static constexpr float kMoveLimit = 30;

    static HVRAllianceWarCell* create(HVRAllianceTeamInfo* record, int value);
    ~HVRAllianceWarCell() override;

    // Slot rule of an own rally and of the territory panel: for c armies and the size limit, true
    // for a slot that shows an army, false for an empty slot.
    static std::vector<bool> rallySlots(int armies, int limit);
    // Defender rule: c own defenders; `room` while the rally is not full.
    static std::vector<bool> defenderSlots(int defenders, bool room);
    // The rally size limit: "world_alliancewar" k2 plus effect 143.
    static int rallyLimit();
    // The target city of the level from its picture pieces (136 x 136, scaled 0.8), added to the
    // holder while the world (which holds the piece table) is shown.
    static void addTargetCity(engine::Node* holder, int cityLevel);
    // Closes every dialog and goes to the tile: centred with its panel in the world, else the world
    // scene is entered at the tile.
    static void goToTile(int target);

    void setData(HVRAllianceTeamInfo* record);
    void updateTime(float dt);
    void goToWorld();
    void playScaleAniEnd();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    HVRAllianceTeamInfo* getRecord() const { return m_record.get(); }
    int getTargetIndex() const { return m_targetIndex; }
    bool getFollow() const { return m_follow; }
    bool getRecount() const { return m_recount; }
    bool isCounting() const { return m_counting; }
    engine::Node* getSignNode() const { return m_signNode.get(); }
    engine::Node* getTeamNode() const { return m_teamNode2.get(); }
    engine::Node* getTerritoryNode() const { return m_territoryNode.get(); }
    engine::Node* getHead(int n) const { return n == 1 ? m_head1.get() : m_head2.get(); }
    engine::Node* getTeamHeadNode(int n) const { return n == 1 ? m_teamHeadNode1.get() : m_teamHeadNode2.get(); }
    engine::Node* getTerritoryHeads() const { return m_tHeadNode2.get(); }
    engine::Node* getCityIconNode() const { return m_cityIconNode.get(); }
    engine::Node* getCityIcon() const { return m_cityIcon.get(); }
    engine::Node* getClickNode() const { return m_clickNode.get(); }
    engine::Node* getSignClick(int n) const { return n == 2 ? m_signClick2.get() : m_signClick4.get(); }
    engine::Node* getPosNode() const { return m_posNode2.get(); }
    engine::Node* getTerritoryPosNode() const { return m_tPosNode.get(); }
    // A label of the layout by its member name; null for another name.
    engine::Label* getTTF(const std::string& member) const;
    HVRLabel* getText(const std::string& member) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceWarCell"; }

private:
    HVRAllianceWarCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(HVRAllianceTeamInfo* record, int value);

    void showTerritoryPanel();
    void showPlainOrTerritoryFight(bool territoryFight);
    void fillSign(bool territoryFight);
    void fillTeam(bool territoryFight);
    void fillSides();
    void fillTarget(bool territoryFight);
    void startCountdown();
    void startTimer();
    void stopTimer();
    // Armies of an own rally that count: all while gathering, afterwards the arrived and the leader.
    int countMembers(std::vector<HVRYuanJunInfo*>* counted) const;
    void addPlayerHead(engine::Node* parent, const std::string& picture, const std::string& uid, int version);
    void addMonsterHead(engine::Node* parent);
    void addTerritoryHead(engine::Node* parent);
    void addSlot(engine::Node* parent, int index, const std::string& picture, const std::string& uid, int version);
    void tapFeedback(engine::Node* node, int target, bool follow);
    double worldNow() const;

    HVRSafeObject<HVRAllianceTeamInfo> m_record;
    int m_value = 0;
    HVRSafeObject<engine::Node> m_headImage;
    engine::Vec2 m_touchStart;
    bool m_moved = false;
    int m_targetIndex = 0;
    bool m_follow = false;
    bool m_recount = false;
    bool m_counting = false;
    bool m_sheet6Loaded = false;

    HVRSafeObject<engine::Node> m_clickNode, m_signNode, m_sAttNode, m_sDefNode, m_head1, m_head2;
    HVRSafeObject<HVRLabel> m_sTitleTxt, m_sStatusTxt, m_sTimeTxt, m_sTxt3, m_sTxt4;
    HVRSafeObject<engine::Label> m_sTxt1, m_sTxt2;
    HVRSafeObject<engine::Node> m_signClick1, m_signClick2, m_signClick3, m_signClick4, m_posNode2, m_teamNode2;
    HVRSafeObject<HVRLabel> m_teamTitleTxt, m_teamStatusTxt, m_teamTimeTxt, m_targetTitle, m_teamTargetPosTxt1,
            m_teamTargetTxt, m_teamTxt2, m_teamTxt4;
    HVRSafeObject<engine::Node> m_cityIconNode, m_cityIcon;
    HVRSafeObject<engine::Sprite> m_teamAction1, m_teamAction2;
    HVRSafeObject<engine::Label> m_teamTxt1, m_teamTxt3;
    HVRSafeObject<engine::Node> m_teamHeadNode1, m_teamHeadNode2, m_teamAttNode, m_teamAttNode2, m_teamDefNode,
            m_teamDefNode2, m_territoryNode;
    HVRSafeObject<HVRLabel> m_tTitleTxt, m_tStatusTxt, m_tTimeTxt, m_tNameTxt, m_tTargetTxt, m_tCoordTxt, m_tNumTxt;
    HVRSafeObject<engine::Node> m_tHeadNode2, m_tPicNode, m_tPosNode;
};
