#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/rank/HVRRankRowMarks.h"

class HVREquipmentRankInfo;
class HVRLabel;
class HVRLabelTTF;

// A row of the equipment power ranking (layout "EquipmentRankCell"): the piece's icon in its
// grade's frame, its name in the grade's colour, the owner (and the kingdom on the global list),
// the faction, the power and the place marks. A tap posts "receive.equipment.infor" with the
// icon node and the index; a release outside the row or a scroll posts it with nothing.
class HVREquipmentRankCell : public CCTableViewTouchIFCell,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipmentRankCell";
    static constexpr float kFrameSize = 60;
    static constexpr float kIconSize = 55;
    static constexpr float kCampSize = 40;

    // The row is kept, not owned: the dialog's rows hold it.
    static HVREquipmentRankCell* create(HVREquipmentRankInfo* row, int index, int kind);

    void onEnter() override;
    void onExit() override;
    void setData(HVREquipmentRankInfo* row, int index, int kind);
    void refreashData(engine::Ref* object);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The owner line's markup: the owner label and the escaped name, on the global list (31) also
    // the kingdom " (S%d)" (" (王座%d)" in review mode).
    static std::string ownerMarkup(const HVREquipmentRankInfo& row, int kind);

    HVREquipmentRankInfo* getRow() const { return m_row; }
    int getIndex() const { return m_index; }
    int getKind() const { return m_kind; }
    const HVRRankRowMarks& marks() const { return m_marks; }
    HVRLabelTTF* getNameText() const { return m_text1.get(); }
    engine::Node* getOwnerNode() const { return m_text2.get(); }
    engine::Node* getCampNode() const { return m_campNode.get(); }
    HVRLabel* getPowerText() const { return m_text3.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipmentRankCell"; }

private:
    HVREquipmentRankCell() = default;
    bool init() override;

    HVRRankRowMarks m_marks;
    HVRSafeObject<HVRLabelTTF> m_text1;
    HVRSafeObject<engine::Node> m_text2, m_campNode;
    HVRSafeObject<HVRLabel> m_text3;
    HVREquipmentRankInfo* m_row = nullptr;
    int m_index = 0;
    int m_kind = 0;
};
