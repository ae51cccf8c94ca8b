#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"

// One reward or resource row of a report. For now it keeps what it is made with; its picture,
// name and amount come with the shared report cells.
class DetectRewardPreviewCell : public CCTableViewTouchIFCell {
public:
    static DetectRewardPreviewCell* create(int type, int value, int count, bool divider);

    int getType() const { return m_type; }
    int getValue() const { return m_value; }
    int getCount() const { return m_count; }
    bool hasDivider() const { return m_divider; }
    std::string getDescription() const override { return "DetectRewardPreviewCell"; }

private:
    DetectRewardPreviewCell() = default;

    int m_type = 0;
    int m_value = 0;
    int m_count = 0;
    bool m_divider = false;
};
