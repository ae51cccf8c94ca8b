#pragma once

#include "Engine.h"

// A cell of a snap table: the table measures it and reads its item.
class HVRSnapScrollCell {
public:
    virtual ~HVRSnapScrollCell() = default;
    // The horizontal distance between the cell and the picker's centre line, in points.
    virtual int getWorldGapY() = 0;
    // The index of the item the cell shows.
    virtual int getSnapIndex() const = 0;
};

// A horizontal strip of equally wide cells that always comes to rest with one cell in the middle;
// the common part of the army, build, colour, hero and prison tables. The cells are nodes of the
// table's own cell class in the container; position p (the cell in the middle) has the content
// x cellWidth x (cellCount / 2 - p) + cellWidth / 2.
//
// A drag moves the strip as the engine's scroll view does; its release
// snaps to the nearest cell, or one cell on in the finger's direction when the finger went more
// than kShortSwipe points and the nearest cell is still the one of before. A tap off the middle
// (more than kSideTapZone points from the centre point, inside the centre strip) steps one cell
// towards it; a tap in the middle tells the delegate after kFinishDelay. Every snap tells the
// delegate (scrollViewDidScroll) as it starts and as it ends. Once a touch has ended, every
// offset set on the table is turned into a snap. Releases do not glide.
//
// Main thread only. The cells update their look at most every kMovedDelay during a drag.
class HVRSnapScrollTableView : public engine::ScrollView {
public:
    static constexpr int kSideTapZone = 63;
    static constexpr int kShortSwipe = 30;
    static constexpr int kSpeedLimit = 150;
    static constexpr int kDragRunOut = 1000;  ///< how far a drag may run past the last cell
    static constexpr float kSnapDuration = 0.1f;
    static constexpr float kMovedDelay = 0.3f;
    static constexpr float kFinishDelay = 0.01f;
    static constexpr int kNoGap = 9999;  ///< bound of the nearest-cell search

    ~HVRSnapScrollTableView() override;

    // Touches outside the touch area node are not taken; null takes none. Not retained.
    void setTouchAreaNode(engine::Node* node) { m_touchArea = node; }
    engine::Node* getTouchAreaNode() const { return m_touchArea; }
    // A touch beginning inside the centre strip may be a side tap. Not retained.
    void setCentreStripNode(engine::Node* node) { m_centreStrip = node; }
    engine::Node* getCentreStripNode() const { return m_centreStrip; }
    // In world coordinates; the pickers use (320, 600).
    void setCentrePoint(const engine::Vec2& point) { m_centrePoint = point; }
    const engine::Vec2& getCentrePoint() const { return m_centrePoint; }

    int getCellWidth() const { return m_cellWidth; }
    int getCellCount() const { return m_cellCount; }
    // The position of the cell in the middle after the last snap.
    int getCentrePosition() const { return m_centrePosition; }
    // The strip is at rest: no touch on it and no snap running.
    bool isAnimationEnded() const { return m_animationEnded; }
    bool isTouchEnding() const { return m_touchEnding; }
    bool isSideTap() const { return m_sideTap; }
    // The change of the content x during the last drag, -kSpeedLimit ... kSpeedLimit.
    int getSpeed() const { return m_speed; }
    // The content x that puts position p in the middle.
    double contentXForPosition(int position) const;

    engine::Vec2 minContainerOffset() const override;
    engine::Vec2 maxContainerOffset() const override;
    // The engine's offset until a touch has ended; then a snap (the offset is not used).
    void setContentOffset(const engine::Vec2& offset, bool animated = false) override;

    // Brings the cell n places to the left (or right) of the middle one to the middle, within
    // 0 ... cellCount - n.
    void moveOneCell(bool toLeft, int n = 1);
    // Snaps to the cell nearest the middle.
    void setScrollPostion();
    // Tells the delegate that the strip moved.
    void scrollFinish(engine::Node* node);
    // The end of a snap: scrollFinish, then at rest.
    void scrollAniEnd(engine::Node* node);
    // Asks the cells to update their look.
    virtual void onMoved() = 0;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    HVRSnapScrollTableView() = default;
    // The view of the given size with its own container, horizontal. Offsets are not kept inside
    // the bounds: every release snaps.
    bool initWithCells(const engine::Size& viewSize, int cellWidth, int cellCount);

    // The child as a cell of this table's cell class; null for any other node.
    virtual HVRSnapScrollCell* snapCellOf(engine::Node* child) const = 0;
    // Tags of the delayed scrollFinish after a tap and of the delayed onMoved during a drag.
    virtual int finishTag() const = 0;
    virtual int movedTag() const = 0;
    // Runs after each drag step, before the delayed onMoved.
    virtual void afterDrag() {}

    // The item index of the cell nearest the middle; false without cells.
    bool nearestItemIndex(int& index);

private:
    void snapTo(int position);
    void onSnapEnded();
    void onFinishLater();
    int clampPosition(int position) const;

    engine::Node* m_touchArea = nullptr;
    engine::Node* m_centreStrip = nullptr;
    bool m_touchEnding = false;
    int m_speed = 0;
    engine::Vec2 m_touchEndPoint;
    engine::Vec2 m_centrePoint;
    engine::Vec2 m_touchBeginPoint;
    engine::Vec2 m_offsetAtBegin;
    int m_centrePosition = 0;
    bool m_animationEnded = true;
    int m_cellWidth = 0;
    int m_cellCount = 0;
    bool m_sideTap = false;
};
