/*
 * Declares a garrison row that shows one record at a time and can be given another through
 * setData. The clip node and the tile index are fixed at construction, while the record and the
 * fort state change with each update. The record also steers taps, so what the row shows and what
 * it does on a tap come from the same object. Layout nodes may be absent, and the getters then
 * return null.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRYuanJunInfo.h"


// One garrison row of the fort panel (layout "TerritoryInfomationCell"): an army (folded or with
// its soldier types), a free slot to march into, a full garrison's slot, or the science link.
class TerritoryInformationCell : public CCTableViewTouchIFCell,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner {
public:
    // Spelled differently from the class name; it has to stay as the layout is named.
    static constexpr const char* kLayout = "TerritoryInfomationCell";
    // Vertical distance between the start and end of a touch from which it no longer counts as a
    // tap.
    static constexpr float kTapSlack = 30;

    // The record is held while shown: a reply may empty the panel's list before the rows are
    // given their new records.
    static TerritoryInformationCell* create(HVRYuanJunInfo* info, engine::Node* clipNode, int state, int tileIndex);
    ~TerritoryInformationCell() override;

    // A null record is accepted: it stops the arrival timer and leaves the row without reaction to
    // taps.
    void setData(HVRYuanJunInfo* info, int state);
    // Run by the arrival timer once a second while an army is on its way.
    void updateTime(float dt);
    void attendRally();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Movement is left alone here; onTouchEnded compares only the start and end points.
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    HVRYuanJunInfo* getInfo() const { return m_info.get(); }
    HVRLabelTTF* getNameText() const { return m_nameTxt.get(); }
    HVRLabel* getArmyNum() const { return m_armyNum.get(); }
    HVRLabel* getStatusText() const { return m_statusTxt.get(); }
    HVRLabel* getTipText() const { return m_tipTxt.get(); }
    HVRLabel* getScienceText() const { return m_scienceTxt.get(); }
    engine::Scale9Sprite* getRenderBg() const { return m_renderBg.get(); }
    engine::Node* getIcon() const { return m_icon.get(); }
    engine::Node* getUnUseNode() const { return m_unUseNode.get(); }
    engine::Node* getMoveNode() const { return m_moveNode.get(); }
    engine::Node* getArrow() const { return m_arrow.get(); }
    engine::Node* getSoldierNode() const { return m_soldierNode.get(); }
    engine::Node* getScienceNode() const { return m_scienceNode.get(); }
    engine::Node* getClickArea() const { return m_clickArea.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    std::string getDescription() const override { return "TerritoryInformationCell"; }

private:
    // Private because a row is usable only after init and setData, which create runs in that
    // order.
    TerritoryInformationCell(engine::Node* clipNode, int tileIndex) : m_clipNode(clipNode), m_tileIndex(tileIndex) {}
    bool init() override;
    void releaseSheet();

    HVRSafeObject<HVRYuanJunInfo> m_info;
    // It limits where touches are accepted and must stay alive as long as the row can be touched.
    engine::Node* m_clipNode = nullptr;  ///< the panel's list container; not owned
    // The state from the last setData; -1 means none has been given yet.
    int m_state = -1;
    int m_tileIndex = 0;
    bool m_sheetHeld = false;
    // Written only when onTouchBegan claims a touch, and read when that touch ends.
    engine::Vec2 m_touchStart;
    HVRSafeObject<HVRLabelTTF> m_nameTxt;
    HVRSafeObject<HVRLabel> m_armyNum, m_statusTxt, m_tipTxt, m_scienceTxt;
    HVRSafeObject<engine::Scale9Sprite> m_renderBg, m_lineBg;
    // Without m_clickArea the row claims no touches at all; the other nodes here are skipped
    // individually when missing.
    HVRSafeObject<engine::Node> m_icon, m_unUseNode, m_moveNode, m_arrow, m_clickArea, m_soldierNode, m_scienceNode,
            m_joinNode;
};
