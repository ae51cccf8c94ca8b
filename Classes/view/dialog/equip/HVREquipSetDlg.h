/*
 * Declares a dialog that feeds its own page table and resolves its own layout. The suit list
 * drives the table: its size is the cell count, and each cell has the same fixed page size. Names
 * found in the layout arrive through the two resolver callbacks, which tie nodes to fields and
 * controls to click handlers. Page, tab and queue state sit in plain fields with defaults, so the
 * getters give defined answers before anything is loaded.
 */
#pragma once

#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRClipNode;
class HVRLabel;
class HVREquipSuitInfo;

// The workshop's entry screen (layout "EquipmentSetView"): a row of suit pages swiped sideways, the
// middle page opening its recipe list, and the forge queue's progress strip (queue type 11) with
// speed-up and stop. Two tabs; only the first is open. Holds the common sheets 306 and 500.
class HVREquipSetDlg : public HVRBaseDialog,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public engine::TableViewDataSource,
                       public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "EquipmentSetView";
    // The page formula below divides by this same 384, so the two must stay equal. At offset -378
    // it gives floor((378 + 6) / 384) = 1, while at -377 it still gives 0.
    static constexpr float kPageWidth = 384;
    static constexpr float kPageHeight = 530;
    // Starting value of m_queueId. getQueueId hands it out unchanged, so callers must compare with
    // this constant and not with 0 or -1.
    static constexpr int kNoQueue = 32767;

    static HVREquipSetDlg* create(int value);
    ~HVREquipSetDlg() override;
    using HVRBaseDialog::init;
    // Declaring this overload would hide the base class's init functions; the using line above
    // keeps them callable.
    bool init(int value);

    void onEnter() override;
    void onExit() override;
    void showTab(int tab);
    void refreshView();
    void refreshProgressNode();
    // The float parameter fits a scheduled callback, and its default lets the same method be
    // called directly for an immediate update.
    void updateProgressNode(float dt = 0);
    // The page in the middle at a horizontal content offset: min(floor((|x| + 6) / 384), pages - 1).
    static int pageAtOffset(float x, int pages);
    // Sets the content offset and the page that follows from it.
    void moveTo(float x);
    // The recipe list of a page.
    void openPage(int page);
    engine::Node* getGuideNode() const { return m_GuideNode.get(); }

    // Both arguments of these handlers have defaults, so code can trigger a click without a
    // control or an event.
    void onClickBtn1(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickBtn2(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickLeft(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickRight(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onSpeedUpClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onStopClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getTab() const { return m_tab; }
    int getPage() const { return m_page; }
    int getQueueId() const { return m_queueId; }
    // Hands out the list itself, not a copy, so a reference kept by a caller sees later changes to
    // it.
    const std::vector<HVREquipSuitInfo*>& getSuits() const { return m_suits; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Node* getMember(const std::string& name) const;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(kPageWidth, kPageHeight); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    // Read live from the suit list, so the table needs a reload after the list changes, or its
    // cells and the count disagree. An empty list gives no cells.
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(m_suits.size()); }
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // Gives an empty handler for every name, so a menu item in the layout gets no callback from
    // here. Buttons have to be controls, which the next resolver serves.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipSetDlg"; }

private:
    HVREquipSetDlg() = default;
    void updatePage();
    void updateArrows();
    bool speedUpOwned() const;

    int m_value = 0;
    int m_tab = 1;
    int m_page = 0;
    // Starts at the sentinel because 0 could not be told apart from a real id.
    int m_queueId = kNoQueue;
    int m_timeLeft = 0;
    int m_totalTime = 0;
    float m_barWidth = 0;
    int m_dragStart = 0;
    engine::Vec2 m_touchStart;
    bool m_holdsSheets = false;
    // Plain pointers: the vector does not own the suits or keep them alive.
    std::vector<HVREquipSuitInfo*> m_suits;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<HVRClipNode> m_barClip;
    HVRSafeObject<engine::Node> m_selectNode, m_bgNode, m_listNode, m_GuideNode, m_titleNode, m_proNode, m_bottomNode,
        m_bg, m_pageFlag, m_touchNodeLeft, m_touchNodeRight, m_progress;
    HVRSafeObject<engine::ControlButton> m_btn1, m_btn2, m_btnLeft, m_btnRight, m_btnSpeedUp;
    HVRSafeObject<HVRLabel> m_proText, m_proDesc, m_itemName, m_noItemLabel;
};
