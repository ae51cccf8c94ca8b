#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"

// One resource row of a gathering report: the resource's picture, name and " + " amount.
class ResourceRewardPreviewCell : public CCTableViewTouchIFCell {
public:
    static ResourceRewardPreviewCell* create(int type, int amount);
    ~ResourceRewardPreviewCell() override;
    // Draws the row again for these values.
    void setData(int type, int amount);

    int getType() const { return m_type; }
    int getAmount() const { return m_amount; }
    engine::Label* getNameLabel() const { return m_name; }
    engine::Label* getAmountLabel() const { return m_amountLabel; }
    std::string getDescription() const override { return "ResourceRewardPreviewCell"; }

private:
    ResourceRewardPreviewCell() = default;
    bool init() override;
    void draw();

    int m_type = 0;
    int m_amount = 0;
    engine::Label* m_name = nullptr;         ///< a child of the row
    engine::Label* m_amountLabel = nullptr;  ///< a child of the row
};
