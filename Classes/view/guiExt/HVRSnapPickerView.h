#pragma once

#include <functional>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRSnapScrollTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/guiExt/HVRSnapPickerCell.h"

// The common part of the arc, army, colour-type and hero pickers: a row of cells on a snap table
// under an invisible touch area, the cell under the centre line (world x 320) the selected one.
// Selection follows a release (the table's scroll reports are acted on only once the finger is
// up) and taps confirmed by the picker's own cells ("msg_arc_cell_click" carries the picker, so
// pickers on one screen do not change each other). Observers live from onEnter to onExit.
//
// Cell positions are row positions 0 ... count - 1 from the left; with the list reversed (all but
// the hero picker) the item of index i is at row position count - i - 1.
class HVRSnapPickerView : public CCIFTouchNode, public engine::ScrollViewDelegate {
public:
    static constexpr float kViewWidth = 640;
    static constexpr float kViewHeight = 760;
    static constexpr float kCentreX = 320;
    static constexpr float kCentreY = 600;
    static constexpr int kTableTouchPriority = 1;
    static constexpr const char* kStripFrame = "rect999999.png";
    static constexpr const char* kTouchFrame = "touch999999.png";

    ~HVRSnapPickerView() override;

    // The owner's callback, run when a cell is selected or confirmed. The target is not retained.
    template <typename T>
    void setCallback(T* target, void (T::*selector)()) {
        m_target = target;
        m_selector = target && selector ? std::function<void()>([target, selector] { (target->*selector)(); })
                                        : std::function<void()>();
    }
    void callback();
    // Builds the cells again.
    virtual void updateInfo() = 0;

    int getSelectedIndex() const { return m_selectedIndex; }
    bool isTouching() const { return m_isTouching; }
    bool isReleased() const { return m_isReleased; }
    bool isScrollHandled() const { return m_isScrollHandled; }
    int getCount() const { return m_count; }
    int getCellWidth() const { return m_cellWidth; }
    int getType() const { return m_type; }
    int getShowPos() const { return m_showPos; }
    HVRSnapScrollTableView* getTable() const { return m_table.get(); }
    engine::Node* getCentreStrip() const { return m_centreStrip.get(); }
    engine::Node* getTouchArea() const { return m_touchArea.get(); }
    // The items in row order (reversed but for the hero picker).
    engine::Array* getItems() const { return m_items.get(); }
    // The cells in row order, left to right.
    std::vector<HVRSnapPickerCell*> getCells() const;
    // The cell at a row position; null out of range.
    HVRSnapPickerCell* cellAt(int position) const;

    // The table's scroll report: selects after a release.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

protected:
    // The numbers in which the pickers differ.
    struct Shape {
        int cellWidth = 126;
        float tableY = -120;
        engine::Size strip{640, 126};      ///< the centre strip's size
        engine::Vec2 stripPosition{0, 30};
        bool stripAlways = false;         ///< also with type 1 (the hero picker)
        bool singleItemCentred = true;    ///< one item: the table at (-320, -120), offset x 320
        bool staticWhenSingle = true;     ///< type 1 or one item: the table does not scroll
        bool reversed = true;             ///< the list reversed, the start index mirrored
        int viewSheet = 4;                ///< common sheet held for the view's life; -1 none
        bool observesTouchArcView = true;
    };

    HVRSnapPickerView() = default;
    bool initPicker(engine::Array* items, int type, int startIndex, const Shape& shape);
    // The picker's own table for the view size, cell width and count.
    virtual HVRSnapScrollTableView* makeTable(const engine::Size& viewSize, int cellWidth, int count) = 0;
    // Empties the table's container and the cell list, stops the table.
    void clearCells();
    // Adds a cell to the table's container and to the end of the cell list.
    void addCell(HVRSnapPickerCell* cell, int z, const engine::Vec2& where);
    // Sets the first offset (the table's content x of showPos; x 320 for one centred item).
    void placeRow();
    // Selects after a release: the centred cell is selected (with the callback), the others shrink.
    virtual void selectCentred();
    // What a touch beginning inside the touch area does beyond isTouching.
    virtual void onTouchInsideArea();

    void onArcCellClick(engine::Ref* object);
    void onTouchArcView(engine::Ref* object);

    int m_selectedIndex = 0;
    bool m_isTouching = false;
    bool m_isReleased = true;
    bool m_isScrollHandled = false;
    HVRSafeObject<engine::Scale9Sprite> m_centreStrip;
    HVRSafeObject<engine::Scale9Sprite> m_touchArea;
    HVRSafeObject<HVRSnapScrollTableView> m_table;
    const void* m_target = nullptr;
    std::function<void()> m_selector;
    int m_count = 0;
    int m_cellWidth = 126;
    int m_type = 0;
    int m_showPos = 0;
    HVRSafeObject<engine::Array> m_items;
    std::vector<HVRSafeObject<HVRSnapPickerCell>> m_cells;
    Shape m_shape;

private:
    int m_heldSheet = -1;
};
