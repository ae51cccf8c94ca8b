#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRAllianceMemberInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The members of an alliance (layout "AllianceInfoMembersView", "al.rank"): a heading per rank 5
// down to 1 that opens and closes its group, members two a row (online left of offline), and for
// a member of rank 4 or 5 in the own list a sixth heading with the join applications. Above the
// list stand the four official posts. The list applies rank and post changes, kicks, a new
// leader and accepted applicants to its records and redraws without closing. List mode 1 is the
// invitation to teleport next to a chosen tile.
class HVRAllianceInfoMemberDlg : public HVRBaseDialog,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner,
                                 public engine::TableViewDataSource,
                                 public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "AllianceInfoMembersView";
    // The open headings as six decimal values joined by ",".
    static constexpr const char* kExpandKey = "alliance_member_btn_status";
    static constexpr const char* kDefaultExpand = "1,0,0,0,0,0";
    static constexpr int kHeadingCount = 6;
    static constexpr int kApplicationsHeading = 5;
    static constexpr int kLoadingZ = 1000000;

    using Record = HVRSafeObject<HVRAllianceMemberInfo>;
    using Row = std::vector<HVRAllianceMemberInfo*>;  ///< one or two records of the lists below

    // `otherAlliance`: another alliance than the player's own (everyone counts as online).
    static HVRAllianceInfoMemberDlg* create(const std::string& allianceId, bool otherAlliance, int listMode);
    ~HVRAllianceInfoMemberDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // --- replies and notifications ---
    void onGetAllianceMembers(engine::Ref* result);
    void onGetAllianceMembersFail(engine::Ref* result);
    void onGetAppAllianceMembers(engine::Ref* result);
    void removeLoadingAni(engine::Ref* result = nullptr);
    void updateMemberList(engine::Ref* object);
    void updateShowData(engine::Ref* object);
    void refresh(engine::Ref* object);
    void changeAllianceLeader(engine::Ref* object);
    void acceptOnePlayer(engine::Ref* object);
    void closeSelf(engine::Ref* object);
    // Builds the rows from the records.
    void generalData();
    // Reloads the table keeping the reader's place.
    void resetPosition();

    // --- official posts ---
    void initUpOfView();
    void setBtnUnvisible(engine::Ref* result);
    void onClickBtn1(engine::Ref* sender, engine::Control::EventType event);
    void onClickBtn2(engine::Ref* sender, engine::Control::EventType event);
    void onClickBtn3(engine::Ref* sender, engine::Control::EventType event);
    void onClickBtn4(engine::Ref* sender, engine::Control::EventType event);
    // Applies for a post 1 to 4.
    void applyForPost(int post);

    // --- buttons ---
    void onHelpClick(engine::Ref* sender, engine::Control::EventType event);
    void onApply(engine::Ref* sender, engine::Control::EventType event);
    void openJoinAlliance(engine::Ref* sender, engine::Control::EventType event);

    // The open flags of the headings, shared by every list (rank 5, 4, 3, 2, 1, applications).
    static std::array<int, kHeadingCount>& titleExpandStates();

    const std::string& getAllianceId() const { return m_allianceId; }
    void setAllianceId(const std::string& allianceId) { m_allianceId = allianceId; }
    bool isOtherAlliance() const { return m_otherAlliance; }
    int getListMode() const { return m_listMode; }
    engine::TableView* getTableView() const { return m_tableView.get(); }
    void setTableView(engine::TableView* table) { m_tableView = table; }
    const std::vector<Record>& getMembers() const { return m_members; }
    const std::vector<Record>& getApplicants() const { return m_applicants; }
    const std::vector<Record>& getTitleRows() const { return m_titleRows; }
    const std::vector<Row>& getTableRows() const { return m_tableRows; }
    const std::array<std::string, 5>& getRankTitleTexts() const { return m_rankTitleTexts; }
    const std::array<std::string, 4>& getOfficialUids() const { return m_officialUids; }
    engine::Node* getLoadingPicture() const { return m_loading.get(); }
    engine::Node* getListContainer() const { return m_listContainer.get(); }
    engine::ControlButton* getHelpButton() const { return m_helpBtn.get(); }
    engine::Node* getNoAllianceNode() const { return m_noAllianeNode.get(); }
    engine::Label* getTitleText() const { return m_titleTxt.get(); }
    // Post 1 to 4.
    engine::ControlButton* getApplyButton(int post) const;
    engine::Label* getPostText(int post) const;
    engine::Label* getPostName(int post) const;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceInfoMemberDlg"; }

private:
    HVRAllianceInfoMemberDlg() = default;
    bool init() override;
    void buildTitleRows();
    void requestMembers(bool fromRefresh);
    void addLoadingAni();
    void place(HVRAllianceMemberInfo* record, bool swapOnline);
    bool isOwnAllianceShown() const;

    std::string m_allianceId;
    bool m_otherAlliance = false;
    int m_listMode = 0;
    bool m_firstFill = true;
    bool m_sheetsLoaded = false;
    std::vector<Record> m_members;
    std::vector<Record> m_applicants;
    std::vector<Record> m_titleRows;
    std::array<std::string, 5> m_rankTitleTexts;
    std::vector<Row> m_tableRows;
    std::array<std::string, 4> m_officialUids;
    HVRSafeObject<engine::TableView> m_tableView;
    HVRSafeObject<engine::Sprite> m_loading;

    HVRSafeObject<engine::Scale9Sprite> m_background;
    HVRSafeObject<engine::Node> m_listContainer, m_noAllianeNode, m_introNode;
    HVRSafeObject<engine::Node> m_zhanshen_iconNode, m_zhaoren_iconNode, m_neizheng_iconNode, m_waijiao_iconNode;
    HVRSafeObject<engine::Label> m_noAllianceTip, m_titleTxt;
    HVRSafeObject<engine::ControlButton> m_helpBtn, m_btnJoin;
    std::array<HVRSafeObject<engine::ControlButton>, 4> m_applyBtn;
    std::array<HVRSafeObject<engine::Label>, 4> m_officalName, m_officalTxt;
};
