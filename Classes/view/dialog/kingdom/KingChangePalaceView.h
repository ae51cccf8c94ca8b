#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// One palace page: the tower "throne_tower_<id>.png" behind the palace "throne_<id>.png".
class PalaceIconCell : public CCTableViewTouchIFCell {
public:
    static PalaceIconCell* create(const std::string& id);
    ~PalaceIconCell() override;
    void setData(const std::string& id);
    void refreshView();
    const std::string& getId() const { return m_id; }
    std::string getDescription() const override { return "PalaceIconCell"; }

private:
    PalaceIconCell() = default;
    bool initCell(const std::string& id);
    std::string m_id;
};

// The king's palace choice (layout "KingChangePalaceView", full screen): the five palaces as
// pages of kPageWidth, swiped by the view itself; the reset button sets the shown palace by
// "kingdom.king.exec" type 5 when it is not the current one, and a success posts
// "kingdom_palace_change" with it and stays open.
class KingChangePalaceView : public HVRBaseDialog,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner,
                             public engine::TableViewDataSource,
                             public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "KingChangePalaceView";
    static constexpr float kPageWidth = 640;
    static constexpr float kPageHeight = 580;
    static constexpr int kDragStart = 10;    ///< a move of at most this does not drag
    static constexpr int kSwipe = 20;        ///< a lift past this turns the page
    static constexpr float kOverDrag = 300;
    static constexpr float kNoDrag = 1000;   ///< no drag yet in this touch

    static KingChangePalaceView* create(const std::string& palaceId);
    ~KingChangePalaceView() override;

    static const std::vector<std::string>& palaces();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void cleanup() override;

    void refreshView();
    // The page at an offset is remembered; confirm is on when it is not the current palace.
    void setButtonState(float x);
    void onResetPicClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void callBackSuccess(engine::Ref* result);

    const std::string& getPalaceId() const { return m_palaceId; }
    int getPageIndex() const { return m_pageIndex; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::ControlButton* getResetButton() const { return m_resetPicBtn.get(); }
    engine::Node* getScrollContainer() const { return m_scrollContainer.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "KingChangePalaceView"; }

private:
    explicit KingChangePalaceView(std::string palaceId) : m_palaceId(std::move(palaceId)) {}
    bool initView();
    int pageCount() const { return static_cast<int>(m_palaces.size()); }

    std::string m_palaceId;
    std::vector<std::string> m_palaces;
    int m_pageIndex = 0;
    float m_dragBase = kNoDrag;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Node> m_viewBg, m_leftBg, m_rightBg, m_scrollContainer, m_bottomNode;
    HVRSafeObject<engine::ControlButton> m_resetPicBtn;
};
