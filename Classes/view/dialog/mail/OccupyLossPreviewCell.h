#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"

class HVRLabel;

// One name-and-count row (a scout report's traps): the name at x 20 and the count with thousands
// commas at x 435, "~" before an estimate.
class OccupyLossPreviewCell : public CCTableViewTouchIFCell {
public:
    static OccupyLossPreviewCell* create(const std::string& name, int count, bool estimate);

    HVRLabel* getNameLabel() const { return m_nameLabel; }
    HVRLabel* getCountLabel() const { return m_countLabel; }
    std::string getDescription() const override { return "OccupyLossPreviewCell"; }

private:
    OccupyLossPreviewCell() = default;
    bool init() override;

    std::string m_name;
    int m_count = 0;
    bool m_estimate = false;
    // Children of the row.
    HVRLabel* m_nameLabel = nullptr;
    HVRLabel* m_countLabel = nullptr;
};
