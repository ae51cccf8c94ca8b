#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"

// One reward or resource row of the reports: a quality frame (an item's colour, an equipment's,
// else "tool_2.png"), the picture and border, the name and the amount (the count of items and
// equipment, the value of other kinds), and an optional divider line.
class DetectRewardPreviewCell : public CCTableViewTouchIFCell {
public:
    static constexpr int kItem = 7;
    static constexpr int kEquipment = 17;

    static DetectRewardPreviewCell* create(int type, int value, int count, bool divider);
    ~DetectRewardPreviewCell() override;

    int getType() const { return m_type; }
    int getValue() const { return m_value; }
    int getCount() const { return m_count; }
    bool hasDivider() const { return m_hasDivider; }
    // The frame behind the picture; null when the item's colour is below 0.
    engine::Sprite* getBackground() const { return m_background; }
    engine::Sprite* getPicture() const { return m_picture; }
    engine::Label* getNameLabel() const { return m_name; }
    engine::Label* getAmountLabel() const { return m_amount; }
    engine::Sprite* getDivider() const { return m_divider; }
    std::string getDescription() const override { return "DetectRewardPreviewCell"; }

private:
    DetectRewardPreviewCell() = default;
    bool init() override;

    int m_type = 0;
    int m_value = 0;
    int m_count = 0;
    bool m_hasDivider = false;
    // Children of the row.
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_picture = nullptr;
    engine::Label* m_name = nullptr;
    engine::Label* m_amount = nullptr;
    engine::Sprite* m_divider = nullptr;
};
