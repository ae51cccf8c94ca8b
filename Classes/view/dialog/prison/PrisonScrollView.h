#pragma once

#include <functional>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVRPrisonScrollTableView;
class PrisonCatchCell;

// The prison's captive picker (640 x 300): PrisonCatchCell portraits 126 apart on a
// HVRPrisonScrollTableView under an invisible touch catcher, the records reversed so that the
// first captive stands at the right; it starts with the first captive in the middle. Once armed,
// every movement of the table selects the cell in the middle (its record's index) and calls the
// owner back. The cells are made on the first onEnter.
class PrisonScrollView : public CCIFTouchNode, public engine::ScrollViewDelegate {
public:
    static constexpr int kCellWidth = 126;
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 300;
    static constexpr float kCellY = 110;
    static constexpr float kTableY = -120;

    // An array of PrisonInfo (retained; other objects are skipped).
    static PrisonScrollView* create(engine::Array* records);
    ~PrisonScrollView() override;

    // The owner's function run when a cell becomes the middle one. The target is not retained.
    template <typename T>
    void setCallback(T* target, void (T::*selector)()) {
        m_target = target;
        m_selector = target && selector ? std::function<void()>([target, selector] { (target->*selector)(); })
                                        : std::function<void()>();
    }
    void callback();
    // Stores a start position (clamped) and stops the table.
    void setShowPos(int position);

    int getSelectedIndex() const { return m_selectedIndex; }
    int getCount() const { return m_count; }
    int getShowPos() const { return m_showPos; }
    HVRPrisonScrollTableView* getTable() const { return m_table.get(); }
    engine::Node* getTouchCatcher() const { return m_touchCatcher.get(); }
    engine::Node* getMiddleBand() const { return m_band.get(); }
    // The cells left to right.
    const std::vector<HVRSafeObject<PrisonCatchCell>>& getCells() const { return m_cells; }

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void onEnter() override;
    void onExit() override;
    std::string getDescription() const override { return "PrisonScrollView"; }

protected:
    PrisonScrollView() = default;

private:
    bool init(engine::Array* records);
    void updateInfo();

    int m_selectedIndex = 0;
    int m_count = 0;
    int m_showPos = 0;
    bool m_armed = false;
    HVRSafeObject<HVRPrisonScrollTableView> m_table;
    HVRSafeObject<engine::Scale9Sprite> m_touchCatcher;
    HVRSafeObject<engine::Scale9Sprite> m_band;
    HVRSafeObject<engine::Array> m_records;
    std::vector<HVRSafeObject<PrisonCatchCell>> m_cells;
    const void* m_target = nullptr;
    std::function<void()> m_selector;
};
