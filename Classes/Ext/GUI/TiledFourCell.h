#pragma once

#include "Engine.h"

// One cell of corner flags: an open corner holds its bit (right-top 1, left-top 2, right-bottom 4,
// left-bottom 8), so the sum 0..15 picks one of sixteen edge pictures (0 fully covered, 15 fully
// open). The fog, the maze and the alliance areas' influence zones draw with it.
class TiledFourCell : public engine::Node {
public:
    static constexpr int kRightTop = 1;
    static constexpr int kLeftTop = 2;
    static constexpr int kRightBottom = 4;
    static constexpr int kLeftBottom = 8;

    // A new cell, every corner 0 (autoreleased); null when it cannot be made.
    static TiledFourCell* create();
    bool init() override;

    int getiTotalNum() const { return m_leftTop + m_leftBottom + m_rightTop + m_rightBottom; }
    void setiLeftTop(int value) { m_leftTop = value; }
    int getiLeftTop() const { return m_leftTop; }
    void setiLeftBottom(int value) { m_leftBottom = value; }
    int getiLeftBottom() const { return m_leftBottom; }
    void setiRightTop(int value) { m_rightTop = value; }
    int getiRightTop() const { return m_rightTop; }
    void setiRightBottom(int value) { m_rightBottom = value; }
    int getiRightBottom() const { return m_rightBottom; }
    // Opens the corner of a bit (1, 2, 4 or 8; another value changes nothing).
    void openCorner(int bit);
    std::string getDescription() const override { return "TiledFourCell"; }

private:
    TiledFourCell() = default;
    int m_leftTop = 0;
    int m_leftBottom = 0;
    int m_rightTop = 0;
    int m_rightBottom = 0;
};
