#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

class HVRAllianceTerritoryCell;
class HVRAllianceTerritoryInfo;

// One section of the alliance territory list (layout "AllianceTerritoryInfoCell"): its header
// with title and arrow, its tip while open, and its building rows below. A tap on the header
// opens it (the others close) or closes it and posts "territory_info_cell_click".
class HVRAllianceTerritoryInfoCell : public engine::SelectorResolver,
                                     public engine::MemberVariableAssigner,
                                     public CCTableViewTouchIFCell {
public:
    static constexpr const char* kLayout = "AllianceTerritoryInfoCell";
    static constexpr float kMainNodeY = 90;
    static constexpr float kMainNodeGap = 160;

    // tipFlag chooses the section's tip: the forts' when opened to place, the resource points'
    // once a fort stands.
    static HVRAllianceTerritoryInfoCell* create(int section, int open, bool tipFlag);
    ~HVRAllianceTerritoryInfoCell() override;

    void setTipFlag(bool tipFlag) { m_tipFlag = tipFlag; }
    // Title, tip and arrow of the section; the building rows emptied.
    void setData(int section, int open);
    // Adds the row of the items 2i and 2i + 1 of the section's count below the others.
    void bind(int count, int i, unsigned tile, HVRAllianceTerritoryInfo* first, HVRAllianceTerritoryInfo* second,
              int type);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getSection() const { return m_section; }
    bool isOpen() const { return m_open; }
    bool getTipFlag() const { return m_tipFlag; }
    float getCursor() const { return m_cursor; }
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    HVRLabel* getTipLabel() const { return m_tipLabel.get(); }
    engine::Node* getTipNode() const { return m_tipNode.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }
    engine::Node* getMainNode() const { return m_mainNode.get(); }
    engine::Node* getTouchNode() const { return m_myTouchNode.get(); }
    engine::Sprite* getArrow() const { return m_jiantouSpr.get(); }
    // The building row at that place (0 first); null past the last.
    HVRAllianceTerritoryCell* getRow(int i) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceTerritoryInfoCell"; }

private:
    HVRAllianceTerritoryInfoCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(int section, int open, bool tipFlag);

    int m_section = 0;
    bool m_open = false;
    bool m_tipFlag = false;
    float m_cursor = 0;
    HVRSafeObject<engine::Node> m_myTouchNode, m_listNode, m_mainNode, m_tipNode;
    HVRSafeObject<HVRLabel> m_titleLabel, m_tipLabel;
    HVRSafeObject<engine::Sprite> m_jiantouSpr;
    HVRSafeObject<engine::Scale9Sprite> m_tipBg;
};
