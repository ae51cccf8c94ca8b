#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRAllianceMemberInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// One applicant of the join applications (layout "AllianceInfoMembersCell"): head picture, name,
// power, accept and refuse. The layout is shared with the member rows; their members are taken,
// not kept.
class AllianceApplyCell : public CCTableViewTouchIFCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceInfoMembersCell";
    static constexpr float kHeadSize = 92;

    static AllianceApplyCell* create();
    ~AllianceApplyCell() override;

    // Fills the row from the record (owned by the dialog); the flag is not read.
    void bind(HVRAllianceMemberInfo* record, bool flag);
    HVRAllianceMemberInfo* getRecord() const { return m_record; }

    // Accept and refuse; each sends its answer once and disables its button until the answer.
    void onManageBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onMailClick(engine::Ref* sender, engine::Control::EventType event);

    engine::ControlButton* getManageButton() const { return m_manageBtn.get(); }
    engine::ControlButton* getMailButton() const { return m_mail.get(); }
    engine::Label* getNameLabel() const { return m_nameLabel.get(); }
    engine::Label* getPowerLabel() const { return m_powerLabel.get(); }
    engine::Node* getIconHolder() const { return m_iconPlaceHolder.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceApplyCell"; }

private:
    AllianceApplyCell() = default;
    bool init() override;
    void send(bool accept);
    void onAnswer(engine::Ref* result);

    HVRAllianceMemberInfo* m_record = nullptr;  ///< not owned
    std::string m_answeredUid;                  ///< the applicant of the answer in flight
    bool m_accepting = false;
    HVRSafeObject<engine::Node> m_iconPlaceHolder, m_rankNode, m_infoNode;
    HVRSafeObject<engine::Label> m_nameLabel, m_powerLabel;
    HVRSafeObject<engine::ControlButton> m_manageBtn, m_mail;
};

// The join applications of the player's alliance (layout "AllianceInfoMembersView", shared with
// the member list, whose members are taken, not kept): one row per applicant of the alliance
// manager's applyUserMap, by uid as text. "al.applylist" fills it; an accepted or refused
// applicant leaves the table on the server's success (an accepted one reaches the member list by
// notice::kAllianceAcceptOnePlayer); a refused answer enables its button again.
class HVRAllianceApplyDlg : public HVRBaseDialog,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner,
                            public HVRMultiColumnTableViewDataSource,
                            public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "AllianceInfoMembersView";
    using Record = HVRSafeObject<HVRAllianceMemberInfo>;

    // `applyMode`: true waits for the server's list; false shows the table's applicants at once.
    static HVRAllianceApplyDlg* create(const std::string& allianceId, bool applyMode);
    ~HVRAllianceApplyDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The success of "al.applylist".
    void getUseApplyList(engine::Ref* result = nullptr);
    // Rebuilds the records from the applicant table (also on notice::kInvitesData).
    void updateApplyList(engine::Ref* object = nullptr);

    void gridTouched(HVRMultiColumnTableView* table, engine::TableViewCell* grid) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    HVRMultiColumnTableView* getTableView() const { return m_tableView.get(); }
    void setTableView(HVRMultiColumnTableView* table) { m_tableView = table; }
    const std::string& getAllianceId() const { return m_allianceId; }
    void setAllianceId(const std::string& allianceId) { m_allianceId = allianceId; }
    bool getApplyMode() const { return m_applyMode; }
    const std::vector<Record>& getRecords() const { return m_records; }
    engine::Label* getTip() const { return m_tip.get(); }
    engine::Node* getApplyNode() const { return m_applyNode.get(); }
    engine::Node* getListContainer() const { return m_listContainer.get(); }
    std::string getDescription() const override { return "HVRAllianceApplyDlg"; }

private:
    HVRAllianceApplyDlg() = default;
    bool init() override;

    std::string m_allianceId;
    bool m_applyMode = false;
    std::vector<Record> m_records;
    HVRSafeObject<HVRMultiColumnTableView> m_tableView;
    HVRSafeObject<engine::Scale9Sprite> m_background;
    HVRSafeObject<engine::Node> m_listContainer, m_applyNode, m_btnNode;
    HVRSafeObject<engine::ControlButton> m_showUserBtn;
    HVRSafeObject<engine::Label> m_tip;
};
