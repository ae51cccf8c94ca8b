#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "ui/TableView.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabelTTF;

// One row of the how-to-play guide (layout "TIPS_how_to_play_cell"): a heading (level "1") or a
// paragraph (level "2") with an optional picture and a stripe behind every second paragraph of a
// section. The rows are the items "9300" + row index of the database group "howtoPlay".
class HVRHowToPlayCell : public CCTableViewTouchIFCell,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TIPS_how_to_play_cell";
    static constexpr float kTextWidth = 460;

    // The group is not retained: the dialog that owns the table keeps it.
    static HVRHowToPlayCell* create(int index, engine::Dictionary* group);
    ~HVRHowToPlayCell() override;
    using CCTableViewTouchIFCell::init;
    virtual bool init(int index, engine::Dictionary* group);
    void setData(int index);

    // The item of a row; null when the group has none.
    static engine::Dictionary* itemOf(engine::Dictionary* group, int index);

    engine::Node* getTitleNode() const { return m_titleNode.get(); }
    engine::Node* getContextNode() const { return m_contextNode.get(); }
    HVRLabelTTF* getTitleText() const { return m_titleText.get(); }
    HVRLabelTTF* getContextText() const { return m_contextText.get(); }
    engine::Scale9Sprite* getStripe() const { return m_bg.get(); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRHowToPlayCell"; }

protected:
    HVRHowToPlayCell() = default;

private:
    engine::Dictionary* m_group = nullptr;  ///< not retained
    HVRSafeObject<engine::Node> m_titleNode, m_contextNode;
    HVRSafeObject<HVRLabelTTF> m_titleText, m_contextText;
    HVRSafeObject<engine::Scale9Sprite> m_bg, m_line, m_image;
};

// The how-to-play guide (layout "TIPS_how_to_play"): headings and paragraphs of the database group
// "howtoPlay" in a table; the panel grows downward when it opens and a touch ending in the bottom
// strip of the screen closes it.
class HVRHowToPlayDlg : public HVRBaseDialog,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner,
                        public engine::TableViewDataSource,
                        public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "TIPS_how_to_play";
    static constexpr int kTableTag = 123;
    static constexpr float kCloseStripHeight = 140;

    static HVRHowToPlayDlg* create();
    ~HVRHowToPlayDlg() override;
    bool init() override;

    // One step of the opening: the panel 100 higher, the list and the bottom 100 lower; at 850
    // or more the panel takes the window height less 140 and the steps stop.
    void HTPAnim(float dt);
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);

    // The height of a row, computed once per index.
    int rowHeight(ssize_t index);
    int getRowCount() const { return m_rowCount; }
    engine::TableView* getTableView() const { return m_tableView.get(); }
    engine::Scale9Sprite* getPanel() const { return m_bg.get(); }
    engine::Sprite* getBottom() const { return m_bottom.get(); }
    engine::Node* getList() const { return m_list.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRHowToPlayDlg"; }

protected:
    HVRHowToPlayDlg() = default;

private:
    HVRSafeObject<engine::Dictionary> m_group;
    int m_rowCount = 0;
    std::map<ssize_t, int> m_heights;  ///< by row index
    HVRSafeObject<engine::TableView> m_tableView;
    engine::Size m_winSize;
    HVRSafeObject<engine::Node> m_list;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<engine::Sprite> m_bottom;
};
