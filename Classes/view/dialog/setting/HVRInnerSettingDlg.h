#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The state of one option row.
class InnerSettingInfo : public engine::Ref {
public:
    static InnerSettingInfo* create();

    int firstSwitch = 0;   ///< effects on (sound row), tips on (tips row)
    int secondSwitch = 0;  ///< music on; sound row only
    int kind = 0;          ///< 0 sound row, 1 tips row
};

// One row of the game options (layout "QELInnerSettingCell"): the sound row with the effects and
// music switches, or the tips row with the quest tips switch. A touch that begins on a switch
// toggles it wherever it ends: the key is written and flushed, the music follows, a hint card
// confirms.
class InnerCell : public CCTableViewTouchIFCell,
                  public engine::SelectorResolver,
                  public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELInnerSettingCell";
    static constexpr const char* kEffectKey = "isEffectOn";
    static constexpr const char* kMusicKey = "isBGMusicOn";
    static constexpr const char* kTipsKey = "TASK_TIPS_ON";

    static InnerCell* create(int kind);
    using CCTableViewTouchIFCell::init;
    bool init(int kind);
    void setData(int kind);
    void refreshView();
    void showActivityDetail() {}
    // Toggles the switch of the code ("11" effects, "12" music, "2" tips); any other does nothing.
    void toggle(const std::string& code);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getKind() const { return m_kind; }
    InnerSettingInfo* getInfo() const { return m_info.get(); }
    const std::string& getTouchedCode() const { return m_touched; }
    engine::Sprite* getSwitchBackground(const std::string& code) const;
    engine::Sprite* getSwitchMark(const std::string& code) const;
    engine::Node* getSoundNode() const { return m_nodeType1.get(); }
    engine::Node* getTipsNode() const { return m_nodeType2.get(); }
    std::string getDescription() const override { return "InnerCell"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    InnerCell() = default;

    int m_kind = 0;
    std::string m_touched = "0";  ///< the switch the touch began on
    engine::Vec2 m_touchStart;
    HVRSafeObject<InnerSettingInfo> m_info;
    HVRSafeObject<HVRLabel> m_TitleText, m_desText1, m_desText2, m_2desText;
    HVRSafeObject<engine::Node> m_nodeType1, m_nodeType2;
    HVRSafeObject<engine::Sprite> m_soundOnSpr, m_soundOffSpr, m_11touchBtnBg, m_11touchBtn;
    HVRSafeObject<engine::Sprite> m_musicOnSpr, m_musicOffSpr, m_12touchBtnBg, m_12touchBtn;
    HVRSafeObject<engine::Sprite> m_2touchBtnBg, m_2touchBtn;
};

// The game options (layout "QELLanguageSettingView"): the sound row and the quest tips row, each
// switch kept in the key-value store (on when never written).
class HVRInnerSettingDlg : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public engine::TableViewDataSource,
                           public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELLanguageSettingView";

    static HVRInnerSettingDlg* create();
    ~HVRInnerSettingDlg() override;

    void setDataList();
    void onEnter() override;

    engine::TableView* getTable() const { return m_table.get(); }
    const std::vector<std::string>& getKinds() const { return m_kinds; }
    std::string getDescription() const override { return "HVRInnerSettingDlg"; }

    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(640, 24); }
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(m_kinds.size()); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRInnerSettingDlg() = default;
    bool init() override;

    bool m_sheetHeld = false;
    std::vector<std::string> m_kinds;  ///< "0" sound row, "1" tips row
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Scale9Sprite> m_popupBG;
    HVRSafeObject<engine::Node> m_listContainer;
};
