#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// One button of the management grid (layout "AllianceFunBtnCell"): a kind's picture and text; a
// tap (a release inside the tap area and the grid, at most 30 points from the start vertically)
// opens the kind's task.
class AllianceFunBtnCell : public CCTableViewTouchIFCell,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceFunBtnCell";
    static constexpr int kKinds = 9;
    static constexpr float kTapSlop = 30;
    static constexpr float kMaxTextWidth = 245;
    static constexpr float kLeaveDelay = 0.3f;

    // The kind's text key and picture; empty outside 0 to 8.
    static std::string textKeyOf(int kind);
    static std::string pictureOf(int kind);

    static AllianceFunBtnCell* create(int kind, engine::Node* clipNode);
    void setData(int kind);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The kind's task, as a tap runs it.
    void act();
    // Kind 8: the leader of an alliance of one dissolves it, another leader only gets a hint,
    // anyone else leaves.
    void leaveOrDissolve();
    void jieXianAlliance();
    // Leaves 0.3 s later, unless the button left the scene before.
    void sendChatFirst();
    void exitAlliance();

    int getKind() const { return m_kind; }
    // The text key shown ("115037" on kind 8 for the leader of an alliance of one).
    const std::string& getShownTextKey() const { return m_shownKey; }
    HVRLabel* getNameText() const { return m_nameText1.get(); }
    engine::Node* getPictureNode() const { return m_btnNode1.get(); }
    engine::Node* getTapArea() const { return m_nodeClick1.get(); }
    bool isLeaveScheduled() const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceFunBtnCell"; }

private:
    AllianceFunBtnCell() = default;
    bool initCell(int kind, engine::Node* clipNode);

    int m_kind = 0;
    std::string m_shownKey;
    engine::Node* m_clipNode = nullptr;  ///< the grid's area, not retained
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Node> m_node1, m_btnNode1, m_nodeClick1;
    HVRSafeObject<HVRLabel> m_nameText1;
};

// The alliance management screen (layout "AlliancefunView"): the alliance's flag over a grid of
// buttons, four to a row, chosen by the player's rank and rights.
class HVRAllianceFunDlg : public HVRBaseDialog,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public HVRMultiColumnTableViewDataSource,
                          public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "AlliancefunView";
    static constexpr int kGridsPerRow = 4;
    static constexpr float kGridWidth = 160;
    static constexpr float kGridHeight = 210;

    // The kinds a rank sees, in order: 0 with the language right, 1 to 4, 6 above rank 3, 8.
    static std::vector<int> kindsForRank(int rank);

    static HVRAllianceFunDlg* create();
    ~HVRAllianceFunDlg() override;

    void onEnter() override;
    void onExit() override;
    // The flag of the player's alliance again.
    void refreshFlag(engine::Ref* unused = nullptr);

    const std::vector<int>& getButtonKinds() const { return m_buttonKinds; }
    HVRMultiColumnTableView* getGrid() const { return m_grid.get(); }
    engine::Node* getFlagHolder() const { return m_icon.get(); }
    engine::Node* getFunList() const { return m_funList.get(); }

    // --- the grid ---
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceFunDlg"; }

private:
    HVRAllianceFunDlg() = default;
    bool initDialog();

    std::vector<int> m_buttonKinds;
    HVRSafeObject<HVRMultiColumnTableView> m_grid;
    HVRSafeObject<engine::Node> m_viewBg, m_icon, m_modifySpr, m_funList;
    bool m_sheetsLoaded = false;
};
