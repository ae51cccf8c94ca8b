#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRYuanJunInfo.h"

// One reinforcement stationed in the city (layout "YuanJunDetailCell"): the sender's name, power
// and troops and a picture; unfolded, its soldier types two a line and the send-home button. A
// tap posts "msg_yuan_jun_cell_click" with the uuid; the dialog flips the row's open flag.
class YuanJunDetailCell : public CCTableViewTouchIFCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "YuanJunDetailCell";
    static constexpr float kWidth = 604;
    static constexpr float kFoldedHeight = 115;
    // A vertical travel from this on is a scroll, not a tap.
    static constexpr float kTapTravel = 30;

    static YuanJunDetailCell* create(HVRYuanJunInfo* info);
    // Held while shown, so a row the list dropped never reads a freed record.
    void setData(HVRYuanJunInfo* info);
    // The row's height: folded 115, unfolded ceil(n / 2) x 100 + 180 for n soldier types.
    static float rowHeight(const HVRYuanJunInfo& info);
    // The soldier type with the largest count (the first of a tie); empty without any.
    static std::string mainSoldierOf(engine::Array* soldiers);
    // The paper background of a row `height` high into `bg`: the top, the middle pieces from 28
    // down while under the height (a piece under 1 point high ends them), the bottom at 0.
    static void addPaperStrip(engine::Node* bg, float height);

    // Sends the reinforcement home: the row leaves the list once the server agreed; a refusal
    // keeps it and enables the button again.
    void onSendHomeClick(engine::Ref* sender, engine::Control::EventType event);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    HVRYuanJunInfo* getInfo() const { return m_info.get(); }
    engine::Node* getMoveNode() const { return m_moveNode.get(); }
    engine::Node* getBgNode() const { return m_bg.get(); }
    engine::Node* getIconNode() const { return m_icon.get(); }
    engine::Node* getArrow() const { return m_arrow.get(); }
    engine::Node* getClickNode() const { return m_clickNode.get(); }
    engine::Node* getSoldierNode() const { return m_soldierNode.get(); }
    HVRLabel* getPlayerName() const { return m_playerName.get(); }
    HVRLabel* getPowerText() const { return m_powerTxt.get(); }
    HVRLabel* getNumText() const { return m_numTxt.get(); }
    engine::ControlButton* getSendHomeButton() const { return m_sendHomeBtn.get(); }
    const std::string& getIconName() const { return m_iconName; }
    float getBgHeight() const { return m_bgHeight; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "YuanJunDetailCell"; }

private:
    YuanJunDetailCell() = default;
    bool initCell(HVRYuanJunInfo* info);
    void onSendHomeFailed(const std::string& uuid);

    HVRSafeObject<HVRYuanJunInfo> m_info;
    engine::Vec2 m_touchStart;
    std::string m_iconName;
    float m_bgHeight = 0;
    HVRSafeObject<engine::Node> m_moveNode, m_bg, m_icon, m_arrow, m_clickNode, m_soldierNode;
    HVRSafeObject<HVRLabel> m_playerName, m_powerTxt, m_numTxt;
    HVRSafeObject<engine::ControlButton> m_sendHomeBtn;
};
