#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRPushSettingInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// One kind of push notice (layout "QELPushCell") with its switch over the game data's record. A
// touch that begins on the switch flips a record that is on or off (any other status stays) with
// its sound, tells the server ("parse.push.set") and, for the queue notices (kind 1), plans them
// again. When the server refuses or does not answer, the record, the switch and the plan go back.
class HVRPushCell : public CCTableViewTouchIFCell,
                    public engine::SelectorResolver,
                    public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELPushCell";
    static constexpr int kQueueKind = 1;

    static HVRPushCell* create(int type);
    using CCTableViewTouchIFCell::init;
    bool init(int type);
    void setData(int type);
    void refreshView();
    // Flips the record as a tap on the switch does.
    void flip();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getType() const { return m_type; }
    HVRPushSettingInfo* getRecord() const { return m_record.get(); }
    engine::Sprite* getSwitchBackground() const { return m_touchBtnBg.get(); }
    engine::Sprite* getSwitchMark() const { return m_touchBtn.get(); }
    HVRLabel* getTitleText() const { return m_TitleText.get(); }
    std::string getDescription() const override { return "HVRPushCell"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRPushCell() = default;

    int m_type = 0;
    engine::Vec2 m_touchStart;
    HVRSafeObject<HVRPushSettingInfo> m_record;
    HVRSafeObject<engine::Sprite> m_touchBtnBg, m_touchBtn;
    HVRSafeObject<HVRLabel> m_TitleText, m_desText;
};

// The push-notice settings (layout "QELLanguageSettingView"): one row per kind of the login
// data's push settings that has texts (1 to 12 without 4 and 10), each kind once, in login order.
class HVRPushSettingDlg : public HVRBaseDialog,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public engine::TableViewDataSource,
                          public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELLanguageSettingView";

    static HVRPushSettingDlg* create();
    ~HVRPushSettingDlg() override;

    // The title and description keys of a listed kind; false for a kind that is never listed.
    static bool textsOf(int type, std::string& title, std::string& description);
    void setDataList();
    void onEnter() override;

    engine::TableView* getTable() const { return m_table.get(); }
    const std::vector<std::string>& getKinds() const { return m_kinds; }
    std::string getDescription() const override { return "HVRPushSettingDlg"; }

    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(640, 24); }
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(m_kinds.size()); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRPushSettingDlg() = default;
    bool init() override;

    bool m_sheetHeld = false;
    std::vector<std::string> m_kinds;  ///< the listed types as decimal text
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Scale9Sprite> m_popupBG;
    HVRSafeObject<engine::Node> m_listContainer;
};
