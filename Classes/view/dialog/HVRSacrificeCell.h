#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

// One row of the wishing pool: one or two HVRSacrificeOneCell (left tag 99, right tag 100 at x
// 305) in a container. Row 0 wood and food; row 1 iron and silver, or with steel offered steel
// and iron (main building below the iron level) or iron and steel / silver; row 2 the one of
// the three that row 1 left out.
class HVRSacrificeCell : public CCTableViewTouchIFCell {
public:
    static constexpr int kLeftTag = 99;
    static constexpr int kRightTag = 100;
    static constexpr float kRightX = 305;

    static HVRSacrificeCell* create(int row);
    bool init(int row);
    void setData(int row);

    int getRow() const { return m_row; }
    engine::Node* getContainer() const { return m_container.get(); }
    // The resource types of the row's cells, left first.
    static std::vector<int> typesOfRow(int row);

    std::string getDescription() const override { return "HVRSacrificeCell"; }

protected:
    HVRSacrificeCell() = default;

private:
    int m_row = 0;
    HVRSafeObject<engine::Node> m_container;
};
