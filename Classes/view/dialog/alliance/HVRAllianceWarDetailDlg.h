/*
 * Declares a dialog that is also the layout's resolver and the table's data source, so one object
 * binds its nodes and buttons, supplies the rows and reacts to clicks. Instances come from the
 * static factory, because the constructor is private. One record and one row array form the shared
 * state, and the getters expose them together with flags that tell which form the screen has
 * taken. Nodes of the layout sit in smart references that start out empty.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRAllianceTeamInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// Forward declarations are enough here because these types appear only as pointers and as template
// arguments. A source file that calls into them or casts to them has to include their full
// headers.
class HVRLabel;
class HVRLabelTTF;
class HVRYuanJunInfo;

// The detail of one rally or attack of the alliance war (layout "QELAllianceWarDetailView") for
// the record it is handed (retained): leader, target, the gathering and march countdowns, troop
// totals and one row per participant (AllianceTeamDetailCell); for an own rally also its open
// slots and the closing row. Disband, recall and send-home change the screen when the server
// agreed.
class HVRAllianceWarDetailDlg : public HVRBaseDialog,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner,
                                public engine::TableViewDataSource,
                                public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELAllianceWarDetailView";
    static constexpr int kOpenSlot = 2;
    static constexpr int kClosingRow = 3;

    // Null for a null record.
    static HVRAllianceWarDetailDlg* create(HVRAllianceTeamInfo* team);
    ~HVRAllianceWarDetailDlg() override;

    // Reads false until something in the class sets the field, and is virtual so that a subclass
    // can answer differently.
    virtual bool getIsAttackPer() const { return isAttackPer; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // The one-second step of the countdowns.
    void updateTime(float dt = 0);
    // The default arguments let code run the same handler as a button does, without making up a
    // sender; the empty braces give the zero value of the event type.
    void jieSanAlliacne(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onAttackClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onSupportClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onGoHomeClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The getters hand out borrowed pointers. The dialog's own references keep the objects alive,
    // so a caller that holds one beyond the dialog's life has to retain it.
    HVRAllianceTeamInfo* getTeamInfo() const { return m_team.get(); }
    // HVRYuanJunInfo rows in list order.
    engine::Array* getRows() const { return m_rows.get(); }
    engine::TableView* getTableView() const { return m_tableView.get(); }
    bool getIsLeaderView() const { return isLeaderView; }
    bool isWaitEndHandled() const { return waitEndHandled; }
    int getShownTargetType() const { return shownTargetType; }
    int getShownMemberCount() const { return shownMemberCount; }
    int getCapacity() const { return m_capacity; }
    bool isTicking() const { return m_ticking; }
    // A member of the layout by name (labels, buttons and nodes); null for another name.
    HVRLabel* getText(const std::string& member) const;
    engine::ControlButton* getButton(const std::string& member) const;
    engine::Node* getBar() const { return m_bar.get(); }
    engine::Node* getBottomNode() const { return m_bottomNode.get(); }
    engine::Node* getPosNode() const { return m_posNode1.get(); }
    engine::Node* getTargetIcon() const { return m_cityIcon.get(); }
    HVRLabelTTF* getLeaderText() const { return m_leaderTxt.get(); }

    // Takes the row index, so rows can differ in height; cellSizeForTable gets no index and can
    // give only one size for the whole table.
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    // Deliberately empty: a cell that leaves the view needs no work from this dialog.
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    // Gives an empty handler for any name, so a menu item in the layout gets no action from this
    // class. Buttons go through the control resolver below instead.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceWarDetailDlg"; }

private:
    HVRAllianceWarDetailDlg() = default;
    bool initDetail(HVRAllianceTeamInfo* team);
    void layoutBottom();
    void fillTotals(double now);
    void addOpenSlots(bool joinFlag, int tile, bool keepClosingLast);
    void fillTarget();
    void showButtons(double now);
    void onWaitEnd(double now);
    void reloadRows();
    void stopTick();
    void goToTarget();
    HVRYuanJunInfo* ownRow() const;
    // The row and notification callbacks take a plain engine::Ref, so the object's real type has
    // to be established by a cast before it is used.
    void onRowClick(engine::Ref* object);
    void onSentHome(engine::Ref* object);
    void onArriveTimeChange(engine::Ref* object);
    void recallDone(engine::Ref* result = nullptr);

    // These three references own what they point to: the record, the row array and the table view.
    // The getters above merely unwrap them.
    HVRSafeObject<HVRAllianceTeamInfo> m_team;
    HVRSafeObject<engine::Array> m_rows;
    HVRSafeObject<engine::TableView> m_tableView;
    // The defaults describe a dialog that has not been set up yet: no leader view, no capacity, no
    // running tick and no sheets to give back.
    bool isAttackPer = false;
    bool isLeaderView = false;
    bool waitEndHandled = false;
    int shownTargetType = 0;
    int shownMemberCount = 0;
    int m_capacity = 0;
    bool m_ticking = false;
    bool m_sheetsLoaded = false;
    bool m_enterSheetsLoaded = false;
    bool m_waitEndSheetsLoaded = false;
    bool m_touchOnTarget = false;

    // Empty until the layout assigns them by name, so code that uses one has to allow for null
    // when the layout lacks that name.
    HVRSafeObject<engine::Node> m_infoList, m_bottomNode, m_posNode1, m_cityIconNode, m_defNode, m_attNode, m_cityIcon;
    HVRSafeObject<HVRLabel> m_statusTxt, m_txtNum1, m_armyNum, m_battleTxt, m_targetTitle, m_targetPosTxt,
            m_teamTargetTxt, m_teamTitle;
    HVRSafeObject<engine::ControlButton> m_jieSanBtn, m_attackBtn, m_supportBtn, m_goHomeBtn;
    HVRSafeObject<engine::Sprite> m_bar, m_renSpr;
    HVRSafeObject<HVRLabelTTF> m_leaderTxt;
};
