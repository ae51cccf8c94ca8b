#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"

// One loss row of an explore report: the lost trap's name and count, and a separator line above
// every row but the first.
class ExploreLossPreviewCell : public CCTableViewTouchIFCell {
public:
    static ExploreLossPreviewCell* create(const std::string& itemId, int count, bool separator);
    ~ExploreLossPreviewCell() override;
    // Draws the row again for these values.
    void setData(const std::string& itemId, int count, bool separator);

    const std::string& getItemId() const { return m_itemId; }
    int getCount() const { return m_count; }
    bool hasSeparator() const { return m_separator; }
    engine::Label* getNameLabel() const { return m_nameLabel; }
    engine::Label* getCountLabel() const { return m_countLabel; }
    std::string getDescription() const override { return "ExploreLossPreviewCell"; }

private:
    ExploreLossPreviewCell() = default;
    bool init() override;
    void draw();

    std::string m_itemId;
    int m_count = 0;
    bool m_separator = false;
    engine::Label* m_nameLabel = nullptr;   ///< a child of the row
    engine::Label* m_countLabel = nullptr;  ///< a child of the row
};
