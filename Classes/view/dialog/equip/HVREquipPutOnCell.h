#pragma once

#include <array>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One column of the part put-on view (layout "AZEquipPutOnCell"): one or two part items, upper
// place first, each with its frame, icon and owned count. A tap on a place that holds a part
// chooses it and posts "msg.select.equip.item" with the cell.
class HVREquipPutOnCell : public CCTableViewTouchIFCell, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AZEquipPutOnCell";

    static HVREquipPutOnCell* create(const std::vector<int>& column);
    void setData(const std::vector<int>& column);
    // Chooses a place (0 upper, 1 lower) when the column holds a part there.
    bool choose(int place);
    void unchoose();

    const std::vector<int>& getColumn() const { return m_column; }
    int getChosenPlace() const { return m_place; }
    int getChosenId() const;
    engine::Node* getSelectNode() const { return m_selectNode.get(); }
    HVRLabel* getCountLabel(int place) const { return place == 0 ? m_num1.get() : m_num2.get(); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipPutOnCell"; }

private:
    HVREquipPutOnCell() = default;
    using CCTableViewTouchIFCell::init;

    std::vector<int> m_column;
    int m_place = -1;
    HVRSafeObject<engine::Node> m_viewBg, m_selectNode, m_rwdPicNode1, m_rwdPicNode2, m_rwd1Btn, m_rwd2Btn;
    HVRSafeObject<HVRLabel> m_num1, m_num2;
};
