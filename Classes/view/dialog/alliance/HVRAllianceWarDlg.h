/*
 * Declares the dialog that lists the alliance's current fights; one object serves as layout
 * binder, table data source and table delegate. The constructor and init(int) are private, so a
 * dialog is made through create() with its starting tab. A reply goes in through updateInfo(), and
 * the full list and the list for the shown tab are kept as two arrays. The loading sprite helpers
 * are static and work just on what they are passed, which is how the fight bulletin shares them
 * without having an instance of this dialog.
 */
#pragma once

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The alliance war list (layout "QELAllianceWarView", "alliance.team.ls"): one row per rally,
// march, monster siege or territory fight of the alliance, pruned as their countdowns end. With
// sieges in the list, tab 0 shows the other fights and tab 1 the sieges.
class HVRAllianceWarDlg : public HVRBaseDialog,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public engine::TableViewDataSource,
                          public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELAllianceWarView";
    static constexpr int kLoadingZ = 1000000;
    static constexpr float kTabbedAllowance = 660;
    // The value m_allowance has in a new dialog, until something sets another.
    static constexpr float kPlainAllowance = 720;

    static HVRAllianceWarDlg* create(int tab);
    // The loading sprite "loading_1.png" turning at the host's centre (also the fight bulletin's).
    static void showLoadingSprite(HVRSafeObject<engine::Sprite>& sprite, engine::Node* host);
    // Gets a plain pointer, whereas showLoadingSprite() takes the holder by reference. This call
    // therefore cannot reset the caller's holder, and a non-null holder is no proof that something
    // is loading.
    static void hideLoadingSprite(engine::Sprite* sprite);
    ~HVRAllianceWarDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // The list's reply.
    void updateInfo(engine::Ref* result);
    // Drops the fights that are over and redraws.
    void refresh(engine::Ref* object = nullptr);
    void refreshTableView();
    void changeTableData();
    // Whether the list holds a monster siege.
    bool checkOpenMonster() const;
    void addLoadingAni();
    // The defaulted argument gives it the shape of a callback that receives an object, while code
    // in the class can still call it with nothing.
    void removeLoadingAni(engine::Ref* object = nullptr);

    void openJoinAlliance(engine::Ref* sender, engine::Control::EventType event);
    void onClickResult(engine::Ref* sender, engine::Control::EventType event);
    // Both arguments have defaults, so a tab can also be chosen from code, without a button press.
    void onClickTab1(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onClickTab2(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // This handler and the next accept the event and do nothing.
    void onBtnAttClick(engine::Ref*, engine::Control::EventType) {}
    void onBtnDefClick(engine::Ref*, engine::Control::EventType) {}

    int getTab() const { return m_tab; }
    bool isLoading() const { return m_loading; }
    float getAllowance() const { return m_allowance; }
    // HVRAllianceTeamInfo records: every fight of the last reply, and those of the shown tab.
    engine::Array* getAllList() const { return m_allList.get(); }
    // Like the other getters here that return pointers, it lends the object: the dialog keeps its
    // own reference, and a caller that wants to outlive the dialog must retain what it gets.
    engine::Array* getShowList() const { return m_showList.get(); }
    engine::TableView* getTableView() const { return m_tableView.get(); }
    engine::Sprite* getLoadingSprite() const { return m_loadingSprite.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }
    HVRLabel* getInfoTxt() const { return m_infoTxt.get(); }
    engine::Node* getNoAllianceNode() const { return m_noAllianeNode.get(); }
    HVRLabel* getNoAllianceTip() const { return m_noAllianceTip.get(); }
    engine::ControlButton* getResultButton() const { return m_btnResult.get(); }
    engine::ControlButton* getJoinButton() const { return m_btnJoin.get(); }
    engine::Node* getTabNode() const { return m_tabNode.get(); }
    // Counts from 1, unlike the tab numbers: 1 gives the first button and any other value the
    // second. Passing tab 0 straight in would return m_tabBtn2, so the caller has to pass tab + 1.
    engine::ControlButton* getTabButton(int n) const { return n == 1 ? m_tabBtn1.get() : m_tabBtn2.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    // The bulletin dialog and the row cells answer both resolvers inline with an empty handler;
    // this dialog declares them for a separate definition, as it has click handlers of its own.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceWarDlg"; }

private:
    HVRAllianceWarDlg() = default;
    using HVRBaseDialog::init;
    // Declaring an init with a parameter hides the inherited ones; the using line above keeps
    // those callable.
    bool init(int tab);
    void storeWarCount();

    int m_tab = 0;
    float m_allowance = kPlainAllowance;
    bool m_loading = false;
    bool m_reloading = false;
    bool m_sheetsLoaded = false;
    bool m_worldSheetLoaded = false;
    HVRSafeObject<engine::Array> m_allList;
    HVRSafeObject<engine::Array> m_showList;
    HVRSafeObject<engine::TableView> m_tableView;
    HVRSafeObject<engine::Sprite> m_loadingSprite;

    HVRSafeObject<engine::Node> m_infoList, m_noAllianeNode, m_bottomNode, m_tabNode;
    HVRSafeObject<HVRLabel> m_infoTxt, m_noAllianceTip;
    HVRSafeObject<engine::ControlButton> m_btnJoin, m_btnResult, m_tabBtn1, m_tabBtn2;
};
