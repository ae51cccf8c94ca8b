/*
 * Declares a table row that builds itself from a layout, binds the layout's named nodes to members
 * and handles its own touches and button events. Instances come from create, which is paired with
 * the private initWith, and updateAllianceInfo takes an alliance for a row that already exists.
 * The view, join, apply and revoke clicks are public handlers, and the last three each have a
 * private counterpart that receives a result object. The alliance and the list node are plain
 * pointers, while the layout nodes sit in HVRSafeObject holders.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRAllianceInfo;
class HVRLabel;

// A row of the alliance search list (layout "JoinAllianceCell", root tag 111): the alliance's
// flag, "(tag) name", leader, members, power and language or the applied mark; a tap inside the
// list opens the alliance's page. Without an alliance it is the list's "more" row (label tag 222).
class JoinAlliaceCell : public CCTableViewTouchIFCell,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner {
public:
    // The layout name and the class name are spelled differently, so one cannot stand in for the
    // other; getDescription returns the class spelling.
    static constexpr const char* kLayout = "JoinAllianceCell";
    static constexpr int kRowTag = 111;
    static constexpr int kMoreTag = 222;
    static constexpr int kFlagTag = 444;
    static constexpr float kFlagWidth = 120;

    // `listNode` bounds the row's touches; the alliance is not retained (the list keeps it).
    static JoinAlliaceCell* create(HVRAllianceInfo* alliance, engine::Node* listNode);
    ~JoinAlliaceCell() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void updateAllianceInfo(HVRAllianceInfo* alliance);
    // Null for the "more" row, so callers must check before using it. The pointer is borrowed and
    // is valid only as long as the list keeps the alliance.
    HVRAllianceInfo* getAlliance() const { return m_alliance; }
    engine::Node* getFlagHolder() const { return m_allianceIcon.get(); }
    // Returns m_nameLabel; m_nameTxt is a separate member without a getter.
    engine::Label* getNameLabel() const { return m_nameLabel.get(); }
    engine::Label* getLeaderLabel() const { return m_leaderTxt.get(); }
    engine::Label* getMembersLabel() const { return m_allianceNumTxt.get(); }
    engine::Label* getPowerLabel() const { return m_forceTxt.get(); }
    engine::Label* getLanguageLabel() const { return m_language.get(); }
    engine::Node* getAppliedMark() const { return m_appNode.get(); }
    HVRLabel* getMoreLabel() const { return m_moreLabel.get(); }

    void onViewClick(engine::Ref* sender, engine::Control::EventType event);
    void onJoinClick(engine::Ref* sender, engine::Control::EventType event);
    void onApplyClick(engine::Ref* sender, engine::Control::EventType event);
    void onRevokeClick(engine::Ref* sender, engine::Control::EventType event);

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "JoinAlliaceCell"; }

private:
    JoinAlliaceCell() = default;
    bool initWith(HVRAllianceInfo* alliance, engine::Node* listNode);
    void onJoined(engine::Ref* result);
    void onApplied(engine::Ref* result);
    void onRevoked(engine::Ref* result);

    // Not owned: whoever drops the alliance must first remove this row or give it another one.
    HVRAllianceInfo* m_alliance = nullptr;
    // Also a plain pointer, so the list node has to outlive the touches that are checked against
    // it.
    engine::Node* m_listNode = nullptr;
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Label> m_nameLabel;
    HVRSafeObject<HVRLabel> m_moreLabel;
    HVRSafeObject<engine::Label> m_nameTxt, m_leaderTxt, m_allianceNumTxt, m_forceTxt, m_appTxt, m_language;
    HVRSafeObject<engine::Node> m_btnView, m_appNode, m_allianceIcon, m_clickNode;
    HVRSafeObject<engine::ControlButton> m_btnJoin, m_applyBtn, bntRevoke, m_joinAlliance;
};
