/*
 * Declares a table cell that shows one HVRYuanJunInfo row and binds its widgets by name from a CCB
 * layout. A cell is made through create, and setData can later give it another row; the list node,
 * level and target id are parameters of create alone. The widget getters hand out borrowed
 * pointers to what the layout has bound, so they give null for a widget that was not bound.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRLabelTTF;
class HVRYuanJunInfo;
class HVRAllianceWarDetailDlg;

// One row of the rally detail (layout "QELAllianceTeamDetailCell"): a participant with his march
// countdown and, opened, his troops (YuanJunSoldierCell); an open slot of the rally (index 2) to
// join through; or the closing row (index 3) that leads to the alliance sciences.
class AllianceTeamDetailCell : public CCTableViewTouchIFCell,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELAllianceTeamDetailCell";
    static constexpr float kMoveLimit = 30;
    static constexpr float kIconSize = 78;

    static AllianceTeamDetailCell* create(HVRYuanJunInfo* row, engine::Node* listNode, bool isLeaderView, int battleType,
                                          const std::string& teamId, int level, int targetId);
    ~AllianceTeamDetailCell() override;
    void setData(HVRYuanJunInfo* row, bool isLeaderView, int battleType, const std::string& teamId);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The default arguments let other code trigger this handler directly, without a control or an
    // event at hand.
    void onSpeedClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onGoHomeClick(engine::Ref*, engine::Control::EventType) {}
    void onQianfanClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // Joins the rally through this open slot.
    void attendRally();
    // Fits a scheduler callback, which passes the elapsed time, and with the default of 0 can also
    // be called by hand for an immediate refresh.
    void updateTime(float dt = 0);

    HVRYuanJunInfo* getRow() const { return m_row.get(); }
    int getLevel() const { return m_level; }
    HVRLabel* getText(const std::string& member) const;
    HVRLabelTTF* getNameText() const { return m_nameTxt.get(); }
    engine::Node* getNode(const std::string& member) const;
    engine::ControlButton* getSendHomeButton() const { return m_qianFanBtn.get(); }
    engine::ControlButton* getSpeedButton() const { return m_speedBtn.get(); }

    // The empty handler means that no menu item of the layout reaches this cell; only control
    // selectors can be resolved, through the method below.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceTeamDetailCell"; }

private:
    // Private, so that outside code cannot hold a cell that skipped the static factory and its row
    // data.
    AllianceTeamDetailCell() = default;
    bool initRow(HVRYuanJunInfo* row, engine::Node* listNode, bool isLeaderView, int battleType,
                 const std::string& teamId, int level, int targetId);
    HVRAllianceWarDetailDlg* detail() const;
    bool exploreRefuses();
    void showPicture();
    void stopTick();

    // The row is held through a HVRSafeObject, the list below by a bare pointer: a counted
    // reference from the cell back to the list that holds it would form a cycle, and neither would
    // be released.
    HVRSafeObject<HVRYuanJunInfo> m_row;
    engine::Node* m_listNode = nullptr;  // the dialog's list; not retained (it holds the row)
    HVRSafeObject<engine::Node> m_headImage;
    bool m_isLeaderView = false;
    int m_battleType = 0;
    std::string m_teamId;
    int m_level = 0;
    int m_targetId = 0;
    bool m_sheetLoaded = false;
    engine::Vec2 m_touchStart;

    HVRSafeObject<HVRLabelTTF> m_nameTxt;
    HVRSafeObject<HVRLabel> m_armyNum, m_statusTxt, m_tipTxt, m_proTxt, m_scienceTxt;
    HVRSafeObject<engine::Scale9Sprite> m_renderBg;
    HVRSafeObject<engine::Node> m_icon, m_unUseNode, m_moveNode, m_arrow, m_clickArea, m_funNode, m_buttonNode,
            m_soldierNode, m_scienceNode;
    HVRSafeObject<engine::ControlButton> m_speedBtn, m_daJieBtn, m_qianFanBtn;
    HVRSafeObject<engine::Sprite> m_progress;
};
