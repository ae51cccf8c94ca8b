#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRAllianceInfo;
class HVRLabel;

// The alliance search and join list (layout "JoinAllianceCCB"): the recommended alliances page
// by page ("al.search", type 0) as the list is pulled 30 points past its end, a search by name or
// tag (type 1, one page, no "more" row) and the create button. A first-time player in no alliance
// gets the join prompt for the first alliance unless another alliance's page was shown since.
class HVRJoinAllianceDlg : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public engine::TableViewDataSource,
                           public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "JoinAllianceCCB";
    static constexpr int kEmptyLabelTag = 404;
    static constexpr int kSpinnerZ = 1000000;
    static constexpr float kPullToLoad = 30;
    static constexpr int kPageSize = 10;

    // `type` does not change the screen (callers pass 11 or 0).
    static HVRJoinAllianceDlg* create(int type);
    ~HVRJoinAllianceDlg() override;
    int getType() const { return m_type; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onSearchClick(engine::Ref* sender, engine::Control::EventType event);
    void createAlliacne(engine::Ref* sender, engine::Control::EventType event);
    // The list replies (the command's result).
    void updateAlliances(engine::Ref* result);
    void getMoreInfo(engine::Ref* result);
    // Sends the next page's request.
    void requestMore();

    const std::vector<HVRSafeObject<HVRAllianceInfo>>& getAlliances() const { return m_alliances; }
    int getTotal() const { return m_total; }
    bool isPaging() const { return m_paging; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::EditBox* getSearchBox() const { return m_searchBox.get(); }
    engine::Node* getListNode() const { return m_allianceList.get(); }
    engine::Node* getSpinner() const { return m_spinner.get(); }
    engine::Node* getBottomNode() const { return m_bottomNode.get(); }
    engine::ControlButton* getCreateButton() const { return m_btnAlliance.get(); }
    engine::Sprite* getGoldIcon() const { return m_iconGold.get(); }
    engine::Label* getCostLabel() const { return m_createBtnCost.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRJoinAllianceDlg"; }

private:
    HVRJoinAllianceDlg() = default;
    bool initWith(int type);
    void requestList();
    void onInvitesData(engine::Ref* object);
    void onPromptClosed(engine::Ref* object);
    void showSpinner();
    void removeSpinner();
    // Appends the readable dictionaries of the reply's "list".
    void appendAlliances(engine::Dictionary* params);
    void setFlagColour(engine::TableViewCell* cell, const engine::Color3B& colour);

    int m_type = 0;
    int m_total = 0;
    bool m_paging = true;
    int m_highlighted = -1;
    bool m_sheetsLoaded = false;
    float m_touchStartY = 0;
    std::vector<HVRSafeObject<HVRAllianceInfo>> m_alliances;
    HVRSafeObject<engine::Sprite> m_spinner;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::EditBox> m_searchBox;
    HVRSafeObject<engine::ControlButton> m_btnSearch, m_btnAlliance;
    HVRSafeObject<HVRLabel> m_allianceBtnTitle;
    HVRSafeObject<engine::Node> m_allianceBtnTitle2, m_allianceList, m_searchNode, m_bottomNode;
    HVRSafeObject<engine::Label> m_createBtnCost;
    HVRSafeObject<engine::Sprite> m_iconGold;
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
};
