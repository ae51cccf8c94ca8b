#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"

// One reward row of an explore report: the reward's picture, name and amount, and a separator
// line above every row but the first.
class ExploreRewardPreviewCell : public CCTableViewTouchIFCell {
public:
    static ExploreRewardPreviewCell* create(int type, int amount, bool separator);
    ~ExploreRewardPreviewCell() override;
    // Draws the row again for these values.
    void setData(int type, int amount, bool separator);

    int getType() const { return m_type; }
    int getAmount() const { return m_amount; }
    bool hasSeparator() const { return m_separator; }
    engine::Label* getAmountLabel() const { return m_amountLabel; }
    std::string getDescription() const override { return "ExploreRewardPreviewCell"; }

private:
    ExploreRewardPreviewCell() = default;
    bool init() override;
    void draw();

    int m_type = 0;
    int m_amount = 0;
    bool m_separator = false;
    engine::Label* m_amountLabel = nullptr;  ///< a child of the row
};
