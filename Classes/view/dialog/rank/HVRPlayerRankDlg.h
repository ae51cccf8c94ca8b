#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRPlayerRankInfo.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/rank/HVRRankFrame.h"
#include "view/dialog/rank/HVRRankRowMarks.h"

class HVRHeadImgNode;
class HVRLabel;

// A row of the player rankings (layout "PlayerRankCell"): place mark, portrait, honour badge,
// faction, name with the alliance tag, alliance line and the kind's value. The own row is framed;
// a tap opens the own profile, or the actions on another player with mail.
class HVRPlayerRankCell : public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public CCTableViewTouchIFCell {
public:
    static constexpr const char* kLayout = "PlayerRankCell";
    static constexpr float kHeadSize = 60;

    static HVRPlayerRankCell* create(HVRPlayerRankInfo* row, int index, int kind);
    ~HVRPlayerRankCell() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The row is kept, not owned: the dialog's rows hold it.
    void setData(HVRPlayerRankInfo* row, int index, int kind);
    void refreashData(engine::Ref*) {}

    HVRPlayerRankInfo* getRow() const { return m_row; }
    int getIndex() const { return m_index; }
    const HVRRankRowMarks& marks() const { return m_marks; }
    engine::Label* getNameText() const { return m_text1.get(); }
    HVRLabel* getAllianceText() const { return m_text2.get(); }
    HVRLabel* getValueText() const { return m_text3.get(); }
    engine::Node* getHonourBadge() const { return m_rankIcon.get(); }
    engine::Node* getFactionNode() const { return m_campNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRPlayerRankCell"; }

private:
    HVRPlayerRankCell() = default;
    bool init(HVRPlayerRankInfo* row, int index, int kind);

    HVRRankRowMarks m_marks;
    HVRSafeObject<engine::Label> m_text1;
    HVRSafeObject<HVRLabel> m_text2, m_text3;
    HVRSafeObject<engine::Node> m_rankIcon, m_campNode;
    HVRSafeObject<HVRHeadImgNode> m_headImg;
    HVRPlayerRankInfo* m_row = nullptr;
    int m_index = 0;
    int m_kind = 1;
};

// One of the four server-wide player rankings (layout "AllianceRank"): 1 power, 2 honour,
// 3 building, 4 level. Each opening asks for its list once; the rows and the own place come from
// the game data on every "server.rank".
class HVRPlayerRankDlg : public HVRBaseDialog,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner,
                         public engine::TableViewDataSource,
                         public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "AllianceRank";

    static HVRPlayerRankDlg* create(int kind);
    ~HVRPlayerRankDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // Sends the kind's command after showing the wait spinner; a kind outside 1 to 4 does neither.
    void getRankData();
    // The own place and the rows from the game data.
    void updateInfo();
    void refreashData(engine::Ref* object);
    void onTipBtnClick(engine::Ref* sender, engine::Control::EventType event);

    int getKind() const { return m_kind; }
    const HVRRankFrame& frame() const { return m_frame; }
    engine::TableView* getTable() const { return m_table.get(); }
    const std::vector<HVRSafeObject<HVRPlayerRankInfo>>& getList() const { return m_list; }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRPlayerRankDlg"; }

private:
    HVRPlayerRankDlg() = default;
    bool init() override;

    HVRRankFrame m_frame;
    HVRSafeObject<engine::TableView> m_table;
    int m_kind = 1;
    bool m_sheetLoaded = false;
    HVRSafeObject<engine::Array> m_rows;
    std::vector<HVRSafeObject<HVRPlayerRankInfo>> m_list;
};
