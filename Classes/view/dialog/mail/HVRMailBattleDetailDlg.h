#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRMailInfo;

// The battle detail of a battle report (layout "MailBattleDetailView"): one table of the column
// header, the attacking side (the attacker, then its allies), the defending side (the defender
// with its towers and fortifications, then its reinforcements) and the protection note, one
// HVRMailPlayerCell per row. It holds its mail, so a push that replaces the map's record leaves
// it alive. A touch that begins and ends outside the table closes it.
class HVRMailBattleDetailDlg : public HVRBaseDialog,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner,
                               public engine::TableViewDataSource {
public:
    static constexpr const char* kLayout = "MailBattleDetailView";
    static constexpr float kRowWidth = 580;

    // Null without a mail.
    static HVRMailBattleDetailDlg* create(HVRMailInfo* mail);
    ~HVRMailBattleDetailDlg() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Rebuilds the rows from the mail.
    void generateData();
    engine::Array* getData() const { return m_data.get(); }
    // The table height of a row dictionary.
    static float rowHeight(const engine::Dictionary* row);
    void btnClose(engine::Ref* sender, engine::Control::EventType event);

    HVRMailInfo* getMail() const { return m_mail.get(); }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Node* getInfoContainer() const { return m_infoContainer.get(); }
    engine::ControlButton* getCloseBtn() const { return m_btnClose.get(); }
    HVRLabel* getUpTitle() const { return m_upTitle.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMailBattleDetailDlg"; }

private:
    HVRMailBattleDetailDlg();
    bool initWith(HVRMailInfo* mail);

    HVRSafeObject<HVRMailInfo> m_mail;
    HVRSafeObject<engine::Array> m_data;
    HVRSafeObject<engine::TableView> m_table;
    bool m_sheetsLoaded = false;
    HVRSafeObject<engine::Node> m_infoContainer;
    HVRSafeObject<engine::ControlButton> m_btnClose;
    HVRSafeObject<HVRLabel> m_upTitle;
};
