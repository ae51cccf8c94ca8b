#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLayoutMembers.h"

// One recipe of the forge list: picture, name and level; the forge button when every recipe
// line is owned in some quality, else the view button and "ES100001"; on the row of the running
// forge its countdown, read from the forge queue on every tick. Layout "EquipForgeListCell".
class HVREquipForgeListCell : public CCTableViewTouchIFCell,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipForgeListCell";
    static constexpr const char* kTick = "forge_row_tick";

    // The recipe's item id (text) and the row index; autoreleased, null on failure.
    static HVREquipForgeListCell* create(const std::string& itemId, int index);
    void setData(const std::string& itemId, int index);
    // The forge queue works on this recipe (its item id with the last digit 0).
    bool isCurrentForging() const;
    void showProgress();
    void onOneSecond(float dt);
    void onClickViewBtn(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onClickForgeBtn(engine::Ref* = nullptr, engine::Control::EventType = {});

    const std::string& getItemId() const { return m_itemId; }
    int getIndex() const { return m_index; }
    int getRemaining() const { return m_remaining; }
    const HVRLayoutMembers& members() const { return m_ui; }

    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipForgeListCell"; }

private:
    HVREquipForgeListCell() = default;
    bool init(const std::string& itemId, int index);
    // Reads the running forge; false when none runs.
    bool readQueue();
    void openForge(bool ready);

    std::string m_itemId;
    int m_index = 0;
    int m_remaining = 0;
    int m_total = 1;
    HVRLayoutMembers m_ui;
};
