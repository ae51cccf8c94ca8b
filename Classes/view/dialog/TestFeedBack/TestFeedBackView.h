#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRInputFieldMultiLine;

// One point of the testers' list (layout "TestFeedBackCell"): its text and whether it has a
// suggestion; a tap within 10 points inside the form's list opens the editor.
class TestFeedBackCell : public CCTableViewTouchIFCell,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TestFeedBackCell";

    static TestFeedBackCell* create(engine::Dictionary* point, engine::Node* touchArea);
    ~TestFeedBackCell() override;

    void setData(engine::Dictionary* point);
    // "TESTFEEDBACK_EDIT": "0" stops the cell's touches, "1" lets them in again.
    void onEdit(engine::Ref* object);
    // "TESTFEEDBACK_DATACHANGE": the new suggestion of this cell's point.
    void onDataChange(engine::Ref* object);
    // "TestEditView.CLOSE.EVENT": the normal frame again.
    void onEditorClosed(engine::Ref* object);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getIndex() const { return m_index; }
    bool isTouchable() const { return m_touchable; }
    engine::Label* getInfo2() const { return m_infoTTF2.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TestFeedBackCell"; }

private:
    TestFeedBackCell() = default;
    bool initCell(engine::Dictionary* point, engine::Node* touchArea);
    void showSuggestionState();
    void setFrame(const char* frame);

    int m_index = -1;
    std::string m_content, m_suggestion;
    bool m_touchable = true;
    engine::Vec2 m_beginPoint;
    engine::Node* m_touchArea = nullptr;  ///< the form's list node, which outlives its cells
    HVRSafeObject<engine::Label> m_infoTTF1, m_infoTTF2;
    HVRSafeObject<engine::Node> m_touchNode;
    HVRSafeObject<engine::Scale9Sprite> m_sprBG;
};

// The editor of one point's suggestion (layout "TestEditView", a pop-up). Closing with a changed,
// non-empty text posts "TESTFEEDBACK_DATACHANGE"; every close posts "TestEditView.CLOSE.EVENT".
class TestEditView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TestEditView";

    static TestEditView* create(int index, const std::string& text);
    ~TestEditView() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // "msg_input_add_line": the holder grows by the height change.
    void onAddLine(engine::Ref* object);
    // "HVRInputFieldMultiLine.close": the field's text is taken.
    void onFieldClosed(engine::Ref* object);

    HVRInputFieldMultiLine* getField() const { return m_field.get(); }
    // The text the editor closes with (the field's, or the last taken).
    void setCurrentText(const std::string& text) { m_text = text; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TestEditView"; }

private:
    TestEditView() = default;
    bool initView(int index, const std::string& text);

    int m_index = -1;
    std::string m_openText;
    std::string m_text;
    engine::Vec2 m_beginPoint;
    HVRSafeObject<HVRInputFieldMultiLine> m_field;
    HVRSafeObject<engine::Node> m_infoNode, m_touchNode, m_bottomNode, m_bg;
    HVRSafeObject<engine::ControlButton> m_okBtn;
};

// The testers' feedback form (layout "TestFeedBackView-1", a pop-up): the points, the tester's
// server number and name, and the sending of the changed suggestions ("suggestion.save").
class TestFeedBackView : public HVRBaseDialog,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner,
                         public engine::TableViewDataSource,
                         public HVRTableViewDelegate,
                         public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "TestFeedBackView-1";
    static constexpr int kSheet = 306;
    static constexpr int kWaitTag = 64;

    static TestFeedBackView* create();
    ~TestFeedBackView() override;

    // The main screen's feedback entry: the form while the test period lasts (the controller's end
    // time after the server's clock), else the notice 111096. True when the form opened.
    static bool openForTester();
    // The height of a point's text in the list's font ("sample" for an empty text or a line feed).
    static float textHeight(const std::string& text);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // "TESTFEEDBACK_OPEN": the controller's data arrived.
    void fillForm(engine::Ref* object = nullptr);
    // "TESTFEEDBACK_DATACHANGE": the edited point's row is measured again.
    void onDataChange(engine::Ref* object);
    void onOkClick(engine::Ref* sender = nullptr,
                   engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onCloseBtnClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    engine::EditBox* getServerBox() const { return m_serverBox.get(); }
    engine::EditBox* getNameBox() const { return m_nameBox.get(); }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(580, 120); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TestFeedBackView"; }

private:
    TestFeedBackView() = default;
    bool init() override;
    engine::EditBox* makeBox(engine::Node* holder, const std::string& placeholder, int maxLength, bool numeric);
    void updateScrolling();

    bool m_sheetLoaded = false;
    bool m_filled = false;
    float m_inputX = 0;  ///< where the edit boxes' holders stand
    HVRSafeObject<engine::Array> m_list;
    HVRSafeObject<engine::EditBox> m_serverBox, m_nameBox;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Label> m_serverLabel, m_rawLabel, m_titleTTF, m_infoTTF;
    HVRSafeObject<engine::Node> m_viewNode, m_listNode, m_bottomNode, m_midNode, m_serverNode, m_rawNode;
    HVRSafeObject<engine::Scale9Sprite> m_bg1, m_bg2;
    HVRSafeObject<engine::ControlButton> m_okBtn;
};
