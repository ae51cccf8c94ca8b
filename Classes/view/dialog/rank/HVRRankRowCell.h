#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "view/dialog/rank/HVRRankRowMarks.h"

// What the player and alliance ranking rows share: the place marks, touches while on the stage
// with the marks' tap rule, the row's place and the ranking kind, and no handlers to bind.
class HVRRankRowCell : public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public CCTableViewTouchIFCell {
public:
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void refreashData(engine::Ref*) {}

    int getIndex() const { return m_index; }
    const HVRRankRowMarks& marks() const { return m_marks; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }

protected:
    HVRRankRowCell() = default;
    // Loads the row's layout, takes its size and sets the place number's font.
    bool initRow(const char* layout);

    HVRRankRowMarks m_marks;
    int m_index = 0;
    int m_kind = 1;
};
