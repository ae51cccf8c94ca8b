#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The two alliance pickers of layout "AllianceCheckView": a sideways strip of cells over the
// price and the change button, the layout's ring of function buttons hidden. A touch that ends
// outside the picker's area, the strip and the change button closes it. The wait spinner shown
// while "al.attr" is out goes on every outcome and when the picker leaves.
class HVRAllianceStripPicker : public HVRBaseDialog,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner,
                               public engine::TableViewDataSource,
                               public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "AllianceCheckView";
    static constexpr int kStripTag = 123;
    static constexpr int kFrameTag = 456;
    static constexpr int kRingButtons = 9;
    static constexpr float kCellWidth = 142;
    static constexpr float kCellHeight = 170;
    static constexpr float kStripWidth = 640;
    static constexpr float kScrollSeconds = 0.3f;

    // The strip's offset once cell i is fully shown, from offset x; x itself when it is.
    static float offsetShowing(int index, float x);

    ~HVRAllianceStripPicker() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // A tap on strip cell i.
    virtual void onCellTapped(int index) = 0;
    virtual void onChangeClick(engine::Ref* sender = nullptr,
                               engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE) = 0;
    void onCancleClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    int getSelectedIndex() const { return m_selectedIndex; }
    engine::TableView* getStrip() const { return m_strip.get(); }
    engine::ControlButton* getChangeButton() const { return m_btnChange.get(); }
    engine::ControlButton* getCancelButton() const { return m_btnCancle.get(); }
    engine::Node* getIconHolder() const { return m_icon.get(); }
    HVRLabel* getGoldText() const { return m_goldTxt.get(); }
    HVRLabel* getButtonText() const { return m_btnTxt.get(); }
    engine::Node* getRingNode(int i) const { return i >= 1 && i <= kRingButtons ? m_nodes[i - 1].get() : nullptr; }
    bool isWaiting() const { return m_waiting; }

    // The change's answer: the spinner goes; a success applies the change and closes the picker.
    void onChangeSuccess(engine::Ref* result);
    void onChangeFail(engine::Ref* result);

    // --- the strip ---
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

protected:
    explicit HVRAllianceStripPicker(int cellCount);
    // Base init, modal opacity 200, the layout and the ring hidden; false when either fails.
    bool initPicker();
    // The strip over m_flagList with the price, the change button off and the cancel title.
    void showStrip(int price);
    // Cell i's frame shown and the previous selection's hidden; i becomes the selection.
    void moveFrameTo(int index);
    // Scrolls cell i fully into view.
    void scrollToShow(int index);
    // Sends "al.attr" with the one attribute and shows the full-window spinner for its answer.
    void sendChange(const std::string& key, engine::Ref* value);
    // What a success changes in the game data.
    virtual void applyChange() = 0;
    void removeSpinner();
    // Cell idx of the strip, a recycled one refilled or a new one.
    template <typename Cell>
    engine::TableViewCell* stripCell(engine::TableView* table, ssize_t idx) {
        if (idx < 0 || idx >= m_cellCount) return nullptr;
        if (auto* cell = dynamic_cast<Cell*>(table->dequeueCell())) {
            cell->setData(static_cast<int>(idx), m_selectedIndex);
            return cell;
        }
        return Cell::create(static_cast<int>(idx), m_selectedIndex);
    }

    int m_selectedIndex = -1;
    HVRSafeObject<engine::TableView> m_strip;
    HVRSafeObject<engine::Node> m_icon, m_clickNode, m_flagList;
    HVRSafeObject<engine::ControlButton> m_btnChange, m_btnCancle;
    HVRSafeObject<HVRLabel> m_goldTxt, m_btnTxt;
    HVRSafeObject<engine::Node> m_goldSpr;
    HVRSafeObject<engine::Node> m_nodes[kRingButtons], m_btnNodes[kRingButtons], m_nodeClicks[kRingButtons];
    HVRSafeObject<HVRLabel> m_nameTexts[kRingButtons];

private:
    const int m_cellCount;
    bool m_waiting = false;
    bool m_sheetsLoaded = false;
    HVRAliveToken<HVRAllianceStripPicker> m_alive{this};
};

// A new strip cell filled for (index, selectedIndex), autoreleased; null when it does not init.
template <typename Cell>
Cell* filledStripCell(Cell* cell, int index, int selectedIndex) {
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->setData(index, selectedIndex);
    return cell;
}

// One flag of the flag picker's strip: the kind's picture in the player's faction look and, on
// the selected cell, the frame.
class FlagCell : public CCTableViewTouchIFCell {
public:
    static FlagCell* create(int index, int selectedIndex);
    void setData(int index, int selectedIndex);
    std::string getDescription() const override { return "FlagCell"; }

private:
    FlagCell() = default;
};

// The flag picker: another of the fifteen kinds for the "alliance_cost" k3 price by "al.attr"
// "icon"; a success stores the icon and posts "msg_change_alliance_icon".
class HVRAllianceCheckDlg : public HVRAllianceStripPicker {
public:
    static constexpr int kFlagCount = 15;
    static constexpr float kFlagScale = 0.6f;

    static HVRAllianceCheckDlg* create();

    void onCellTapped(int index) override;
    void onChangeClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE) override;

    const std::string& getSelectedFlag() const { return m_selectedFlag; }
    static int price();

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        return stripCell<FlagCell>(table, idx);
    }
    std::string getDescription() const override { return "HVRAllianceCheckDlg"; }

private:
    HVRAllianceCheckDlg() : HVRAllianceStripPicker(kFlagCount) {}
    bool initDialog();
    void showFlag(const std::string& name);
    void applyChange() override;

    std::string m_selectedFlag;
    std::string m_sentFlag;
};
