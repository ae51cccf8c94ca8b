#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/HVRAllianceHelpInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The open help requests of the player's alliance (layout "QELAllianceHelpView"): the requests
// the player cannot help first, then the helpable ones; help one, help all, or the join prompt
// for a player in no alliance. The player's pending-help count follows the list.
class HVRAllianceHelpDlg : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public engine::TableViewDataSource,
                           public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELAllianceHelpView";
    static constexpr float kRowHeight = 130;
    static constexpr int kSpinnerZ = 1000000;

    static HVRAllianceHelpDlg* create();
    ~HVRAllianceHelpDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // The "al.showhelp" reply: success and failure.
    void updateData(engine::Ref* result);
    void addOneHelp(engine::Ref* object);
    void updateHelpData(engine::Ref* object);
    void removeOneHelp(engine::Ref* object);
    void onClickHellpAll(engine::Ref* sender, engine::Control::EventType event);
    void openJoinAlliance(engine::Ref* sender, engine::Control::EventType event);
    // A row's help tap: sends "al.renderhelp"; the count and the row follow its reply.
    void helpOne(const std::string& helpId);
    bool isHelpPending(const std::string& helpId) const { return m_pendingHelps.count(helpId) != 0; }

    const std::vector<HVRAllianceHelpInfo>& getHelps() const { return m_helps; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Node* getSpinner() const { return m_spinner.get(); }
    engine::ControlButton* getHelpAllButton() const { return m_helpAll.get(); }
    HVRLabel* getTipText() const { return m_tipTxt.get(); }
    engine::Node* getButtonNode() const { return m_buttonNode.get(); }
    engine::Node* getNoAllianceNode() const { return m_noAllianeNode.get(); }
    engine::Node* getListNode() const { return m_infoList.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceHelpDlg"; }

private:
    HVRAllianceHelpDlg() = default;
    bool init() override;
    void insert(HVRAllianceHelpInfo&& info);
    bool hasHelpable() const;
    // Reloads the table and the tip and help-all states; `showHelpAll` also sets its visibility.
    void refresh(bool showHelpAll);
    void onHelped(const std::string& helpId);
    void onHelpFailed(const std::string& helpId);
    void removeSpinner();

    std::vector<HVRAllianceHelpInfo> m_helps;
    std::set<std::string> m_pendingHelps;  ///< helps sent and not answered
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Sprite> m_spinner;
    HVRSafeObject<engine::Scale9Sprite> m_background;
    HVRSafeObject<engine::Node> m_infoList, m_buttonNode, m_noAllianeNode;
    HVRSafeObject<engine::ControlButton> m_helpAll, m_btnJoin;
    HVRSafeObject<HVRLabel> m_tipTxt, m_noAllianceTip;
    HVRAliveToken<HVRAllianceHelpDlg> m_alive{this};
};
