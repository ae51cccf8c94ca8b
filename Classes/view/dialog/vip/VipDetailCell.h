#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"

// One VIP page: the effects of level a + 1 (item 7000 + a) against level a + 2 (item 7001 + a),
// one row per listed effect the next level has, the rows sliding in from the right (direction 0)
// or the left (1).
class VipDetailCell : public CCTableViewTouchIFCell {
public:
    static constexpr float kRowHeight = 135;
    static constexpr float kWidth = 614;
    // The effects a page lists, in order.
    static const std::vector<std::string>& listedKeys();

    static VipDetailCell* create(int levelIndex, int direction);

    void setData(int levelIndex);
    float getHG() const { return getContentSize().height; }
    int getLevelIndex() const { return m_levelIndex; }
    int getRowCount() const { return m_rows; }
    engine::Node* getRows() const { return m_container; }

    void PlayComeInFromRightAnim();
    void PlayComeInFromLeftAnim();
    void ComeInAnimFinish() {}

    std::string getDescription() const override { return "VipDetailCell"; }

private:
    VipDetailCell() = default;
    bool init() override;
    void playComeIn(bool fromRight);

    int m_levelIndex = 0;
    int m_direction = 0;
    engine::Node* m_container = nullptr;  ///< a child
    int m_rows = 0;
};
