#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/setting/LanguageSettingView.h"

class HVRLabel;

// One route of the agent switch (layout "LanguageSettingCell"): "Normal" (code "en") or "HK"
// (code "zh_hk"), lit while it is the stored route. A tap on the other one asks, and the
// confirmation switches the stored "agent", reloads the text tables and logs out.
class LanguageNewSettingCell : public CCTableViewTouchIFCell,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LanguageSettingCell";
    static constexpr float kTapSlop = 30;

    static LanguageNewSettingCell* create(const std::string& index, bool flagMode);
    using CCTableViewTouchIFCell::init;
    bool init(const std::string& index, bool flagMode);
    void setData(const std::string& index);
    // The confirmed switch.
    void touchEvent();
    void cancelChangeLan() {}
    // A tap on the cell: the question when it is not the current route.
    void onTap();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getCode() const { return m_code; }
    engine::Label* getNameLabel() const { return m_name.get(); }
    engine::Scale9Sprite* getIconBG() const { return m_iconBG.get(); }
    std::string getDescription() const override { return "LanguageNewSettingCell"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    LanguageNewSettingCell() = default;

    std::string m_index;
    bool m_flagMode = false;
    std::string m_code;     ///< the route's code
    std::string m_textKey;  ///< the text key of its name
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Label> m_name;
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<engine::Scale9Sprite> m_iconBG;
};

// The block of the agent switch (layout "LanguageTranslationCell"): the two routes side by side
// under title 77770158.
class LanguageNewSettingAndTranslationCell : public CCTableViewTouchIFCell,
                                             public engine::SelectorResolver,
                                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LanguageTranslationCell";

    static LanguageNewSettingAndTranslationCell* create(const std::string& row, bool flagMode);
    ~LanguageNewSettingAndTranslationCell() override;
    using CCTableViewTouchIFCell::init;
    bool init(const std::string& row, bool flagMode);
    void setData(const std::string& row, bool flagMode);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    engine::Node* getListNode() const { return m_listNode.get(); }
    std::string getDescription() const override { return "LanguageNewSettingAndTranslationCell"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    LanguageNewSettingAndTranslationCell() = default;

    bool m_sheetHeld = false;
    std::string m_row;
    bool m_flagMode = false;
    std::vector<std::string> m_entries;  ///< the index texts of the cells made
    HVRSafeObject<HVRLabel> m_translationTitle, m_translationDes;
    HVRSafeObject<engine::Node> m_listNode, m_totalNode;
    HVRSafeObject<engine::Scale9Sprite> m_listBG;
};

// The agent switch (layout "QELLanguageSettingView"): the stored "agent" route, off ("Normal") or
// on ("HK").
class LanguageNewSettingView : public HVRBaseDialog,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner,
                               public engine::TableViewDataSource,
                               public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELLanguageSettingView";
    static constexpr int kEntries = LanguageSettingView::kEntries;
    static constexpr int kFlags = LanguageSettingView::kFlags;  ///< the picker's flags

    // The entry tables: code, picture, shown name and text key of each entry; the language
    // picker's but for the two routes at the ends.
    using Column = LanguageSettingView::Column;
    static constexpr Column langNewType = LanguageSettingView::withEnds(LanguageSettingView::langType, "en", "zh_hk");
    static constexpr Column langNewIcon = LanguageSettingView::withEnds(LanguageSettingView::langIcon, "US", "HK");
    static constexpr Column langNewName = LanguageSettingView::withEnds(LanguageSettingView::langName, "Normal", "HK");
    static constexpr Column langNewCode = LanguageSettingView::withEnds(LanguageSettingView::langCode, "102913", "HK");
    static const bool hideFlag[kEntries];

    static LanguageNewSettingView* create(bool flagMode);
    // The picture of the first entry of the code; "" for none.
    static std::string getLanguageIconByType(const std::string& code);
    // The code of the route stored now: "zh_hk" with the agent on, else "en".
    static std::string currentCode();
    // The number of entries whose hide flag is clear.
    static int listedCount();

    void setDataList();
    void onEnter() override;

    bool isFlagMode() const { return m_flagMode; }
    engine::TableView* getTable() const { return m_table.get(); }
    std::string getDescription() const override { return "LanguageNewSettingView"; }

    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(640, 300); }
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(m_rows.size()); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    explicit LanguageNewSettingView(bool flagMode) : m_flagMode(flagMode) {}
    bool init() override;

    bool m_flagMode = false;
    std::vector<std::string> m_rows;  ///< the one block "0"
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Scale9Sprite> m_popupBG;
    HVRSafeObject<engine::Node> m_listContainer;
};
