#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"

class HVRAllianceMemberInfo;

// One member inside a line of the member list (layout "QELAllianceMemberCell"): head picture,
// name, power, offline time, the three state marks and the official badge. A tap (less than 30
// points up or down) opens the member action panel, or in the invitation list (list mode 1)
// invites the member to teleport.
class AllianceOneMembersCell : public engine::Layer,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELAllianceMemberCell";
    static constexpr float kHeadSize = 100;
    static constexpr float kMarkStep = -30;

    static AllianceOneMembersCell* create(int listMode);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // Shows one member (not retained: the list holds it); null shows nothing more.
    void setData(HVRAllianceMemberInfo* member);
    HVRAllianceMemberInfo* getMember() const { return m_member; }
    int getListMode() const { return m_listMode; }
    // The offline text of a record: the time since it went offline with "105593", "115242" for an
    // online member of the player's alliance, else empty.
    static std::string offlineText(const HVRAllianceMemberInfo& member);

    engine::Node* getHeadIcon() const { return m_headIcon.get(); }
    engine::Label* getNameText() const { return m_nameTxt.get(); }
    engine::Label* getOfflineLabel() const { return m_offLineTime.get(); }
    engine::Label* getPowerValue() const { return m_powerValue.get(); }
    engine::Node* getOfficialNode() const { return m_officalNode.get(); }
    engine::Node* getStateNode() const { return m_signStatusNode.get(); }
    engine::Node* getClickNode() const { return m_clickNode2.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceOneMembersCell"; }

private:
    AllianceOneMembersCell();
    bool initWith(int listMode);

    HVRAllianceMemberInfo* m_member = nullptr;
    engine::Vec2 m_touchStart;
    int m_listMode = 0;
    HVRTouchSwitch m_touch;
    HVRSafeObject<engine::Node> m_headIcon, m_rankPicNode, m_diseNode, m_otherNode, m_clickNode2, m_officalNode,
            m_signStatusNode;
    HVRSafeObject<engine::Label> m_nameTxt, m_offLineTime, m_powerValue, m_powerTxt;
    HVRSafeObject<engine::Sprite> m_titleFlag;
    HVRSafeObject<engine::Scale9Sprite> m_flagBg;
};

// One row of the member list (layout "AllianceInfoMembersCell"): a rank heading (rank picture,
// title, online and member counts, the arrow of an open group), a line of one or two members (a
// leader line shows its first record alone, centred), or, for a record of rank -99, the footer
// with the buttons mail to the leader, privileges and leave (or dissolve).
class HVRAllianceMemberCell : public CCTableViewTouchIFCell,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceInfoMembersCell";
    static constexpr int kFooterRank = -99;
    static constexpr float kTapSlack = 30;
    static constexpr float kLeaderX = 160;
    static constexpr float kFirstX = 3;
    static constexpr float kSecondX = 317;
    static constexpr float kLeaveDelay = 0.3f;

    static HVRAllianceMemberCell* create(int listMode);
    ~HVRAllianceMemberCell() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Shows a row of the list (the records stay the list's); `second` may be null.
    void bind(HVRAllianceMemberInfo* first, HVRAllianceMemberInfo* second, bool flag = false);
    HVRAllianceMemberInfo* getFirst() const { return m_first; }
    HVRAllianceMemberInfo* getSecond() const { return m_second; }

    // The footer's buttons.
    void onBtnClick1(engine::Ref* sender, engine::Control::EventType event);
    void onBtnClick2(engine::Ref* sender, engine::Control::EventType event);
    void onBtnClick3(engine::Ref* sender, engine::Control::EventType event);
    void onBtnClick4(engine::Ref* sender, engine::Control::EventType event);

    engine::Node* getInfoNode() const { return m_infoNode.get(); }
    engine::Node* getRankNode() const { return m_rankNode.get(); }
    engine::Node* getButtonNode() const { return m_btnNode.get(); }
    engine::Node* getArrow() const { return m_arrow.get(); }
    engine::Node* getRankIcon() const { return m_rankIcon.get(); }
    engine::Sprite* getRankFrame() const { return m_rankSpr.get(); }
    engine::Label* getTitleText() const { return m_titleTxt.get(); }
    engine::Label* getCountText() const { return m_numTxt.get(); }
    engine::Node* getTouchArea() const { return m_cell.get(); }
    engine::ControlButton* getButton(int n) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceMemberCell"; }

private:
    HVRAllianceMemberCell() = default;
    bool initWith(int listMode);
    void showHeading(HVRAllianceMemberInfo& heading);
    void showFooter();
    void addMember(HVRAllianceMemberInfo* member, float x);
    void exitAlliance(float delta);

    HVRAllianceMemberInfo* m_first = nullptr;
    HVRAllianceMemberInfo* m_second = nullptr;
    engine::Vec2 m_touchStart;
    int m_listMode = 0;
    HVRSafeObject<engine::Node> m_infoNode, m_rankNode, m_arrow, m_rankIcon, m_btnNode;
    HVRSafeObject<engine::Label> m_titleTxt, m_numTxt;
    HVRSafeObject<engine::Scale9Sprite> m_cell;
    HVRSafeObject<engine::Sprite> m_rankSpr;
    HVRSafeObject<engine::ControlButton> m_btn1, m_btn2, m_btn4;
};
