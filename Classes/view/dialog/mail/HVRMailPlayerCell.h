#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One row of the battle detail (layout "MailBattleResultView"), drawn from a row dictionary by its
// "type": the column header ("-1"), a side's heading ("0" attack, "2" defence), a player block
// ("1", "3": a name over one HVRBattleDetailCellCCB per tower, fortification, troop type and the
// generals' kills) or the closing note ("4").
class HVRMailPlayerCell : public CCTableViewTouchIFCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MailBattleResultView";
    static constexpr float kLineHeight = 136;
    static constexpr float kBaseBgHeight = 145;

    // The row is not retained: the view's row list owns it.
    static HVRMailPlayerCell* create(engine::Dictionary* row, bool flag1, bool flag2);
    ~HVRMailPlayerCell() override;
    void setData(engine::Dictionary* row, bool flag1, bool flag2);
    // The dictionaries of the row's list under the key (its lines); other entries are skipped.
    static size_t entryCount(const engine::Dictionary* row, const char* key);

    // The extra height of the player block over one line.
    float getdh() const { return m_dh; }
    engine::Dictionary* getRow() const { return m_row; }
    engine::Node* getListNode() const { return m_listNode.get(); }
    engine::Node* getTitleNode() const { return m_titleNode.get(); }
    engine::Node* getTipNode() const { return m_tipNode.get(); }
    engine::Node* getCellTitleNode() const { return m_cellTitleNode.get(); }
    engine::Node* getCellNode() const { return m_cellNode.get(); }
    engine::Node* getEndNode() const { return m_endNode.get(); }
    engine::Node* getNodeAttackBg() const { return m_nodeAttackBg.get(); }
    engine::Node* getNodeDefenceBg() const { return m_nodeDefenceBg.get(); }
    engine::Scale9Sprite* getBg() const { return m_bg.get(); }
    HVRLabel* getText(const std::string& member) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMailPlayerCell"; }

private:
    HVRMailPlayerCell();
    bool initWith(engine::Dictionary* row, bool flag1, bool flag2);
    void drawPlayerBlock(int force);
    void addLine(const std::string& name, const std::string& count, const std::string& dead, const std::string& kills,
                 const std::string& wounded, const std::string& head, const std::string& level);

    engine::Dictionary* m_row = nullptr;
    float m_dh = 0;
    int m_lines = 0;
    HVRSafeObject<engine::Node> m_tipNode, m_cellTitleNode, m_nodeAttackBg, m_nodeDefenceBg, m_cellNode, m_titleNode,
            m_listNode, m_endNode;
    HVRSafeObject<HVRLabel> m_numTxt, m_lostTxt, m_killTxt, m_hurtTxt, m_tipTitleText, m_titleText, m_playerNameTxt,
            m_nameTxt, m_endTxt;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
};
