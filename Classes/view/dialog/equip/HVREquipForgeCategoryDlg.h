/*
 * Lets the player pick a forge category by moving a book, with one dialog class acting as layout
 * owner, table data source and touch handler at once. The table pulls cells from the dialog, and
 * each cell carries a category id as a string. The draggable book is a separate node keyed by the
 * same kind of id, so the row and the moving copy are matched by id and not by pointer. All three
 * classes keep their layout nodes in an HVRLayoutMembers that is reached by member name. The
 * gesture state (highlighted id, touch points, flags, gesture count) lives in the dialog and is
 * shared by its touch and table callbacks.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/GUI/HVRLayoutMembers.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// One book of the forge's row of categories. Layout "EquipForgeCategoryCell".
class HVREquipForgeCategoryCell : public CCTableViewTouchIFCell,
                                  public engine::SelectorResolver,
                                  public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipForgeCategoryCell";
    static HVREquipForgeCategoryCell* create(const std::string& id);
    void setData(const std::string& id);
    // Returns a reference into the cell, so take a copy if the id has to outlive the cell.
    const std::string& getCellID() const { return m_id; }
    // These getters look nodes up by the layout's own member names, so renaming a node in the
    // layout means changing the string here too.
    engine::Node* getBook() const { return m_ui.node("m_book"); }
    engine::Node* getPage() const { return m_ui.node("m_page"); }
    engine::Sprite* getLogo() const { return m_ui.sprite("m_logo"); }
    // Gives an empty handler for every selector name, so no menu item in the layout is wired to
    // this class; the control version below does the same.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipForgeCategoryCell"; }

private:
    // Private, so that cells come only from create() and are never built on the stack or by a bare
    // new elsewhere.
    HVREquipForgeCategoryCell() = default;
    std::string m_id;
    HVRLayoutMembers m_ui;
};

// The book that is dragged and opened: the same layout with its timelines "selected", "release"
// and "open".
class HVREquipForgeCategoryAniNode : public HVRAniNode, public engine::MemberVariableAssigner {
public:
    static HVREquipForgeCategoryAniNode* create(const std::string& id);
    // Uses the same "m_page" name as the cell's getter, which works because both are built from
    // one layout.
    engine::Node* getPage() const { return m_ui.node("m_page"); }
    const std::string& getCellID() const { return m_id; }
    // The timeline, then `done` (at once when the layout lacks it).
    void play(const std::string& timeline, std::function<void()> done = nullptr);
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipForgeCategoryAniNode"; }

private:
    HVREquipForgeCategoryAniNode() = default;
    std::string m_id;
    HVRLayoutMembers m_ui;
};

// The forge's entry: the six categories as books in a row; a book dragged up (50 points) or
// tapped flies onto the centre, and dropped within 300 points of it opens with fire and runes
// into the recipe list of its category. A new account ("firstEnterBook") is shown the gesture
// by a guide hand, twice. Layout "EquipForgeCategoryDlg"; holds the common sheet 311.
class HVREquipForgeCategoryDlg : public HVRBaseDialog,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner,
                                 public engine::TableViewDataSource,
                                 public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "EquipForgeCategoryDlg";
    static constexpr const char* kFirstKey = "firstEnterBook";
    static constexpr float kLiftDistance = 50;
    static constexpr float kTapDrift = 30;
    static constexpr float kDropDistance = 300;

    static HVREquipForgeCategoryDlg* create();
    ~HVREquipForgeCategoryDlg() override;
    bool init() override;

    void showControlBook(const engine::Vec2& where);
    void autoFlyToTarget(const engine::Vec2& start);
    void releaseBook();
    void startBookOpen();
    void afterBookOpen();
    void showGuideHand();
    void removeGuideHand();

    const std::string& getHighlighted() const { return m_highlighted; }
    // Only stores the id; it neither redraws the table nor moves a book.
    void setHighlighted(const std::string& id) { m_highlighted = id; }
    HVREquipForgeCategoryAniNode* getBookCopy() const { return m_copy.get(); }
    engine::Node* getGuideHand() const { return m_hand.get(); }
    int getGestures() const { return m_gestures; }
    bool isDragging() const { return m_dragging; }
    bool isTouchSwitchOn() const { return m_touchSwitch; }
    engine::TableView* getTable() const { return m_table.get(); }
    // Read-only access to the layout's nodes; the reference is valid only as long as the dialog
    // is.
    const HVRLayoutMembers& members() const { return m_ui; }

    void onEnter() override;
    void onExit() override;
    // The result decides whether the touch is claimed: the engine sends the move and end events
    // only for a touch that was accepted here.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The table asks for its content through the next three overrides, so the cell count and the
    // index given to tableCellAtIndex must refer to the same list of categories.
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipForgeCategoryDlg"; }

private:
    HVREquipForgeCategoryDlg() = default;
    engine::Vec2 centreInScene() const;

    std::vector<std::string> m_ids;
    std::string m_highlighted;
    engine::Vec2 m_start;
    engine::Vec2 m_previous;
    bool m_tap = false;
    bool m_dragging = false;
    bool m_touchSwitch = false;
    // Starts false, so a dialog whose init stops early is not marked as holding the sheet.
    bool m_holdsSheet = false;
    int m_gestures = 0;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<HVREquipForgeCategoryAniNode> m_copy;
    HVRSafeObject<engine::Node> m_hand;
    HVRLayoutMembers m_ui;
};
