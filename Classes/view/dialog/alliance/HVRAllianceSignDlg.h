#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The alliance's daily duties (layout "AlliancePayView"): three rings of sign-ins, group missions
// and contribution, and three sections opened one at a time (sign-in boxes, daily activity,
// contribution). The title button toggles the rings' explanation.
class HVRAllianceSignDlg : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public engine::TableViewDataSource,
                           public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "AlliancePayView";
    static constexpr int kSections = 3;
    enum RingTag { kBlueRing = 100, kYellowRing = 101, kRedRing = 102 };

    // Shared by the dialog and its section rows: 1 when a section is open / was laid out open.
    static int m_clickedIndex[kSections];
    static int m_CellIndexState[kSections];

    // `tab`: the section opened (0..2; others open none); `flag` scrolls the list to its end.
    static HVRAllianceSignDlg* create(int tab, bool flag = false);
    ~HVRAllianceSignDlg() override;
    int getTab() const { return m_tab; }
    bool getFlag() const { return m_flag; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void updateInfo(engine::Ref* object);
    void updateData2(engine::Ref* object);
    void updateAllianceActProgress(engine::Ref* object = nullptr);
    void onProgressClick(engine::Ref* sender, engine::Control::EventType event);

    // The three rings' percentages (blue, yellow, red) of the player's alliance.
    static int contributionPercent();
    static int missionPercent();
    static int signPercent();

    int getActivityRows() const { return m_activityRows; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::ControlButton* getReminderButton() const { return m_btnSendMailUnSign.get(); }
    engine::Node* getRingNode() const { return m_ProgressBarNode.get(); }
    engine::Node* getListNode() const { return m_funNode.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceSignDlg"; }

private:
    HVRAllianceSignDlg() = default;
    bool initWith(int tab, bool flag);
    void initTableView(int section);
    void addProgressBars();
    void countActivityRows();

    int m_tab = 0;
    bool m_flag = false;
    int m_activityRows = 0;
    bool m_sheetsLoaded = false;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Scale9Sprite> m_background;
    HVRSafeObject<HVRLabel> m_label1, m_label2, m_label3, m_label4, m_label5;
    HVRSafeObject<engine::Node> m_ProgressBarNode, m_funNode;
    HVRSafeObject<engine::Sprite> m_picBg;
    HVRSafeObject<engine::ControlButton> m_btnSendMailUnSign, m_titleBtn;
};
